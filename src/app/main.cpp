// sorvak-style-editor: the style editor, on a style file or started by the
// authoring host (/P= and /SHA=).
#include "editorapplication.h"
#include "errorreport.h"
#include "langtable.h"
#include "styleeditor.h"

int main(int argc, char **argv)
{
    TEditorApplication app(argc, argv);
    // The texts of every window come from the language table.
    InitLanguage(QCoreApplication::applicationFilePath());
    int exitCode = 0;
    try {
        TFormStyleEditor window({QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)});
        window.show();
        exitCode = app.exec();
    } catch (const TStartupError &e) {
        ShowErrorReport(nullptr, e.Text());
        exitCode = e.ExitCode();
    }
    FreeLanguage();
    return exitCode;
}
