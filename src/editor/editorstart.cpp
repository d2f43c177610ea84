#include "editor/editorstart.h"

#include "base/intparse.h"
#include "base/textutil.h"
#include "lang/langtexts.h"

#include <QDir>
#include <QFileInfo>

namespace sorvak {

namespace {
// The longest switch value taken, as the fixed-length copy of the value reads it.
constexpr qsizetype kMaxSwitchValue = 255;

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
}

TCommandLine ParseCommandLine(const QStringList &arguments)
{
    TCommandLine result;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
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
        if (argument.size() > 1 && argument.front() == u'-')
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
    for (const QString &argument : arguments) {
        if (argument == u"--")
            break;
        if (IsEarlyOption(argument))
            (argument == u"--version" ? options.Version : options.Help) = true;
        else if (argument.startsWith(QLatin1String("--")) && options.Unknown.isEmpty())
            options.Unknown = argument;
    }
    return options;
}

QString EditorUsage()
{
    return QStringLiteral(
        "Usage: sorvak-style-editor [FILE.sty]\n"
        "       sorvak-style-editor /P=HANDLE [/SHA=LINK]\n"
        "Edits the colour, font and paragraph styles of a Sorvak style file.\n"
        "\n"
        "File mode: the editor works on FILE.sty and writes it on OK. Without a file\n"
        "it works on sorvak2_<language>.sty: beside the program when it runs from its\n"
        "build tree, in $XDG_DATA_HOME/sorvak/ (~/.local/share/sorvak/) when it is\n"
        "installed. A file whose name begins with '-' is given after '--'.\n"
        "\n"
        "Host mode (started by the authoring host): /P= gives the host's handle for\n"
        "its notifications, /SHA= the number of the shared areas that carry the style\n"
        "text; on OK the text goes back to the host.\n"
        "\n"
        "The language comes from LanguageID in Kestrane/Sorvak.conf, looked for in\n"
        "$XDG_CONFIG_HOME (~/.config), then in $XDG_CONFIG_DIRS (/etc/xdg); without\n"
        "one the locale chooses a language that has a file, else Hungarian.\n"
        "\n"
        "  -h, --help   print this text\n"
        "  --version    print the program's version\n"
        "\n"
        "Exit codes: 0 done (OK or Cancel), 1 the style text could not be read or no\n"
        "window could be shown, 2 a wrong command line.\n");
}

QString HelpFileFor(const QString &programFile)
{
    const QFileInfo info(programFile);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString own = info.path() + u'/' + base + QStringLiteral(".hlp");
    if (QFileInfo::exists(own))
        return own;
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
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/sorvak/") + name;
}

} // namespace sorvak
