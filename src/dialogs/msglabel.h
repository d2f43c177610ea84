#pragma once
// One line of the message: a single-line label whose width follows its text,
// with "&" marking an accelerator letter (shown underlined, "&&" for a plain
// ampersand) that does nothing when pressed. A line too wide for the screen
// is given a wrap width: it then breaks at word boundaries (a word wider than
// the width anywhere) and grows downwards.
#include <QLabel>

namespace sorvak {

class TMsgLabel : public QLabel {
    Q_OBJECT
public:
    explicit TMsgLabel(const QString &caption, QWidget *parent = nullptr);

    // 0 (the default): one line as wide as the text.
    int WrapWidth() const { return FWrapWidth; }
    void SetWrapWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int TextFlags() const;

    int FWrapWidth = 0;
};

} // namespace sorvak
