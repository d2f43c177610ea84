#pragma once
// Whether the editor has a display to show its window on, found without a
// connection of its own: a second client of the X server before the
// application's own would cost the start a connection and its set-up.
#include <QString>
#include <QStringList>

namespace sorvak {

// Whether the environment and the command line name a display server at
// all. Platforms other than X11 and Wayland (offscreen, vnc, ...) are Qt's
// to judge.
bool DisplayNamed(const QStringList &arguments);

// While the application is made, a display server that is named but does
// not answer ends the program in Qt (no platform starts, a fatal message and
// an abort). Held for that time, this says noDisplay instead of Qt's advice
// to reinstall, and exits with code 1. Qt's warnings meanwhile are held back
// and passed on when the application stands, and dropped when it does not.
class TUnreachableDisplayExit
{
public:
    explicit TUnreachableDisplayExit(const QString &noDisplay);
    ~TUnreachableDisplayExit();
    TUnreachableDisplayExit(const TUnreachableDisplayExit &) = delete;
    TUnreachableDisplayExit &operator=(const TUnreachableDisplayExit &) = delete;
};

} // namespace sorvak
