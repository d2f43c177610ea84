/*
 * Draws the built-in arrows pixel by pixel and keys out a glyph's background. The arrow leaves its
 * bottom-left pixel olive, and that is the pixel TransparentGlyph takes its key from, so the
 * arrow's whole background turns transparent.
 */
#include "controls/spinglyph.h"

namespace sorvak {

namespace {
const QRgb olive = qRgb(128, 128, 0);
}

QImage SpinArrowGlyph(bool up, QRgb navy)
{
    QImage image(9, 6, QImage::Format_RGB32);
    image.fill(olive);
    // Row 1 holds the tip of the up arrow (1 pixel), row 4 its base (7).
    for (int step = 0; step < 4; ++step) {
        const int row = up ? 1 + step : 4 - step;
        for (int x = 4 - step; x <= 4 + step; ++x)
            image.setPixel(x, row, navy);
    }
    return image;
}

QImage TransparentGlyph(const QImage &glyph)
{
    if (glyph.isNull())
        return glyph;
    QImage result = glyph.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this pixel too when it gets there.
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    return result;
}

} // namespace sorvak
