#pragma once
// The standard error report: the error's text in a critical message box with
// the given title (the window's caption). The program goes on afterwards.
#include <QString>

class QWidget;

namespace sorvak {

void ShowErrorReport(QWidget *parent, const QString &title, const QString &text);

} // namespace sorvak
