#include "stylewriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

QString FormatColorHex(ColorValue value)
{
    return u'$' + QString::number(quint32(value), 16).toUpper();
}

QString FormatFontStyle(FontStyleFlags flags)
{
    QString s;
    if (flags & fsBold)
        s += QLatin1String("BOLD,");
    if (flags & fsItalic)
        s += QLatin1String("ITALIC,");
    if (flags & fsUnderline)
        s += QLatin1String("UNDERLINE,");
    if (flags & fsStrikeOut)
        s += QLatin1String("STRIKEOUT");
    if (s.endsWith(u','))
        s.chop(1);
    return s;
}

QString AlignWord(ParAlign align)
{
    static const char *const words[] = {"LEFT", "CENTER", "RIGHT", "JUSTIFY", "FJUSTIFY", "INLINE"};
    return align < 6 ? QString::fromLatin1(words[align]) : QString();
}

QString FormatCharGap(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // Round to 15 significant digits once ("d.dddddddddddddde+xx"); take the
    // digits and the exponent from that. to_chars, unlike printf, ignores the
    // C locale's decimal separator.
    std::array<char, 32> buf;
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
    const std::string_view sci(buf.data(), size_t(res.ptr - buf.data()));
    const bool negative = sci.front() == '-';
    const std::string_view mantissa = sci.substr(negative ? 1 : 0, sci.find('e') - (negative ? 1 : 0));
    int exponent = 0;
    const std::string_view expText = sci.substr(sci.find('e') + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(), exponent);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1)
            out += ',' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0," + std::string(size_t(-exponent - 1), '0') + digits;
    } else {
        const size_t intDigits = size_t(exponent) + 1;
        if (digits.size() <= intDigits)
            out += digits + std::string(intDigits - digits.size(), '0');
        else
            out += digits.substr(0, intDigits) + ',' + digits.substr(intDigits);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

void WriteStyles(QStringList &lines, const TColorList *colors, const TFontList *fonts, const TParList *pars)
{
    lines.clear();
    if (colors) {
        for (int n = 0; n < colors->count(); ++n) {
            const TColorRec *rec = colors->at(n);
            if (!rec)
                continue;
            lines << QStringLiteral("[C%1]").arg(n) << QLatin1String("SNAME=") + rec->SName
                  << QLatin1String("COLOR=") + FormatColorHex(rec->Color) << QString();
        }
    }
    if (fonts) {
        for (int n = 0; n < fonts->count(); ++n) {
            const TFontRec *rec = fonts->at(n);
            if (!rec)
                continue;
            lines << QStringLiteral("[F%1]").arg(n) << QLatin1String("SNAME=") + rec->SName
                  << QLatin1String("NAME=") + rec->Name << QStringLiteral("CHARSET=%1").arg(int(rec->Charset))
                  << QStringLiteral("SIZE=%1").arg(rec->Size) << QLatin1String("COLOR=") + FormatColorHex(rec->Color)
                  << QLatin1String("REFCOLOR=") + FormatColorHex(rec->RefColor)
                  << QLatin1String("STYLE=[") + FormatFontStyle(rec->Style) + u']'
                  << QLatin1String("REFSTYLE=[") + FormatFontStyle(rec->RefStyle) + u']'
                  << QLatin1String("BKCOLOR=") + FormatColorHex(rec->BkColor)
                  << QLatin1String("SHDWCOLOR=") + FormatColorHex(rec->ShdwColor)
                  << QStringLiteral("SHDWOFFSX=%1").arg(rec->ShdwOffsX)
                  << QStringLiteral("SHDWOFFSY=%1").arg(rec->ShdwOffsY) << QString();
        }
    }
    if (pars) {
        for (int n = 0; n < pars->count(); ++n) {
            const TParStyle *rec = pars->at(n);
            if (!rec)
                continue;
            lines << QStringLiteral("[P%1]").arg(n) << QLatin1String("SNAME=") + rec->SName
                  << QStringLiteral("FONT=%1").arg(rec->Font) << QLatin1String("ALIGN=") + AlignWord(rec->Align)
                  << QStringLiteral("LINEGAP=%1").arg(rec->LineGap)
                  << QLatin1String("CHARGAP=") + FormatCharGap(rec->CharGap)
                  << QStringLiteral("SPBEFORE=%1").arg(rec->SpBefore)
                  << QStringLiteral("SPAFTER=%1").arg(rec->SpAfter)
                  << QStringLiteral("MARGLEFT=%1").arg(rec->MargLeft)
                  << QStringLiteral("MARGRIGHT=%1").arg(rec->MargRight)
                  << QStringLiteral("FIRSTLEFT=%1").arg(rec->FirstLeft) << QLatin1String("TABL=") + rec->Tabs
                  << QString();
        }
    }
}
