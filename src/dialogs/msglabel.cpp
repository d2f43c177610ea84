#include "dialogs/msglabel.h"

#include <QPainter>

namespace sorvak {

namespace {
const int textFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
}

TMsgLabel::TMsgLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
}

QSize TMsgLabel::sizeHint() const
{
    return fontMetrics().size(textFlags, text());
}

QSize TMsgLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TMsgLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), textFlags, text());
}

} // namespace sorvak
