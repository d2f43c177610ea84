#pragma once
// The lock that the editors of one file take beside it, so that a second
// editor does not silently write over the first one's edits: the file
// "." + name + ".lock" in the folder of the file the path leads to. It names
// the user, the machine and the process that hold it; a lock whose process
// is gone (on this machine) is stale and taken over. The lock is advisory:
// only the programs that look for it heed it.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace sorvak {

// Who holds a lock, as its file says.
struct TLockHolder {
    QString User;
    QString Host;
    qint64 Pid = 0;
    QString Program;
    QDateTime Since;   // UTC; invalid when the file does not say
};

class TFileLock
{
public:
    enum class TResult {
        Taken,    // this process holds the lock now
        Held,     // another live process holds it
        Failed,   // no lock file can be made here (a folder the user may not write, ...)
    };

    // The lock of file (a name as base/filename.h keeps it); nothing is taken yet.
    // program names the holder in the lock file.
    TFileLock(const QString &file, const QString &program);
    // Releases the lock if this process still holds it.
    ~TFileLock();
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    // Takes the lock unless another live process holds it; then *holder
    // says who. A stale lock is taken over. Failed sets *error.
    TResult TryLock(TLockHolder *holder, QString *error);
    // Takes the lock from whoever holds it now.
    bool TakeOver(QString *error);
    // Whether this process took the lock and its file is still this
    // process's (another may have taken it over); otherwise *holder says who
    // holds it now (empty fields when nobody does).
    bool StillHeld(TLockHolder *holder = nullptr) const;
    // Removes the lock file if it is still this process's.
    void Unlock();

    bool IsLocked() const { return FLocked; }
    // The lock file's name, as base/filename.h keeps names.
    QString LockPath() const;

private:
    bool Place(bool replace, QString *error);
    // What stands in the lock file now; empty when there is none.
    QByteArray CurrentContent() const;

    QByteArray FPath;       // the lock file's bytes of name
    QByteArray FContent;    // what this process writes into it
    bool FLocked = false;
};

// The lock file's text read back; nothing when it is not one of these locks.
std::optional<TLockHolder> ParseLockFile(QByteArrayView content);

// Whether the holder's process is known to be gone: it ran on this machine,
// since its last start, and runs no more (or its number is another's now).
bool LockIsStale(QByteArrayView content);

} // namespace sorvak
