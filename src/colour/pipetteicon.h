#pragma once
// The 18 x 17 eye-dropper picture of the pipette icon, drawn by the program
// (transparent background, a handful of flat colours).
#include <QCursor>
#include <QImage>

namespace sorvak {

QImage PipettePicture();

// The pick cursor: the same eye-dropper, its hot spot at the tip.
QCursor PipetteCursor();

} // namespace sorvak
