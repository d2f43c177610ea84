/*
 * Draws the message box pictures with vector shapes. MsgIconImage prepares a transparent,
 * antialiased 32 x 32 canvas and passes its painter to one drawing function. The information and
 * question pictures share the speech bubble, which has to be drawn first because later shapes
 * cover earlier ones.
 */
#include "dialogs/msgicons.h"

#include <QPainter>
#include <QPainterPath>

namespace sorvak {

namespace {
const QColor bubbleFill(196, 224, 255);
const QColor bubbleEdge(64, 112, 192);
const QColor darkBlue(0, 0, 139);

QPainterPath SpeechBubble()
{
    QPainterPath path;
    path.addEllipse(QRectF(1.5, 1.5, 29, 23));
    QPainterPath tail;
    tail.moveTo(8, 19);
    tail.lineTo(5, 30.5);
    tail.lineTo(17, 23);
    tail.closeSubpath();
    // Uniting the two shapes gives one outline; drawn separately, their edges would cross inside
    // the bubble.
    return path.united(tail);
}

void DrawBubble(QPainter &p)
{
    p.setPen(QPen(bubbleEdge, 1.2));
    p.setBrush(bubbleFill);
    p.drawPath(SpeechBubble());
}

void DrawError(QPainter &p)
{
    // The gradient starts up and left of the disc's centre at (16, 16), so the light seems to fall
    // from the upper left.
    QRadialGradient fill(QPointF(12, 11), 20);
    fill.setColorAt(0, QColor(255, 90, 80));
    fill.setColorAt(1, QColor(200, 0, 0));
    p.setPen(QPen(QColor(128, 0, 0), 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void DrawWarning(QPainter &p)
{
    // A 31 x 31 picture in the 32 x 32 square.
    QPolygonF triangle;
    triangle << QPointF(15.5, 1.5) << QPointF(29.5, 28.5) << QPointF(1.5, 28.5);
    p.setPen(QPen(QColor(120, 90, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 214, 0));
    p.drawPolygon(triangle);
    // Without a pen the bar and the dot keep their exact sizes: the bar ends at 21 and the dot
    // begins at 24.5 - 1.8 = 22.7.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(32, 32, 32));
    p.drawRoundedRect(QRectF(14, 9, 3, 12), 1.2, 1.2);
    p.drawEllipse(QPointF(15.5, 24.5), 1.8, 1.8);
}

void DrawInfo(QPainter &p)
{
    DrawBubble(p);
    p.setPen(Qt::NoPen);
    p.setBrush(darkBlue);
    p.drawEllipse(QPointF(16, 7), 2.1, 2.1);
    p.drawRoundedRect(QRectF(14, 10.5, 4, 10.5), 1, 1);
}

void DrawQuestion(QPainter &p)
{
    DrawBubble(p);
    QPainterPath mark;
    // A hook from the upper left round to the right and down to the stem.
    mark.moveTo(11.5, 9.5);
    mark.cubicTo(11.5, 4.5, 20.5, 4.5, 20.5, 9.5);
    mark.cubicTo(20.5, 13, 16, 13, 16, 17);
    p.setPen(QPen(darkBlue, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The hook is an open path, and a brush would fill the area between its ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(darkBlue);
    p.drawEllipse(QPointF(16, 21.2), 1.9, 1.9);
}
}

QImage MsgIconImage(TMsgIcon icon)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case TMsgIcon::Error:
        DrawError(p);
        break;
    case TMsgIcon::Warning:
        DrawWarning(p);
        break;
    case TMsgIcon::Info:
        DrawInfo(p);
        break;
    case TMsgIcon::Question:
        DrawQuestion(p);
        break;
    }
    return image;
}

} // namespace sorvak
