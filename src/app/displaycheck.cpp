/*
 * Decides from the arguments and the environment alone whether a display is named, then watches
 * Qt's messages while the application object is built. The guard's constructor installs
 * HoldOrExit, which collects messages in gGuard; its destructor puts the earlier handler back and
 * replays them in order.
 */
#include "app/displaycheck.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace sorvak {

bool DisplayNamed(const QStringList &arguments)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // The first -platform with a value after it overrides the variable; as the last argument it is
    // ignored.
    if (const qsizetype i = arguments.indexOf(QStringLiteral("-platform")); i >= 0 && i + 1 < arguments.size())
        platform = arguments[i + 1];
    const bool wantsX11 = platform.startsWith(QLatin1String("xcb"));
    if (!platform.isEmpty() && !wantsX11 && !platform.startsWith(QLatin1String("wayland")))
        return true;
    // With xcb asked for, WAYLAND_DISPLAY does not count: "-platform xcb" without DISPLAY gives
    // false, while "wayland" with only DISPLAY set still gives true.
    if (!wantsX11 && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

namespace {
// A message held back, with copies of what its context points to.
struct THeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// One application is made per run, so one guard at a time.
struct TGuardState {
    QtMessageHandler previous = nullptr;
    QByteArray noDisplay;
    std::vector<THeldMessage> held;
} gGuard;

void HoldOrExit(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Returning would abort; the application is half made, so nothing
        // else may run on the way out.
        std::fputs(gGuard.noDisplay.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Null context strings are stored as empty and become null again on replay.
    const auto copy = [](const char *s) { return s ? std::string(s) : std::string(); };
    gGuard.held.push_back({type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}
} // namespace

TUnreachableDisplayExit::TUnreachableDisplayExit(const QString &noDisplay)
{
    gGuard.noDisplay = noDisplay.toLocal8Bit();
    gGuard.held.clear();
    gGuard.previous = qInstallMessageHandler(HoldOrExit);
}

TUnreachableDisplayExit::~TUnreachableDisplayExit()
{
    // Must come before the replay, or HoldOrExit would take the replayed messages in again.
    qInstallMessageHandler(gGuard.previous);
    const std::vector<THeldMessage> held = std::move(gGuard.held);
    gGuard.held.clear();
    for (const THeldMessage &m : held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        gGuard.previous(m.type, context, m.text);
    }
}

} // namespace sorvak
