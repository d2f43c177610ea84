/*
 * Copies the lines TLineReader finds into a list, and joins a list with CR LF whatever line ends
 * the text had.
 */
#include "base/lines.h"

namespace sorvak {

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    TLineReader reader(text);
    for (QStringView line; reader.Next(line);)
        lines.append(line.toString());
    return lines;
}

QString JoinLines(const QStringList &lines)
{
    qsizetype size = 0;
    // The 2 is CR LF, so one allocation suffices.
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace sorvak
