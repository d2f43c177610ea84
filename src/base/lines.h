#pragma once
// The one line splitter and joiner of the program.
#include <QString>
#include <QStringList>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sorvak {

// Reads the lines of a text in place, one after another, split at CR LF, LF
// or CR like SplitLines; the views point into the text, which must outlive
// them.
class TLineReader
{
public:
    explicit TLineReader(QStringView text) : m_text(text) {}
    // The next line without its line end; false after the last one.
    // Inline: the reader of style text calls it for every line.
    bool Next(QStringView &line)
    {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        const char16_t *data = m_text.utf16();
        qsizetype i = m_pos;
#if defined(__SSE2__)
        // Sixteen characters at a time where the processor compares eight at
        // once (every x86-64 one): one test and one branch cover most lines
        // of style text whole. The rest of the text goes on below.
        const __m128i cr = _mm_set1_epi16(u'\r');
        const __m128i lf = _mm_set1_epi16(u'\n');
        while (i + 16 <= n) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 8));
            // One byte a unit, all ones at a line end: its bit in the mask.
            const __m128i ends = _mm_packs_epi16(_mm_or_si128(_mm_cmpeq_epi16(a, cr), _mm_cmpeq_epi16(a, lf)),
                                                 _mm_or_si128(_mm_cmpeq_epi16(b, cr), _mm_cmpeq_epi16(b, lf)));
            if (const unsigned mask = unsigned(_mm_movemask_epi8(ends))) {
                i += std::countr_zero(mask);
                return Take(line, i);
            }
            i += 16;
        }
#endif
        // Four characters at a time. The test sets a lane's top bit exactly
        // for a unit below 0x0E (CR is 0x0D, LF 0x0A): with the top bit set
        // first, no lane borrows from the next; a unit with its own top bit
        // set is no such unit. So the first lane flagged is the first such
        // unit, and a line end is found without stepping back over the four.
        constexpr quint64 kOnes = 0x0001000100010001ull;
        constexpr quint64 kTops = 0x8000 * kOnes;
        for (;;) {
            if (i + 4 > n) {
                while (i < n && data[i] != u'\r' && data[i] != u'\n')
                    ++i;
                break;
            }
            quint64 units;
            std::memcpy(&units, data + i, sizeof units);
            const quint64 low = ~((units | kTops) - 0x0E * kOnes) & ~units & kTops;
            if (low == 0) {
                i += 4;
                continue;
            }
            i += firstLane(low);
            if (data[i] == u'\r' || data[i] == u'\n')
                break;
            ++i; // another control character: text
        }
        return Take(line, i);
    }

private:
    // The line up to the line end at i, or to the end of the text.
    bool Take(QStringView &line, qsizetype i)
    {
        const char16_t *data = m_text.utf16();
        line = QStringView(data + m_pos, i - m_pos);
        if (i + 1 < m_text.size() && data[i] == u'\r' && data[i + 1] == u'\n')
            ++i;
        m_pos = i + 1;
        return true;
    }

    // The first of four 16-bit lanes, in the order of the text, whose top
    // bit is set in a mask of them as memcpy loaded them.
    static int firstLane(quint64 mask)
    {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        return std::countr_zero(mask) / 16;
#else
        return std::countl_zero(mask) / 16;
#endif
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

// Splits at CR LF, LF or CR; the line-end characters are not part of the
// lines. A line end at the very end adds no empty line; empty text has no lines.
QStringList SplitLines(QStringView text);

// Every line, the last one too, followed by CR LF.
QString JoinLines(const QStringList &lines);

} // namespace sorvak
