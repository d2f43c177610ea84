// The editor's own start-up (the very call main() makes, with the same
// arguments) and the first-paint hook; nothing else.
#include "app/editormain.h"
#include "firstpaint.h"

using namespace sorvak;

int main(int argc, char **argv)
{
    return RunStyleEditor(argc, argv, [](QWidget &window) { new FirstPaintHook(window); });
}
