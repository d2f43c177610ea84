#include "controls/shapebox.h"

#include "controls/pixelfill.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace sorvak {

TmShape::TmShape(QWidget *parent)
    : QWidget(parent)
{
}

void TmShape::SetBrushColor(QRgb rgb)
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
    p.fillRect(rect(), QColor(qRed(FBrushColor), qGreen(FBrushColor), qBlue(FBrushColor)));
    if (FOutlined)
        FillOutline(p, rect(), Qt::black);
    if (hasFocus())
        DrawFocusFrame(p, this);
}

void DrawFocusFrame(QPainter &p, QWidget *control)
{
    // Inside the control, two pixels in, so that the frame shows on any
    // colour and in a control only a few pixels high.
    QStyleOptionFocusRect option;
    option.initFrom(control);
    option.rect = control->rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = control->palette().color(QPalette::Window);
    control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, control);
}

void TmShape::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

} // namespace sorvak
