#pragma once
// The standard error report: the error's text in a critical message box
// titled with the program's name. The program goes on afterwards.
#include <QString>

class QWidget;

namespace sorvak {

void ShowErrorReport(QWidget *parent, const QString &text);

} // namespace sorvak
