// The command line, the help file and the default style file.
#include "editortestutil.h"

#include "editor/editorstart.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace sorvak {

namespace {
struct ArgsCase {
    const char *name;
    QStringList args;
    qint32 hostWindow;
    qint32 linkNumber;
    QString file;
};
}

TEST(CommandLine, parseCommandLine_table)
{
    const ArgsCase cases[] = {
        {"none", {}, 0, 0, QString()},
        {"p0 and file: file mode, name as given", {"/p=0", "x.sty"}, 0, 0, "x.sty"},
        {"later switch overwrites", {"/P=12", "/P=34"}, 34, 0, QString()},
        {"first file wins", {"a.sty", "b.sty"}, 0, 0, "a.sty"},
        {"sha without p", {"/SHA=3", "x.sty"}, 0, 3, "x.sty"},
        {"any order and case", {"/sha=7", "Dir/My.Sty", "/p=$ff"}, 255, 7, "Dir/My.Sty"},
        {"hexadecimal and sign", {"/P=-5", "/SHA=$10"}, -5, 16, QString()},
        {"leading blanks of the value", {"/P= 42"}, 42, 0, QString()},
        {"a switch-like name that is none", {"/X=1"}, 0, 0, "/X=1"},
        {"after -- a name that begins with -", {"--", "-book.sty"}, 0, 0, "-book.sty"},
        {"after -- no switch", {"--", "/P=5", "x.sty"}, 0, 0, "/P=5"},
        {"early options passed over", {"--help", "-h", "--version", "x.sty"}, 0, 0, "x.sty"},
        {"a lone - is a name", {"-"}, 0, 0, "-"},
    };
    for (const ArgsCase &c : cases) {
        const TCommandLine cl = ParseCommandLine(c.args);
        EXPECT_EQ(cl.HostWindow, c.hostWindow) << c.name;
        EXPECT_EQ(cl.LinkNumber, c.linkNumber) << c.name;
        EXPECT_EQ(cl.StyleFileName, c.file) << c.name;
    }
}

TEST(CommandLine, parseCommandLine_badValue_exitCode2NamesArgument)
{
    for (const QString &arg : {QStringLiteral("/P=abc"), QStringLiteral("/SHA="), QStringLiteral("/sha=12x"),
                               QStringLiteral("/P=99999999999")}) {
        try {
            ParseCommandLine({QStringLiteral("a.sty"), arg});
            ADD_FAILURE() << "no error for " << arg.toStdString();
        } catch (const TStartupError &e) {
            EXPECT_EQ(e.ExitCode(), 2);
            EXPECT_TRUE(e.Text().contains(arg)) << e.Text().toStdString();
        }
    }
}

TEST(CommandLine, unknownOption_exitCode2NamesIt_neverAFileName)
{
    for (const QString &arg : {QStringLiteral("--bogus"), QStringLiteral("-x")}) {
        try {
            ParseCommandLine({arg, QStringLiteral("a.sty")});
            ADD_FAILURE() << "no error for " << arg.toStdString();
        } catch (const TStartupError &e) {
            EXPECT_EQ(e.ExitCode(), 2);
            EXPECT_TRUE(e.Text().contains(arg)) << e.Text().toStdString();
        }
    }
    const TEarlyOptions early = ScanEarlyOptions({"--version", "--nope", "--", "--help"});
    EXPECT_TRUE(early.Version);
    EXPECT_FALSE(early.Help);
    EXPECT_EQ(early.Unknown, QStringLiteral("--nope"));
}

// The early scan finds an unknown option of either form before the window
// (so that it never comes to a message box), and passes over the toolkit's
// own options and their values; so does the parse, for one the toolkit left.
TEST(CommandLine, earlyScan_singleAndDoubleDashUnknown_toolkitOptionsPassed)
{
    const struct {
        QStringList args;
        const char *unknown;
        bool help;
    } cases[] = {
        {{"-x", "book.sty"}, "-x", false},
        {{"book.sty", "-x", "--bogus"}, "-x", false},
        {{"-help"}, "-help", false},
        {{"-h", "-x"}, "-x", true},
        {{"--", "-x"}, "", false},
        {{"-"}, "", false},
        {{"-platform", "xcb", "-style=fusion", "-reverse", "book.sty"}, "", false},
        {{"-display", ":1", "-name", "ed", "-qwindowtitle", "-odd-", "-h"}, "", true},
        {{"-platform", "offscreen", "-y"}, "-y", false},
    };
    for (const auto &c : cases) {
        const std::string trace = c.args.join(u' ').toStdString();
        const TEarlyOptions early = ScanEarlyOptions(c.args);
        EXPECT_EQ(early.Unknown, QLatin1String(c.unknown)) << trace;
        EXPECT_EQ(early.Help, c.help) << trace;
    }
    EXPECT_EQ(ParseCommandLine({"-display", ":1", "book.sty", "-reverse"}).StyleFileName, QStringLiteral("book.sty"));
}

// The usage comes from the language table: the built-in Hungarian text,
// its lines ended by LF.
TEST_F(EditorTest, usage_hungarianByDefault_linesEndedByLf)
{
    InitLanguageWith();
    const QString usage = EditorUsage();
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Használat: sorvak-style-editor [FÁJL.sty]\n"))) << usage.toStdString();
    EXPECT_TRUE(usage.endsWith(QStringLiteral("2 hibás parancssor.\n"))) << usage.toStdString();
    EXPECT_FALSE(usage.contains(u'\r'));
    EXPECT_TRUE(usage.contains(QStringLiteral("\n\n  -h, --help   ez a szöveg\n")));
    for (const char *part : {"/P=", "/SHA=", "XDG_DATA_HOME", "Kestrane/Sorvak.conf", "XDG_CONFIG_HOME", "Kilépési kódok"})
        EXPECT_TRUE(usage.contains(QString::fromUtf8(part))) << part;
}

TEST(CommandLine, parseCommandLine_valueLongerThan255_onlyFirst255Read)
{
    // 255 characters of the value are read: blanks, then "7"; a digit after them is not.
    const QString value = QString(254, u' ') + QStringLiteral("79");
    EXPECT_EQ(ParseCommandLine({QStringLiteral("/P=") + value}).HostWindow, 7);
}

TEST(CommandLine, helpFile_ownHlpPreferred_elseSorvak2Hlp)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/Edit.exe");
    EXPECT_EQ(HelpFileFor(program), dir.path() + QStringLiteral("/Sorvak2.hlp"));
    QFile(dir.path() + QStringLiteral("/Edit.hlp")).open(QIODevice::WriteOnly);
    EXPECT_EQ(HelpFileFor(program), dir.path() + QStringLiteral("/Edit.hlp"));
    const QString plain = dir.path() + QStringLiteral("/sorvak-style-editor");
    QFile(plain + QStringLiteral(".hlp")).open(QIODevice::WriteOnly);
    EXPECT_EQ(HelpFileFor(plain), plain + QStringLiteral(".hlp"));
}

TEST(CommandLine, defaultStyleFile_folderCaseKept_nameLowerCase)
{
    EXPECT_EQ(DefaultStyleFile(QStringLiteral("/Tools/Edit"), QStringLiteral("HUN")),
              QStringLiteral("/Tools/sorvak2_hun.sty"));
}

// An installed program (share/sorvak beside its folder) keeps the default
// file in the user's data folder, never in its own.
TEST(CommandLine, defaultStyleFile_installed_inUsersDataFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/share/sorvak")));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/bin")));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/build/src")));
    const QString program = prefix.path() + QStringLiteral("/bin/sorvak-style-editor");
    EXPECT_TRUE(IsInstalledProgram(program));
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(DefaultStyleFile(program, QStringLiteral("ENG")), QStringLiteral("/data/home/sorvak/sorvak2_eng.sty"));
    qputenv("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DefaultStyleFile(program, QStringLiteral("HUN")),
              QDir::homePath() + QStringLiteral("/.local/share/sorvak/sorvak2_hun.sty"));
    qputenv("XDG_DATA_HOME", oldData);
    EXPECT_FALSE(IsInstalledProgram(prefix.path() + QStringLiteral("/build/src/sorvak-style-editor")));
}

} // namespace sorvak
