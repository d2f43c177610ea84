#pragma once
// The error that stops reading style text: it names the offending text and
// the 1-based line it stands on. Its messages are worded through Tr(): in the
// user's language in the editor, in English in the command-line tools.
#include <QString>
#include <stdexcept>

namespace sorvak {

class ConversionError : public std::runtime_error
{
public:
    enum class Kind {
        Integer,       // not a valid integer
        Float,         // not a valid floating point number
        StyleNumber,   // a section number below 0 or above the highest style number
        ColorStyleRef, // C followed by a number beyond the end of the colour list
    };

    ConversionError(Kind kind, const QString &text, int line);

    Kind kind() const { return m_kind; }
    const QString &text() const { return m_text; }
    int line() const { return m_line; }
    // The key of the line ("SIZE"), upper-case; empty for a section header.
    const QString &key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }

    // The message without the line: "'olors' is not a valid integer value".
    QString message() const;
    // The message with the line: "'olors' is not a valid integer value (line 3)".
    QString fullMessage() const;

private:
    Kind m_kind;
    QString m_text;
    int m_line;
    QString m_key;
};

} // namespace sorvak
