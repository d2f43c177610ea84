#include "controls/groupbox.h"

#include "controls/inlinepaint.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace sorvak {

TmGroupBox::TmGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}

void TmGroupBox::paintEvent(QPaintEvent *event)
{
    // What the toolkit's group box draws, with the painter it draws with.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    PaintInPieces(painter, event->region(), [&] { painter.drawComplexControl(QStyle::CC_GroupBox, option); });
}

} // namespace sorvak
