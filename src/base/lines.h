#pragma once
// The one line splitter and joiner of the program.
#include <QString>
#include <QStringList>

namespace sorvak {

// Splits at CR LF, LF or CR; the line-end characters are not part of the
// lines. A line end at the very end adds no empty line; empty text has no lines.
QStringList SplitLines(QStringView text);

// Every line, the last one too, followed by CR LF.
QString JoinLines(const QStringList &lines);

} // namespace sorvak
