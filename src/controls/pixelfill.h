#pragma once
// One-pixel outlines drawn as fills. On a painter that maps whole pixels to
// whole pixels, a rectangle outlined with a one-pixel pen covers exactly the
// four strips filled here, and filling them costs a fraction of stroking.
#include <QPainter>

namespace sorvak {

// No scaling or turning, and a whole-pixel offset: pens and fills of whole
// pixels land on the same pixels.
bool PaintsWholePixels(const QPainter &p);

// The ring of pixels at the edge of r (its left, top, right and bottom rows),
// as drawRect(r.adjusted(0, 0, -1, -1)) outlines it with a one-pixel pen.
void FillOutline(QPainter &p, const QRect &r, const QColor &colour);

// qDrawWinButton's two-pixel bevel and its fill (none without a brush), the
// same pixels.
void DrawWinButton(QPainter &p, const QRect &r, const QPalette &pal, bool sunken, const QBrush *fill);

} // namespace sorvak
