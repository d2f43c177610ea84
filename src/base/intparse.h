#pragma once
// The program's one integer syntax, used for style text, the command line,
// the host's font count, the language file's CharSet and the integer edits:
// optional leading blanks (U+0020), then either an optional sign and decimal
// digits whose value fits into 32 bits signed, or "$" and one to eight
// hexadecimal digits of either case taken as a 32-bit pattern ($FFFFFFFF is -1).
// No sign together with "$", nothing after the digits; empty text is malformed.
#include <QString>
#include <optional>

namespace sorvak {

std::optional<qint32> ParseInt(QStringView text);

} // namespace sorvak
