#include "style/stylewriter.h"

#include "base/codec.h"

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

template <class Rec>
int filledSlots(const StyleList<Rec> *list)
{
    return list ? list->filledCount() : 0;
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

namespace {
// The sixteen combinations of the four flags, made once for the writer.
const std::array<QString, 16> &fontStyleTexts()
{
    static const std::array<QString, 16> texts = [] {
        std::array<QString, 16> all;
        for (int f = 0; f < 16; ++f)
            all[size_t(f)] = FormatFontStyle(FontStyleFlags(f));
        return all;
    }();
    return texts;
}

QStringView fontStyleText(FontStyleFlags flags)
{
    return fontStyleTexts()[flags & 15];
}
} // namespace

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

namespace {
// The layout of style text, once, for both kinds of output: a sink takes
// each line as its key and the parts of its value (Line), and the empty line
// after each section (End).
template <class Sink>
void emitStyles(Sink &out, const TColorList *colors, const TFontList *fonts, const TParList *pars)
{
    const auto dec = [](qint64 v) { return Digits::decimal(v); };
    const auto hex = [](ColorValue v) { return Digits::hex(v); };
    if (colors) {
        for (int n = 0; n < colors->count(); ++n) {
            const TColorRec *rec = colors->at(n);
            if (!rec)
                continue;
            out.Line(QLatin1String("[C"), {dec(n).view(), u"]"});
            out.Line(QLatin1String("SNAME="), {rec->SName});
            out.Line(QLatin1String("COLOR="), {hex(rec->Color).view()});
            out.End();
        }
    }
    if (fonts) {
        for (int n = 0; n < fonts->count(); ++n) {
            const TFontRec *rec = fonts->at(n);
            if (!rec)
                continue;
            out.Line(QLatin1String("[F"), {dec(n).view(), u"]"});
            out.Line(QLatin1String("SNAME="), {rec->SName});
            out.Line(QLatin1String("NAME="), {rec->Name});
            out.Line(QLatin1String("CHARSET="), {dec(rec->Charset).view()});
            out.Line(QLatin1String("SIZE="), {dec(rec->Size).view()});
            out.Line(QLatin1String("COLOR="), {hex(rec->Color).view()});
            out.Line(QLatin1String("REFCOLOR="), {hex(rec->RefColor).view()});
            out.Line(QLatin1String("STYLE=["), {fontStyleText(rec->Style), u"]"});
            out.Line(QLatin1String("REFSTYLE=["), {fontStyleText(rec->RefStyle), u"]"});
            out.Line(QLatin1String("BKCOLOR="), {hex(rec->BkColor).view()});
            out.Line(QLatin1String("SHDWCOLOR="), {hex(rec->ShdwColor).view()});
            out.Line(QLatin1String("SHDWOFFSX="), {dec(rec->ShdwOffsX).view()});
            out.Line(QLatin1String("SHDWOFFSY="), {dec(rec->ShdwOffsY).view()});
            out.End();
        }
    }
    if (pars) {
        for (int n = 0; n < pars->count(); ++n) {
            const TParStyle *rec = pars->at(n);
            if (!rec)
                continue;
            out.Line(QLatin1String("[P"), {dec(n).view(), u"]"});
            out.Line(QLatin1String("SNAME="), {rec->SName});
            out.Line(QLatin1String("FONT="), {dec(rec->Font).view()});
            out.Line(QLatin1String("ALIGN="), {alignWord(rec->Align)});
            out.Line(QLatin1String("LINEGAP="), {dec(rec->LineGap).view()});
            out.Line(QLatin1String("CHARGAP="), {charGapText(rec->CharGap)});
            out.Line(QLatin1String("SPBEFORE="), {dec(rec->SpBefore).view()});
            out.Line(QLatin1String("SPAFTER="), {dec(rec->SpAfter).view()});
            out.Line(QLatin1String("MARGLEFT="), {dec(rec->MargLeft).view()});
            out.Line(QLatin1String("MARGRIGHT="), {dec(rec->MargRight).view()});
            out.Line(QLatin1String("FIRSTLEFT="), {dec(rec->FirstLeft).view()});
            out.Line(QLatin1String("TABL="), {rec->Tabs});
            out.End();
        }
    }
}

// One QString a line.
struct LineSink {
    explicit LineSink(QStringList &lines) : lines(lines) {}
    QStringList &lines;
    void Line(QLatin1StringView key, std::initializer_list<QStringView> parts) { lines << line(key, parts); }
    void End() { lines << QString(); }
};

// Lines written as text, every one followed by CR LF, into the room that
// Derived::Room(n) gives for the n characters of each.
template <class Derived>
struct RoomSink {
    void Line(QLatin1StringView key, std::initializer_list<QStringView> parts)
    {
        qsizetype n = key.size() + 2;
        for (QStringView part : parts)
            n += part.size();
        char16_t *out = static_cast<Derived *>(this)->Room(n);
        for (char c : key)
            *out++ = char16_t(uchar(c));
        for (QStringView part : parts)
            out = std::copy(part.utf16(), part.utf16() + part.size(), out);
        *out++ = u'\r';
        *out = u'\n';
    }
    void End()
    {
        char16_t *out = static_cast<Derived *>(this)->Room(2);
        out[0] = u'\r';
        out[1] = u'\n';
    }
};

// One text; reserved ahead, so that it grows only if the estimate falls short.
struct TextSink : RoomSink<TextSink> {
    explicit TextSink(QString &text) : text(text) {}
    QString &text;
    char16_t *Room(qsizetype n)
    {
        const qsizetype at = text.size();
        text.resize(at + n);
        return reinterpret_cast<char16_t *>(text.data()) + at;
    }
};

// Lines gathered into a piece of text, each piece encoded onto the bytes.
struct ChunkSink : RoomSink<ChunkSink> {
    static constexpr qsizetype kPiece = 64 * 1024;
    explicit ChunkSink(QByteArray &bytes) : bytes(bytes) {}
    QByteArray &bytes;
    QString piece = QString(kPiece, Qt::Uninitialized);
    qsizetype used = 0;
    bool failed = false;

    // Room for n more characters in the piece.
    char16_t *Room(qsizetype n)
    {
        if (used + n > piece.size()) {
            Flush();
            if (n > piece.size())
                piece.resize(n);
        }
        char16_t *at = reinterpret_cast<char16_t *>(piece.data()) + used;
        used += n;
        return at;
    }
    void Flush()
    {
        if (!failed && used > 0) {
            if (const std::optional<QByteArray> encoded = EncodeCp1250(QStringView(piece).first(used)))
                bytes.append(*encoded);
            else
                failed = true;
        }
        used = 0;
    }
};

// About the most characters a record takes besides its texts (the keys, long
// numbers and words, the line ends): what the output reserves.
constexpr qsizetype kColorFixed = 40, kFontFixed = 280, kParFixed = 280;

qsizetype textEstimate(const TColorList *colors, const TFontList *fonts, const TParList *pars)
{
    qsizetype size = 0;
    for (int n = 0; colors && n < colors->count(); ++n)
        if (const TColorRec *rec = colors->at(n))
            size += kColorFixed + rec->SName.size();
    for (int n = 0; fonts && n < fonts->count(); ++n)
        if (const TFontRec *rec = fonts->at(n))
            size += kFontFixed + rec->SName.size() + rec->Name.size();
    for (int n = 0; pars && n < pars->count(); ++n)
        if (const TParStyle *rec = pars->at(n))
            size += kParFixed + rec->SName.size() + rec->Tabs.size();
    return size;
}
} // namespace

void WriteStyles(QStringList &lines, const TColorList *colors, const TFontList *fonts, const TParList *pars)
{
    lines.clear();
    // Four lines per colour style, fourteen per font style, thirteen per paragraph style.
    lines.reserve(4 * filledSlots(colors) + 14 * filledSlots(fonts) + 13 * filledSlots(pars));
    LineSink sink(lines);
    emitStyles(sink, colors, fonts, pars);
}

QString WriteStyleText(const TColorList *colors, const TFontList *fonts, const TParList *pars)
{
    QString text;
    text.reserve(textEstimate(colors, fonts, pars));
    TextSink sink(text);
    emitStyles(sink, colors, fonts, pars);
    return text;
}

std::optional<QByteArray> WriteStyleBytes(const TColorList *colors, const TFontList *fonts, const TParList *pars)
{
    QByteArray bytes;
    bytes.reserve(textEstimate(colors, fonts, pars));
    ChunkSink sink(bytes);
    emitStyles(sink, colors, fonts, pars);
    sink.Flush();
    if (sink.failed)
        return std::nullopt;
    return bytes;
}

} // namespace sorvak
