#pragma once
// The raster painter hands every fill of 96 spans or more (a translucent
// line down a tall frame, a frame picture stretched over a box) to the
// toolkit's thread pool in pieces, and waits for them: a thread woken and
// waited for, for a few hundred pixels. Drawn in pieces of fewer rows, the
// same fills stay on the painting thread.
#include <functional>

class QPainter;
class QRegion;

namespace sorvak {

// Calls draw once for each piece of region (a run of at most 32 rows of one
// of its rectangles: an outline, two spans a row, stays below the pool's
// threshold), with painter clipped to that piece. Each pixel lies in one
// piece, so a draw that paints the same strokes each time gives the pixels
// it gives in one call. The painter's clip is changed.
void PaintInPieces(QPainter &painter, const QRegion &region, const std::function<void()> &draw);

} // namespace sorvak
