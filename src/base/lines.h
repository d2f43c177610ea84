#pragma once
// The one line splitter and joiner of the program.
#include <QString>
#include <QStringList>
#include <bit>
#include <cstring>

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
        line = QStringView(data + m_pos, i - m_pos);
        if (i + 1 < n && data[i] == u'\r' && data[i + 1] == u'\n')
            ++i;
        m_pos = i + 1;
        return true;
    }

private:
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
