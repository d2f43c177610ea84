#pragma once
// TmGlyphButton: a button of the right-hand panel, a picture without a
// caption. Besides Space, Enter clicks it while it has the focus, as a
// keyboard user expects of a focused push button. While it has the focus a
// frame at its edge shows it, in a colour that stands at least 3:1 against
// the panel around it and the button's face inside (the style's own focus
// mark, where it draws one, is faint on the host's panel colour).
#include <QToolButton>

namespace sorvak {

class TmGlyphButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sorvak
