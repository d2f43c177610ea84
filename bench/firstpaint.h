#pragma once
// The first-paint hook both start-up programs share: once the window has had
// its first paint event, the paint pass (which paints the children and puts
// the picture on the screen) runs to its end; the next turn of the event loop
// prints the monotonic clock as "firstpaint_ns N" and quits.
#include "benchclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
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
            QTimer::singleShot(0, this, [] {
                const long long now = MonotonicNs();
                std::printf("firstpaint_ns %lld\n", now);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &FWindow;
    bool FSeen = false;
};
