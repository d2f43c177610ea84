// sorvak-host end to end, with the stand-in editor of this folder: real
// areas and a real notification socket under the names of the protocol, made
// unique to the test run by link numbers derived from the test's process id.
// The host runs with a runtime folder of the test's own, or without
// XDG_RUNTIME_DIR (a private folder in /tmp then).
#include "base/codec.h"
#include "base/lines.h"
#include "hosttestutil.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <iostream>
#include <sys/resource.h>

namespace sorvak {

namespace {
const char *const kAreaPrefixes[] = {"SORVAK_SHARED_INFO_", "SORVAK_SHARED_DATA_", "SORVAK_SHARED_STR_",
                                     "SORVAK_SHARED_COMM_"};

const QByteArray kThreeLines = "2024 3004 2011\n2024 3004 2012\n2024 3004 2013\n";

enum class Folder { Runtime, Private };

const QString kStyleText = QStringLiteral("[C0]\r\nSNAME=Címsor\r\nCOLOR=$FF\r\n\r\n[F0]\r\nSNAME=Normál\r\n"
                                          "NAME=Arial\r\nSIZE=12\r\nCOLOR=C0\r\n\r\n[P0]\r\nSNAME=Alap\r\nFONT=0\r\n");

class SorvakHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_link = QString::number(1000000000 + qint64(getpid()) * 100 + counter++);
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_runtime.isValid());
        writeFile("style.sty", *EncodeCp1250(kStyleText));
    }
    void TearDown() override { removeAreas(); }
    // What a failed run left, so that the next case of a table starts clean.
    void removeAreas() const
    {
        for (const char *p : kAreaPrefixes)
            shm_unlink(areaName(p).toLocal8Bit().constData());
    }

    QString areaName(const char *prefix) const { return u'/' + QLatin1String(prefix) + m_link; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool anyAreaLeft() const
    {
        for (const char *p : kAreaPrefixes)
            if (ObjectExists(areaName(p)))
                return true;
        return false;
    }

    // The host's environment: XDG_RUNTIME_DIR the test's own folder, or none;
    // no SORVAK_RUNTIME_DIR of the test's surroundings.
    QProcessEnvironment environment(Folder folder) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("SORVAK_RUNTIME_DIR");
        if (folder == Folder::Runtime)
            env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        else
            env.remove("XDG_RUNTIME_DIR");
        return env;
    }

    // A value the stand-in reported ("key=value" lines).
    QString reported(const QString &key) const
    {
        for (const QString &line : QString::fromUtf8(readFile("report.txt")).split(u'\n'))
            if (line.startsWith(key + u'='))
                return line.mid(key.size() + 1);
        return QStringLiteral("<not reported>");
    }

    // The folder the host announced to the editor: the runtime folder's
    // sorvak/ then holds no socket any more; a private folder is gone.
    void expectNoEndpointLeft(const QString &announced, const char *what) const
    {
        if (announced == m_runtime.filePath("sorvak")) {
            EXPECT_EQ(QDir(announced).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList())
                << what;
            return;
        }
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^/tmp/sorvak-%1-[A-Za-z0-9]{6}$").arg(geteuid()))
                        .match(announced)
                        .hasMatch())
            << what << ": " << announced.toStdString();
        EXPECT_FALSE(QFileInfo::exists(announced)) << what << ": " << announced.toStdString();
    }

    // Runs sorvak-host with the given own arguments, the style file and the
    // stand-in editor with its arguments.
    struct Result {
        int exitCode = -1;
        QByteArray out, err;
        qint64 hostPid = 0;
    };
    Result run(const QStringList &hostArgs, const QStringList &editorArgs, const QString &editor = STANDIN_BIN,
               Folder folder = Folder::Runtime)
    {
        return run(hostArgs, editorArgs, editor, environment(folder));
    }
    Result run(const QStringList &hostArgs, const QStringList &editorArgs, const QString &editor,
               const QProcessEnvironment &env)
    {
        QProcess p;
        p.setProgram(SORVAK_HOST_BIN);
        p.setArguments(hostArgs + QStringList{"--"} + QStringList{editor} + editorArgs);
        p.setProcessEnvironment(env);
        p.start();
        Result r;
        EXPECT_TRUE(p.waitForStarted());
        r.hostPid = p.processId();
        EXPECT_TRUE(p.waitForFinished(60000));
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    QByteArray expectedBack(const QString &newC0Name) const
    {
        StyleLists lists;
        ReadStyles(SplitLines(kStyleText), &lists.ColorList, &lists.FontList, &lists.ParList);
        if (!newC0Name.isEmpty())
            lists.ColorList.at(0)->SName = newC0Name;
        QStringList lines;
        WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
        return *EncodeCp1250(JoinLines(lines));
    }

    QString m_link;
    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
};
}

TEST_F(SorvakHost, roundTrip_fontsInfoAndEditedTextBack_notificationsInOrder_areasRemoved)
{
    const Result r = run({"--link", m_link, "--doc", "Kémia könyv", "--private-clipboard", "--font", "Arial", "--font",
                          "Times New Roman", "--out", path("back.sty"), path("style.sty")},
                         {"--report=" + path("report.txt"), "--set-c0-name=Új cím", "two words; $(no shell)"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, QByteArray("2024 3004 2011\n2024 3004 2012\n2024 3004 2013\n"));
    EXPECT_EQ(readFile("back.sty"), expectedBack("Új cím"));
    EXPECT_FALSE(anyAreaLeft());

    const QStringList report = QString::fromUtf8(readFile("report.txt")).split(u'\n');
    ASSERT_GE(report.size(), 6) << report.join(u'\n').toStdString();
    EXPECT_EQ(report[0], QStringLiteral("args=/P=%1|/SHA=%2|--report=%3|--set-c0-name=Új cím|two words; $(no shell)")
                             .arg(r.hostPid)
                             .arg(m_link, path("report.txt")));
    EXPECT_EQ(report[1], QStringLiteral("fonts=Arial|Times New Roman"));
    EXPECT_EQ(report[2], QStringLiteral("doc=Kémia könyv"));
    EXPECT_EQ(report[3], QStringLiteral("private=1"));
    EXPECT_EQ(report[4], QStringLiteral("writtenBack=1"));
    // At start-up the editor leaves the style text alone in STR.
    EXPECT_EQ(report[5], "startStr=" + QString(kStyleText).replace("\r\n", "\\r\\n"));
}

// --out holds another program's text, or was replaced, by the time the
// editor ends: the host writes nothing over it and says why.
TEST_F(SorvakHost, outFileWrittenOrReplacedMeanwhile_notWrittenOver_exitOne)
{
    const struct {
        const char *what;
        QString editorArg;
        const char *says;
    } cases[] = {
        {"appended", "--append=" + path("back.sty"), " was changed on disk since it was opened"},
        {"a link put there", "--relink=" + path("back.sty") + u':' + path("victim.sty"),
         " was replaced on disk since it was opened (it is now a link to "},
    };
    for (const auto &c : cases) {
        writeFile("back.sty", "old\r\n");
        writeFile("victim.sty", "victim\r\n");
        const QByteArray before = c.editorArg.startsWith("--append") ? QByteArray("old\r\n[C9]\r\n") : QByteArray("victim\r\n");
        const Result r = run({"--link", m_link, "--out", path("back.sty"), path("style.sty")}, {c.editorArg});
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_TRUE(r.err.contains((path("back.sty") + c.says).toUtf8())) << c.what << ": " << r.err.constData();
        EXPECT_EQ(readFile("back.sty"), before) << c.what;
        EXPECT_EQ(readFile("victim.sty"), QByteArray("victim\r\n")) << c.what;
        EXPECT_FALSE(anyAreaLeft()) << c.what;
        QFile::remove(path("back.sty"));
    }
}

TEST_F(SorvakHost, cancelledEditor_stdoutHoldsStartUpText_exitCodeIsTheEditors)
{
    const Result r = run({"--link", m_link, "--handle", "77", path("style.sty")},
                         {"--cancel", "--exit=3", "--report=" + path("report.txt")});
    EXPECT_EQ(r.exitCode, 3) << r.err.constData();
    EXPECT_EQ(r.out, *EncodeCp1250(kStyleText));
    const QString report = QString::fromUtf8(readFile("report.txt"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("args=/P=77|/SHA=%1|").arg(m_link))) << report.toStdString();
    EXPECT_TRUE(report.contains("\nfonts=\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("\ndoc=\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("\nprivate=0\n")) << report.toStdString();
    EXPECT_FALSE(anyAreaLeft());
}

TEST_F(SorvakHost, existingArea_failsClearly_startsNoEditor_keepsTheOtherOwnersArea)
{
    TestArea data(areaName("SORVAK_SHARED_DATA_"), 16);
    data.put(0, "theirs");
    const Result r = run({"--link", m_link, path("style.sty")}, {"--report=" + path("report.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(areaName("SORVAK_SHARED_DATA_").toLatin1() + " already exists")) << r.err.constData();
    EXPECT_FALSE(QFile::exists(path("report.txt")));
    EXPECT_TRUE(ObjectExists(areaName("SORVAK_SHARED_DATA_")));
    EXPECT_EQ(data.bytes(0, 6), QByteArray("theirs"));
    EXPECT_FALSE(ObjectExists(areaName("SORVAK_SHARED_INFO_")));
    EXPECT_FALSE(ObjectExists(areaName("SORVAK_SHARED_STR_")));
    EXPECT_FALSE(ObjectExists(areaName("SORVAK_SHARED_COMM_")));
}

// A signal to the host while the editor runs. One that would end the host is
// passed on to the editor and the host ends after it, by its exit code; a
// fault, sent from outside here, ends the host at once by that fault. Either
// way the areas, the socket and a private folder are gone.
TEST_F(SorvakHost, signalWhileTheEditorRuns_areasSocketAndFolderRemoved)
{
    struct Case {
        int signal;
        Folder folder;
        bool fault;
    } cases[] = {
        {SIGINT, Folder::Runtime, false},  {SIGTERM, Folder::Runtime, false}, {SIGTERM, Folder::Private, false},
        {SIGHUP, Folder::Private, false},  {SIGUSR1, Folder::Runtime, false}, {SIGALRM, Folder::Private, false},
        {SIGRTMIN + 3, Folder::Runtime, false}, {SIGBUS, Folder::Private, true},   {SIGSEGV, Folder::Runtime, true},
    };
    for (const Case &c : cases) {
        const std::string what = strsignal(c.signal);
        QFile::remove(path("report.txt"));
        QProcess p;
        p.setProgram(SORVAK_HOST_BIN);
        p.setArguments(
            {"--link", m_link, path("style.sty"), "--", STANDIN_BIN, "--wait", "--report=" + path("report.txt")});
        QProcessEnvironment env = environment(c.folder);
        // A fault sent on purpose is no finding for a sanitizer build: it is
        // to end the host as it ends any program.
        if (c.fault)
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":handle_segv=0:handle_sigbus=0");
        p.setProcessEnvironment(env);
        p.setChildProcessModifier([] {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
        });
        p.start();
        ASSERT_TRUE(p.waitForStarted()) << what;
        QByteArray out;
        while (!out.contains("ready") && p.state() == QProcess::Running && p.waitForReadyRead(30000))
            out += p.readAllStandardOutput();
        ASSERT_TRUE(out.contains("ready")) << what << ": " << p.readAllStandardError().constData();
        ASSERT_TRUE(ObjectExists(areaName("SORVAK_SHARED_STR_")));
        const QString announced = reported("runtimeDir");
        EXPECT_TRUE(QFileInfo::exists(announced)) << what << ": " << announced.toStdString();
        kill(pid_t(p.processId()), c.signal);
        ASSERT_TRUE(p.waitForFinished(30000)) << what;
        if (c.fault) {
            EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << what;
        } else {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
            EXPECT_EQ(p.exitCode(), 128 + c.signal) << what << ": " << p.readAllStandardError().constData();
        }
        EXPECT_FALSE(anyAreaLeft()) << what;
        expectNoEndpointLeft(announced, what.c_str());
        removeAreas();
    }
}

// Another process cuts (or grows) an area while the editor runs. A STR cut
// below its size is a clear error, never a crash: the notifications are
// still printed, no text is, and FILE keeps what it held. The other areas
// the host does not read after the start. Nothing is left behind.
TEST_F(SorvakHost, areaResizedWhileTheEditorRuns)
{
    struct Case {
        const char *resize;
        Folder folder;
        bool toFile;
        bool shrunk;   // STR cut: exit 1, an error naming it
    } cases[] = {
        {"STR:0", Folder::Runtime, true, true},     {"STR:5", Folder::Private, true, true},
        {"STR:65535", Folder::Runtime, false, true}, {"STR:0", Folder::Private, false, true},
        {"STR:70000", Folder::Runtime, true, false}, {"INFO:0", Folder::Private, true, false},
    };
    const QByteArray edited = expectedBack(QStringLiteral("Új"));
    for (const Case &c : cases) {
        const std::string what = std::string(c.resize) + (c.toFile ? " --out" : " stdout");
        writeFile("back.sty", "earlier");
        QFile::remove(path("report.txt"));
        QStringList hostArgs{"--link", m_link};
        if (c.toFile)
            hostArgs << "--out" << path("back.sty");
        const QStringList editorArgs{"--report=" + path("report.txt"), "--set-c0-name=Új",
                                     QStringLiteral("--resize=") + c.resize};
        const Result r = run(hostArgs << path("style.sty"), editorArgs, STANDIN_BIN, c.folder);
        if (c.shrunk) {
            EXPECT_EQ(r.exitCode, 1) << what << ": " << r.err.constData();   // -1: it crashed
            EXPECT_EQ(r.out, kThreeLines) << what;
            EXPECT_TRUE(r.err.contains(areaName("SORVAK_SHARED_STR_").toLatin1() + " has shrunk to"))
                << what << ": " << r.err.constData();
            EXPECT_EQ(readFile("back.sty"), QByteArray("earlier")) << what;
        } else {
            EXPECT_EQ(r.exitCode, 0) << what << ": " << r.err.constData();
            EXPECT_EQ(r.out, c.toFile ? kThreeLines : kThreeLines + edited) << what;
            if (c.toFile) {
                EXPECT_EQ(readFile("back.sty"), edited) << what;
            }
        }
        EXPECT_FALSE(anyAreaLeft()) << what;
        expectNoEndpointLeft(reported("runtimeDir"), what.c_str());
        removeAreas();
    }
}

// Without XDG_RUNTIME_DIR the host makes a fresh private folder and tells the
// editor in SORVAK_RUNTIME_DIR (over one it inherited itself), so that a
// /tmp/sorvak-<uid> that another user took first (a link, a folder of
// theirs) stops nothing. The folder is gone afterwards; the squatter's entry
// is left as it was.
TEST_F(SorvakHost, withoutRuntimeDir_privateFolderAnnounced_squattedTmpNameIgnored)
{
    const QString squat = QStringLiteral("/tmp/sorvak-%1").arg(geteuid());
    const QByteArray squatName = QFile::encodeName(squat);
    enum class Plant { Nothing, Link, OtherUsersFolder };
    struct Case {
        const char *name;
        Plant plant;
        bool inheritedAnnouncement;   // the host's own SORVAK_RUNTIME_DIR names the squat
    } cases[] = {
        {"symbolic link", Plant::Link, false},
        {"folder of another user", Plant::OtherUsersFolder, true},
        {"nothing there", Plant::Nothing, true},
    };
    ASSERT_TRUE(QDir().mkpath(path("theirs")));
    for (const Case &c : cases) {
        if (c.plant == Plant::OtherUsersFolder && geteuid() != 0)
            continue;   // only root can give a folder to another user
        // Planted only where nothing is, and removed again; an entry there
        // already is somebody else's and stays as it is.
        struct stat before {};
        const bool existed = lstat(squatName.constData(), &before) == 0;
        bool planted = false;
        if (!existed && c.plant == Plant::Link)
            planted = symlink(QFile::encodeName(path("theirs")).constData(), squatName.constData()) == 0;
        if (!existed && c.plant == Plant::OtherUsersFolder)
            planted = mkdir(squatName.constData(), 0700) == 0 && chown(squatName.constData(), 65534, 65534) == 0;
        if (existed && c.plant != Plant::Nothing)
            std::cout << c.name << ": " << squat.toStdString() << " exists already, not planted\n";
        const auto removePlanted = qScopeGuard([&] {
            if (planted)
                c.plant == Plant::Link ? unlink(squatName.constData()) : rmdir(squatName.constData());
        });
        ASSERT_TRUE(planted || existed || c.plant == Plant::Nothing) << c.name << ": " << strerror(errno);
        struct stat planting {};
        const bool there = lstat(squatName.constData(), &planting) == 0;

        QFile::remove(path("report.txt"));
        QProcessEnvironment env = environment(Folder::Private);
        if (c.inheritedAnnouncement)
            env.insert("SORVAK_RUNTIME_DIR", squat);
        const Result r =
            run({"--link", m_link, path("style.sty")}, {"--report=" + path("report.txt")}, STANDIN_BIN, env);
        EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err.constData();
        EXPECT_EQ(r.out, kThreeLines + expectedBack(QString())) << c.name << ": " << r.err.constData();
        EXPECT_NE(reported("runtimeDir"), squat) << c.name;
        expectNoEndpointLeft(reported("runtimeDir"), c.name);
        EXPECT_FALSE(anyAreaLeft()) << c.name;
        struct stat after {};
        EXPECT_EQ(lstat(squatName.constData(), &after) == 0, there) << c.name;
        if (there) {
            EXPECT_TRUE(after.st_ino == planting.st_ino && after.st_mode == planting.st_mode
                        && after.st_uid == planting.st_uid)
                << c.name;
        }
        EXPECT_TRUE(QDir(path("theirs")).isEmpty()) << c.name;
        removeAreas();
    }
}

TEST_F(SorvakHost, failuresBeforeAndAroundTheEditor)
{
    struct Case {
        const char *name;
        QStringList hostArgs;
        QString editor;
        int exitCode;
        const char *message;
    } cases[] = {
        {"editor missing", {"--link", m_link, path("style.sty")}, path("no-such-editor"), 127, "cannot start"},
        {"style file missing", {"--link", m_link, path("missing.sty")}, STANDIN_BIN, 1, "missing.sty"},
        {"text does not fit", {"--link", m_link, path("long.sty")}, STANDIN_BIN, 1, "does not fit"},
        {"font with line break", {"--link", m_link, "--font", "A\nB", path("style.sty")}, STANDIN_BIN, 1, "line break"},
        {"document name too long", {"--link", m_link, "--doc", QString(256, u'd'), path("style.sty")}, STANDIN_BIN, 1,
         "at most 255"},
        {"link zero", {"--link", "0", path("style.sty")}, STANDIN_BIN, 2, "--link"},
        {"link not a number", {"--link", "x1", path("style.sty")}, STANDIN_BIN, 2, "'x1'"},
        {"handle zero", {"--handle", "0", path("style.sty")}, STANDIN_BIN, 2, "--handle"},
        {"unknown option", {"--lnk", m_link, path("style.sty")}, STANDIN_BIN, 2, "lnk"},
        {"no style file", {"--link", m_link}, STANDIN_BIN, 2, "style file"},
    };
    writeFile("long.sty", QByteArray(70000, 'x'));
    for (const Case &c : cases) {
        const Result r = run(c.hostArgs, {"--report=" + path("report.txt")}, c.editor);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.constData();
        EXPECT_FALSE(QFile::exists(path("report.txt"))) << c.name;
        EXPECT_FALSE(anyAreaLeft()) << c.name;
    }
}

TEST_F(SorvakHost, noEditorAfterTheDashes_isAUsageError)
{
    QProcess p;
    p.start(SORVAK_HOST_BIN, {path("style.sty"), "--"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_EQ(p.readAllStandardError(),
              "sorvak-host: the editor to start is missing (STYLEFILE -- EDITOR [ARG...])\n"
              "Try 'sorvak-host --help'.\n");
}

} // namespace sorvak
