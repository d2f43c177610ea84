#include "style/stylewriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace sorvak {

namespace {
// A number's characters, built from the end of a small buffer: the writer
// makes one allocation per line, which keeps 64 KiB of style text quick.
class Digits
{
public:
    static Digits decimal(qint64 value)
    {
        Digits d;
        const bool negative = value < 0;
        quint64 v = negative ? quint64(-value) : quint64(value);
        do {
            d.push(char16_t(u'0' + v % 10));
            v /= 10;
        } while (v);
        if (negative)
            d.push(u'-');
        return d;
    }
    static Digits hex(ColorValue value)
    {
        Digits d;
        quint32 v = quint32(value);
        do {
            d.push(u"0123456789ABCDEF"[v & 0xF]);
            v >>= 4;
        } while (v);
        d.push(u'$');
        return d;
    }
    QStringView view() const { return QStringView(m_buf.data() + m_start, m_buf.size() - m_start); }

private:
    void push(char16_t c) { m_buf[--m_start] = c; }
    std::array<char16_t, 24> m_buf{};
    size_t m_start = m_buf.size();
};

// key followed by the parts, in one allocation.
QString line(QLatin1StringView key, std::initializer_list<QStringView> parts)
{
    qsizetype size = key.size();
    for (QStringView part : parts)
        size += part.size();
    QString s(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(s.data());
    for (char c : key)
        *out++ = char16_t(uchar(c));
    for (QStringView part : parts)
        out = std::copy(part.utf16(), part.utf16() + part.size(), out);
    return s;
}

QString line(QLatin1StringView key, QStringView value) { return line(key, {value}); }

template <class Rec>
qsizetype filledSlots(const StyleList<Rec> *list)
{
    qsizetype n = 0;
    for (int i = 0; list && i < list->count(); ++i)
        n += list->at(i) != nullptr;
    return n;
}

constexpr QStringView kAlignWords[] = {u"LEFT", u"CENTER", u"RIGHT", u"JUSTIFY", u"FJUSTIFY", u"INLINE"};

QStringView alignWord(ParAlign align) { return align < std::size(kAlignWords) ? kAlignWords[align] : QStringView(); }

// CHARGAP: whole numbers below 10^15, all the editor produces, directly.
QString charGapText(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && value != 0)
        return Digits::decimal(qint64(value)).view().toString();
    return FormatCharGap(value);
}
} // namespace

QString FormatColorHex(ColorValue value) { return Digits::hex(value).view().toString(); }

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

QString AlignWord(ParAlign align) { return alignWord(align).toString(); }

QString FormatCharGap(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    // The largest doubles round up to 1.79769313486232E308, beyond the range of
    // double, which no reader can read back; they are written rounded down.
    if (std::fabs(value) > 1.79769313486231e308)
        return value < 0 ? QStringLiteral("-1,79769313486231E308") : QStringLiteral("1,79769313486231E308");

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
    // Four lines per colour style, fourteen per font style, thirteen per paragraph style.
    lines.reserve(4 * filledSlots(colors) + 14 * filledSlots(fonts) + 13 * filledSlots(pars));
    const auto dec = [](qint64 v) { return Digits::decimal(v); };
    const auto hex = [](ColorValue v) { return Digits::hex(v); };
    if (colors) {
        for (int n = 0; n < colors->count(); ++n) {
            const TColorRec *rec = colors->at(n);
            if (!rec)
                continue;
            lines << line(QLatin1String("[C"), {dec(n).view(), u"]"}) << line(QLatin1String("SNAME="), rec->SName)
                  << line(QLatin1String("COLOR="), hex(rec->Color).view()) << QString();
        }
    }
    if (fonts) {
        for (int n = 0; n < fonts->count(); ++n) {
            const TFontRec *rec = fonts->at(n);
            if (!rec)
                continue;
            lines << line(QLatin1String("[F"), {dec(n).view(), u"]"}) << line(QLatin1String("SNAME="), rec->SName)
                  << line(QLatin1String("NAME="), rec->Name) << line(QLatin1String("CHARSET="), dec(rec->Charset).view())
                  << line(QLatin1String("SIZE="), dec(rec->Size).view())
                  << line(QLatin1String("COLOR="), hex(rec->Color).view())
                  << line(QLatin1String("REFCOLOR="), hex(rec->RefColor).view())
                  << line(QLatin1String("STYLE=["), {FormatFontStyle(rec->Style), u"]"})
                  << line(QLatin1String("REFSTYLE=["), {FormatFontStyle(rec->RefStyle), u"]"})
                  << line(QLatin1String("BKCOLOR="), hex(rec->BkColor).view())
                  << line(QLatin1String("SHDWCOLOR="), hex(rec->ShdwColor).view())
                  << line(QLatin1String("SHDWOFFSX="), dec(rec->ShdwOffsX).view())
                  << line(QLatin1String("SHDWOFFSY="), dec(rec->ShdwOffsY).view()) << QString();
        }
    }
    if (pars) {
        for (int n = 0; n < pars->count(); ++n) {
            const TParStyle *rec = pars->at(n);
            if (!rec)
                continue;
            lines << line(QLatin1String("[P"), {dec(n).view(), u"]"}) << line(QLatin1String("SNAME="), rec->SName)
                  << line(QLatin1String("FONT="), dec(rec->Font).view())
                  << line(QLatin1String("ALIGN="), alignWord(rec->Align))
                  << line(QLatin1String("LINEGAP="), dec(rec->LineGap).view())
                  << line(QLatin1String("CHARGAP="), charGapText(rec->CharGap))
                  << line(QLatin1String("SPBEFORE="), dec(rec->SpBefore).view())
                  << line(QLatin1String("SPAFTER="), dec(rec->SpAfter).view())
                  << line(QLatin1String("MARGLEFT="), dec(rec->MargLeft).view())
                  << line(QLatin1String("MARGRIGHT="), dec(rec->MargRight).view())
                  << line(QLatin1String("FIRSTLEFT="), dec(rec->FirstLeft).view())
                  << line(QLatin1String("TABL="), rec->Tabs) << QString();
        }
    }
}

} // namespace sorvak
