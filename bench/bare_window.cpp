// The start-up baseline: a bare Qt program that shows an empty 440 x 300
// window and quits after its first paint.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(440, 300);
    new FirstPaintHook(window);
    window.show();
    return app.exec();
}
