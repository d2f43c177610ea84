/*
 * Runs a hidden line edit from Open to one of two ends, Taken or Abandoned. Enter goes to Take,
 * which closes the edit on a readable colour and otherwise leaves it open with a refusal; Escape
 * or a lost focus goes to Close. ShowRefusal alone sets FRefusal, together with the text colour
 * and the tool tip, so the three agree.
 */
#include "colour/colorcodeentry.h"

#include "base/textutil.h"
#include "controls/contrast.h"
#include "lang/langtexts.h"
#include "style/csscolor.h"
#include "style/stylereader.h"

#include <QKeyEvent>
#include <QToolTip>

namespace sorvak {

TColorCodeEntry::TColorCodeEntry(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("edColorCode"));
    hide();
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Typing again: the warning goes until the next Enter.
        if (!FRefusal.isEmpty())
            ShowRefusal(QString());
    });
}

void TColorCodeEntry::Open(const QRect &area, const QString &text)
{
    ShowRefusal(QString());
    setGeometry(area);
    setText(text);
    selectAll();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TColorCodeEntry::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Take();
        return;
    case Qt::Key_Escape:
        Close(true);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void TColorCodeEntry::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A popup of the edit's own (its context menu) takes the focus for a
    // while; anything else ends the entry.
    if (isVisible() && event->reason() != Qt::PopupFocusReason)
        Close(true);
}

void TColorCodeEntry::Take()
{
    // Kept in a variable because code is only a view into it.
    const QString typed = text();
    const QStringView code = TrimBlanks(typed);
    const std::optional<ColorValue> colour = ReadColorText(code);
    if (!colour) {
        // What the CSS reading found wrong, in its own (technical) words.
        QString why;
        ParseCssColor(code, &why);
        ShowRefusal(why.isEmpty() ? LangText(Txt::MsgNoColorCode)
                                  : QStringLiteral("%1 (%2)").arg(LangText(Txt::MsgNoColorCode), why));
        return;
    }
    Close(false);
    emit Taken(*colour);
}

void TColorCodeEntry::Close(bool abandoned)
{
    ShowRefusal(QString());
    // Hidden before the focus moves to the parent, so that focusOutEvent finds the edit invisible
    // and does not close it again, which would emit Abandoned after an accepted Enter.
    hide();
    if (QWidget *owner = parentWidget())
        owner->setFocus(Qt::OtherFocusReason);
    if (abandoned)
        emit Abandoned();
}

void TColorCodeEntry::ShowRefusal(const QString &reason)
{
    FRefusal = reason;
    // Starts from the parent's colours, not the edit's own, which may still hold the warning
    // colour; an empty reason thus restores the normal look.
    QPalette colours = parentWidget() ? parentWidget()->palette() : palette();
    if (!reason.isEmpty())
        colours.setColor(QPalette::Text, Legible(QColor(0xC0, 0, 0), colours.color(QPalette::Base), 4.5));
    setPalette(colours);
    setToolTip(reason);
    if (reason.isEmpty())
        QToolTip::hideText();
    else if (isVisible())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, this);
}

} // namespace sorvak
