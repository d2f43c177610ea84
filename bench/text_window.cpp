// Not a baseline, a yardstick: the bare window with one line of text, so
// that perf.sh can show what the first text of any program costs (the font
// configuration is read and a font is loaded before the first paint).
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Stílus szerkesztő"));
    window.resize(440, 300);
    new FirstPaintHook(window);
    window.show();
    return app.exec();
}
