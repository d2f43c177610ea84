/*
 * A flat colour patch with an optional black frame that reports mouse presses as a signal.
 */
#include "colorshape.h"

#include "qcolorvalue.h"

#include <QMouseEvent>
#include <QPainter>

TmShape::TmShape(QWidget *parent)
    : QWidget(parent)
{
}

void TmShape::SetBrushColor(ColorValue rgb)
{
    FBrushColor = rgb;
    update();
}

void TmShape::SetOutlined(bool on)
{
    FOutlined = on;
    update();
}

void TmShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColorFromRGB(FBrushColor));
    if (FOutlined) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        // The outline reaches one pixel past the rectangle's size, so without the -1 its right and
        // bottom edges would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TmShape::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}
