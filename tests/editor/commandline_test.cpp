// The command line, the help file and the default style file.
#include "editortestutil.h"

#include "editor/editorstart.h"

#include <QFileInfo>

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

} // namespace sorvak
