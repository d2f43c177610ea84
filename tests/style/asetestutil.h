#pragma once
// Adobe Swatch Exchange files made and read in the tests from the published
// layout, apart from the program's own reader and writer: "ASEF", version
// 1.0, the block count, and blocks of a big-endian 16-bit type, a 32-bit
// length and the body; a name as its length in 16-bit units (with the
// closing zero) and UTF-16BE units; a colour entry's model (four ASCII
// bytes), its 32-bit floats and a 16-bit colour type.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace sorvak::asetest {

class Builder
{
public:
    Builder &u16(quint16 v)
    {
        char b[2];
        qToBigEndian(v, b);
        m_bytes.append(b, 2);
        return *this;
    }
    Builder &u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        m_bytes.append(b, 4);
        return *this;
    }
    Builder &f32(float f)
    {
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        return u32(bits);
    }
    Builder &raw(const QByteArray &bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    Builder &name(const QString &text)
    {
        u16(quint16(text.size() + 1));
        for (QChar c : text)
            u16(c.unicode());
        return u16(0);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A block of the type around a body.
inline QByteArray Block(quint16 type, const QByteArray &body)
{
    return Builder().u16(type).u32(quint32(body.size())).raw(body).bytes();
}
inline QByteArray Color(const QString &name, const char *model, std::initializer_list<float> values, quint16 type = 2)
{
    Builder body;
    body.name(name).raw(QByteArray(model, 4));
    for (float v : values)
        body.f32(v);
    return Block(0x0001, body.u16(type).bytes());
}
inline QByteArray GroupStart(const QString &name) { return Block(0xC001, Builder().name(name).bytes()); }
inline QByteArray GroupEnd() { return Block(0xC002, {}); }
inline QByteArray File(const QList<QByteArray> &blocks, std::optional<quint32> count = std::nullopt)
{
    Builder b;
    b.raw("ASEF").u16(1).u16(0).u32(count.value_or(quint32(blocks.size())));
    for (const QByteArray &block : blocks)
        b.raw(block);
    return b.bytes();
}

// What a file holds, read block by block; nothing when it breaks the layout.
struct Entry {
    QString Group; // the open group's name, empty outside one
    QString Name;
    QByteArray Model;
    std::vector<float> Values;
    quint16 Type = 0;
};
struct Parsed {
    quint32 Count = 0;
    quint32 Blocks = 0;
    std::vector<Entry> Entries;
    QStringList Groups; // in the order they begin
};

inline std::optional<Parsed> Parse(const QByteArray &bytes)
{
    const auto be16 = [&](qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); };
    const auto be32 = [&](qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); };
    if (bytes.size() < 12 || !bytes.startsWith("ASEF") || be16(4) != 1 || be16(6) != 0)
        return std::nullopt;
    Parsed out;
    out.Count = be32(8);
    QString group;
    bool inGroup = false;
    qsizetype pos = 12;
    const auto readName = [&](qsizetype &at, qsizetype end) -> std::optional<QString> {
        if (end - at < 2)
            return std::nullopt;
        const quint16 units = be16(at);
        at += 2;
        if (units == 0 || end - at < 2 * units || be16(at + 2 * (units - 1)) != 0)
            return std::nullopt;
        QString s;
        for (quint16 i = 0; i + 1 < units; ++i)
            s += QChar(be16(at + 2 * i));
        at += 2 * units;
        return s;
    };
    while (pos < bytes.size()) {
        if (bytes.size() - pos < 6)
            return std::nullopt;
        const quint16 type = be16(pos);
        const quint32 length = be32(pos + 2);
        qsizetype at = pos + 6;
        const qsizetype end = at + qsizetype(length);
        if (end > bytes.size())
            return std::nullopt;
        ++out.Blocks;
        if (type == 0xC001) {
            const std::optional<QString> name = readName(at, end);
            if (!name || inGroup || at != end)
                return std::nullopt;
            group = *name;
            inGroup = true;
            out.Groups << group;
        } else if (type == 0xC002) {
            if (!inGroup || length != 0)
                return std::nullopt;
            inGroup = false;
            group.clear();
        } else if (type == 0x0001) {
            Entry e;
            const std::optional<QString> name = readName(at, end);
            if (!name || end - at < 4)
                return std::nullopt;
            e.Group = group;
            e.Name = *name;
            e.Model = bytes.mid(at, 4);
            at += 4;
            const int n = e.Model == "RGB " || e.Model == "LAB " ? 3 : e.Model == "CMYK" ? 4 : e.Model == "Gray" ? 1 : 0;
            if (n == 0 || end - at != 4 * n + 2)
                return std::nullopt;
            for (int i = 0; i < n; ++i, at += 4) {
                const quint32 bits = be32(at);
                float f;
                std::memcpy(&f, &bits, 4);
                e.Values.push_back(f);
            }
            e.Type = be16(at);
            out.Entries.push_back(e);
        } else {
            return std::nullopt;
        }
        pos = end;
    }
    if (inGroup)
        return std::nullopt;
    return out;
}

} // namespace sorvak::asetest
