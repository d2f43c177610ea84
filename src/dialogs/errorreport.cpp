#include "dialogs/errorreport.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace sorvak {

void ShowErrorReport(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}

} // namespace sorvak
