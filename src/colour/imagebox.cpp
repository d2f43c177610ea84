#include "imagebox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

TmImage::TmImage(QWidget *parent)
    : QWidget(parent)
{
}

void TmImage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void TmImage::SetPicture(const QImage &picture)
{
    FPicture = picture;
    repaint();
}

void TmImage::SizeToPicture()
{
    resize(FPicture.size());
}

void TmImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A disabled icon shows faded.
    if (!isEnabled())
        p.setOpacity(0.35);
    p.drawImage(0, 0, FPicture);
}

void TmImage::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(event->button(), event->buttons(), event->modifiers(), event->position().toPoint());
}

void TmImage::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void TmImage::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(event->button(), event->buttons(), event->modifiers(), event->position().toPoint());
}

void TmImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is also a press, as the platform's image control reports it.
    emit MouseDown(event->button(), event->buttons(), event->modifiers(), event->position().toPoint());
    // Only the left button double-clicks; the right one opens the menu.
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}
