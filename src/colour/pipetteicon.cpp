#include "pipetteicon.h"

#include <QPainter>

QImage PipettePicture()
{
    QImage img(18, 17, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Glass tube from the collar down to the tip at the lower left: a dark
    // outline, a light body and a coloured drop of liquid near the tip.
    const QColor outline(0, 0, 0), glass(255, 255, 255), liquid(0, 0, 255);
    const QColor bulb(128, 0, 0), bulbLight(255, 0, 0), collar(128, 128, 128);
    for (int i = 0; i <= 7; ++i) {
        const int x = 3 + i, y = 13 - i;
        img.setPixelColor(x - 1, y, outline);   // upper-left edge
        img.setPixelColor(x + 1, y, outline);   // lower-right edge
        img.setPixelColor(x, y - 1, outline);
        img.setPixelColor(x, y + 1, outline);
        img.setPixelColor(x, y, i < 3 ? liquid : glass);
    }
    // Tip.
    img.setPixelColor(2, 14, outline);
    img.setPixelColor(1, 15, outline);
    img.setPixelColor(0, 16, liquid);

    // Collar across the top of the tube.
    p.setPen(collar);
    p.drawLine(9, 4, 13, 8);
    p.drawLine(10, 4, 13, 7);
    p.setPen(outline);
    p.drawLine(8, 4, 9, 3);
    p.drawLine(13, 9, 14, 8);

    // Rubber bulb at the upper right.
    p.setPen(outline);
    p.setBrush(bulb);
    p.drawEllipse(QRect(12, 0, 5, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(bulbLight);
    p.drawRect(QRect(14, 1, 1, 1));
    p.end();
    return img;
}
