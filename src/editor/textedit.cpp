#include "editor/textedit.h"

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
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace sorvak
