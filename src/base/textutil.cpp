/*
 * Builds changed copies of a text, one UTF-16 unit at a time; the input view stays as it was.
 */
#include "base/textutil.h"

namespace sorvak {

QString AsciiUpper(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(AsciiUpperChar(text[i].unicode()));
    return out;
}

QString EscapeControls(QStringView text)
{
    QString out;
    // A lower bound only: each C0 or DEL escape adds three characters, each C1 escape five.
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if ((c < 0x20 && c != u'\t') || c == 0x7f)
            out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
        else if (c >= 0x80 && c <= 0x9f)
            out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar(u'0'));
        else
            out += ch;
    }
    return out;
}

} // namespace sorvak
