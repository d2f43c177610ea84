#include "dialogs/errorreport.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowErrorReport(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}
