#pragma once
// The "Message dialog" page: one button per dialog variant and a line with
// the result (or the help request the page received as the dialog's owner).
#include <QWidget>

class QLabel;

namespace sorvak {

class TDialogsPage : public QWidget {
    Q_OBJECT
public:
    explicit TDialogsPage(QWidget *parent = nullptr);

    // Shows variant n (0 based) of the list; used by the buttons and by the
    // command line's --dialog=N.
    void ShowVariant(int n);
    static int VariantCount();

protected:
    bool event(QEvent *event) override;

private:
    QLabel *FResultLine = nullptr;
};

} // namespace sorvak
