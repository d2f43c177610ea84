#pragma once
// Helpers of the tests on a real X server: outside programs (xdotool, xclip)
// run while this process's event loop keeps going, since they talk to it
// through the X server.
#include <QByteArray>
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace sorvak {

struct ToolResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end (at most timeoutMs), the event loop running.
inline ToolResult RunTool(const QString &program, const QStringList &args, const QByteArray &input = {},
                          int timeoutMs = 15000)
{
    QProcess proc;
    proc.start(program, args);
    ToolResult r;
    if (!proc.waitForStarted(5000))
        return r;
    if (!input.isEmpty())
        proc.write(input);
    proc.closeWriteChannel();
    r.finished = QTest::qWaitFor([&] { return proc.state() == QProcess::NotRunning; }, timeoutMs);
    if (!r.finished) {
        proc.kill();
        proc.waitForFinished(2000);
    }
    r.exitCode = proc.exitCode();
    r.out = proc.readAllStandardOutput();
    r.err = proc.readAllStandardError();
    return r;
}

// xdotool with the given commands, e.g. {"mousemove", "10", "20", "mousedown", "1"}.
inline void XDoTool(const QStringList &args)
{
    const ToolResult r = RunTool(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(r.finished) << "xdotool did not end";
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
}

// A global point of the program (device-independent) as the X server's
// pixel for xdotool: the screen's own origin stays, distances within it scale.
inline QStringList PointArgs(QPoint p)
{
    QScreen *screen = QGuiApplication::screenAt(p);
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPoint native = origin + (p - origin) * ratio;
    return {QString::number(native.x()), QString::number(native.y())};
}

// Fills window with colour, places it at geometry (global coordinates) and
// shows it; true once the window system has exposed it.
inline bool ShowSolidWindow(QWidget &window, const QColor &colour, const QRect &geometry)
{
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, colour);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(geometry);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace sorvak
