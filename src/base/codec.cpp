#include "base/codec.h"

#include <QStringEncoder>
#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sorvak {

namespace {
constexpr const char *kCodePage = "windows-1250";

// Every non-ASCII character of the code page lies below this.
constexpr char16_t kTableEnd = 0x2200;

// The code page's upper half, byte 0x80 onwards; the lower half is ASCII.
// The five bytes the code page leaves undefined stand for the C1 controls of
// the same number, as the toolkit's codec reads them (a test holds the table
// to that codec for every byte and every character). Reading through the
// table needs no converter at start-up, and neither way pays the codec's
// set-up for every call. A text with a character outside the table is
// encoded by the codec itself, which has the last word on what it refuses.
constexpr char16_t kUpperHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Every byte's character: ASCII as it stands, the upper half from the table.
constexpr std::array<char16_t, 256> kDecoding = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 0x80; ++b)
        table[b] = char16_t(b);
    for (int b = 0x80; b < 0x100; ++b)
        table[b] = kUpperHalf[b - 0x80];
    return table;
}();

struct EncodeTable {
    // Character -> byte + 1; 0 for none.
    std::array<quint16, kTableEnd> toByte{};

    EncodeTable()
    {
        for (char16_t c = 0; c < 0x80; ++c)
            toByte[c] = quint16(c + 1);
        for (int b = 0x80; b < 0x100; ++b)
            toByte[kUpperHalf[b - 0x80]] = quint16(b + 1);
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
    if (bytes.isEmpty())
        return QString::fromLatin1(bytes); // null or empty as the bytes are
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const uchar *in = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Style text is nearly all ASCII: sixteen bytes at a time are widened
    // as they stand (every x86-64 processor does that at once), and only
    // the bytes from 0x80 up, found by their top bits, are looked up.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(block, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(block, zero));
        const unsigned high = unsigned(_mm_movemask_epi8(block));
        if (high == 0)
            continue;
        if ((high & (high - 1)) == 0) { // one such byte, as in most words
            const qsizetype k = i + std::countr_zero(high);
            out[k] = kUpperHalf[in[k] - 0x80];
        } else { // several: every byte looked up, without a branch for each
            for (qsizetype k = i; k < i + 16; ++k)
                out[k] = kDecoding[in[k]];
        }
    }
#endif
    // The rest (all of it on other processors) one byte at a time.
    for (; i < n; ++i)
        out[i] = in[i] < 0x80 ? char16_t(in[i]) : kUpperHalf[in[i] - 0x80];
    return text;
}

std::optional<QByteArray> EncodeCp1250(QStringView text)
{
    const EncodeTable &t = Encoding();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    for (; in != end; ++in) {
        const char16_t c = *in;
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const quint16 b = c < kTableEnd ? t.toByte[c] : 0;
        if (b == 0)
            break;
        *out++ = char(b - 1);
    }
    if (in == end)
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
