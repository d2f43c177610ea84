/*
 * Blocks the caller in a modal critical box until the user dismisses it.
 */
#include "dialogs/errorreport.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace sorvak {

void ShowErrorReport(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text);
}

} // namespace sorvak
