/*
 * Takes a snapshot of what stands at a path, compares it later with a fresh one, and judges
 * whether a symbolic link may be written through. CompareWithDisk needs the TFileIdentity that
 * IdentityOf gave at reading time; it makes a new one and returns the first difference with its
 * reason, which DiskChangeMessage can put into a sentence. Device and inode tell whether it is the
 * same file, size and modification time whether it was written. LinkRefusal does not use the
 * snapshots and goes by owners and folder permissions.
 */
#include "base/diskfile.h"

#include "base/filename.h"
#include "base/tr.h"

#include <QFileInfo>

#include <climits>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

namespace {
TFileStamp StampOf(const struct stat &st)
{
    TFileStamp stamp;
    stamp.Dev = quint64(st.st_dev);
    stamp.Ino = quint64(st.st_ino);
    stamp.Size = qint64(st.st_size);
    // Seconds and nanoseconds are joined into one count, so writes within the same second can
    // still differ. The multiplication is done in 64 bits, which last until the year 2262.
    stamp.MTimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.Uid = st.st_uid;
    stamp.Mode = st.st_mode;
    return stamp;
}

QString UserName(uid_t uid)
{
    // getpwuid returns storage that a later call may overwrite, so the name is copied into a
    // QString at once. An id without an account is shown as its number.
    if (const passwd *pw = ::getpwuid(uid))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(uid);
}

QString LinkShown(const QByteArray &text)
{
    return DisplayFileName(FileNameFromBytes(text));
}
} // namespace

std::optional<TFileStamp> StampOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return StampOf(st);
}

std::optional<TFileStamp> StampAt(int dirFd, const QByteArray &name)
{
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return StampOf(st);
}

TFileIdentity IdentityOf(const QString &path)
{
    TFileIdentity id;
    const QByteArray name = FileNameBytes(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return id;
    id.Exists = true;
    id.IsLink = S_ISLNK(st.st_mode);
    if (id.IsLink) {
        id.Link = StampOf(st);
        QByteArray text(PATH_MAX, '\0');
        const ssize_t n = ::readlink(name.constData(), text.data(), size_t(text.size()));
        // readlink adds no terminating null and returns the length, so the buffer is cut to it; a
        // failure leaves the text empty.
        text.resize(n < 0 ? 0 : n);
        id.LinkText = text;
        // st is reused for the target, which is why the link's own stamp was taken before. A link
        // that leads nowhere returns with Exists and IsLink set but HasFile false.
        if (::stat(name.constData(), &st) != 0)
            return id;
    }
    id.HasFile = true;
    id.File = StampOf(st);
    return id;
}

TDiskCheck CompareWithDisk(const QString &path, const TFileIdentity &opened)
{
    TDiskCheck check;
    check.Now = IdentityOf(path);
    const TFileIdentity &now = check.Now;
    const auto replaced = [&](const QString &reason) {
        check.Change = TDiskChange::Replaced;
        check.Reason = reason;
        return check;
    };
    // The order of the tests matters: existence, link or not, link text, then the file. Each test
    // relies on what the earlier ones have settled for both snapshots.
    if (!opened.Exists && !now.Exists)
        return check;
    if (!now.Exists)
        return replaced(Tr("it was removed"));
    if (!opened.Exists)
        return replaced(Tr("a file was made there meanwhile"));
    if (now.IsLink && !opened.IsLink)
        return replaced(Tr("it is now a link to %1").arg(LinkShown(now.LinkText)));
    if (!now.IsLink && opened.IsLink)
        return replaced(Tr("it is no longer a link to %1").arg(LinkShown(opened.LinkText)));
    if (now.IsLink && now.LinkText != opened.LinkText)
        return replaced(Tr("it is now a link to %1 instead of %2")
                            .arg(LinkShown(now.LinkText), LinkShown(opened.LinkText)));
    // Only links get past this point with a difference, as a path that exists and is no link has
    // HasFile set. The link still says the same, but its target appeared or vanished.
    if (now.HasFile != opened.HasFile)
        return replaced(now.HasFile ? Tr("a file was made there meanwhile") : Tr("it was removed"));
    // The same link led nowhere both times, which is no change.
    if (!now.HasFile)
        return check;
    // A program that saves by renaming a new file over the old one ends up here, since the inode
    // differs even if the bytes are equal.
    if (!now.File.SameFile(opened.File))
        return replaced(Tr("another file stands in its place"));
    if (!now.File.SameContent(opened.File)) {
        check.Change = TDiskChange::Changed;
        check.Reason = Tr("another program wrote it");
    }
    return check;
}

QString DiskChangeMessage(const QString &path, const TDiskCheck &check)
{
    const QString shown = DisplayFileName(path);
    switch (check.Change) {
    case TDiskChange::None: return {};
    case TDiskChange::Replaced: return Tr("%1 was replaced on disk since it was opened (%2)").arg(shown, check.Reason);
    case TDiskChange::Changed: return Tr("%1 was changed on disk since it was opened").arg(shown);
    }
    return {};
}

std::optional<QString> LinkRefusal(const QString &path)
{
    const QByteArray name = FileNameBytes(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return std::nullopt;
    if (link.st_uid == ::geteuid())
        return std::nullopt;
    const QByteArray folderName = FolderOfName(name);
    struct stat folder {};
    // stat follows links, so a folder reached through one is judged by the real folder's owner and
    // mode.
    if (::stat(folderName.constData(), &folder) != 0)
        return Tr("%1 is a link whose folder cannot be looked at; a save does not write through it")
            .arg(DisplayFileName(path));
    // For an ordinary user, a link of root in a root folder of mode 0755 passes, while the same
    // link in a folder of mode 1777 has the write bit for others set and is refused below.
    if (link.st_uid == folder.st_uid && (folder.st_mode & S_IWOTH) == 0)
        return std::nullopt;
    if (link.st_uid == folder.st_uid)
        return Tr("%1 is a link of another user (%2) in a folder that anybody may write; a save does not write "
                  "through it")
            .arg(DisplayFileName(path), UserName(link.st_uid));
    return Tr("%1 is a link of another user (%2) in a folder of %3; a save does not write through it")
        .arg(DisplayFileName(path), UserName(link.st_uid), UserName(folder.st_uid));
}

} // namespace sorvak
