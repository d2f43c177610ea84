/*
 * Names and recognises palette formats, hands a file's bytes to the reader of its format, and
 * turns the colour styles into a plain palette. A format comes from its word or from
 * GuessPaletteFormat, and ReadPalette picks the reader by it. The helpers in palette_detail decode
 * and quote text and convert colours; DecodeUtf8 reports through the Notes of the palette being
 * filled, not as an error. No function here keeps state between calls.
 */
#include "style/palette.h"

#include "base/colourspace.h"
#include "base/textutil.h"
#include "style/paletteformats.h"
#include "style/palettetext.h"

#include <QStringDecoder>

namespace sorvak {

namespace palette_detail {

QString DecodeUtf8(QByteArrayView bytes, TPalette &palette)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Stateless makes a sequence cut short at the end count as an error instead of being held for
    // a next call. The decoding runs on the assignment to text, so hasError means something only
    // after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        palette.Notes << QStringLiteral("the file is not UTF-8 throughout; the bytes that are not read as U+FFFD");
    return text;
}

QString Quoted(QStringView text)
{
    constexpr qsizetype kShown = 60;
    if (text.size() > kShown)
        return u'\'' + text.first(kShown).toString() + QStringLiteral("…'");
    return u'\'' + text.toString() + u'\'';
}

QString PlainName(QStringView name)
{
    QString plain = name.toString();
    for (QChar &ch : plain) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f))
            ch = u' ';
    }
    return plain;
}

// The value holds red in its low byte, so the bytes are written from the low end up: 0x563412
// gives #123456.
QString HexOf(ColorValue rgb)
{
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QChar(u'0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QChar(u'0'));
}

ColorValue RgbOfUnit(double r, double g, double b)
{
    return ColorValue(SrgbByte(r) | SrgbByte(g) << 8 | SrgbByte(b) << 16);
}

} // namespace palette_detail

namespace {
struct FormatWord {
    TPaletteFormat format;
    QStringView word;
};
// Both directions of the word lookup read this table; a format without a row would get an empty
// word.
constexpr FormatWord kFormatWords[] = {
    {TPaletteFormat::Gpl, u"gpl"}, {TPaletteFormat::Ase, u"ase"},   {TPaletteFormat::Soc, u"soc"},
    {TPaletteFormat::Css, u"css"}, {TPaletteFormat::Dtcg, u"dtcg"},
};
} // namespace

QString PaletteFormatWord(TPaletteFormat format)
{
    for (const FormatWord &f : kFormatWords)
        if (f.format == format)
            return f.word.toString();
    return {};
}

std::optional<TPaletteFormat> PaletteFormatOfWord(QStringView word)
{
    for (const FormatWord &f : kFormatWords)
        if (AsciiEqualsIgnoreCase(word, f.word))
            return f.format;
    return std::nullopt;
}

std::optional<TPaletteFormat> GuessPaletteFormat(const QString &fileName, QByteArrayView bytes)
{
    // Tested on the raw bytes, before the mark and blanks that may precede a text format are cut
    // off.
    if (bytes.startsWith("ASEF"))
        return TPaletteFormat::Ase;
    QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 256));
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    head = head.trimmed();
    if (head.startsWith("GIMP Palette"))
        return TPaletteFormat::Gpl;
    if (head.startsWith("<"))
        return TPaletteFormat::Soc;
    if (head.startsWith("{"))
        return TPaletteFormat::Dtcg;
    // CSS has no opening of its own to test, so it is known by the ending alone. As content goes
    // first, a file named x.css that begins with { is taken as Dtcg.
    const QString lower = fileName.toLower();
    if (lower.endsWith(u".gpl"))
        return TPaletteFormat::Gpl;
    if (lower.endsWith(u".ase"))
        return TPaletteFormat::Ase;
    if (lower.endsWith(u".soc") || lower.endsWith(u".xml"))
        return TPaletteFormat::Soc;
    if (lower.endsWith(u".css"))
        return TPaletteFormat::Css;
    if (lower.endsWith(u".json") || lower.endsWith(u".tokens"))
        return TPaletteFormat::Dtcg;
    return std::nullopt;
}

QString TPaletteError::Text(const QString &file) const
{
    switch (Place) {
    // One arg call fills all places in a single pass, so a %1 inside the file name or message
    // stays as it is.
    case TPlace::Line: return QStringLiteral("%1:%2: %3").arg(file, QString::number(At), Message);
    case TPlace::Offset: return QStringLiteral("%1: byte %2: %3").arg(file, QString::number(At), Message);
    case TPlace::Token: break;
    }
    return QStringLiteral("%1: token %2: %3").arg(file, Token, Message);
}

std::optional<TPalette> ReadPalette(TPaletteFormat format, QByteArrayView bytes, TPaletteError *error)
{
    switch (format) {
    case TPaletteFormat::Gpl: return ReadGplPalette(bytes, error);
    case TPaletteFormat::Ase: return ReadAsePalette(bytes, error);
    case TPaletteFormat::Soc: return ReadSocPalette(bytes, error);
    case TPaletteFormat::Css: return ReadCssPalette(bytes, error);
    case TPaletteFormat::Dtcg: return ReadDtcgPalette(bytes, error);
    }
    return std::nullopt;
}

TPalette PaletteOfColorStyles(const StyleLists &lists, const QString &title)
{
    TPalette palette;
    palette.Title = title;
    palette.Colors.reserve(size_t(lists.ColorList.filledCount()));
    for (int k = 0; k < lists.ColorList.count(); ++k) {
        const TColorRec *rec = lists.ColorList.at(k);
        if (!rec)
            continue;
        TPaletteEntry entry;
        entry.Name = rec->SName;
        entry.Color = TPaletteColor::Rgb(DisplayRGB(rec->Color, &lists.ColorList) & 0xFFFFFF);
        // The number is the slot in the list, not the place in the palette: with slot 1 empty,
        // slots 0 and 2 give the numbers 0 and 2.
        entry.Number = k;
        palette.Colors.push_back(std::move(entry));
    }
    return palette;
}

} // namespace sorvak
