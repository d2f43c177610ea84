/*
 * Runs one colour pick at a time through the desktop portal, without blocking on the session bus.
 * The constructor asks for the interface version and moves the state from Probing to Available or
 * Missing; Pick refuses to start until it is Available. A pick first subscribes to the Response
 * signal of its request object, then sends the call, and ends in OnResponse or, when the call
 * itself fails, in Fail. A non-empty FRequestPath marks the pick as running, and both ends clear
 * it before they emit, so Busy() is already false when a listener hears the result.
 */
#include "colour/portalpicker.h"

#include "colour/colorarith.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QWidget>
#include <QtMath>
#include <optional>
#include <unistd.h>

namespace sorvak {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with version 2 of the Screenshot interface.
constexpr uint kPickColorVersion = 2;

// Empty means that Wanted decides from the platform; once ForceWanted has filled it, the forced
// answer stays for the rest of the run.
std::optional<bool> &ForcedWanted()
{
    static std::optional<bool> forced;
    return forced;
}

// Rounds first and clamps before the narrowing cast, so a value outside 0..1 cannot wrap round:
// 0.5 gives 128, 1.2 gives 306 and then 255.
quint8 Channel(double v)
{
    return quint8(qBound(0, qRound(v * 255.0), 255));
}

} // namespace

bool TPortalColorPicker::Wanted()
{
    if (ForcedWanted())
        return *ForcedWanted();
    // The prefix also takes in platform names such as "wayland-egl".
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

void TPortalColorPicker::ForceWanted(bool wanted)
{
    ForcedWanted() = wanted;
}

TPortalColorPicker::TPortalColorPicker(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Told at once from the constructor's caller's next event, so that
        // every listener hears it alike.
        QMetaObject::invokeMethod(
            this, [this] { SetState(TState::Missing, QStringLiteral("no session bus")); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    // The watcher is a child of the picker, so a reply that comes after the picker is gone calls
    // nothing.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            SetState(TState::Missing, reply.error().message());
            return;
        }
        // A value that is no number reads as 0 and so ends as Missing.
        const uint version = reply.value().variant().toUInt();
        if (version < kPickColorVersion)
            SetState(TState::Missing, QStringLiteral("the portal's Screenshot interface has no PickColor (version %1)")
                                          .arg(version));
        else
            SetState(TState::Available);
    });
}

// Both fields are set before the signal, so a listener reads the new state together with its
// reason; Available goes with an empty one.
void TPortalColorPicker::SetState(TState state, const QString &reason)
{
    FState = state;
    FMissingReason = reason;
    emit StateChanged();
}

QString TPortalColorPicker::ParentWindowId(QWidget *window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return QString();
    // The id is that of the top-level window around the widget, in hex without a prefix: 0x3a00007
    // gives "x11:3a00007".
    return QStringLiteral("x11:") + QString::number(window->window()->winId(), 16);
}

std::optional<ColorValue> TPortalColorPicker::ResultColor(const QVariantMap &results)
{
    const QVariant v = results.value(QStringLiteral("color"));
    if (!v.canConvert<QDBusArgument>())
        return std::nullopt;
    // The const matters: on a non-const QDBusArgument, beginStructure is the overload for writing.
    const QDBusArgument arg = v.value<QDBusArgument>();
    if (arg.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double r = 0, g = 0, b = 0;
    arg.beginStructure();
    arg >> r >> g >> b;
    arg.endStructure();
    return RGB(Channel(r), Channel(g), Channel(b));
}

bool TPortalColorPicker::Pick(QWidget *window)
{
    if (Busy() || FState != TState::Available)
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's path is made of our unique bus name and the token, so
    // the answer is listened for before the call goes out.
    const QString token = QStringLiteral("sorvak_pick_%1_%2").arg(::getpid()).arg(++FNextToken);
    QString sender = bus.baseService();
    // A bus name such as ":1.42" becomes "1_42", since an object path element allows neither colon
    // nor dot.
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    call << ParentWindowId(window) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (!Busy())
            return; // answered already
        if (reply.isError()) {
            Fail(reply.error().message());
            return;
        }
        // A portal older than the handle token gives a path of its own.
        const QString path = reply.value().path();
        if (path != FRequestPath) {
            StopListening();
            Listen(path);
        }
    });
    // True says only that the call was sent; an error reply to it arrives later as Failed.
    return true;
}

void TPortalColorPicker::Listen(const QString &path)
{
    FRequestPath = path;
    QDBusConnection::sessionBus().connect(kService, path, kRequest, QStringLiteral("Response"), this,
                                          SLOT(OnResponse(uint, QVariantMap)));
}

void TPortalColorPicker::StopListening()
{
    QDBusConnection::sessionBus().disconnect(kService, FRequestPath, kRequest, QStringLiteral("Response"), this,
                                             SLOT(OnResponse(uint, QVariantMap)));
    // Cleared last, because the disconnect above must name the same path that Listen connected.
    FRequestPath.clear();
}

void TPortalColorPicker::Fail(const QString &why)
{
    StopListening();
    emit Failed(why);
}

void TPortalColorPicker::OnResponse(uint response, const QVariantMap &results)
{
    // A Response that arrives when no pick is running is dropped.
    if (!Busy())
        return;
    StopListening();
    // 0: the user chose, 1: the user cancelled, 2: the portal ended it.
    if (response == 1) {
        emit Cancelled();
        return;
    }
    if (response != 0) {
        emit Failed(QStringLiteral("the portal ended the pick (response %1)").arg(response));
        return;
    }
    if (const std::optional<ColorValue> c = ResultColor(results))
        emit Picked(*c);
    else
        emit Failed(QStringLiteral("the portal's answer holds no colour"));
}

} // namespace sorvak
