#pragma once
// The application object of the editor. It is the one place of the standard
// error report: an error that escapes an event handler is shown in a critical
// message box with its text, and the program goes on.
#include <QApplication>

namespace sorvak {

class TEditorApplication : public QApplication
{
    Q_OBJECT
public:
    TEditorApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace sorvak
