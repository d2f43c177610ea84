#pragma once
// TmGlyphButton: a button of the right-hand panel, a picture without a
// caption. Besides Space, Enter clicks it while it has the focus, as a
// keyboard user expects of a focused push button.
#include <QToolButton>

namespace sorvak {

class TmGlyphButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace sorvak
