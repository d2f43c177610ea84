#pragma once
// Qt's Fusion style draws every group box's frame from a picture in Qt's own
// resources, which it loads through QPixmap. That reader first asks each
// image-format plugin whether it reads the picture, so the first group box
// painted loads them all (GIF, ICO, JPEG, ...) for a PNG that Qt's built-in
// reader reads in the end.
#include <QPixmap>

namespace sorvak {

// Reads the frame with the built-in PNG reader alone and puts it where
// QPixmap looks before it reads a file (the pixmap cache, under the key it
// looks for), so the first paint loads no plugin and shows the same pixels.
// Only under Fusion; returns the pixmap put there, or a null pixmap.
QPixmap PreloadGroupBoxFrame();

} // namespace sorvak
