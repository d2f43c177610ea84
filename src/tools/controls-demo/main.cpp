// Gallery of the input controls, the message dialog and the colour panel, to
// try them by hand. Options: --page=N selects page N; --dialog=N opens
// message dialog variant N once the window is up; on the colour page
// --tab=N selects tab N, --color=V sets the colour ("$80FF", "-3"),
// --readonly forbids editing (for screenshots).
#include "colour/colorset.h"
#include "tools/controls-demo/colourpage.h"
#include "tools/controls-demo/controlspage.h"
#include "tools/controls-demo/demowindow.h"
#include "tools/controls-demo/dialogspage.h"

#include "base/intparse.h"
#include "lang/langtable.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

using namespace sorvak;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InitLanguage(QCoreApplication::applicationFilePath());

    TDemoWindow window;
    window.AddPage(new TControlsPage, QStringLiteral("Controls"));
    auto *dialogs = new TDialogsPage;
    window.AddPage(dialogs, QStringLiteral("Message dialog"));
    auto *colour = new TColourPage;
    window.AddPage(colour, QStringLiteral("Colour panel"));

    int dialog = -1;
    for (const QString &arg : QCoreApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--page=")))
            window.Pages()->setCurrentIndex(ParseInt(QStringView(arg).mid(7)).value_or(0));
        else if (arg.startsWith(QLatin1String("--dialog=")))
            dialog = ParseInt(QStringView(arg).mid(9)).value_or(-1);
        else if (arg.startsWith(QLatin1String("--tab=")))
            colour->Dialog()->TabColorSystem->setCurrentIndex(ParseInt(QStringView(arg).mid(6)).value_or(0));
        else if (arg.startsWith(QLatin1String("--color=")))
            colour->Dialog()->SetColorValue(ParseInt(QStringView(arg).mid(8)).value_or(0));
        else if (arg == QLatin1String("--readonly"))
            colour->Dialog()->SetEditable(false);
    }
    window.show();
    if (dialog >= 0)
        QTimer::singleShot(300, dialogs, [dialogs, dialog] { dialogs->ShowVariant(dialog); });
    const int rc = app.exec();
    FreeLanguage();
    return rc;
}
