#include "editor/textedit.h"

#include "controls/pixelfill.h"
#include "editor/cp1250validator.h"

#include <QPainter>

namespace sorvak {

TmTextEdit::TmTextEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setValidator(new TCp1250Validator(this));
}

void TmTextEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // The frame as the integer edits draw theirs: filled, the pixels a
    // one-pixel pen would stroke, at a fraction of the stroke's cost.
    QPainter painter(this);
    FillOutline(painter, rect(),
                palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

} // namespace sorvak
