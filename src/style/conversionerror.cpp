/*
 * Words the errors of style text from a kind, the offending text and a line number. The full
 * message is fixed at construction as the exception's UTF-8 what() text, while message() is worded
 * anew at each call.
 */
#include "style/conversionerror.h"

#include "base/tr.h"
#include "style/stylerecords.h"

namespace sorvak {

namespace {
QString describe(ConversionError::Kind kind, const QString &text)
{
    switch (kind) {
    case ConversionError::Kind::Integer:
        return Tr("'%1' is not a valid integer value").arg(text);
    case ConversionError::Kind::Float:
        return Tr("'%1' is not a valid floating point value").arg(text);
    case ConversionError::Kind::StyleNumber:
        // Both arguments go in with one call, so a "%2" inside the offending text is not replaced.
        return Tr("'%1' is not a valid style number (0 to %2)").arg(text, QString::number(kMaxStyleNumber));
    case ConversionError::Kind::ColorStyleRef:
        return Tr("'%1' names a colour style beyond the defined ones").arg(text);
    }
    return text;
}
}

ConversionError::ConversionError(Kind kind, const QString &text, int line)
    : std::runtime_error(Tr("%1 (line %2)").arg(describe(kind, text), QString::number(line)).toStdString())
    , m_kind(kind)
    , m_text(text)
    , m_line(line)
{
}

QString ConversionError::message() const { return describe(m_kind, m_text); }

QString ConversionError::fullMessage() const { return QString::fromStdString(what()); }

} // namespace sorvak
