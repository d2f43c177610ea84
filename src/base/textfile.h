#pragma once
// Reading and saving the program's text files (style files), in the code page.
#include <QString>
#include <QStringList>
#include <optional>

namespace sorvak {

// The file's text decoded from the code page, or nothing with *error set to
// a message that names the file and the reason.
std::optional<QString> ReadTextFile(const QString &path, QString *error);

// Writes bytes to path atomically: a temporary file in the same folder is
// written, flushed to disk and renamed over the old file, whose permissions
// it keeps. On failure the old file is untouched and *error names the file
// and the reason.
bool SaveFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

// The lines encoded in the code page, each followed by CR LF, saved as above.
// A character that the code page cannot hold fails the save.
bool SaveLinesAtomically(const QString &path, const QStringList &lines, QString *error);

} // namespace sorvak
