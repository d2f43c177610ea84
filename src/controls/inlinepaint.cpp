/*
 * Splits each rectangle into bands and reruns the whole draw under each band's clip.
 */
#include "controls/inlinepaint.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace sorvak {

namespace {
constexpr int RowsInline = 32;
}

void PaintInPieces(QPainter &painter, const QRegion &region, const std::function<void()> &draw)
{
    for (const QRect &rect : region) {
        for (int top = rect.top(); top <= rect.bottom(); top += RowsInline) {
            // bottom() is the last row inside, hence the + 1: 70 rows give 32, 32 and 6.
            painter.setClipRect(QRect(rect.left(), top, rect.width(), std::min(RowsInline, rect.bottom() + 1 - top)));
            draw();
        }
    }
}

} // namespace sorvak
