#include "colour/pipetteicon.h"

#include <QLineF>
#include <QPixmap>
#include <QPointF>
#include <QVector2D>

namespace sorvak {

namespace {
// Distance of a point from the segment a-b.
double SegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QVector2D ab(b - a), ap(p - a);
    const double len2 = ab.lengthSquared();
    const double t = len2 > 0 ? qBound(0.0, double(QVector2D::dotProduct(ap, ab)) / len2, 1.0) : 0.0;
    return QVector2D(p - (a + t * (b - a))).length();
}
}

// Pixel by pixel, from a few shapes measured at the pixel centres: a glass tube
// from the tip at the lower left up to a grey collar, and a red rubber bulb
// at the upper right; each shape outlined in black.
QImage PipettePicture()
{
    QImage img(18, 17, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QColor outline(0, 0, 0), glass(255, 255, 255), liquid(0, 0, 255), collar(128, 128, 128);
    const QColor bulb(128, 0, 0), shine(255, 0, 0);
    const QPointF tip(1.5, 15.5), tubeStart(3.0, 14.0), tubeEnd(10.0, 7.0);
    const QPointF collarA(8.5, 4.5), collarB(12.5, 8.5), bulbCentre(14.0, 3.5);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            const double tube = SegmentDistance(p, tubeStart, tubeEnd);
            const double ring = SegmentDistance(p, collarA, collarB);
            const double ball = QVector2D(p - bulbCentre).length();
            QColor c = Qt::transparent;
            if (tube < 0.8)
                c = SegmentDistance(p, tubeStart, QPointF(5.5, 11.5)) < 0.8 ? liquid : glass;
            else if (tube < 1.6)
                c = outline;
            if (ring < 0.75)
                c = collar;
            else if (ring < 1.3 && c.alpha() == 0)
                c = outline;
            if (ball < 2.3)
                c = bulb;
            else if (ball < 3.2 && ring >= 0.75)
                c = outline;
            if (SegmentDistance(p, tip, tubeStart) < 0.6)
                c = outline;
            img.setPixelColor(x, y, c);
        }
    }
    img.setPixelColor(13, 2, shine);
    img.setPixelColor(0, 16, liquid);
    return img;
}

QCursor PipetteCursor()
{
    return QCursor(QPixmap::fromImage(PipettePicture()), 0, 16);
}

} // namespace sorvak
