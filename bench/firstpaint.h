#pragma once
// The first-paint hook the start-up programs share: once the window has had
// its first paint event, the paint pass (which paints the children and puts
// the picture on the screen) runs to its end; then a queued call prints the
// monotonic clock as "firstpaint_ns N" and quits. Installed as the window's
// last event filter, it sees the paint first, so its call is queued before
// any work the window puts off until after its first paint.
#include "benchclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

class FirstPaintHook : public QObject
{
public:
    explicit FirstPaintHook(QWidget &window)
        : QObject(&window), FWindow(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &FWindow && event->type() == QEvent::Paint && !FSeen) {
            FSeen = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    const long long now = MonotonicNs();
                    std::printf("firstpaint_ns %lld\n", now);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &FWindow;
    bool FSeen = false;
};
