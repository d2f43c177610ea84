#pragma once
// The whole run of the editor program: the application, the language table,
// the window on the command line's style text, the event loop. main() is this
// call alone; the start-up benchmark makes the same call with a hook that
// watches the window.
#include <functional>

class QWidget;

namespace sorvak {

// Gives the application its window icon once the window has had its first
// paint (the theme lookup and the picture's decoding come after the window).
void SetIconAfterFirstPaint(QWidget &window);

// beforeShow, when given, sees the built window just before it is shown.
// Returns the program's exit code.
int RunStyleEditor(int argc, char **argv, const std::function<void(QWidget &window)> &beforeShow = {});

} // namespace sorvak
