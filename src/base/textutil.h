#pragma once
// Small text rules shared by the readers of style text and language files.
#include <QString>

namespace sorvak {

// Strips "blanks and control characters" (U+0000 to U+0020) at both ends.
// Unlike QString::trimmed() it strips U+0001 and keeps the no-break space.
// Inline: the reader trims every key and value.
inline QStringView TrimBlanks(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.sliced(b, e - b);
}

// Upper-cases the ASCII letters a-z only.
QString AsciiUpper(QStringView text);
inline char16_t AsciiUpperChar(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

// Compares without regard to the case of ASCII letters. Inline: the
// reader of style text compares several words a style, and most of their
// characters are equal as they stand.
inline bool AsciiEqualsIgnoreCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t *p = a.utf16();
    const char16_t *q = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (p[i] != q[i] && AsciiUpperChar(p[i]) != AsciiUpperChar(q[i]))
            return false;
    return true;
}

// The text with its control characters in a visible form, so that text from
// a file cannot drive a terminal: C0 but tab, and DEL, as "\x1b" (two
// lower-case hex digits), C1 (U+0080 to U+009F) as "\u0085". All else stays,
// the backslash too.
QString EscapeControls(QStringView text);

} // namespace sorvak
