#pragma once
// Small text rules shared by the readers of style text and language files.
#include <QString>

namespace sorvak {

// Strips "blanks and control characters" (U+0000 to U+0020) at both ends.
// Unlike QString::trimmed() it strips U+0001 and keeps the no-break space.
QStringView TrimBlanks(QStringView text);

// Upper-cases the ASCII letters a-z only.
QString AsciiUpper(QStringView text);

// Compares without regard to the case of ASCII letters.
bool AsciiEqualsIgnoreCase(QStringView a, QStringView b);

} // namespace sorvak
