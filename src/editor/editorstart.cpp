/*
 * Turns the program's arguments into start-up settings and works out which help and style files
 * belong to the program. Two functions walk the arguments separately: ScanEarlyOptions collects
 * what can be answered without a window and reports an unknown option, while ParseCommandLine
 * reads the switches and the file name and throws TStartupError for a bad argument. Both test in
 * the same order ("--", early option, toolkit option, unknown option), so a change to one walk
 * belongs in the other too.
 */
#include "editor/editorstart.h"

#include "base/intparse.h"
#include "base/lines.h"
#include "base/textutil.h"
#include "lang/langtexts.h"

#include <QDir>
#include <QFileInfo>

namespace sorvak {

namespace {
// The longest switch value taken, as the fixed-length copy of the value reads it.
constexpr qsizetype kMaxSwitchValue = 255;

// The prefix and digits are read from the upper-cased copy, but the message names the argument as
// typed. For "/p=42" upper is "/P=42" and prefixLength 3, which leaves "42".
qint32 SwitchValue(const QString &argument, const QString &upper, qsizetype prefixLength)
{
    const std::optional<qint32> value = ParseInt(QStringView(upper).mid(prefixLength, kMaxSwitchValue));
    if (!value)
        throw TStartupError(2, LangText(Txt::MsgBadSwitchValue).arg(argument));
    return *value;
}
}

TStartupError::TStartupError(int exitCode, const QString &text)
    : std::runtime_error(text.toStdString()), FExitCode(exitCode), FText(text)
{
}

namespace {
bool IsEarlyOption(const QString &argument)
{
    return argument == u"--help" || argument == u"-h" || argument == u"--version";
}

// The toolkit's own options (Qt's, and its X11 platform's), which the
// application takes out of the command line: how many arguments one at
// index i spans, its value included; 0 for anything else.
qsizetype ToolkitOptionSpan(const QStringList &arguments, qsizetype i)
{
    static const char *const withValue[] = {
        "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
        "-qwindowtitle", "-session", "-style", "-stylesheet", "-display", "-geometry", "-name", "-title", "-visual",
    };
    static const char *const flags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"};
    static const char *const joined[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};
    const QString &argument = arguments[i];
    // An option at the end of the list, with its value missing, spans 1, so the span never counts
    // an argument that is not there.
    for (const char *option : withValue)
        if (argument == QLatin1String(option))
            return i + 1 < arguments.size() ? 2 : 1;
    for (const char *option : flags)
        if (argument == QLatin1String(option))
            return 1;
    // Here the value is part of the same argument: "-style=fusion" spans 1, while "-style"
    // followed by "fusion" matched above and spans 2.
    for (const char *option : joined)
        if (argument.startsWith(QLatin1String(option)))
            return 1;
    return 0;
}

// Toolkit options begin with "-" as well, so the answer is right only after ToolkitOptionSpan has
// returned 0 for the argument.
bool IsUnknownOption(const QString &argument)
{
    return argument.size() > 1 && argument.front() == u'-' && !IsEarlyOption(argument);
}
}

TCommandLine ParseCommandLine(const QStringList &arguments)
{
    TCommandLine result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // After "--" even "/P=5" or "-x" is a file name; the first name found, before or after it,
        // stays.
        if (optionsEnded) {
            if (result.StyleFileName.isEmpty())
                result.StyleFileName = argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        if (IsEarlyOption(argument))
            continue;
        // One the toolkit left for another platform (-display on Wayland).
        if (const qsizetype span = ToolkitOptionSpan(arguments, i)) {
            // The loop's own ++i takes one step, so span 2 at i = 3 goes on at 5 and the option's
            // value is not mistaken for a file name.
            i += span - 1;
            continue;
        }
        if (IsUnknownOption(argument))
            throw TStartupError(2, LangText(Txt::MsgUnknownOption).arg(argument));
        const QString upper = AsciiUpper(argument);
        if (upper.startsWith(QLatin1String("/P=")))
            result.HostWindow = SwitchValue(argument, upper, 3);
        else if (upper.startsWith(QLatin1String("/SHA=")))
            result.LinkNumber = SwitchValue(argument, upper, 5);
        else if (result.StyleFileName.isEmpty())
            // File names keep their case on a case-sensitive system.
            result.StyleFileName = argument;
    }
    return result;
}

TEarlyOptions ScanEarlyOptions(const QStringList &arguments)
{
    TEarlyOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break;
        if (IsEarlyOption(argument)) {
            (argument == u"--version" ? options.Version : options.Help) = true;
        } else if (const qsizetype span = ToolkitOptionSpan(arguments, i)) {
            i += span - 1;
        } else if (IsUnknownOption(argument) && options.Unknown.isEmpty()) {
            options.Unknown = argument;
        }
    }
    return options;
}

QString EditorUsage()
{
    // The table's "|" line breaks as the terminal's.
    return SplitLines(LangText(Txt::EditorUsage)).join(u'\n') + u'\n';
}

QString HelpFileFor(const QString &programFile)
{
    const QFileInfo info(programFile);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot starts no extension: ".edit" gives ".edit.hlp", while "edit.bin" gives
    // "edit.hlp".
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString own = info.path() + u'/' + base + QStringLiteral(".hlp");
    if (QFileInfo::exists(own))
        return own;
    // The fallback is returned without a check, so the caller may get a path where no file stands.
    return info.path() + QStringLiteral("/Sorvak2.hlp");
}

bool IsInstalledProgram(const QString &programFile)
{
    return QFileInfo(QFileInfo(programFile).path() + QStringLiteral("/../share/sorvak")).isDir();
}

QString DefaultStyleFile(const QString &programFile, const QString &langCode)
{
    const QString name = QStringLiteral("sorvak2_") + langCode.toLower() + QStringLiteral(".sty");
    if (!IsInstalledProgram(programFile))
        return QFileInfo(programFile).path() + u'/' + name;
    // An installed program never writes into its own folder.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable and a relative path both fail this test and take the default under the
    // home folder.
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/sorvak/") + name;
}

} // namespace sorvak
