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

struct TFileIdentity;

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
// Paths are names as base/filename.h keeps them. With identity, what stood at
// the path is kept there: the link as it was before the open, the file as
// the descriptor read showed it once read.
std::optional<QByteArray> ReadFileBytes(const QString &path, TReadFrom from, qint64 maxSize, QString *error,
                                        TFileIdentity *identity = nullptr);

// The file's text decoded from the code page, read as ReadFileBytes reads it
// with the 64 MiB limit.
std::optional<QString> ReadTextFile(const QString &path, QString *error, TReadFrom from = TReadFrom::RegularFile,
                                    TFileIdentity *identity = nullptr);

// At most maxSize bytes of an open device (standard input); nothing with
// *error naming source when it holds more.
std::optional<QByteArray> ReadAllBounded(QIODevice &device, const QString &source, qint64 maxSize, QString *error);

// Writes bytes to path atomically: a temporary file beside the file is
// written and synced, given the old file's owner, group and mode bits (setgid
// included) where the user may set them (a new file gets 0666 less the
// umask), renamed over the old file, and the folder is synced, so the new
// file survives a power loss after the call. Saving replaces the file: a hard
// link to the old file keeps the old text.
//
// A symbolic link at path is followed only as LinkRefusal (base/diskfile.h)
// allows, else the save fails with its reason; the temporary file and the
// rename stay in the folder of the file the link leads to. That folder is
// held open (without following a link in its place), and the file in it is
// looked at on it just before the rename: a file put there meanwhile, or a
// link swapped in, fails the save instead of redirecting it. With opened,
// the save writes only while what stands at path is still what it describes
// (CompareWithDisk finds no change), else it fails with DiskChangeMessage.
//
// A temporary file of an earlier save of this file that its process left
// behind (killed while it saved) is removed: one of this user, named as the
// saves name theirs, whose process is gone.
//
// On failure the old file is untouched, no temporary file is left, and
// *error names the file and the cause (a full disk, a file size limit,
// missing rights, a change on disk).
bool SaveFileAtomically(const QString &path, const QByteArray &bytes, QString *error,
                        const TFileIdentity *opened = nullptr);

// The lines encoded in the code page, each followed by CR LF, saved as above.
// A character that the code page cannot hold fails the save.
bool SaveLinesAtomically(const QString &path, const QStringList &lines, QString *error,
                         const TFileIdentity *opened = nullptr);

// The temporary file name a save of the file base (a name without folder)
// uses in process pid, before its six random characters: "." + base + "." +
// pid + ".", base cut so that the whole stays a valid name.
QByteArray SaveTempPrefix(QByteArrayView base, qint64 pid);

// A file size limit (ulimit -f) then fails a write with an error instead of
// ending the program (SIGXFSZ is ignored). The programs call it at start.
void IgnoreFileSizeSignal();

} // namespace sorvak
