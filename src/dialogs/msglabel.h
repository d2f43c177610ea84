#pragma once
// One line of the message: a single-line label whose width follows its text,
// with "&" marking an accelerator letter (shown underlined, "&&" for a plain
// ampersand) that does nothing when pressed.
#include <QLabel>

namespace sorvak {

class TMsgLabel : public QLabel {
    Q_OBJECT
public:
    explicit TMsgLabel(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sorvak
