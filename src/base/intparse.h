#pragma once
// The program's one integer syntax, used for style text, the command line,
// the host's font count, the language file's CharSet and the integer edits:
// optional leading blanks (U+0020), then either an optional sign and decimal
// digits whose value fits into 32 bits signed, or "$" and one to eight
// hexadecimal digits of either case taken as a 32-bit pattern ($FFFFFFFF is -1).
// No sign together with "$", nothing after the digits; empty text is malformed.
#include <QString>
#include <array>
#include <optional>

namespace sorvak {

namespace intparse_detail {
// The value of each hexadecimal digit among the ASCII characters, -1 for
// any other: one look-up instead of three ranges for every digit.
constexpr std::array<qint8, 128> kHexDigits = [] {
    std::array<qint8, 128> digits{};
    for (int c = 0; c < 128; ++c)
        digits[c] = c >= '0' && c <= '9' ? qint8(c - '0')
                  : c >= 'a' && c <= 'f' ? qint8(c - 'a' + 10)
                  : c >= 'A' && c <= 'F' ? qint8(c - 'A' + 10)
                                         : qint8(-1);
    return digits;
}();

inline int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u < kHexDigits.size() ? kHexDigits[u] : -1;
}
} // namespace intparse_detail

// Inline: the reader of style text parses several numbers a style.
inline std::optional<qint32> ParseInt(QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end && *p == u' ')
        ++p;
    if (p == end)
        return std::nullopt;

    if (*p == u'$') {
        const qsizetype digits = end - p - 1;
        if (digits < 1 || digits > 8)
            return std::nullopt;
        quint32 value = 0;
        for (++p; p != end; ++p) {
            const int d = intparse_detail::hexDigit(*p);
            if (d < 0)
                return std::nullopt;
            value = (value << 4) | quint32(d);
        }
        return qint32(value);
    }

    const bool negative = *p == u'-';
    if (negative || *p == u'+')
        ++p;
    if (p == end)
        return std::nullopt;
    // Accumulate in 64 bits; the limit keeps it from overflowing on long input.
    const quint64 limit = negative ? 2147483648ull : 2147483647ull;
    quint64 value = 0;
    for (; p != end; ++p) {
        const unsigned digit = unsigned(*p) - u'0';
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -qint64(value) : qint64(value));
}

} // namespace sorvak
