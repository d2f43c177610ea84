#include "controls/imagebox.h"

#include "controls/opaquecover.h"
#include "controls/shapebox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sorvak {

TmImage::TmImage(QWidget *parent)
    : QWidget(parent), FCover(new TOpaqueCover(this))
{
}

void TmImage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        UpdateOpaque();
        update();
    }
}

void TmImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateOpaque();
}

// A picture without transparency that covers the whole control hides what
// lies beneath it: Qt then leaves the parents out when the picture changes,
// which is most of the cost of a sample's repaint during a drag.
void TmImage::UpdateOpaque()
{
    const bool covers = isEnabled() && !FPicture.hasAlphaChannel() && FPicture.width() >= width() &&
                        FPicture.height() >= height();
    FCover->SetCovers(covers);
}

void TmImage::SetPicture(const QImage &picture)
{
    FPicture = picture;
    UpdateOpaque();
    update();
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
    p.setOpacity(1);
    if (hasFocus())
        DrawFocusFrame(p, this);
    FCover->Painted();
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

} // namespace sorvak
