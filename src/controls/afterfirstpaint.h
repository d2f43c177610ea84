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
// before again. The raster painter hands each translucent fill of more than
// 96 lines to that pool's threads and waits for them: the first picture has
// about twenty such fills (the page control's and the group boxes' frames),
// each a few hundred pixels, and one thread per core would be started for
// them before the window appears.
void OneFillThreadUntilFirstPaint(QWidget &window);

// Starts that one thread now, so that it is made (with its event dispatcher)
// on another core while the window is built, and the first paint hands its
// fills to a thread that is waiting already instead of making one.
void StartFillThread();

} // namespace sorvak
