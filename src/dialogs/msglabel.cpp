/*
 * Measures and paints a label's text with the same flags, so that the size hint matches what is
 * drawn. SetWrapWidth switches both from one line to wrapped text; the caller then resizes the
 * label.
 */
#include "dialogs/msglabel.h"

#include <QPainter>
#include <algorithm>

namespace sorvak {

namespace {
const int textFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
}

TMsgLabel::TMsgLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
}

void TMsgLabel::SetWrapWidth(int width)
{
    // A negative width counts as 0, which means no wrapping.
    FWrapWidth = std::max(0, width);
    updateGeometry();
    update();
}

int TMsgLabel::TextFlags() const
{
    if (FWrapWidth <= 0)
        return textFlags;
    const int wrapped = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
    const QFontMetrics metrics = fontMetrics();
    // One word wider than the wrap width, say 140 against 100, lets the whole label break
    // anywhere; it would otherwise run past the edge.
    for (const QString &word : text().split(u' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > FWrapWidth)
            return wrapped | Qt::TextWrapAnywhere;
    return wrapped;
}

QSize TMsgLabel::sizeHint() const
{
    if (FWrapWidth <= 0)
        return fontMetrics().size(textFlags, text());
    // The height of 1 << 20 only gives the measurement ample room downwards.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, FWrapWidth, 1 << 20), TextFlags(), text());
    return QSize(FWrapWidth, bounds.height());
}

QSize TMsgLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TMsgLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), TextFlags(), text());
}

} // namespace sorvak
