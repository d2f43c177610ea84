#pragma once
// The one line splitter and joiner of the program.
#include <QString>
#include <QStringList>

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
        // Four characters at a time while none of them lies below 0x0E
        // (CR is 0x0D, LF 0x0A): the test sets a lane's top bit for a unit
        // below it, and no bit when there is none.
        constexpr quint64 kOnes = 0x0001000100010001ull;
        while (i + 4 <= n) {
            quint64 units;
            std::memcpy(&units, data + i, sizeof units);
            if ((units - 0x0E * kOnes) & ~units & (0x8000 * kOnes))
                break;
            i += 4;
        }
        while (i < n && data[i] != u'\r' && data[i] != u'\n')
            ++i;
        line = QStringView(data + m_pos, i - m_pos);
        if (i + 1 < n && data[i] == u'\r' && data[i + 1] == u'\n')
            ++i;
        m_pos = i + 1;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Splits at CR LF, LF or CR; the line-end characters are not part of the
// lines. A line end at the very end adds no empty line; empty text has no lines.
QStringList SplitLines(QStringView text);

// Every line, the last one too, followed by CR LF.
QString JoinLines(const QStringList &lines);

} // namespace sorvak
