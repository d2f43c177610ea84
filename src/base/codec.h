#pragma once
// The program's one code page: style files, language files and the host's
// shared areas hold Windows-1250 bytes. Text is converted to and from QString
// at exactly those boundaries, through these functions.
#include <QByteArray>
#include <QString>
#include <optional>

namespace sorvak {

// Every byte maps to one character (the five bytes the code page leaves
// undefined map to the C1 control of the same number), so decoding never fails.
QString DecodeCp1250(QByteArrayView bytes);

// The bytes of text, or nothing when a character cannot be held by the code
// page (nothing is ever replaced silently).
std::optional<QByteArray> EncodeCp1250(QStringView text);

// Whether the character can be written in the code page (used to refuse
// keystrokes that could not be saved).
bool Cp1250CanEncode(QChar ch);

} // namespace sorvak
