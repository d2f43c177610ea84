#include "controls/pixelfill.h"

#include <QPalette>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

namespace sorvak {

namespace {
bool WholeNumber(qreal v)
{
    return v == std::floor(v);
}

// A polyline of three points at a whole-pixel painter, one pixel wide with
// both ends, each pixel once: a straight run to the corner, then one across.
void FillCorner(QPainter &p, QPoint a, QPoint corner, QPoint b, const QColor &colour)
{
    // Both ends inside: QRect::normalized would leave them out.
    const auto run = [](QPoint from, QPoint to) {
        return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    };
    p.fillRect(run(a, corner), colour);
    const QPoint step(b.x() > corner.x() ? 1 : (b.x() < corner.x() ? -1 : 0),
                      b.y() > corner.y() ? 1 : (b.y() < corner.y() ? -1 : 0));
    p.fillRect(run(corner + step, b), colour);
}}

bool PaintsWholePixels(const QPainter &p)
{
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxTranslate && WholeNumber(t.dx()) && WholeNumber(t.dy());
}

void FillOutline(QPainter &p, const QRect &r, const QColor &colour)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Thinner than three pixels the pen's sides meet, drawn its own way.
    if (!PaintsWholePixels(p) || r.width() < 3 || r.height() < 3) {
        p.save();
        p.setPen(colour);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.restore();
        return;
    }
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}

void DrawWinButton(QPainter &p, const QRect &r, const QPalette &pal, bool sunken, const QBrush *fill)
{
    // Below 5 pixels the pen's runs shrink to single points, drawn its own way.
    if (!PaintsWholePixels(p) || r.width() < 5 || r.height() < 5) {
        qDrawWinButton(&p, r, pal, sunken, fill);
        return;
    }
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Outer ring: c1 left and top, c2 bottom and right; inner ring: c3 and c4.
    const QColor c1 = sunken ? pal.shadow().color() : pal.light().color();
    const QColor c2 = sunken ? pal.light().color() : pal.shadow().color();
    const QColor c3 = sunken ? pal.dark().color() : pal.button().color();
    const QColor c4 = sunken ? pal.button().color() : pal.dark().color();
    FillCorner(p, QPoint(x, y + h - 2), QPoint(x, y), QPoint(x + w - 2, y), c1);
    FillCorner(p, QPoint(x, y + h - 1), QPoint(x + w - 1, y + h - 1), QPoint(x + w - 1, y), c2);
    FillCorner(p, QPoint(x + 1, y + h - 3), QPoint(x + 1, y + 1), QPoint(x + w - 3, y + 1), c3);
    FillCorner(p, QPoint(x + 1, y + h - 2), QPoint(x + w - 2, y + h - 2), QPoint(x + w - 2, y + 1), c4);
    if (fill)
        p.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), *fill);
}

} // namespace sorvak
