// sorvak-style-editor: the style editor, on a style file or started by the
// authoring host (/P= and /SHA=).
#include "app/editormain.h"

using namespace sorvak;

int main(int argc, char **argv)
{
    return RunStyleEditor(argc, argv);
}
