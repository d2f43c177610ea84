#pragma once
// The STR area's text, on any area given by its start and size: a zero-
// terminated text in the code page, lines separated by CR LF (LF or CR alone
// are read too). The host hands over the font count, the font names and the
// style text; the editor gives back the style text alone.
#include <QString>
#include <QStringList>

namespace sorvak {

// The text up to the first zero byte; up to the end of the area, never past
// it, when there is none.
QString ReadStrText(const quint8 *area, qsizetype size);

// Every line followed by CR LF, then a zero byte. Refused (area unchanged,
// false, *error naming the reason) when a character has no place in the code
// page, the text holds a zero character (it would end the text early) or the
// text with its zero byte is longer than size.
bool WriteStrLines(quint8 *area, qsizetype size, const QStringList &lines, QString *error = nullptr);
// Whether WriteStrLines would take the lines into an area of size bytes; the
// same reason when not, and nothing is written anywhere.
bool StrLinesFit(qsizetype size, const QStringList &lines, QString *error = nullptr);

// What the editor takes from STR at start-up.
struct HostStartText {
    QStringList FontNames;    // the host's fonts, for the font name list
    QStringList StyleLines;   // the rest: the style text for the reader
    bool WrittenBack = false; // false: the rest did not fit, STR unchanged
    QString WriteError;       // why, when it was not written back
};

// The editor's start-up handling of STR: reads the text and splits it into
// lines; when line 1 is an integer N it is removed and then the next N lines
// (none for N <= 0, no more than there are) become the font names; whatever
// remains is written back (CR LF after every line, zero byte) and returned as
// the style text. A first line that is no integer leaves every line in place.
HostStartText TakeHostStartText(quint8 *area, qsizetype size);

// The host's side: the font count, the font names and the style lines, each
// followed by CR LF, then a zero byte. Refused like WriteStrLines, and also
// when a font name holds a line break (it would shift the lines that follow).
bool FillHostStr(quint8 *area, qsizetype size, const QStringList &fontNames, const QStringList &styleLines,
                 QString *error = nullptr);

} // namespace sorvak
