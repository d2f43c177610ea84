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

namespace intparse_detail {
inline int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace intparse_detail

// Inline: the reader of style text parses several numbers a style.
inline std::optional<qint32> ParseInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    if (i == n)
        return std::nullopt;

    if (text[i] == u'$') {
        const qsizetype digits = n - i - 1;
        if (digits < 1 || digits > 8)
            return std::nullopt;
        quint32 value = 0;
        for (++i; i < n; ++i) {
            const int d = intparse_detail::hexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            value = (value << 4) | quint32(d);
        }
        return qint32(value);
    }

    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-') {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    // Accumulate in 64 bits; the limit keeps it from overflowing on long input.
    const qint64 limit = negative ? qint64(2147483648LL) : qint64(2147483647LL);
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

} // namespace sorvak
