#pragma once
// The gallery's window: a tab page per subject. New pages (another control
// family) are added with AddPage in main.cpp.
#include <QWidget>

class QTabWidget;

namespace sorvak {

class TDemoWindow : public QWidget {
    Q_OBJECT
public:
    explicit TDemoWindow(QWidget *parent = nullptr);

    void AddPage(QWidget *page, const QString &title);
    QTabWidget *Pages() const { return FPages; }

private:
    QTabWidget *FPages = nullptr;
};

} // namespace sorvak
