#include "screenpixel.h"

#include "qcolorvalue.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {
ScreenPixelReader &InstalledReader()
{
    static ScreenPixelReader reader;
    return reader;
}
}

std::optional<ColorValue> ScreenPixelAt(QPoint global)
{
    const ScreenPixelReader &reader = InstalledReader();
    return reader ? reader(global) : GrabScreenPixel(global);
}

void SetScreenPixelReader(ScreenPixelReader reader)
{
    InstalledReader() = std::move(reader);
}

QScreen *ScreenContaining(QPoint global)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return nullptr;
    for (QScreen *screen : primary->virtualSiblings()) {
        if (screen->geometry().contains(global))
            return screen;
    }
    return nullptr;
}

// QScreen::grabWindow(0, ...) takes a position relative to the screen's own
// top left corner, in device-independent pixels, and scales it by the
// screen's factor itself. Mapping the global point by a different screen, or
// scaling it here as well, is how a picker reads the wrong pixel on a second
// monitor or a scaled screen. On a scaled screen the grab of one
// device-independent pixel holds several device pixels; the top left one is
// the pixel at the point.
std::optional<ColorValue> GrabScreenPixel(QPoint global)
{
    QScreen *screen = ScreenContaining(global);
    if (!screen)
        return std::nullopt;
    const QPoint offset = global - screen->geometry().topLeft();
    const QPixmap grab = screen->grabWindow(0, offset.x(), offset.y(), 1, 1);
    if (grab.isNull())
        return std::nullopt;
    const QImage image = grab.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    return RGBFromQColor(image.pixelColor(0, 0));
}
