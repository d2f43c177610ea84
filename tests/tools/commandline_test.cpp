// The command lines of the three programs as a shell runs them: --help and
// --version with no display, unknown options, and the editor without any
// display server.
#include "qtprinters.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sorvak {

namespace {
struct Outcome {
    int code = -1;
    QByteArray out, err;
};

// Runs a program with no display of any kind in its environment (but the
// variables in extra), in English (the editor's --help speaks the user's
// language), whatever the settings of the user running the tests.
Outcome RunWithoutDisplay(const QString &program, const QStringList &args,
                          const QList<std::pair<const char *, QString>> &extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    for (const auto &[name, value] : extra)
        env.insert(QLatin1String(name), value);
    static const QTemporaryDir noSettings;
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), noSettings.path());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), noSettings.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Outcome o;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return o;
    }
    o.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}
}

TEST(ProgramCommandLines, helpVersionAndUnknownOptions_table)
{
    const QString editor = QStringLiteral(SORVAK_EDITOR_PROGRAM);
    const QString host = QStringLiteral(SORVAK_HOST_PROGRAM);
    const QString style = QStringLiteral(SORVAK_STYLE_PROGRAM);
    const struct {
        QString program;
        QStringList args;
        int code;
        const char *outStart;   // the start of standard output
        const char *err;        // all of standard error
    } cases[] = {
        {editor, {"--help"}, 0, "Usage: sorvak-style-editor [FILE.sty]\n", ""},
        {editor, {"-h", "book.sty"}, 0, "Usage: sorvak-style-editor [FILE.sty]\n", ""},
        {editor, {"--version"}, 0, "sorvak-style-editor 0.1\n", ""},
        {editor, {"--bogus", "book.sty"}, 2, "",
         "sorvak-style-editor: unknown option '--bogus'\nTry 'sorvak-style-editor --help'.\n"},
        {editor, {"book.sty"}, 1, "",
         "sorvak-style-editor: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY reaches a "
         "running display server)\n"},
        // After "--" an option's look is a file's name: the display is missing, not an option.
        {editor, {"--", "--help"}, 1, "", nullptr},
        {host, {"--version"}, 0, "sorvak-host 0.1\n", ""},
        {host, {"--help"}, 0, "Usage: sorvak-host [--link N]", ""},
        {host, {"--bogus", "s.sty", "--", "ed"}, 2, "", "sorvak-host: unknown option '--bogus'\nTry 'sorvak-host --help'.\n"},
        {host, {"--link", "s.sty", "--", "ed"}, 2, "",
         "sorvak-host: the style file is missing\nTry 'sorvak-host --help'.\n"},
        {host, {"--out", "--", "ed"}, 2, "", "sorvak-host: the option '--out' needs a value\nTry 'sorvak-host --help'.\n"},
        {style, {"--version"}, 0, "sorvak-style 0.1\n", ""},
        {style, {"--bogus"}, 2, "", "sorvak-style: unknown option '--bogus'\nTry 'sorvak-style --help'.\n"},
    };
    for (const auto &c : cases) {
        const std::string trace = (c.program.section(u'/', -1) + u' ' + c.args.join(u' ')).toStdString();
        const Outcome o = RunWithoutDisplay(c.program, c.args);
        EXPECT_EQ(o.code, c.code) << trace << "\n" << o.err.constData();
        EXPECT_TRUE(o.out.startsWith(c.outStart)) << trace << "\n" << o.out.constData();
        if (c.err)
            EXPECT_EQ(o.err, QByteArray(c.err)) << trace;
        else
            EXPECT_EQ(o.err.count('\n'), 1) << trace << "\n" << o.err.constData();
    }
}

// A display that is named but does not answer (no server behind it) ends
// the editor as no display at all does: one line, exit code 1, not Qt's abort.
TEST(ProgramCommandLines, editorOnADisplayThatDoesNotAnswer_saysSoAndExits1)
{
    int free = 9999;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
        ++free;
    const QString display = QStringLiteral(":%1").arg(free);
    const QTemporaryDir runtime; // where a Wayland client looks for the socket, with none in it
    const QByteArray noDisplay = "sorvak-style-editor: no display to show the window on (neither DISPLAY nor "
                                 "WAYLAND_DISPLAY reaches a running display server)\n";
    const struct {
        const char *what;
        QStringList args;
        QList<std::pair<const char *, QString>> env;
    } cases[] = {
        {"the default platform", {"book.sty"}, {{"DISPLAY", display}}},
        {"xcb named in the environment", {"book.sty"}, {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}}},
        {"xcb on the command line", {"-platform", "xcb", "book.sty"}, {{"DISPLAY", display}}},
        {"wayland without a compositor", {"book.sty"},
         {{"WAYLAND_DISPLAY", "sorvak-no-such-display"}, {"QT_QPA_PLATFORM", "wayland"},
          {"XDG_RUNTIME_DIR", runtime.path()}}},
    };
    for (const auto &c : cases) {
        const Outcome o = RunWithoutDisplay(QStringLiteral(SORVAK_EDITOR_PROGRAM), c.args, c.env);
        EXPECT_EQ(o.code, 1) << c.what << "\n" << o.err.constData();
        EXPECT_EQ(o.err, noDisplay) << c.what;
        EXPECT_TRUE(o.out.isEmpty()) << c.what;
    }
}

// The editor's usage names what a user needs: both modes, the default file,
// the settings file and the exit codes.
TEST(ProgramCommandLines, editorUsage_namesModesFilesAndExitCodes)
{
    const Outcome o = RunWithoutDisplay(QStringLiteral(SORVAK_EDITOR_PROGRAM), {QStringLiteral("--help")});
    for (const char *part : {"/P=", "/SHA=", "XDG_DATA_HOME", "Kestrane/Sorvak.conf", "XDG_CONFIG_HOME", "Exit codes"})
        EXPECT_TRUE(o.out.contains(part)) << part;
}

} // namespace sorvak

namespace sorvak {

// sorvak-style reads pipes (process substitution) and standard input, never
// devices, and nothing past 64 MiB: each of these ends within seconds.
TEST(ProgramCommandLines, styleToolReads_pipesYes_devicesNo_boundedStdin)
{
    const QString style = QStringLiteral(SORVAK_STYLE_PROGRAM);
    const struct {
        const char *script;   // run by bash, with $S the program
        int code;
        const char *errPart;
    } cases[] = {
        {"\"$S\" check <(printf '[C0]\\r\\nCOLOR=$FF\\r\\n')", 0, ""},
        {"\"$S\" check /dev/zero", 1, "it is a device or a socket, not a regular file"},
        {"\"$S\" check /tmp", 1, "it is a folder"},
        {"\"$S\" check - </dev/zero", 1, "<stdin>: cannot read: it holds more than 64 MiB"},
    };
    for (const auto &c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("S"), style);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"), {QStringLiteral("-c"), QString::fromUtf8(c.script)});
        ASSERT_TRUE(p.waitForFinished(20000)) << c.script;
        EXPECT_EQ(p.exitCode(), c.code) << c.script;
        EXPECT_TRUE(p.readAllStandardError().contains(c.errPart)) << c.script;
    }
}

} // namespace sorvak
