#pragma once
// The message dialog's four pictures, drawn by the program: 32 x 32 with a
// transparent background.
#include <QImage>

namespace sorvak {

enum class TMsgIcon { Error, Warning, Info, Question };

QImage MsgIconImage(TMsgIcon icon);

} // namespace sorvak
