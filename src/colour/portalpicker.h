#pragma once
// The screen pipette of a Wayland desktop: the desktop portal's colour picker
// (org.freedesktop.portal.Screenshot.PickColor) over the session bus. A
// Wayland compositor lets no program read the screen itself, and under
// XWayland the X server sees only the X windows, so there the portal's own
// picker chooses the pixel and answers with its colour.
//
// The call follows the portal's Request/Response pattern: the method returns
// the path of a request object at once, and the answer comes later as that
// object's Response signal. The handle token is our own, so the request's
// path is known before the call and the signal cannot be missed.
#include "style/colorvalue.h"

#include <optional>

#include <QObject>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace sorvak {

class TPortalColorPicker : public QObject
{
    Q_OBJECT
public:
    // Whether the screen is to be read through the portal: on the Wayland
    // platform, and on X11 while a Wayland session runs (WAYLAND_DISPLAY set
    // or XDG_SESSION_TYPE=wayland). Tests may force the answer.
    static bool Wanted();
    static void ForceWanted(bool wanted);

    // Asks the session bus for the portal's Screenshot interface at once
    // (without waiting); State() tells the answer when StateChanged comes.
    explicit TPortalColorPicker(QObject *parent = nullptr);

    enum class TState { Probing, Available, Missing };
    TState State() const { return FState; }
    // Why the portal cannot be used (English, for the log; the window shows
    // its own translated hint).
    QString MissingReason() const { return FMissingReason; }
    bool Busy() const { return !FRequestPath.isEmpty(); }

    // Starts the portal's picker for the window (its identifier goes with the
    // call where the platform gives one). False when a pick is already
    // running or the portal is missing. Exactly one of Picked, Cancelled and
    // Failed follows a true return.
    bool Pick(QWidget *window);

    // "x11:<hex id>" for a window of the X11 platform; empty elsewhere (Qt
    // gives no exported Wayland handle).
    static QString ParentWindowId(QWidget *window);
    // The colour of a PickColor answer: "color" as three doubles 0..1.
    static std::optional<ColorValue> ResultColor(const QVariantMap &results);

signals:
    void StateChanged();
    void Picked(sorvak::ColorValue colour);
    void Cancelled();
    void Failed(const QString &why);

private slots:
    void OnResponse(uint response, const QVariantMap &results);

private:
    void SetState(TState state, const QString &reason = QString());
    void Listen(const QString &path);
    void StopListening();
    void Fail(const QString &why);

    TState FState = TState::Probing;
    QString FMissingReason;
    // The request object whose Response is awaited; empty while no pick runs.
    QString FRequestPath;
    unsigned FNextToken = 0;
};

} // namespace sorvak
