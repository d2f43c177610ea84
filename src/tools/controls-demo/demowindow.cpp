/*
 * Fills the window with one tab widget inside 6-pixel margins; AddPage appends to it, so tabs
 * stand in call order and the tab widget becomes each page's owner.
 */
#include "tools/controls-demo/demowindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace sorvak {

TDemoWindow::TDemoWindow(QWidget *parent)
    : QWidget(parent)
    , FPages(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("sorvak-controls-demo"));
    FPages->setObjectName(QStringLiteral("Pages"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(FPages);
}

void TDemoWindow::AddPage(QWidget *page, const QString &title)
{
    FPages->addTab(page, title);
}

} // namespace sorvak
