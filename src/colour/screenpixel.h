#pragma once
// The one place where the program reads the screen: the colour of the pixel
// under a global position (device-independent coordinates, as QCursor::pos
// and mapToGlobal give them). Nothing when no screen holds the point or the
// platform does not let the screen be read. Tests put a reader of their own in
// place, so that the pipette can be driven where no screen can be read.
#include "style/colorvalue.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>

class QScreen;

namespace sorvak {

std::optional<ColorValue> ScreenPixelAt(QPoint global);

using ScreenPixelReader = std::function<std::optional<ColorValue>(QPoint global)>;
// Replaces the reader behind ScreenPixelAt; an empty reader brings back
// GrabScreenPixel.
void SetScreenPixelReader(ScreenPixelReader reader);

// The real read: the X server's pixel directly where XcbScreenPixel can read
// it, else the screen grab of GrabWindowPixel.
std::optional<ColorValue> GrabScreenPixel(QPoint global);

// One round trip to the X server: a 1 x 1 image of the root window, decoded
// with the root visual's colour masks. Nothing when the platform is not xcb,
// the display has several X screens, the root visual is not a 24 or 32 bit
// true or direct colour one, the screen is scaled (device pixels differ from
// the point's), no screen holds the point, or the server refuses.
std::optional<ColorValue> XcbScreenPixel(QPoint global);

// Qt's generic way on every platform: the screen containing the point grabs
// the one pixel there.
std::optional<ColorValue> GrabWindowPixel(QPoint global);

// The pixels around a global point, 2 * radius + 1 on each side with the
// point in the middle, as the screen shows them now (one round trip to the X
// server where it can be read directly, else the screen grab). Pixels off
// every screen, or of a screen that cannot be read, are black. The pipette's
// loupe shows it; the colour a pick takes is read by ScreenPixelAt.
QImage ScreenAreaAt(QPoint global, int radius);

// The screen whose geometry holds the point, searched among the screens that
// share one coordinate space with the primary screen; nullptr for none.
QScreen *ScreenContaining(QPoint global);

} // namespace sorvak
