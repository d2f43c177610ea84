#pragma once
// Work a window does not show in its first picture (its icon, the names a
// screen reader asks for) waits until that picture is on the screen, so that
// the window appears sooner.
#include <functional>

class QWidget;

namespace sorvak {

// Runs task once, from the event loop, after window's first paint event has
// been handled (the paint pass is over by then). Tasks run in the order they
// were given; nothing runs if the window goes first. A task given once the
// first paint has been seen waits for the window's next paint.
void AfterFirstPaint(QWidget &window, std::function<void()> task);

// Until window's first paint is over (or the window goes first), the
// toolkit's shared thread pool keeps to one thread; then it has its limit of
// before again. The raster painter hands each fill of 96 spans or more to
// that pool's threads and waits for them. The page control's and the group
// boxes' frames are drawn in pieces that stay below that (inlinepaint.h);
// a fill that still goes (another style's or palette's, a control of a
// later version) would start one thread per core before the window appears.
void OneFillThreadUntilFirstPaint(QWidget &window);

} // namespace sorvak
