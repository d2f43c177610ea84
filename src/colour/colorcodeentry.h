#pragma once
// TColorCodeEntry: a one-line edit laid over the sample strip, so that a
// colour can be typed, not only pasted. Enter takes a text that reads as a
// colour (every text a paste takes); a text that does not stays, in the
// warning colour, with the reason as its hint. Escape, or the focus leaving,
// goes back without a change.
#include "style/colorvalue.h"

#include <QLineEdit>

namespace sorvak {

class TColorCodeEntry : public QLineEdit
{
    Q_OBJECT
public:
    explicit TColorCodeEntry(QWidget *parent = nullptr);

    // Shows the edit over area (in the parent's coordinates) with text,
    // all of it selected, and gives it the keyboard.
    void Open(const QRect &area, const QString &text);
    // The reason the text was refused; empty while it is not.
    const QString &Refusal() const { return FRefusal; }

signals:
    // Enter on a text that reads as a colour; the edit has closed.
    void Taken(sorvak::ColorValue colour);
    // Escape or the focus gone; the edit has closed.
    void Abandoned();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Take();
    void Close(bool abandoned);
    void ShowRefusal(const QString &reason);

    QString FRefusal;
};

} // namespace sorvak
