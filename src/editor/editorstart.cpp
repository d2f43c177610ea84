#include "editor/editorstart.h"

#include "base/intparse.h"
#include "base/textutil.h"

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
        throw TStartupError(2, QStringLiteral("The command-line argument '%1' does not give an integer value.")
                                   .arg(argument));
    return *value;
}
}

TStartupError::TStartupError(int exitCode, const QString &text)
    : std::runtime_error(text.toStdString()), FExitCode(exitCode), FText(text)
{
}

TCommandLine ParseCommandLine(const QStringList &arguments)
{
    TCommandLine result;
    for (const QString &argument : arguments) {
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

QString DefaultStyleFile(const QString &programFile, const QString &langCode)
{
    return QFileInfo(programFile).path() + QStringLiteral("/sorvak2_") + langCode.toLower() + QStringLiteral(".sty");
}

} // namespace sorvak
