#include "editor/fontsample.h"

#include <QPainter>

namespace sorvak {

namespace {
// The pictures cover the whole control: Qt then leaves the parents out of a
// repaint, which is most of its cost during a drag.
void CoverAll(QWidget *widget)
{
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}
}

TmColorSlot::TmColorSlot(const TFontView &view, TFontView::Slot slot, const TColorList &colors, QWidget *parent)
    : QWidget(parent), FView(view), FSlot(slot), FColors(colors)
{
    CoverAll(this);
}

void TmColorSlot::paintEvent(QPaintEvent *)
{
    // Painted as a picture first, so that the pixels are the picture's
    // whatever the window's surface.
    QImage picture(size(), QImage::Format_RGB32);
    PaintColorSlot(picture, FView.Colors[size_t(FSlot)], &FColors);
    QPainter(this).drawImage(0, 0, picture);
}

TmFontSample::TmFontSample(const TFontView &view, const TColorList &colors, QWidget *parent)
    : QWidget(parent), FView(view), FColors(colors)
{
    CoverAll(this);
}

void TmFontSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, PaintFontSample(FView, size(), &FColors, FLayout));
    if (!hasFocus())
        return;
    const QRect ring = rect().adjusted(1, 1, -2, -2);
    p.setPen(Qt::white);
    p.drawRect(ring);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(ring);
}

void TmFontSample::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TmFontSample::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace sorvak
