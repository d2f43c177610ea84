/*
 * Wraps Qt's event delivery so that an exception of any type ends in ShowErrorReport instead of
 * unwinding through the event loop.
 */
#include "app/editorapplication.h"

#include "dialogs/errorreport.h"
#include "lang/langtexts.h"

#include <exception>

namespace sorvak {

TEditorApplication::TEditorApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TEditorApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowErrorReport(activeWindow(), LangText(Txt::EditorCaption), QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorReport(activeWindow(), LangText(Txt::EditorCaption), LangText(Txt::MsgUnexpectedError));
    }
    // Reached only after an exception: the event counts as not handled.
    return false;
}

} // namespace sorvak
