#include "base/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstring>

namespace sorvak {

namespace {
constexpr const char *kCodePage = "windows-1250";

// Every non-ASCII character of the code page lies below this.
constexpr char16_t kTableEnd = 0x2200;

// The code page as two tables, taken from the toolkit's own codec: a
// single-byte code page maps byte by byte, so the tables give exactly what
// the codec gives, without its set-up for every call. The encoding table is
// made on the first encoding (start-up only decodes). Characters whose way
// back the codec does not confirm are left out of it; a text holding one
// goes through the codec itself.
struct DecodeTable {
    bool valid = false;
    // Whether the bytes below 0x80 are ASCII, as the code page has them.
    bool asciiSame = false;
    std::array<char16_t, 256> toUnicode{};

    DecodeTable()
    {
        std::array<char, 256> all;
        for (int b = 0; b < 256; ++b)
            all[size_t(b)] = char(b);
        QStringDecoder decoder(kCodePage);
        const QString chars = decoder.decode(QByteArrayView(all.data(), 256));
        if (decoder.hasError() || chars.size() != 256)
            return;
        asciiSame = true;
        for (int b = 0; b < 256; ++b) {
            toUnicode[size_t(b)] = chars[b].unicode();
            asciiSame = asciiSame && (b >= 0x80 || toUnicode[size_t(b)] == b);
        }
        valid = true;
    }
};

const DecodeTable &Decoding()
{
    static const DecodeTable table;
    return table;
}

struct EncodeTable {
    bool valid = false;
    bool asciiSame = false;
    // Character -> byte + 1; 0 for none.
    std::array<quint16, kTableEnd> toByte{};

    EncodeTable()
    {
        const DecodeTable &d = Decoding();
        if (!d.valid)
            return;
        // Each character alone, as encoding the whole row would hide which
        // one the codec refuses.
        for (int b = 0; b < 256; ++b) {
            const char16_t c = d.toUnicode[size_t(b)];
            if (c >= kTableEnd || QChar::isSurrogate(c) || toByte[c] != 0)
                continue;
            QStringEncoder encoder(kCodePage);
            const QByteArray back = encoder.encode(QStringView(&c, 1));
            if (!encoder.hasError() && back.size() == 1 && uchar(back[0]) == b)
                toByte[c] = quint16(b + 1);
        }
        asciiSame = d.asciiSame;
        for (char16_t c = 0; c < 0x80 && asciiSame; ++c)
            asciiSame = toByte[c] == c + 1;
        valid = true;
    }
};

const EncodeTable &Encoding()
{
    static const EncodeTable table;
    return table;
}

std::optional<QByteArray> EncodeWithCodec(QStringView text)
{
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
} // namespace

QString DecodeCp1250(QByteArrayView bytes)
{
    const DecodeTable &t = Decoding();
    if (!t.valid) {
        QStringDecoder decoder(kCodePage);
        return decoder.decode(bytes);
    }
    if (!t.asciiSame) {
        QString text(bytes.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (const char b : bytes)
            *out++ = t.toUnicode[uchar(b)];
        return text;
    }
    // Style text is nearly all ASCII: the toolkit widens every byte at
    // once, and only the bytes from 0x80 up are looked up, found eight at a
    // time.
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const uchar *in = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 block;
        std::memcpy(&block, in + i, 8);
        if (!(block & 0x8080808080808080ULL))
            continue;
        for (qsizetype k = i; k < i + 8; ++k)
            if (in[k] >= 0x80)
                out[k] = t.toUnicode[in[k]];
    }
    for (; i < n; ++i)
        if (in[i] >= 0x80)
            out[i] = t.toUnicode[in[i]];
    return text;
}

std::optional<QByteArray> EncodeCp1250(QStringView text)
{
    const EncodeTable &t = Encoding();
    QByteArray bytes(t.valid ? text.size() : 0, Qt::Uninitialized);
    char *out = bytes.data();
    const char16_t *in = text.utf16();
    const char16_t *const end = in + (t.valid ? text.size() : 0);
    for (; in != end; ++in) {
        const char16_t c = *in;
        if (c < 0x80 && t.asciiSame) {
            *out++ = char(c);
            continue;
        }
        const quint16 b = c < kTableEnd ? t.toByte[c] : 0;
        if (b == 0)
            break;
        *out++ = char(b - 1);
    }
    if (t.valid && in == end)
        return bytes;
    // The code page holds no character outside the BMP; checking here also
    // catches a lone high surrogate at the end, which the encoder would
    // silently keep back as the start of an unfinished pair.
    for (QChar ch : text)
        if (ch.isSurrogate())
            return std::nullopt;
    return EncodeWithCodec(text); // the codec has the last word
}

bool Cp1250CanEncode(QChar ch)
{
    if (ch.isSurrogate())
        return false;
    return EncodeCp1250(QStringView(&ch, 1)).has_value();
}

} // namespace sorvak
