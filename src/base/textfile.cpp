#include "base/textfile.h"

#include "base/codec.h"
#include "base/lines.h"
#include "base/syserror.h"
#include "base/tr.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

namespace {
// What stands at st, as the message says it when it is not to be read.
std::optional<QString> UnreadableKind(const struct stat &st, TReadFrom from)
{
    if (S_ISREG(st.st_mode))
        return std::nullopt;
    if (S_ISFIFO(st.st_mode) && from == TReadFrom::FileOrPipe)
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return Tr("it is a folder");
    if (S_ISFIFO(st.st_mode))
        return Tr("it is a pipe, not a regular file");
    return Tr("it is a device or a socket, not a regular file");
}

QString TooLarge(qint64 maxSize)
{
    return Tr("it holds more than %1 MiB, the most a style text may have").arg(maxSize / (1024 * 1024));
}

// The whole of a file descriptor, at most maxSize bytes, handed to take
// piece by piece; false on a read error or when it holds more.
using TTake = std::function<void(QByteArrayView piece)>;
bool ReadAll(int fd, qint64 maxSize, int *err, bool *tooLarge, const TTake &take)
{
    qint64 total = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        if (n == 0)
            return true;
        if (total + n > maxSize) {
            *tooLarge = true;
            return false;
        }
        total += n;
        take(QByteArrayView(buffer, n));
    }
}

bool WriteAll(int fd, const QByteArray &bytes, int *err)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The reading behind ReadFileBytes and ReadTextFile: what stands at path is
// checked, opened and read piece by piece into take. reserve hears the size
// a regular file has, so that what takes the pieces grows once.
bool ReadFileWith(const QString &path, TReadFrom from, qint64 maxSize, QString *error,
                  const std::function<void(qint64 size)> &reserve, const TTake &take)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = Tr("%1: cannot read: %2").arg(path, reason);
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a FIFO or a device may block or
    // have effects of its own.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return fail(SystemErrorText(errno));
    if (const std::optional<QString> kind = UnreadableKind(st, from))
        return fail(*kind);
    if (S_ISREG(st.st_mode) && st.st_size > maxSize)
        return fail(TooLarge(maxSize));
    // Non-blocking, so that a FIFO put in its place meanwhile cannot block
    // the open; what was opened is looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(SystemErrorText(errno));
    struct stat opened {};
    std::optional<QString> reason;
    if (::fstat(fd, &opened) != 0)
        reason = SystemErrorText(errno);
    else if (const std::optional<QString> kind = UnreadableKind(opened, from))
        reason = *kind;
    else if (S_ISFIFO(opened.st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);   // a pipe's writer is waited for
    if (!reason) {
        int err = 0;
        bool tooLarge = false;
        if (S_ISREG(opened.st_mode))
            reserve(std::min<qint64>(opened.st_size, maxSize));
        if (!ReadAll(fd, maxSize, &err, &tooLarge, take))
            reason = tooLarge ? TooLarge(maxSize) : SystemErrorText(err);
    }
    ::close(fd);
    if (reason)
        return fail(*reason);
    return true;
}
} // namespace

std::optional<QByteArray> ReadFileBytes(const QString &path, TReadFrom from, qint64 maxSize, QString *error)
{
    QByteArray bytes;
    if (!ReadFileWith(
            path, from, maxSize, error, [&](qint64 size) { bytes.reserve(size); },
            [&](QByteArrayView piece) { bytes.append(piece); }))
        return std::nullopt;
    return bytes;
}

std::optional<QString> ReadTextFile(const QString &path, QString *error, TReadFrom from)
{
    // Decoded piece by piece: the file's bytes and its text are never held
    // whole at the same time.
    QString text;
    if (!ReadFileWith(
            path, from, kMaxTextFileSize, error, [&](qint64 size) { text.reserve(size); },
            [&](QByteArrayView piece) { text.append(DecodeCp1250(piece)); }))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> ReadAllBounded(QIODevice &device, const QString &source, qint64 maxSize, QString *error)
{
    QByteArray bytes;
    for (;;) {
        const QByteArray chunk = device.read(65536);
        if (chunk.isEmpty())
            break;
        if (bytes.size() + chunk.size() > maxSize) {
            if (error)
                *error = Tr("%1: cannot read: %2").arg(source, TooLarge(maxSize));
            return std::nullopt;
        }
        bytes += chunk;
    }
    return bytes;
}

bool SaveFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto fail = [&](int err) {
        if (error)
            *error = Tr("%1: cannot write: %2").arg(path, SystemErrorText(err));
        return false;
    };
    // A symbolic link is saved through: the file it points to is replaced.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty())
            target = resolved;
    }
    const QFileInfo targetInfo(target);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool hadOld = ::stat(targetName.constData(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode))
        return fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);

    QByteArray tempName = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()
                                            + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    int err = 0;
    const auto abandon = [&](int e) {
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(e);
    };
    if (!WriteAll(fd, bytes, &err))
        return abandon(err);
    if (hadOld) {
        // The owner and group first: changing them may clear setgid, which
        // the mode then sets again. Both only as far as the user may.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
            // A group the user is no member of cannot be given: the new
            // file keeps the user's own, as any new file would.
        }
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        err = errno;
        ::unlink(tempName.constData());
        return fail(err);
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        err = errno;
        ::unlink(tempName.constData());
        return fail(err);
    }
    // The new name in the folder reaches the disk too.
    const int dir = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool SaveLinesAtomically(const QString &path, const QStringList &lines, QString *error)
{
    const auto bytes = EncodeCp1250(JoinLines(lines));
    if (!bytes) {
        if (error)
            *error = Tr("%1: cannot write: the text holds characters outside the Windows-1250 code page").arg(path);
        return false;
    }
    return SaveFileAtomically(path, *bytes, error);
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace sorvak
