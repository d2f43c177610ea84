// GIMP palettes (.gpl).
#include "base/intparse.h"
#include "base/lines.h"
#include "base/textutil.h"
#include "style/paletteformats.h"
#include "style/palettetext.h"

namespace sorvak {

using namespace palette_detail;

namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The next field of blanks-separated text from at, which moves past it.
QStringView nextField(QStringView line, qsizetype &at)
{
    while (at < line.size() && isBlank(line[at]))
        ++at;
    const qsizetype start = at;
    while (at < line.size() && !isBlank(line[at]))
        ++at;
    // Empty when only blanks or nothing were left, which the reader uses to tell a missing number
    // from a bad one.
    return line.sliced(start, at - start);
}

// A channel: decimal digits only, 0 to 255.
std::optional<int> channel(QStringView field)
{
    // The length is limited first, so "0255" is refused although its value would fit, and "007" is
    // taken as 7.
    if (field.isEmpty() || field.size() > 3)
        return std::nullopt;
    // Signs are kept out here, so "+5" and "-5" fail whatever ParseInt would make of them.
    for (QChar c : field)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Three digits can still be too many: "999" gets this far and is refused by the comparison.
    const std::optional<qint32> v = ParseInt(field);
    return v && *v <= 255 ? v : std::nullopt;
}

// Matches letter case exactly, and sets rest only when the key is there.
bool startsWithKey(QStringView line, QStringView key, QStringView &rest)
{
    if (!line.startsWith(key))
        return false;
    rest = TrimBlanks(line.sliced(key.size()));
    return true;
}
} // namespace

std::optional<TPalette> ReadGplPalette(QByteArrayView bytes, TPaletteError *error)
{
    TPalette palette;
    const QString text = DecodeUtf8(bytes, palette);
    TLineReader lines(text);
    QStringView line;
    // Empty input fails here too, as there is no first line to read.
    if (!lines.Next(line) || TrimBlanks(line) != u"GIMP Palette") {
        *error = LineError(1, QStringLiteral("a GIMP palette begins with the line 'GIMP Palette', not %1")
                                  .arg(Quoted(TrimBlanks(line))));
        return std::nullopt;
    }
    qint64 number = 1;
    while (lines.Next(line)) {
        ++number;
        const QStringView trimmed = TrimBlanks(line);
        QStringView rest;
        if (trimmed.isEmpty() || trimmed.front() == u'#')
            continue;
        if (startsWithKey(trimmed, u"Name:", rest)) {
            palette.Title = rest.toString();
            continue;
        }
        if (startsWithKey(trimmed, u"Columns:", rest)) {
            // GIMP lays the palette out in 0 to 256 columns; a colour style has no use for them.
            const std::optional<qint32> columns = ParseInt(rest);
            if (!columns || *columns < 0 || *columns > 256) {
                *error = LineError(number, QStringLiteral("%1 is no number of columns (0 to 256)").arg(Quoted(rest)));
                return std::nullopt;
            }
            continue;
        }
        qsizetype at = 0;
        int rgb[3];
        // at runs on through the three turns and ends just behind the blue value. In "12 34 56 Sky
        // blue" the rest from there is the name, inner blanks included.
        for (int &value : rgb) {
            const QStringView field = nextField(trimmed, at);
            const std::optional<int> v = channel(field);
            if (!v) {
                *error = LineError(number, field.isEmpty()
                                               ? QStringLiteral("a colour line holds three numbers, red, green and blue: %1")
                                                     .arg(Quoted(trimmed))
                                               : QStringLiteral("%1 is no channel value from 0 to 255").arg(Quoted(field)));
                return std::nullopt;
            }
            value = *v;
        }
        TPaletteEntry entry;
        entry.Name = TrimBlanks(trimmed.sliced(at)).toString();
        // The key is what references look a colour up by; a colour without a name gets an empty
        // one.
        entry.Key = entry.Name;
        // Red goes into the lowest byte: "255 128 0" gives 0x0080FF.
        entry.Color = TPaletteColor::Rgb(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
        entry.Where = QStringLiteral("line %1").arg(number);
        palette.Colors.push_back(std::move(entry));
    }
    return palette;
}

// Takes each entry's Value apart into decimal channels, the reverse of the reader's packing.
QByteArray WriteGplPalette(const TPalette &palette)
{
    QString text = QStringLiteral("GIMP Palette\nName: %1\n#\n").arg(PlainName(palette.Title));
    for (const TPaletteEntry &entry : palette.Colors) {
        const ColorValue v = entry.Color.Value;
        // The name is filled in last, so a "%1" within it is not taken for a place to fill. The
        // numbers are padded to three characters: 0x0080FF is written "255 128   0".
        text += QStringLiteral("%1 %2 %3\t%4\n")
                    .arg(v & 0xFF, 3)
                    .arg((v >> 8) & 0xFF, 3)
                    .arg((v >> 16) & 0xFF, 3)
                    .arg(PlainName(entry.Name));
    }
    return text.toUtf8();
}

} // namespace sorvak
