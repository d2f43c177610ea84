#pragma once
// The one place where the program reads the screen: the colour of the pixel
// under a global position (device-independent coordinates, as QCursor::pos
// and mapToGlobal give them). Nothing when no screen holds the point or the
// platform does not let the screen be read. Tests put a reader of their own in
// place, so that the pipette can be driven where no screen can be read.
#include "colorvalue.h"

#include <QPoint>
#include <functional>
#include <optional>

class QScreen;

std::optional<ColorValue> ScreenPixelAt(QPoint global);

using ScreenPixelReader = std::function<std::optional<ColorValue>(QPoint global)>;
// Replaces the reader behind ScreenPixelAt; an empty reader brings back
// GrabScreenPixel.
void SetScreenPixelReader(ScreenPixelReader reader);

// The real read: the screen containing the point grabs the one pixel there.
std::optional<ColorValue> GrabScreenPixel(QPoint global);

// The screen whose geometry holds the point, searched among the screens that
// share one coordinate space with the primary screen; nullptr for none.
QScreen *ScreenContaining(QPoint global);
