#pragma once
// TmTextEdit: the flat one-line edit of the name and tab fields. It refuses,
// with the beep, characters that Windows-1250 cannot hold.
#include <QLineEdit>

namespace sorvak {

class TmTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TmTextEdit(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sorvak
