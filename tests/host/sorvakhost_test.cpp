// sorvak-host end to end, with the stand-in editor of this folder: real
// areas and a real notification socket under the names of the protocol, made
// unique to the test run by link numbers derived from the test's process id.
#include "base/codec.h"
#include "base/lines.h"
#include "hosttestutil.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace sorvak {

namespace {
const char *const kAreaPrefixes[] = {"SORVAK_SHARED_INFO_", "SORVAK_SHARED_DATA_", "SORVAK_SHARED_STR_",
                                     "SORVAK_SHARED_COMM_"};

const QString kStyleText = QStringLiteral("[C0]\r\nSNAME=Címsor\r\nCOLOR=$FF\r\n\r\n[F0]\r\nSNAME=Normál\r\n"
                                          "NAME=Arial\r\nSIZE=12\r\nCOLOR=C0\r\n\r\n[P0]\r\nSNAME=Alap\r\nFONT=0\r\n");

class SorvakHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_link = QString::number(1000000000 + qint64(getpid()) * 100 + counter++);
        ASSERT_TRUE(m_dir.isValid());
        writeFile("style.sty", *EncodeCp1250(kStyleText));
    }
    void TearDown() override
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

    // Runs sorvak-host with the given own arguments, the style file and the
    // stand-in editor with its arguments.
    struct Result {
        int exitCode = -1;
        QByteArray out, err;
        qint64 hostPid = 0;
    };
    Result run(const QStringList &hostArgs, const QStringList &editorArgs, const QString &editor = STANDIN_BIN)
    {
        QProcess p;
        p.setProgram(SORVAK_HOST_BIN);
        p.setArguments(hostArgs + QStringList{"--"} + QStringList{editor} + editorArgs);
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

TEST_F(SorvakHost, interrupt_endsEditorAndRemovesAreas)
{
    QProcess p;
    p.setProgram(SORVAK_HOST_BIN);
    p.setArguments({"--link", m_link, path("style.sty"), "--", STANDIN_BIN, "--wait"});
    p.start();
    ASSERT_TRUE(p.waitForStarted());
    QByteArray out;
    while (!out.contains("ready") && p.state() == QProcess::Running && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ready")) << p.readAllStandardError().constData();
    ASSERT_TRUE(ObjectExists(areaName("SORVAK_SHARED_STR_")));
    kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 128 + SIGINT);
    EXPECT_FALSE(anyAreaLeft());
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
