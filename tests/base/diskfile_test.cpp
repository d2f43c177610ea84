// The file's edge: names as bytes, what stood at a path and what stands there
// now, the links a save follows, the temporary files a killed save leaves,
// and the lock of a second editor.
#include "base/diskfile.h"
#include "base/filelock.h"
#include "base/filename.h"
#include "base/procinfo.h"
#include "base/textfile.h"

#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sorvak {

namespace {
// The user and group number that systems by custom name nobody. It plays the other user, and the
// setpriv command below spells out the same number.
constexpr uid_t kNobody = 65534;

// Gives each test a temporary folder of its own, removed with the fixture. The helpers go through
// system calls on the names' bytes, so they can handle names that are not UTF-8 and can tell a
// link from the file it points to.
class DiskFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    static QByteArray bytesOf(const QString &name) { return FileNameBytes(name); }
    // Opening follows links, so for a link this returns the bytes of its target. A path that
    // cannot be opened gives the marker text, which lets a test compare a removed file before and
    // after like any other.
    static QByteArray contents(const QString &file)
    {
        const int fd = ::open(bytesOf(file).constData(), O_RDONLY);
        if (fd < 0)
            return "<missing>";
        // One read of at most 64 KiB: the files compared here hold a few bytes.
        QByteArray all(1 << 16, '\0');
        const ssize_t n = ::read(fd, all.data(), size_t(all.size()));
        ::close(fd);
        // A failed read gives an empty array.
        all.resize(n < 0 ? 0 : n);
        return all;
    }
    // Opening follows a link and keeps an existing file's inode, so this models a program that
    // writes in place; a test that wants a new file removes the old one first. The function
    // returns void because ASSERT needs that, and a failed ASSERT leaves only this helper: the
    // test is marked failed but runs on.
    static void put(const QString &file, const QByteArray &bytes, bool append = false)
    {
        const int fd = ::open(bytesOf(file).constData(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644);
        ASSERT_GE(fd, 0) << file.toStdString();
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    // The target is stored as given. A relative one is resolved from the link's own folder, and
    // the stored text is what the messages about links quote.
    static void link(const QByteArray &target, const QString &at)
    {
        ASSERT_EQ(::symlink(target.constData(), bytesOf(at).constData()), 0) << at.toStdString();
    }
    // The folder's files, their names as the bytes they are (the toolkit's
    // listing would spell a name that is not UTF-8 otherwise).
    QStringList entries() const
    {
        QStringList names;
        DIR *d = ::opendir(bytesOf(dir.path()).constData());
        // With no folder opened the loop ends at once and the list is empty.
        while (const dirent *e = d ? ::readdir(d) : nullptr) {
            struct stat st {};
            // Links are listed as themselves, even dangling ones, since the stat does not follow
            // them. Folders are left out, and with them "." and "..".
            if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
                names << FileNameFromBytes(e->d_name);
        }
        if (d)
            ::closedir(d);
        // The system returns entries in no fixed order; sorting makes lists comparable.
        names.sort();
        return names;
    }
};

// A process id that no process has now: a child that has ended and was reaped.
pid_t DeadPid()
{
    // The child leaves by _exit, so none of the test program's exit handlers run twice. Waiting
    // for it matters: an ended child that was not reaped still occupies its number and would look
    // alive to a signal test.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
} // namespace

TEST(FileName, bytesRoundTrip_invalidUtf8KeptAndShownAsHex)
{
    // Each name must survive the way to a QString and back byte for byte, while the shown form
    // spells undecodable bytes as hex. "caf\xe9" is such a name: E9 opens a three-byte sequence in
    // UTF-8, and a dot follows.
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"book.sty", QStringLiteral("book.sty")},
        {"caf\xc3\xa9.sty", QString::fromUtf8("café.sty")},
        {"caf\xe9.sty", QStringLiteral("caf\\xe9.sty")},
        {"\xc0\xaf", QStringLiteral("\\xc0\\xaf")},           // an overlong '/'
        {"\xed\xa0\x80", QStringLiteral("\\xed\\xa0\\x80")},  // an encoded surrogate
        {"a\xe2\x82", QStringLiteral("a\\xe2\\x82")},         // cut short
        {"\xf4\x90\x80\x80", QStringLiteral("\\xf4\\x90\\x80\\x80")},  // beyond U+10FFFF
        // U+1F480: its second surrogate is the one that keeps byte 0x80.
        {"\xf0\x9f\x92\x80\x80", QString::fromUtf8("\xf0\x9f\x92\x80") + QStringLiteral("\\x80")},
    };
    for (const auto &c : cases) {
        const QString name = FileNameFromBytes(c.bytes);
        // The hard case is the last one. As UTF-16 the name is D83D DC80 DC80: the first two are a
        // pair and encode to four bytes, the third stands alone and becomes the byte 80. The way
        // back therefore has to look for pairs before it takes a surrogate for a kept byte.
        EXPECT_EQ(FileNameBytes(name), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(DisplayFileName(name), c.shown) << c.bytes.toHex().toStdString();
    }
}

TEST_F(DiskFileTest, nonUtf8Name_readAndSavedAsThatVeryFile)
{
    // Chopping the "x" leaves the folder with its slash, to which the raw byte name is added.
    // Building it from bytes avoids putting E9 through a text conversion.
    const QString name = FileNameFromBytes(bytesOf(path("x")).chopped(1) + "caf\xe9.sty");
    put(name, "[C0]\r\n");
    QString error;
    // Filled in by the read and handed to the save, which compares it with what stands at the path
    // then.
    TFileIdentity opened;
    const std::optional<QString> text = ReadTextFile(name, &error, TReadFrom::RegularFile, &opened);
    ASSERT_TRUE(text) << error.toStdString();
    EXPECT_EQ(*text, QStringLiteral("[C0]\r\n"));
    // With the identity passed, the save succeeds only if it looks up the very file that was read,
    // under the same bytes.
    ASSERT_TRUE(SaveFileAtomically(name, "[C1]\r\n", &error, &opened)) << error.toStdString();
    EXPECT_EQ(contents(name), "[C1]\r\n");
    // Nothing was written under the name's replacement-character spelling.
    EXPECT_EQ(entries(), QStringList{FileNameFromBytes("caf\xe9.sty")});
    ::unlink(bytesOf(name).constData());
}

// What another program may do to the file between reading and saving, and
// what the comparison makes of it.
TEST_F(DiskFileTest, compareWithDisk_tellsChangedFromReplaced)
{
    const QString file = path("book.sty");
    const QString other = path("other.sty");
    // One row per thing that can happen between reading and saving. Changed means the same file
    // with new contents; Replaced means that another file, a link or nothing stands at the path.
    const struct {
        const char *what;
        bool startAsLink;
        // Runs after the file is read and before it is compared. The lambdas capture the paths by
        // reference, so both have to outlive the table.
        std::function<void()> meanwhile;
        TDiskChange change;
        const char *reason;
    } cases[] = {
        {"nothing", false, [] {}, TDiskChange::None, ""},
        {"an append", false, [&] { put(file, "[C9]\r\n", true); }, TDiskChange::Changed, "another program wrote it"},
        {"a rename over it", false,
         [&] {
             // The new file has the very bytes of the old one, so comparing contents would miss
             // it: what tells them apart is which file it is.
             put(other, "[C0]\r\n");
             ::rename(bytesOf(other).constData(), bytesOf(file).constData());
         },
         TDiskChange::Replaced, "another file stands in its place"},
        {"a link in its place", false,
         [&] {
             ::unlink(bytesOf(file).constData());
             link("/etc/passwd", file);
         },
         TDiskChange::Replaced, "it is now a link to /etc/passwd"},
        {"removed", false, [&] { ::unlink(bytesOf(file).constData()); }, TDiskChange::Replaced, "it was removed"},
        {"the link turned elsewhere", true,
         [&] {
             ::unlink(bytesOf(file).constData());
             // The link existed at opening as well, so the reason has to name both targets, the
             // one now and the one then.
             link("/etc/passwd", file);
         },
         TDiskChange::Replaced, "it is now a link to /etc/passwd instead of target.sty"},
        {"the link replaced by a file", true,
         [&] {
             ::unlink(bytesOf(file).constData());
             // The link was removed first; otherwise put would write through it into target.sty
             // and the row would test a change instead.
             put(file, "x");
         },
         TDiskChange::Replaced, "it is no longer a link to target.sty"},
        {"the linked file written", true, [&] { put(path("target.sty"), "more", true); }, TDiskChange::Changed,
         "another program wrote it"},
    };
    for (const auto &c : cases) {
        ::unlink(bytesOf(file).constData());
        // Written anew for every row, because the last one appends to it.
        put(path("target.sty"), "[C0]\r\n");
        if (c.startAsLink)
            link("target.sty", file);
        else
            put(file, "[C0]\r\n");
        TFileIdentity opened;
        QString error;
        ASSERT_TRUE(ReadTextFile(file, &error, TReadFrom::RegularFile, &opened)) << error.toStdString();
        c.meanwhile();
        // Besides the kind of change and its reason, the check carries what stands there now, used
        // further down to save after all.
        const TDiskCheck check = CompareWithDisk(file, opened);
        EXPECT_EQ(check.Change, c.change) << c.what;
        EXPECT_EQ(check.Reason, QString::fromUtf8(c.reason)) << c.what;
        // A save held to what was read writes nothing after a change, and
        // says so; one held to what stands there now (the user agreed) writes.
        const QByteArray before = contents(file);
        // The contents were taken after the change, so the comparison below shows that a refused
        // save left the other program's work alone. For the removed file both sides are the marker
        // for a missing one.
        const bool saved = SaveFileAtomically(file, "[C1]\r\n", &error, &opened);
        EXPECT_EQ(saved, c.change == TDiskChange::None) << c.what;
        if (!saved) {
            EXPECT_EQ(contents(file), before) << c.what;
            // The message must be the one the editor can build itself from the check; the next
            // expectation pins its opening words.
            EXPECT_EQ(error, DiskChangeMessage(file, check)) << c.what;
            EXPECT_TRUE(error.startsWith(file + (c.change == TDiskChange::Changed
                                                     ? QStringLiteral(" was changed on disk since it was opened")
                                                     : QStringLiteral(" was replaced on disk since it was opened"))))
                << error.toStdString();
        }
        if (c.startAsLink && c.change == TDiskChange::Changed) {
            // Held to the present state, the save goes through, and it writes the file behind the
            // link instead of putting a file in the link's place.
            ASSERT_TRUE(SaveFileAtomically(file, "[C1]\r\n", &error, &check.Now)) << error.toStdString();
            EXPECT_EQ(contents(path("target.sty")), "[C1]\r\n") << c.what;
        }
    }
    // A new file: nothing stood there, and something does now.
    ::unlink(bytesOf(file).constData());
    // An identity taken where nothing stands is a value too: it compares as unchanged for as long
    // as the path stays empty, so a new file can be guarded in the same way.
    const TFileIdentity none = IdentityOf(file);
    EXPECT_EQ(CompareWithDisk(file, none).Change, TDiskChange::None);
    put(file, "x");
    const TDiskCheck made = CompareWithDisk(file, none);
    EXPECT_EQ(made.Change, TDiskChange::Replaced);
    EXPECT_EQ(made.Reason, QStringLiteral("a file was made there meanwhile"));
}

// Which links a save follows: the user's own, or one of the folder's owner
// in a folder no other may write (the kernel's protected-symlinks rule).
TEST_F(DiskFileTest, linksOfOthers_followedOnlyAsProtectedSymlinksAllow)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links and folders of another user need root to make";
    ::chmod(bytesOf(dir.path()).constData(), 0755);
    // 01777 is a folder like /tmp, writable by all with the sticky bit, where the kernel may
    // enforce its own rule. The folders with 0777 and 0755 have no sticky bit, so there the
    // refusal has to come from the program. An empty reason goes with a link that is followed.
    const struct {
        const char *what;
        uid_t folderOwner;
        mode_t folderMode;
        uid_t linkOwner;
        bool followed;
        const char *why;
    } cases[] = {
        {"own link in a shared folder", 0, 01777, 0, true, ""},
        {"another's link in a shared folder", 0, 01777, kNobody, false, "in a folder of root"},
        {"the folder owner's link, closed folder", kNobody, 0755, kNobody, true, ""},
        {"the folder owner's link, open folder", kNobody, 0777, kNobody, false, "in a folder that anybody may write"},
        {"another's link in a closed folder of root", 0, 0755, kNobody, false, "in a folder of root"},
    };
    int n = 0;
    for (const auto &c : cases) {
        // A folder per row, since owner and mode differ from row to row.
        const QString folder = path(QStringLiteral("f%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString victim = folder + QStringLiteral("/victim");
        put(victim, "secret");
        const QString at = folder + QStringLiteral("/book.sty");
        link("victim", at);
        // lchown changes the link itself; chown would follow it and give away the victim instead.
        ASSERT_EQ(::lchown(bytesOf(at).constData(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(bytesOf(folder).constData(), c.folderOwner, c.folderOwner), 0);
        // Set explicitly, so that the umask has no say in who may write the folder.
        ASSERT_EQ(::chmod(bytesOf(folder).constData(), c.folderMode), 0);
        // No value means that the link may be followed; otherwise it holds the reason.
        const std::optional<QString> refusal = LinkRefusal(at);
        EXPECT_EQ(!refusal, c.followed) << c.what;
        QString error;
        // No identity is passed, so this refusal rests on the link rule alone. The contents are
        // then read from the victim directly and not through the link.
        EXPECT_EQ(SaveFileAtomically(at, "[C0]\r\n", &error), c.followed) << c.what;
        if (c.followed) {
            EXPECT_EQ(contents(victim), "[C0]\r\n") << c.what;
        } else {
            EXPECT_EQ(contents(victim), "secret") << c.what;
            EXPECT_TRUE(error.contains(QStringLiteral("link of another user (nobody)"))) << error.toStdString();
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.why))) << error.toStdString();
            // A refused save must not replace the link by a regular file either.
            EXPECT_TRUE(QFileInfo(at).isSymLink()) << c.what;
        }
    }
}

// Another user swaps the file of root's editor for a link to a file only
// root may read; root's save must not write it.
TEST_F(DiskFileTest, rootSave_linkSwappedInByFolderOwner_refusedUntilAgreed)
{
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "needs root and setpriv";
    ::chmod(bytesOf(dir.path()).constData(), 0755);
    // Owned by nobody, so that user can swap files in it, while the secret lies beside it in the
    // folder of root with mode 0600.
    const QString shared = path("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chown(bytesOf(shared).constData(), kNobody, kNobody), 0);
    const QString book = shared + QStringLiteral("/book.sty");
    const QString secret = path("root-only");
    put(secret, "root:secret\n");
    ::chmod(bytesOf(secret).constData(), 0600);
    // Drops the user, the group and all supplementary groups, so the commands run with no rights
    // left over from root.
    const QByteArray asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    ASSERT_EQ(std::system((asNobody + "sh -c 'printf \"[C0]\\r\\n\" > " + bytesOf(book) + "'").constData()), 0);
    TFileIdentity opened;
    QString error;
    ASSERT_TRUE(ReadTextFile(book, &error, TReadFrom::RegularFile, &opened)) << error.toStdString();
    // -f removes the file that stands there, and -n keeps ln from stepping into a folder when the
    // name is already a link to one.
    ASSERT_EQ(std::system((asNobody + "ln -sfn " + bytesOf(secret) + " " + bytesOf(book)).constData()), 0);

    // The link belongs to the owner of a folder that others normally cannot write, a case that the
    // link rule lets through, as the test above shows. What stops this save is the identity taken
    // when the book was read.
    EXPECT_FALSE(SaveFileAtomically(book, "[C1]\r\n", &error, &opened));
    EXPECT_EQ(error, book + QStringLiteral(" was replaced on disk since it was opened (it is now a link to ")
                         + secret + u')');
    EXPECT_EQ(contents(secret), "root:secret\n");
    EXPECT_TRUE(QFileInfo(book).isSymLink());
}

// kill -9 in the middle of a save leaves its temporary file; the next save
// of that file removes it, and only such leftovers.
TEST_F(DiskFileTest, temporaryOfKilledSave_removedByTheNextSave)
{
    const QString file = path("book.sty");
    put(file, "[C0]\r\n");
    QString left;
    // Catching a save half done is a race, so it is tried up to 20 times.
    for (int attempt = 0; attempt < 20 && left.isEmpty(); ++attempt) {
        const pid_t child = ::fork();
        if (child == 0) {
            // 256 MiB keep the child writing long enough for the parent to see the temporary file.
            SaveFileAtomically(file, QByteArray(256 * 1024 * 1024, 'x'), nullptr);
            ::_exit(0);
        }
        // The prefix holds the file's name and the number of the saving process, so the parent
        // knows what to look for while the child writes.
        const QString prefix = QString::fromLatin1(SaveTempPrefix("book.sty", child));
        // Looks every 200 microseconds or so, at least a second in all, then gives up on this
        // child.
        for (int i = 0; i < 5000 && left.isEmpty(); ++i) {
            for (const QString &name : entries())
                if (name.startsWith(prefix))
                    left = name;
            if (left.isEmpty())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child may have finished between the sighting and the kill. Its temporary file is
        // then gone, nothing was left behind, and another attempt is needed.
        if (!QFileInfo::exists(path(left)))
            left.clear();
    }
    ASSERT_FALSE(left.isEmpty()) << "no save was caught with its temporary file";
    // The killed save had written to its temporary file only; the book still has its old bytes.
    EXPECT_EQ(contents(file), "[C0]\r\n");

    // Beside it: what must stay. A temporary of a live process (this one's
    // parent), one not named as saves name theirs, one of another file.
    const QString live = QString::fromLatin1(SaveTempPrefix("book.sty", ::getppid())) + QStringLiteral("AbC123");
    // One dead number serves for a name that stays and one that goes, so the ending alone decides
    // between them: "short" has five characters, "QwErTy" six like the endings of the other
    // temporaries.
    const QString dead = QString::fromLatin1(SaveTempPrefix("book.sty", DeadPid()));
    const QStringList kept = {live, dead + QStringLiteral("short"),
                              QString::fromLatin1(SaveTempPrefix("other.sty", DeadPid())) + QStringLiteral("XyZ789")};
    for (const QString &name : kept)
        put(path(name), "keep");
    const QString removed = dead + QStringLiteral("QwErTy");
    put(path(removed), "stale");
    QString error;
    // This one save has to clear both leftovers, that of the killed child and the one made by
    // hand.
    ASSERT_TRUE(SaveFileAtomically(file, "[C1]\r\n", &error)) << error.toStdString();
    const QStringList after = entries();
    EXPECT_FALSE(after.contains(left));
    EXPECT_FALSE(after.contains(removed));
    for (const QString &name : kept)
        EXPECT_TRUE(after.contains(name)) << name.toStdString();
    EXPECT_EQ(contents(file), "[C1]\r\n");
}

TEST_F(DiskFileTest, temporaryOfAnotherUser_orOfANumberGivenAgain)
{
    const QString file = path("b.sty");
    put(file, "x");
    // This process runs, but started after the file was written: the file
    // was made by an earlier process of the same number.
    const QString reused = QString::fromLatin1(SaveTempPrefix("b.sty", ::getppid()))
                           + QStringLiteral("Reused");
    put(path(reused), "old");
    // A billion seconds after the epoch, long before any process now running began. Set as the
    // file's time of writing, it proves that the live process of that number cannot have made it.
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, bytesOf(path(reused)).constData(), longAgo, 0), 0);
    const QString others = QString::fromLatin1(SaveTempPrefix("b.sty", DeadPid())) + QStringLiteral("Others");
    put(path(others), "theirs");
    // Giving a file away needs root, so the outcome expected at the end depends on it.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(bytesOf(path(others)).constData(), kNobody, kNobody), 0);
    }
    // A caller that does not want the message may pass no error string.
    ASSERT_TRUE(SaveFileAtomically(file, "y", nullptr));
    EXPECT_FALSE(entries().contains(reused));
    // Another user's leftover is theirs to remove (without root, it is this
    // user's own and goes).
    EXPECT_EQ(entries().contains(others), root);
}

TEST(ProcInfo, startOfThisProcessAndOfNone)
{
    EXPECT_TRUE(ProcessAlive(::getpid()));
    EXPECT_FALSE(ProcessAlive(DeadPid()));
    // The ticks tell two processes of the same number apart, which the lock tests below rely on.
    EXPECT_TRUE(ProcessStartTicks(::getpid()).has_value());
    EXPECT_FALSE(ProcessStartTicks(DeadPid()).has_value());
    const std::optional<qint64> started = ProcessStartSeconds(::getpid());
    // ASSERT, because the value is read right after.
    ASSERT_TRUE(started);
    // One second of slack for rounding, as the start is given in whole seconds.
    EXPECT_LE(*started, qint64(::time(nullptr)) + 1);
    // The lower bound catches a wrong starting point: seconds counted from the start of the
    // machine instead of the epoch would be far too small.
    EXPECT_GT(*started, qint64(::time(nullptr)) - 24 * 3600);
    EXPECT_FALSE(BootId().isEmpty());
}

// Adds nothing to the fixture; it gives the lock tests a suite name of their own.
class FileLockTest : public DiskFileTest
{
};

TEST_F(FileLockTest, secondLockerSeesTheHolder_releasedAtTheEnd)
{
    const QString file = path("book.sty");
    TLockHolder holder;
    QString error;
    {
        // The block ends the life of both locks before the folder is looked at below.
        TFileLock first(file, QStringLiteral("first-editor"));
        ASSERT_EQ(first.TryLock(&holder, &error), TFileLock::TResult::Taken) << error.toStdString();
        // The lock lies beside the file, hidden by a leading dot. The file itself need not exist,
        // and in this test it never does.
        EXPECT_EQ(first.LockPath(), path(".book.sty.lock"));
        // Both locks live in one process, so the process number cannot tell them apart, and the
        // second must still be refused.
        TFileLock second(file, QStringLiteral("second-editor"));
        ASSERT_EQ(second.TryLock(&holder, &error), TFileLock::TResult::Held);
        EXPECT_EQ(holder.Pid, ::getpid());
        EXPECT_EQ(holder.Program, QStringLiteral("first-editor"));
        EXPECT_FALSE(holder.User.isEmpty());
        EXPECT_FALSE(holder.Host.isEmpty());
        EXPECT_TRUE(holder.Since.isValid());
        // A refused attempt must not leave the object believing that it holds the lock.
        EXPECT_FALSE(second.StillHeld());

        // Taken over: the first learns that it holds it no more, and its end
        // leaves the second's lock in place.
        ASSERT_TRUE(second.TakeOver(&error)) << error.toStdString();
        EXPECT_TRUE(second.StillHeld());
        // The holder found in its place is reported along with the answer, so the first editor can
        // name who took over.
        EXPECT_FALSE(first.StillHeld(&holder));
        EXPECT_EQ(holder.Program, QStringLiteral("second-editor"));
        // Unlocking after the loss must not delete a lock that is now someone else's.
        first.Unlock();
        EXPECT_TRUE(QFileInfo::exists(path(".book.sty.lock")));
    }
    // The second lock was never released by hand: its destructor removed the file.
    EXPECT_EQ(entries(), QStringList());
}

TEST_F(FileLockTest, staleLocks_takenOver_liveOrForeignOnesNot)
{
    const QString file = path("book.sty");
    const QString lockFile = path(".book.sty.lock");
    // Zeroed and filled to one less than its size, so the name is terminated even if it is cut.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const QByteArray boot = BootId();
    const QByteArray self = QByteArray::number(::getpid());
    // The number and start ticks of this process make up a lock whose holder surely runs.
    const QByteArray selfStart = QByteArray::number(*ProcessStartTicks(::getpid()));
    // The text of a lock file with the four fields that decide whether it is stale. The user is
    // always "someone", by which the test knows that the holder was read from this file.
    const auto lockText = [&](const QByteArray &hostName, const QByteArray &pid, const QByteArray &start,
                              const QByteArray &bootId) {
        return "sorvak-lock 1\nuser=someone\nhost=" + hostName + "\npid=" + pid + "\nstart=" + start + "\nboot="
               + bootId + "\nprogram=other\nsince=2026-12-01T10:00:00Z\n";
    };
    // The rows change one thing at a time. A start of 1 tick does not fit this process, so the
    // number was given again; another boot id means that no process of then can still run. A
    // process on another machine cannot be looked up from here, so that lock counts as held, even
    // with number 1.
    const struct {
        const char *what;
        QByteArray content;
        TFileLock::TResult result;
    } cases[] = {
        {"its process is gone", lockText(host, QByteArray::number(DeadPid()), "1", boot), TFileLock::TResult::Taken},
        {"its number is another process's now", lockText(host, self, "1", boot), TFileLock::TResult::Taken},
        {"made before the machine started", lockText(host, self, selfStart, "another-boot"),
         TFileLock::TResult::Taken},
        {"no lock of ours", "junk", TFileLock::TResult::Taken},
        {"its process runs", lockText(host, self, selfStart, boot), TFileLock::TResult::Held},
        {"another machine's", lockText("elsewhere.example", "1", "1", boot), TFileLock::TResult::Held},
    };
    for (const auto &c : cases) {
        // Overwrites whatever the row before left: a lock taken goes with its object, one held by
        // another stays.
        put(lockFile, c.content);
        TFileLock lock(file, QStringLiteral("editor"));
        TLockHolder holder;
        QString error;
        EXPECT_EQ(lock.TryLock(&holder, &error), c.result) << c.what;
        if (c.result == TFileLock::TResult::Held) {
            EXPECT_EQ(holder.User, QStringLiteral("someone")) << c.what;
            // Being refused must leave the other's lock as it was, byte for byte.
            EXPECT_EQ(contents(lockFile), c.content) << c.what;
        } else {
            // Taken also means that the stale file now holds this editor's own lock.
            EXPECT_TRUE(lock.StillHeld()) << c.what;
        }
    }
}

TEST_F(FileLockTest, folderWithoutWriteRights_failsWithReason)
{
    // The mode bits set below do not stop root, so the lock would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    const QString folder = path("ro");
    QDir().mkpath(folder);
    ::chmod(bytesOf(folder).constData(), 0555);
    TFileLock lock(folder + QStringLiteral("/book.sty"), QStringLiteral("editor"));
    QString error;
    // Failed is kept apart from Held: nobody has the lock, it just cannot be written. No holder is
    // asked for, so a null pointer must do.
    EXPECT_EQ(lock.TryLock(nullptr, &error), TFileLock::TResult::Failed);
    EXPECT_TRUE(error.contains(QStringLiteral(".book.sty.lock: cannot write: "))) << error.toStdString();
    ::chmod(bytesOf(folder).constData(), 0755);
}

} // namespace sorvak
