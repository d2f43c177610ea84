#include "base/textfile.h"

#include "base/codec.h"
#include "base/diskfile.h"
#include "base/filename.h"
#include "base/lines.h"
#include "base/procinfo.h"
#include "base/syserror.h"
#include "base/tr.h"

#include <QIODevice>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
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
bool ReadFileWith(const QString &path, TReadFrom from, qint64 maxSize, QString *error, TFileIdentity *identity,
                  const std::function<void(qint64 size)> &reserve, const TTake &take)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = Tr("%1: cannot read: %2").arg(DisplayFileName(path), reason);
        return false;
    };
    const QByteArray name = FileNameBytes(path);
    if (identity)
        *identity = IdentityOf(path);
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
        // The file as it was read: its size and time once the last byte came.
        if (identity && !reason) {
            if (const std::optional<TFileStamp> read = StampOf(fd)) {
                identity->HasFile = true;
                identity->File = *read;
            }
        }
    }
    ::close(fd);
    if (reason)
        return fail(*reason);
    return true;
}
} // namespace

std::optional<QByteArray> ReadFileBytes(const QString &path, TReadFrom from, qint64 maxSize, QString *error,
                                        TFileIdentity *identity)
{
    QByteArray bytes;
    if (!ReadFileWith(
            path, from, maxSize, error, identity, [&](qint64 size) { bytes.reserve(size); },
            [&](QByteArrayView piece) { bytes.append(piece); }))
        return std::nullopt;
    return bytes;
}

std::optional<QString> ReadTextFile(const QString &path, QString *error, TReadFrom from, TFileIdentity *identity)
{
    // Decoded piece by piece: the file's bytes and its text are never held
    // whole at the same time.
    QString text;
    if (!ReadFileWith(
            path, from, kMaxTextFileSize, error, identity, [&](qint64 size) { text.reserve(size); },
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

namespace {
constexpr int kMaxLinkHops = 40;
constexpr qsizetype kRandomChars = 6;

// Where a save to name writes: the real folder and the name in it. Links
// are followed hop by hop, each only as LinkRefusal allows; a link that
// leads nowhere yet saves into the file it names.
bool SaveTarget(const QString &path, QByteArray *folder, QByteArray *base, QString *refusal, int *err)
{
    QByteArray current = FileNameBytes(path);
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(current.constData(), &st) != 0) {
            if (errno != ENOENT) {
                *err = errno;
                return false;
            }
            break;
        }
        if (!S_ISLNK(st.st_mode))
            break;
        if (hops == kMaxLinkHops) {
            *err = ELOOP;
            return false;
        }
        if (const std::optional<QString> why = LinkRefusal(FileNameFromBytes(current))) {
            *refusal = *why;
            return false;
        }
        QByteArray text(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.constData(), text.data(), size_t(text.size()));
        if (n <= 0) {
            *err = n < 0 ? errno : ENOENT;
            return false;
        }
        text.resize(n);
        current = text.startsWith('/') ? text : FolderOfName(current) + '/' + text;
    }
    char real[PATH_MAX];
    if (!::realpath(FolderOfName(current).constData(), real)) {
        *err = errno;
        return false;
    }
    *folder = real;
    *base = BaseOfName(current);
    if (base->isEmpty() || *base == "." || *base == "..") {
        *err = EISDIR;
        return false;
    }
    return true;
}

bool SameEntry(bool had, const struct stat &a, bool has, const struct stat &b)
{
    if (had != has)
        return false;
    return !had
           || (a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
               && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec);
}

// Removes the temporary files of earlier saves of base that were left by
// a process now gone: this user's regular files named as SaveTempPrefix
// names them, whose process does not run, or runs but started after the
// file was last written (its number was given again).
void RemoveStaleTemps(int dir, const QByteArray &base)
{
    const QByteArray prefix = SaveTempPrefix(base, 0).chopped(2);   // "." + base + "."
    const int scan = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan < 0)
        return;
    DIR *entries = ::fdopendir(scan);
    if (!entries) {
        ::close(scan);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const QByteArrayView rest = name.sliced(prefix.size());
        const qsizetype dot = rest.indexOf('.');
        if (dot <= 0 || rest.size() - dot - 1 != kRandomChars)
            continue;
        bool ok = false;
        const qint64 pid = rest.first(dot).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid() || pid > INT_MAX)
            continue;
        struct stat st {};
        if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        bool stale = !ProcessAlive(pid_t(pid));
        if (!stale) {
            const std::optional<qint64> started = ProcessStartSeconds(pid_t(pid));
            stale = started && *started > qint64(st.st_mtim.tv_sec) + 1;
        }
        if (stale)
            ::unlinkat(dir, entry->d_name, 0);
    }
    ::closedir(entries);
}

// A new temporary file in dir for base, opened for writing; its name in *name.
int CreateTemp(int dir, const QByteArray &base, QByteArray *name)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray prefix = SaveTempPrefix(base, ::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = prefix;
        for (qsizetype i = 0; i < kRandomChars; ++i)
            candidate += kChars[QRandomGenerator::system()->bounded(int(sizeof kChars - 1))];
        const int fd = ::openat(dir, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            *name = candidate;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}
} // namespace

QByteArray SaveTempPrefix(QByteArrayView base, qint64 pid)
{
    const QByteArray tail = '.' + QByteArray::number(pid) + '.';
    // NAME_MAX bytes in all, with the random characters.
    const qsizetype room = NAME_MAX - 1 - tail.size() - kRandomChars;
    return '.' + base.first(std::min(base.size(), room)).toByteArray() + tail;
}

bool SaveFileAtomically(const QString &path, const QByteArray &bytes, QString *error, const TFileIdentity *opened)
{
    const QString shown = DisplayFileName(path);
    const auto failWith = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const auto fail = [&](int err) { return failWith(Tr("%1: cannot write: %2").arg(shown, SystemErrorText(err))); };
    if (opened) {
        const TDiskCheck check = CompareWithDisk(path, *opened);
        if (check.Change != TDiskChange::None)
            return failWith(DiskChangeMessage(path, check));
    }
    QByteArray folder, base;
    QString refusal;
    int err = 0;
    if (!SaveTarget(path, &folder, &base, &refusal, &err))
        return refusal.isEmpty() ? fail(err) : failWith(refusal);
    // The folder is held from here on: whatever is renamed or linked in its
    // place, the file goes where the check looked.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return fail(errno);
    const auto closeDirAnd = [&](bool result) {
        ::close(dir);
        return result;
    };
    struct stat old {};
    const bool hadOld = ::fstatat(dir, base.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (hadOld && S_ISLNK(old.st_mode))
        return closeDirAnd(failWith(Tr("%1 was replaced on disk since it was opened (%2)")
                                        .arg(shown, Tr("a link was put in its place while it was saved"))));
    if (hadOld && !S_ISREG(old.st_mode))
        return closeDirAnd(fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL));
    if (opened) {
        // The file in the folder held is the one the check saw.
        const std::optional<TFileStamp> there = StampAt(dir, base);
        const bool same = opened->HasFile ? there && opened->File.SameContent(*there) : !there;
        if (!same)
            return closeDirAnd(failWith(Tr("%1 was replaced on disk since it was opened (%2)")
                                            .arg(shown, Tr("another file stands in its place"))));
    }
    RemoveStaleTemps(dir, base);

    QByteArray tempName;
    const int fd = CreateTemp(dir, base, &tempName);
    if (fd < 0)
        return closeDirAnd(fail(errno));
    const auto abandon = [&](int e) {
        ::close(fd);
        ::unlinkat(dir, tempName.constData(), 0);
        return closeDirAnd(fail(e));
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
        ::unlinkat(dir, tempName.constData(), 0);
        return closeDirAnd(fail(err));
    }
    // Once more just before the rename: nothing was written or put there
    // while the temporary file was.
    struct stat now {};
    const bool hasNow = ::fstatat(dir, base.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (!SameEntry(hadOld, old, hasNow, now)) {
        ::unlinkat(dir, tempName.constData(), 0);
        return closeDirAnd(failWith(Tr("%1 was changed on disk while it was saved; nothing was written").arg(shown)));
    }
    if (::renameat(dir, tempName.constData(), dir, base.constData()) != 0) {
        err = errno;
        ::unlinkat(dir, tempName.constData(), 0);
        return closeDirAnd(fail(err));
    }
    // The new name in the folder reaches the disk too.
    ::fsync(dir);
    return closeDirAnd(true);
}

bool SaveLinesAtomically(const QString &path, const QStringList &lines, QString *error, const TFileIdentity *opened)
{
    const auto bytes = EncodeCp1250(JoinLines(lines));
    if (!bytes) {
        if (error)
            *error = Tr("%1: cannot write: the text holds characters outside the Windows-1250 code page")
                         .arg(DisplayFileName(path));
        return false;
    }
    return SaveFileAtomically(path, *bytes, error, opened);
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace sorvak
