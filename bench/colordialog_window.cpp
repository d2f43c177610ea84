// The second start-up baseline: Qt's own colour dialog alone (QColorDialog,
// Qt's widgets, no native dialog), shown and quit after its first paint.
#include "firstpaint.h"

#include <QApplication>
#include <QColorDialog>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    new FirstPaintHook(dialog);
    dialog.show();
    return app.exec();
}
