// Adobe Swatch Exchange (.ase): "ASEF", version 1.0, a block count, then
// blocks of a 16-bit type, a 32-bit length and the body, all big-endian.
// Names are UTF-16BE, their length counted in 16-bit units with the closing
// zero; colours are 32-bit floats.
#include "base/colourspace.h"
#include "style/paletteformats.h"
#include "style/palettetext.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace sorvak {

using namespace palette_detail;

namespace {
constexpr quint16 kGroupStart = 0xC001;
constexpr quint16 kGroupEnd = 0xC002;
constexpr quint16 kColorEntry = 0x0001;
constexpr quint16 kNormalColor = 2; // 0 global, 1 spot, 2 normal

// A block's body read from its start; every read checks the room left and
// names the file's offset of what it could not read.
class TBody
{
public:
    // The offset is where the body's first byte stands in the file, so that Offset can name file
    // positions while m_pos counts from the body's start.
    TBody(QByteArrayView body, qint64 offset) : m_body(body), m_offset(offset) {}
    qint64 Offset() const { return m_offset + m_pos; }
    // Checks for n bytes without moving on. On failure what completes the message, and the offset
    // is that of the first byte not yet read.
    bool Need(qsizetype n, const char *what, TPaletteError *error) const
    {
        if (m_body.size() - m_pos >= n)
            return true;
        *error = OffsetError(Offset(), QStringLiteral("the block ends before its %1").arg(QLatin1String(what)));
        return false;
    }
    quint16 U16() { return qFromBigEndian<quint16>(take(2)); }
    float F32()
    {
        // The bytes are swapped as an integer and then copied into the float, so that no float
        // ever holds the unswapped pattern.
        const quint32 bits = qFromBigEndian<quint32>(take(4));
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    QByteArrayView Bytes(qsizetype n) { return QByteArrayView(static_cast<const char *>(take(n)), n); }

private:
    // Moves on without a check of its own: a caller must have had Need confirm the bytes, be it
    // for one value or for a run of them. The pointer goes into the file's bytes, which must
    // outlive it.
    const void *take(qsizetype n)
    {
        const char *at = m_body.data() + m_pos;
        m_pos += n;
        return at;
    }
    QByteArrayView m_body;
    qint64 m_offset;
    qsizetype m_pos = 0;
};

// Reads the length and then that many units, leaving the body just behind the name. A length of 0
// is accepted as an empty name without a closing zero; otherwise the last unit must be zero and is
// cut off, so "Red" is stored with length 4.
std::optional<QString> readName(TBody &body, TPaletteError *error)
{
    if (!body.Need(2, "name's length", error))
        return std::nullopt;
    const quint16 units = body.U16();
    if (!body.Need(qsizetype(units) * 2, "name", error))
        return std::nullopt;
    QString name(units, Qt::Uninitialized);
    for (quint16 i = 0; i < units; ++i)
        name[i] = QChar(body.U16());
    // The last unit has been read by now, so it stands 2 bytes before the current offset.
    if (units > 0 && name.back() != QChar(0)) {
        *error = OffsetError(body.Offset() - 2, QStringLiteral("the name %1 does not end with a zero").arg(Quoted(name)));
        return std::nullopt;
    }
    name.chop(units > 0 ? 1 : 0);
    return name;
}

// A colour model: its four-byte tag, padded with a blank where shorter, the number of floats that
// follow, and their names for messages. readColor tells the models apart by the first letter of
// the tag once one is found, so those letters must differ.
struct TModel {
    const char *tag;
    int channels;
    const char *names[4];
};
constexpr TModel kModels[] = {
    {"RGB ", 3, {"red", "green", "blue", nullptr}},
    {"CMYK", 4, {"cyan", "magenta", "yellow", "black"}},
    {"LAB ", 3, {"L", "a", "b", nullptr}},
    {"Gray", 1, {"grey", nullptr, nullptr, nullptr}},
};

// Channels of 0 to 1: a value beyond is held to the range, with a note.
double unitChannel(double v, const char *name, qint64 offset, TPalette &palette)
{
    if (v >= 0 && v <= 1)
        return v;
    // A NaN would fail the test above and end up as 1 here; readColor turns such values down
    // before it calls this.
    const double held = v < 0 ? 0 : 1;
    palette.Notes << QStringLiteral("byte %1: %2 %3 taken as %4")
                         .arg(QString::number(offset), QLatin1String(name), QString::number(v), QString::number(held));
    return held;
}

// Reads the tag, the model's floats and the type word, then converts to sRGB. An unknown model or
// a value that is not finite ends the reading with an error, while a value out of range is
// adjusted and noted.
std::optional<ColorValue> readColor(TBody &body, TPalette &palette, TPaletteError *error)
{
    if (!body.Need(4, "colour model", error))
        return std::nullopt;
    const qint64 modelAt = body.Offset();
    const QByteArrayView tag = body.Bytes(4);
    const TModel *model = nullptr;
    for (const TModel &m : kModels)
        if (tag == QByteArrayView(m.tag, 4))
            model = &m;
    if (!model) {
        *error = OffsetError(modelAt, QStringLiteral("%1 is none of the colour models 'RGB ', 'CMYK', 'LAB ' and 'Gray'")
                                          .arg(Quoted(QString::fromLatin1(tag))));
        return std::nullopt;
    }
    // One check covers all floats and the 2-byte type behind them: 14 bytes for RGB, 18 for CMYK.
    // The reads below rely on it.
    if (!body.Need(4 * model->channels + 2, "colour values and type", error))
        return std::nullopt;
    double v[4] = {};
    for (int i = 0; i < model->channels; ++i) {
        const qint64 at = body.Offset();
        v[i] = body.F32();
        if (!std::isfinite(v[i])) {
            *error = OffsetError(at, QStringLiteral("the %1 value is not a finite number").arg(QLatin1String(model->names[i])));
            return std::nullopt;
        }
        // LAB values skip the limit of 0 to 1, since a and b run below 0 and far above 1.
        if (model->tag[0] != 'L')
            v[i] = unitChannel(v[i], model->names[i], at, palette);
    }
    body.U16(); // global, spot or normal: a colour style is the colour alone
    switch (model->tag[0]) {
    case 'R': return RgbOfUnit(v[0], v[1], v[2]);
    case 'G': return RgbOfUnit(v[0], v[0], v[0]);
    case 'C': {
        // Without a profile: each of cyan, magenta and yellow takes its share
        // of red, green and blue, and black darkens all three.
        const double k = 1 - v[3];
        // Cyan 0, magenta 1, yellow 1 and black 0 give (1, 0, 0), pure red; with black 0.5 the red
        // falls to 0.5.
        return RgbOfUnit((1 - v[0]) * k, (1 - v[1]) * k, (1 - v[2]) * k);
    }
    default: break;
    }
    // CIE Lab with the D50 white (L stored as 0 to 1), through XYZ into
    // sRGB, mapped into its gamut as CSS maps lab().
    const TXyz d65 = XyzD50ToD65(LabToXyzD50(TLab{v[0] * 100, v[1], v[2]}));
    bool mapped = false;
    const TRgb rgb = MapIntoSrgb(LinearToSrgb(XyzToLinearSrgb(d65)), &mapped);
    if (mapped)
        palette.Notes << QStringLiteral("byte %1: the LAB colour %2, %3, %4 mapped into sRGB")
                             .arg(QString::number(modelAt), QString::number(v[0] * 100), QString::number(v[1]),
                                  QString::number(v[2]));
    return RgbOfUnit(rgb.R, rgb.G, rgb.B);
}
} // namespace

// Walks the blocks in file order, with groups as the stack of open group names. Any malformed
// block gives up the whole palette, whereas a wrong block count or a group left open is only
// noted. A header with no blocks behind it gives an empty palette.
std::optional<TPalette> ReadAsePalette(QByteArrayView bytes, TPaletteError *error)
{
    if (bytes.size() < 12 || !bytes.startsWith("ASEF")) {
        *error = OffsetError(0, QStringLiteral("an ASE file begins with 'ASEF', its version and its block count"));
        return std::nullopt;
    }
    const quint16 major = qFromBigEndian<quint16>(bytes.data() + 4);
    const quint16 minor = qFromBigEndian<quint16>(bytes.data() + 6);
    // The minor version serves the message alone: any 1.x is read.
    if (major != 1) {
        *error = OffsetError(4, QStringLiteral("version %1.%2; this reader knows 1.0").arg(major).arg(minor));
        return std::nullopt;
    }
    const quint32 counted = qFromBigEndian<quint32>(bytes.data() + 8);
    TPalette palette;
    QStringList groups;
    quint32 blocks = 0;
    for (qsizetype pos = 12; pos < bytes.size(); ++blocks) {
        const qint64 blockAt = pos;
        if (bytes.size() - pos < 6) {
            *error = OffsetError(blockAt, QStringLiteral("%1 bytes after the last block, too few for another").arg(bytes.size() - pos));
            return std::nullopt;
        }
        const quint16 type = qFromBigEndian<quint16>(bytes.data() + pos);
        const quint32 length = qFromBigEndian<quint32>(bytes.data() + pos + 2);
        pos += 6;
        // Compared before the body is sliced, since sliced needs a length that lies within the
        // bytes.
        if (length > quint64(bytes.size() - pos)) {
            *error = OffsetError(blockAt, QStringLiteral("a block of %1 bytes, where the file holds %2 more")
                                              .arg(length).arg(bytes.size() - pos));
            return std::nullopt;
        }
        TBody body(bytes.sliced(pos, length), pos);
        // Moves on by the stated length, not by what the body's reader used, so extra bytes at a
        // block's end are passed over.
        pos += length;
        if (type == kGroupStart) {
            const std::optional<QString> name = readName(body, error);
            if (!name)
                return std::nullopt;
            groups << *name;
        } else if (type == kGroupEnd) {
            if (groups.isEmpty()) {
                *error = OffsetError(blockAt, QStringLiteral("a group ends that did not begin"));
                return std::nullopt;
            }
            groups.removeLast();
        } else if (type == kColorEntry) {
            const std::optional<QString> name = readName(body, error);
            if (!name)
                return std::nullopt;
            const std::optional<ColorValue> color = readColor(body, palette, error);
            if (!color)
                return std::nullopt;
            TPaletteEntry entry;
            // Nested groups become a path: Red inside Warm inside Web is named Web/Warm/Red.
            entry.Name = groups.isEmpty() ? *name : groups.join(u'/') + u'/' + *name;
            entry.Key = entry.Name;
            entry.Color = TPaletteColor::Rgb(*color);
            entry.Where = QStringLiteral("byte %1").arg(blockAt);
            palette.Colors.push_back(std::move(entry));
        } else {
            *error = OffsetError(blockAt, QStringLiteral("block type 0x%1 is none of colour (0x0001), group start "
                                                         "(0xC001) and group end (0xC002)")
                                              .arg(type, 4, 16, QChar(u'0')));
            return std::nullopt;
        }
    }
    if (blocks != counted)
        palette.Notes << QStringLiteral("the header counts %1 blocks, the file holds %2").arg(counted).arg(blocks);
    // Names the innermost open group, even if several are open.
    if (!groups.isEmpty())
        palette.Notes << QStringLiteral("the group %1 does not end before the file does").arg(Quoted(groups.back()));
    return palette;
}

namespace {
void putU16(QByteArray &out, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}
void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}
void putF32(QByteArray &out, float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    putU32(out, bits);
}
// The length counts the closing zero, so the name may have at most 0xFFFE units; one more would
// wrap the 16-bit length to 0.
void putName(QByteArray &out, QStringView name)
{
    putU16(out, quint16(name.size() + 1));
    for (QChar c : name)
        putU16(out, c.unicode());
    putU16(out, 0);
}
// A block's type, length and body.
void putBlock(QByteArray &out, quint16 type, const QByteArray &body)
{
    // The length is that of the body alone, without these 6 bytes of type and length, as
    // ReadAsePalette expects.
    putU16(out, type);
    putU32(out, quint32(body.size()));
    out += body;
}
} // namespace

// Collects the blocks first, because the header before them needs their count. The part of a name
// before its first slash becomes a group: Web/Warm/Red is written as Warm/Red in the group Web,
// which reads back as the same name.
QByteArray WriteAsePalette(const TPalette &palette)
{
    QByteArray blocks;
    quint32 count = 0;
    std::optional<QString> group;
    // Does nothing but reset when no group is open, so it can be called before each change of
    // group and once at the end.
    const auto closeGroup = [&] {
        if (group) {
            putBlock(blocks, kGroupEnd, {});
            ++count;
        }
        group.reset();
    };
    for (const TPaletteEntry &entry : palette.Colors) {
        // A name holds at most 65534 units besides its zero.
        const QStringView full = QStringView(entry.Name).first(std::min<qsizetype>(entry.Name.size(), 0xFFFE));
        const qsizetype slash = full.indexOf(u'/');
        // No slash gives no group, which differs from the empty group name of an entry such as
        // /Red.
        const std::optional<QString> wanted = slash < 0 ? std::nullopt : std::optional(full.first(slash).toString());
        // Entries share a group only while they follow one another. The order of the palette is
        // kept, so A/x, B, A/y writes the group A twice.
        if (wanted != group) {
            closeGroup();
            if (wanted) {
                QByteArray body;
                putName(body, *wanted);
                putBlock(blocks, kGroupStart, body);
                ++count;
                group = wanted;
            }
        }
        QByteArray body;
        putName(body, slash < 0 ? full : full.sliced(slash + 1));
        body += "RGB ";
        const ColorValue v = entry.Color.Value;
        // Red sits in the low byte and is written first; a byte of 255 becomes 1.0 and one of 51
        // becomes 0.2. A reference is not resolved here: its Value is written.
        for (int shift : {0, 8, 16})
            putF32(body, float(((v >> shift) & 0xFF) / 255.0));
        putU16(body, kNormalColor);
        putBlock(blocks, kColorEntry, body);
        ++count;
    }
    // Ends the last group, and must come before the header is written because the end block adds
    // to count.
    closeGroup();
    QByteArray out("ASEF");
    putU16(out, 1);
    putU16(out, 0);
    putU32(out, count);
    return out + blocks;
}

} // namespace sorvak
