// Shows the colour chooser's panel in a window of its own, with a few colour
// styles to choose from, and prints every colour change in a line below it.
// Options: --tab=N selects tab N at start; --color=V sets the colour (the
// program's integer syntax, "$80FF" or "-3"); --readonly forbids editing;
// --open-list opens the defined-colours list once the window is up.
#include "colorset.h"
#include "intparse.h"
#include "langtable.h"
#include "stylewriter.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InitLanguage(QCoreApplication::applicationFilePath());

    TColorList colors;
    auto add = [&colors](int n, const QString &name, ColorValue c) {
        auto rec = std::make_unique<TColorRec>();
        rec->SName = name;
        rec->Color = c;
        colors.place(n, std::move(rec));
    };
    add(0, QStringLiteral("Cím"), 0x0080FF);
    add(2, QStringLiteral("Kiemelés"), 0x008000);
    add(3, QStringLiteral("Gomb"), ColorValue(0x8000000F));

    TFormColorSet dialog;
    dialog.SetColorList(&colors);
    dialog.FillDefinedColors();

    QWidget window;
    window.setWindowTitle(QStringLiteral("sorvak-colour-demo"));
    auto *layout = new QVBoxLayout(&window);
    auto *host = new QWidget;
    host->setFixedSize(355, 120);
    layout->addWidget(host);
    auto *line = new QLabel(QStringLiteral("OnColorChange: -"));
    line->setObjectName(QStringLiteral("ChangeLine"));
    layout->addWidget(line);

    // Borrow the panel as the editor does: into a container of this window.
    dialog.PanelColorSet->setParent(host);
    dialog.PanelColorSet->setGeometry(0, 0, 355, 115);
    dialog.PanelColorSet->show();

    int changes = 0;
    QTextStream out(stdout);
    dialog.OnColorChange = [&](ColorValue c) {
        ++changes;
        const QString text = QStringLiteral("OnColorChange #%1: %2 = %3  (hint: %4)")
                                 .arg(changes)
                                 .arg(FormatColorHex(c))
                                 .arg(c)
                                 .arg(dialog.SampleHint());
        line->setText(text);
        out << text << Qt::endl;
    };

    for (const QString &arg : app.arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--tab="))) {
            if (auto n = ParseInt(QStringView(arg).mid(6)))
                dialog.TabColorSystem->setCurrentIndex(*n);
        } else if (arg.startsWith(QLatin1String("--color="))) {
            if (auto v = ParseInt(QStringView(arg).mid(8)))
                dialog.SetColorValue(*v);
        } else if (arg == QLatin1String("--readonly")) {
            dialog.SetEditable(false);
        } else if (arg == QLatin1String("--open-list")) {
            QTimer::singleShot(300, dialog.coDefColors, [&dialog] { dialog.coDefColors->showPopup(); });
        }
    }

    window.show();
    const int rc = app.exec();
    // Give the panel back before the dialog goes.
    dialog.PanelColorSet->setParent(&dialog);
    dialog.OnColorChange = nullptr;
    FreeLanguage();
    return rc;
}
