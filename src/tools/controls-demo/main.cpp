// Gallery of the input controls and the message dialog, to try them by
// hand. Options: --page=N selects page N; --dialog=N opens message dialog
// variant N once the window is up (for screenshots).
#include "controlspage.h"
#include "demowindow.h"
#include "dialogspage.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    TDemoWindow window;
    window.AddPage(new TControlsPage, QStringLiteral("Controls"));
    auto *dialogs = new TDialogsPage;
    window.AddPage(dialogs, QStringLiteral("Message dialog"));
    // Further pages go here, e.g. window.AddPage(new TColourPage, "Colour panel").

    int dialog = -1;
    for (const QString &arg : QCoreApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--page=")))
            window.Pages()->setCurrentIndex(arg.mid(7).toInt());
        else if (arg.startsWith(QLatin1String("--dialog=")))
            dialog = arg.mid(9).toInt();
    }
    window.show();
    if (dialog >= 0)
        QTimer::singleShot(300, dialogs, [dialogs, dialog] { dialogs->ShowVariant(dialog); });
    return app.exec();
}
