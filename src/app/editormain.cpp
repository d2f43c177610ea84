#include "app/editormain.h"

#include "app/editorapplication.h"
#include "dialogs/errorreport.h"
#include "editor/styleeditor.h"
#include "lang/langtable.h"

namespace sorvak {

int RunStyleEditor(int argc, char **argv, const std::function<void(QWidget &window)> &beforeShow)
{
    TEditorApplication app(argc, argv);
    // The texts of every window come from the language table.
    InitLanguage(QCoreApplication::applicationFilePath());
    int exitCode = 0;
    try {
        TFormStyleEditor window({QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)});
        if (beforeShow)
            beforeShow(window);
        window.show();
        exitCode = app.exec();
    } catch (const TStartupError &e) {
        ShowErrorReport(nullptr, e.Text());
        exitCode = e.ExitCode();
    }
    FreeLanguage();
    return exitCode;
}

} // namespace sorvak
