#pragma once
// What the editor window starts from: the program file (its folder holds the
// default style file and the help file) and the command-line arguments, and
// the failure that stops start-up before the window can be shown.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace sorvak {

struct TEditorStart {
    QString ProgramFile;    // full path of the program file
    QStringList Arguments;  // without the program name
};

// Start-up cannot go on: the caller shows Text and ends with ExitCode
// (2: a bad command line, 1: the style text cannot be read).
class TStartupError : public std::runtime_error
{
public:
    TStartupError(int exitCode, const QString &text);
    int ExitCode() const { return FExitCode; }
    const QString &Text() const { return FText; }

private:
    int FExitCode;
    QString FText;
};

// The command line as the editor reads it.
struct TCommandLine {
    qint32 HostWindow = 0;   // "/P=": non-zero means host mode
    qint32 LinkNumber = 0;   // "/SHA=": completes the shared areas' names
    QString StyleFileName;   // the first argument that is no switch, as given
};

// Switches are recognised in any letter case and order; a later switch of a
// kind overwrites an earlier one; only the first other argument names the
// file. A switch value that is no integer throws TStartupError (exit code 2)
// naming the argument. "--" ends the options: every argument after it is a
// file name. Before it, --help, -h and --version are passed over (the program
// answers them before the window exists), and so are the toolkit's own
// options with their values (-platform xcb, -style=fusion; the application
// takes them out, but one of another platform stays); any other argument that
// begins with "-" (but "-" alone) is an unknown option: TStartupError, exit
// code 2.
TCommandLine ParseCommandLine(const QStringList &arguments);

// What the program answers before it opens a window: --help (-h), --version,
// or the first unknown option ("--x" or "-x" before "--", the toolkit's own
// options and their values passed over), each at most once.
struct TEarlyOptions {
    bool Help = false;
    bool Version = false;
    QString Unknown;
};
TEarlyOptions ScanEarlyOptions(const QStringList &arguments);

// The text of --help, in the language of the language table, its lines
// ended by LF.
QString EditorUsage();

// The program file's path with its extension replaced by ".hlp" (appended
// when it has none) if that file exists, else the program's folder followed
// by "Sorvak2.hlp".
QString HelpFileFor(const QString &programFile);

// Whether the program is installed: its folder has ../share/sorvak/ beside it.
bool IsInstalledProgram(const QString &programFile);

// "sorvak2_" + the language code in lower case + ".sty": in the program's
// folder (its case kept) for a program run from its build tree, in
// $XDG_DATA_HOME/sorvak/ (default ~/.local/share/sorvak/) for an installed one.
QString DefaultStyleFile(const QString &programFile, const QString &langCode);

} // namespace sorvak
