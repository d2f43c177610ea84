/*
 * Builds the text of a lock file once, puts it in place by way of a temporary file, and later
 * compares the file byte for byte with that text to tell whether the lock is still its own.
 * TryLock first tries to create the file without replacing anything; if one already stands there,
 * LockIsStale judges it, and only a stale one goes on to TakeOver, which by itself replaces a live
 * one too. FLocked records only that this object placed the file, so StillHeld and Unlock read the
 * file again before relying on it.
 */
#include "base/filelock.h"

#include "base/filename.h"
#include "base/procinfo.h"
#include "base/syserror.h"
#include "base/tr.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

namespace {
constexpr char kMagic[] = "sorvak-lock 1";
constexpr qint64 kMaxLockFile = 4096;

// Symbolic links are resolved first, so that all of them leading to one file share one lock: /a/x
// linked to /b/y gives /b/.y.lock.
QByteArray LockPathOf(const QString &file)
{
    const QByteArray name = FileNameBytes(file);
    QByteArray real;
    char buffer[PATH_MAX];
    if (::realpath(name.constData(), buffer)) {
        real = buffer;
    } else {
        // A file that does not exist yet has only its folder resolved; if that fails too, the name
        // is used as given.
        real = ::realpath(FolderOfName(name).constData(), buffer) ? QByteArray(buffer) + '/' + BaseOfName(name) : name;
    }
    // The 6 bytes left free are the leading dot and ".lock".
    return FolderOfName(real) + "/." + BaseOfName(real).left(NAME_MAX - 6) + ".lock";
}

QByteArray HostName()
{
    // Zeroed, and one byte longer than gethostname is told, so the name ends in a NUL even when it
    // was cut.
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QByteArray(name);
}

// Takes the first line that fits: key "pid" and line "pid=812" give "812". Asking for '=' right
// after the key keeps out longer keys with the same start. A missing key and an empty value look
// the same.
QByteArray Field(QByteArrayView content, QByteArrayView key)
{
    for (const QByteArrayView line : QByteArray(content.toByteArray()).split('\n')) {
        if (line.startsWith(key) && line.size() > key.size() && line[key.size()] == '=')
            return line.sliced(key.size() + 1).toByteArray();
    }
    return {};
}

QByteArray ReadSmall(const QByteArray &path)
{
    // A symbolic link at this name is refused, and a FIFO cannot block the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray content(kMaxLockFile, '\0');
    const ssize_t n = ::read(fd, content.data(), size_t(content.size()));
    ::close(fd);
    content.resize(n < 0 ? 0 : n);
    return content;
}
} // namespace

std::optional<TLockHolder> ParseLockFile(QByteArrayView content)
{
    if (!content.startsWith(QByteArrayView(kMagic)))
        return std::nullopt;
    TLockHolder holder;
    holder.User = QString::fromUtf8(Field(content, "user"));
    holder.Host = QString::fromUtf8(Field(content, "host"));
    // A missing or malformed number becomes 0, which ProcessAlive reports as not running.
    holder.Pid = Field(content, "pid").toLongLong();
    holder.Program = QString::fromUtf8(Field(content, "program"));
    holder.Since = QDateTime::fromString(QString::fromLatin1(Field(content, "since")), Qt::ISODate);
    return holder;
}

bool LockIsStale(QByteArrayView content)
{
    const std::optional<TLockHolder> holder = ParseLockFile(content);
    if (!holder)
        return true;   // not a lock of ours: nobody to wait for
    if (Field(content, "host") != HostName())
        return false;  // another machine's process cannot be looked at
    // Process numbers and start ticks mean nothing across a restart, so this must come before the
    // look at the process.
    if (Field(content, "boot") != BootId())
        return true;
    const pid_t pid = pid_t(holder->Pid);
    if (!ProcessAlive(pid))
        return true;
    const std::optional<qint64> start = ProcessStartTicks(pid);
    // A number given again is told by its start: pid=812 with start=5000 is stale if process 812
    // now reports 9000. When the start cannot be read, the lock counts as held.
    return start && QByteArray::number(*start) != Field(content, "start");
}

TFileLock::TFileLock(const QString &file, const QString &program) : FPath(LockPathOf(file))
{
    const passwd *pw = ::getpwuid(::geteuid());
    // Ownership is decided by comparing this whole text, so it is made once and must not change
    // while the lock is held.
    FContent = QByteArray(kMagic) + '\n';
    FContent += "user=" + (pw ? QByteArray(pw->pw_name) : QByteArray::number(::geteuid())) + '\n';
    FContent += "uid=" + QByteArray::number(::geteuid()) + '\n';
    FContent += "host=" + HostName() + '\n';
    FContent += "pid=" + QByteArray::number(::getpid()) + '\n';
    FContent += "start=" + QByteArray::number(ProcessStartTicks(::getpid()).value_or(0)) + '\n';
    FContent += "boot=" + BootId() + '\n';
    FContent += "program=" + program.toUtf8() + '\n';
    FContent += "since=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n';
    // Tells this lock from another of the same process and second.
    FContent += "id=" + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + '\n';
}

TFileLock::~TFileLock()
{
    Unlock();
}

QString TFileLock::LockPath() const
{
    return FileNameFromBytes(FPath);
}

QByteArray TFileLock::CurrentContent() const
{
    return ReadSmall(FPath);
}

// Returns false with *error untouched when replace is off and a lock file already stands; TryLock
// relies on this to tell a lock in the way from a real failure.
bool TFileLock::Place(bool replace, QString *error)
{
    const auto fail = [&](int err) {
        if (error)
            *error = Tr("%1: cannot write: %2").arg(DisplayFileName(LockPath()), SystemErrorText(err));
        return false;
    };
    // The whole text is written first and then linked or renamed into
    // place, so that nobody reads a lock file half written.
    QByteArray temp = FPath + ".XXXXXX";
    // Fills in the X's of temp itself. The file lies beside the lock because neither rename nor
    // link works across file systems.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    const bool written = ::write(fd, FContent.constData(), size_t(FContent.size())) == FContent.size();
    // Kept before fchmod and close can overwrite it.
    const int writeErr = errno;
    ::fchmod(fd, 0644);
    ::close(fd);
    if (!written) {
        ::unlink(temp.constData());
        return fail(writeErr);
    }
    // rename puts the text over whatever lock stands; link fails with EEXIST instead, so of two
    // processes linking at once one succeeds. After a link, temp is a second name of the lock
    // file, and removing it below leaves the lock.
    int result = replace ? ::rename(temp.constData(), FPath.constData())
                         : ::link(temp.constData(), FPath.constData());
    int err = errno;
    if (result != 0 && !replace && (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP)) {
        // A file system without hard links: made in place, never over another.
        const int lock = ::open(FPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Read again, so that EEXIST from this open is treated below like EEXIST from link.
        err = errno;
        result = lock < 0 ? -1 : 0;
        if (lock >= 0) {
            if (::write(lock, FContent.constData(), size_t(FContent.size())) != FContent.size())
                result = -1;
            ::close(lock);
        }
    }
    ::unlink(temp.constData());
    if (result != 0) {
        if (err != EEXIST)
            return fail(err);
        return false;
    }
    return true;
}

TFileLock::TResult TFileLock::TryLock(TLockHolder *holder, QString *error)
{
    // A repeated call keeps a lock still held; one lost to another process is forgotten and tried
    // for anew.
    if (FLocked && StillHeld(holder))
        return TResult::Taken;
    FLocked = false;
    QString placeError;
    if (Place(false, &placeError)) {
        FLocked = true;
        return TResult::Taken;
    }
    if (!placeError.isEmpty()) {
        if (error)
            *error = placeError;
        return TResult::Failed;
    }
    const QByteArray other = CurrentContent();
    if (!LockIsStale(other)) {
        if (holder)
            *holder = ParseLockFile(other).value_or(TLockHolder());
        return TResult::Held;
    }
    if (!TakeOver(error))
        return TResult::Failed;
    // Two that found the same stale lock: the one whose file stands wins.
    if (!StillHeld(holder)) {
        FLocked = false;
        return TResult::Held;
    }
    return TResult::Taken;
}

// Does not ask whether the holder still lives; TryLock does that before it calls. On failure
// FLocked stays as it was.
bool TFileLock::TakeOver(QString *error)
{
    if (!Place(true, error))
        return false;
    FLocked = true;
    return true;
}

bool TFileLock::StillHeld(TLockHolder *holder) const
{
    const QByteArray now = CurrentContent();
    if (FLocked && now == FContent)
        return true;
    if (holder)
        *holder = ParseLockFile(now).value_or(TLockHolder());
    return false;
}

void TFileLock::Unlock()
{
    // The comparison keeps a lock that another process has placed since. FLocked is cleared either
    // way, so a second call does nothing.
    if (FLocked && CurrentContent() == FContent)
        ::unlink(FPath.constData());
    FLocked = false;
}

} // namespace sorvak
