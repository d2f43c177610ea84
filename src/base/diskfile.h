#pragma once
// What stands at a file's path, remembered when it is read and looked at again
// before it is written, so that a save writes the file that was opened or
// says what changed: another program wrote it, replaced it, or put a link in
// its place. And the rule by which a save follows a symbolic link.
#include <QByteArray>
#include <QString>
#include <optional>

namespace sorvak {

// One file as stat or lstat gives it.
struct TFileStamp {
    quint64 Dev = 0;
    quint64 Ino = 0;
    qint64 Size = 0;
    qint64 MTimeNs = 0;
    quint32 Uid = 0;
    quint32 Mode = 0;

    bool SameFile(const TFileStamp &other) const { return Dev == other.Dev && Ino == other.Ino; }
    // The same file with the same size and time of change: nothing wrote it.
    bool SameContent(const TFileStamp &other) const
    {
        return SameFile(other) && Size == other.Size && MTimeNs == other.MTimeNs;
    }
};

// The stamp of an open file (fstat); nothing when it cannot be looked at.
std::optional<TFileStamp> StampOf(int fd);
// The stamp of what stands at name in the open folder dirFd, without
// following a link (fstatat).
std::optional<TFileStamp> StampAt(int dirFd, const QByteArray &name);

// What stood at a path at one moment.
struct TFileIdentity {
    bool Exists = false;    // anything at all, a link that leads nowhere too
    bool IsLink = false;
    QByteArray LinkText;    // what the link says, as readlink gives it
    TFileStamp Link;        // the link itself
    bool HasFile = false;   // the path leads to a file (through the link)
    TFileStamp File;        // that file
};

// What stands at path now, without following a link first (lstat), then
// through it (stat).
TFileIdentity IdentityOf(const QString &path);

// How what stands at a path now differs from what was read.
enum class TDiskChange {
    None,
    Replaced,   // another file, a link where there was none, a link elsewhere, gone, or made meanwhile
    Changed,    // the same file, written since (size or time of change)
};

struct TDiskCheck {
    TDiskChange Change = TDiskChange::None;
    // What changed, for the messages: "it is now a link to /x", ...
    QString Reason;
    // What stands there now: a save the user agreed to is held to it.
    TFileIdentity Now;
};

// Compares what stands at path now with what stood there when it was read.
TDiskCheck CompareWithDisk(const QString &path, const TFileIdentity &opened);

// "PATH was replaced on disk since it was opened (REASON)" or "PATH was
// changed on disk since it was opened"; empty for TDiskChange::None.
QString DiskChangeMessage(const QString &path, const TDiskCheck &check);

// Whether a save may write through the symbolic link at path, as the
// kernel's protected-symlinks rule would let it be followed: the link is
// the user's own, or it belongs to the owner of the folder it stands in and
// that folder is not writable by others. Nothing when it may (or path is no
// link), else the reason, naming the link, its owner and the folder.
std::optional<QString> LinkRefusal(const QString &path);

} // namespace sorvak
