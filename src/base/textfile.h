#pragma once
// Reading and saving the program's text files (style files, language and
// settings files), in the code page. Reads are bounded: nothing is opened in
// a way that could block (a FIFO without a writer), no device is read, and no
// file larger than kMaxTextFileSize is taken, so memory use stays bounded
// for any input.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

namespace sorvak {

// The largest text the programs read: 64 MiB.
constexpr qint64 kMaxTextFileSize = qint64(64) * 1024 * 1024;

// What a read takes besides a regular file.
enum class TReadFrom {
    RegularFile,   // the editor: a regular file only
    FileOrPipe,    // the command-line tools: a pipe too (process substitution)
};

// The file's bytes, or nothing with *error set to a message that names the
// file and the reason: it is missing or unreadable, it is a folder, a device,
// a socket or (for RegularFile) a pipe, or it holds more than maxSize bytes.
std::optional<QByteArray> ReadFileBytes(const QString &path, TReadFrom from, qint64 maxSize, QString *error);

// The file's text decoded from the code page, read as ReadFileBytes reads it
// with the 64 MiB limit.
std::optional<QString> ReadTextFile(const QString &path, QString *error, TReadFrom from = TReadFrom::RegularFile);

// At most maxSize bytes of an open device (standard input); nothing with
// *error naming source when it holds more.
std::optional<QByteArray> ReadAllBounded(QIODevice &device, const QString &source, qint64 maxSize, QString *error);

// Writes bytes to path atomically: a temporary file in the same folder is
// written and synced, given the old file's owner, group and mode bits (setgid
// included) where the user may set them (a new file gets 0666 less the
// umask), renamed over the old file, and the folder is synced, so the new
// file survives a power loss after the call. A path that is a symbolic link
// saves into the file it points to. On failure the old file is untouched, no
// temporary file is left, and *error names the file and the cause (a full
// disk, a file size limit, missing rights). Saving replaces the file: a hard
// link to the old file keeps the old text.
bool SaveFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

// The lines encoded in the code page, each followed by CR LF, saved as above.
// A character that the code page cannot hold fails the save.
bool SaveLinesAtomically(const QString &path, const QStringList &lines, QString *error);

// A file size limit (ulimit -f) then fails a write with an error instead of
// ending the program (SIGXFSZ is ignored). The programs call it at start.
void IgnoreFileSizeSignal();

} // namespace sorvak
