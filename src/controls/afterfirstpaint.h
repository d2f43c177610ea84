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

} // namespace sorvak
