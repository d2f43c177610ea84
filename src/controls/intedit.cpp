#include "controls/intedit.h"

#include "base/intparse.h"
#include "controls/beep.h"
#include "controls/pixelfill.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace sorvak {

namespace {
// Keys that change the text without typing a character; with the editor
// disabled they are dropped like cut and paste.
bool ChangesTextWithoutTyping(QKeyEvent *event)
{
    return event->key() == Qt::Key_Delete || event->matches(QKeySequence::Undo)
        || event->matches(QKeySequence::Redo) || event->matches(QKeySequence::DeleteEndOfWord)
        || event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfLine)
        || event->matches(QKeySequence::DeleteCompleteLine);
}

// The characters a key press types, as a character-level handler sees them:
// backspace 8, Enter 13, Escape 27, Ctrl+letter the control characters 1 to
// 26, otherwise the printable text. Empty for keys that type nothing.
QString TypedChars(QKeyEvent *event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(char16_t(key - Qt::Key_A + 1)));
        return {};
    }
    const QString text = event->text();
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return {};
    }
    return text;
}

// The widget's own update requests are dropped while it lives (only the
// widget's: its children ask for theirs). The attribute itself, not
// setUpdatesEnabled, which would pass it on to the children and repaint
// all of them when it ends.
class TUpdatesHeld {
public:
    explicit TUpdatesHeld(QWidget *widget)
        : FWidget(widget)
    {
        FWidget->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    ~TUpdatesHeld() { FWidget->setAttribute(Qt::WA_UpdatesDisabled, false); }
    TUpdatesHeld(const TUpdatesHeld &) = delete;
    TUpdatesHeld &operator=(const TUpdatesHeld &) = delete;

private:
    QWidget *const FWidget;
};
}

TIntEdit::TIntEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Text reaches the edit by typing, stepping and the clipboard only.
    setAcceptDrops(false);
    FSpinButton = new TmSpinBtn(this);
    FSpinButton->setObjectName(QStringLiteral("SpinButton"));
    FSpinButton->SetBounds(0, 0, 15, 16);
    FSpinButton->SetFocusControl(this);
    connect(FSpinButton, &TmSpinBtn::OnUpClick, this, &TIntEdit::StepUp);
    connect(FSpinButton, &TmSpinBtn::OnDownClick, this, &TIntEdit::StepDown);
    FSpinButton->show();
    setText(QStringLiteral("0"));
    setFrame(false);
    setMinimumHeight(MinEditHeight());
    resize(121, MinEditHeight());
    PlaceSpinButton();
}

TIntEdit::~TIntEdit()
{
    // Size handling during destruction finds no spin button.
    FSpinButton = nullptr;
}

void TIntEdit::SetCtl3D(bool on)
{
    FCtl3D = on;
    setFrame(on);
    PlaceSpinButton();
    update();
}

qint32 TIntEdit::Value() const
{
    return ParseInt(text()).value_or(FMinValue);
}

void TIntEdit::SetValue(qint32 value)
{
    const QString text = QString::number(ClampValue(value));
    // The same text again would only be laid out anew (a page's entry writes
    // every value of the colour panel): skipped while the edit is as setText
    // leaves it (caret at the end, nothing selected, no typing to undo).
    if (text == this->text() && cursorPosition() == text.size() && !hasSelectedText() && !isUndoAvailable()
        && !isRedoAvailable() && !isModified())
        return;
    SetTextLeavingButton(text);
}

void TIntEdit::SetTextLeavingButton(const QString &text)
{
    // The line edit asks for a repaint of its whole rectangle at a text
    // change (for the new display text and again for the caret), and so of
    // the spin button's three widgets too. The text stops short of the spin
    // button (the margins), so from the button's left edge on the edit looks
    // the same whatever the text: the line edit's own requests are held back
    // while the text is set, and the edit asks for the area left of the
    // button, one rectangle (a region of several costs the line edit's paint
    // more than the button's). The spin button asks for its own repaints (a
    // listener of the change that disables the edit, say). Should a
    // listener change the edit's frame, all of the edit is repainted.
    if (!FSpinButton || FSpinButton->isHidden() || !isVisible() || !updatesEnabled()) {
        setText(text);
        return;
    }
    const TFrameLook before = FrameLook();
    {
        const TUpdatesHeld held(this);
        setText(text);
    }
    if (FrameLook() == before)
        update(0, 0, FSpinButton->x(), height());
    else
        update();
}

TIntEdit::TFrameLook TIntEdit::FrameLook() const
{
    return {size(),         FSpinButton ? FSpinButton->geometry() : QRect(), isEnabled(), hasFocus(), hasFrame(),
            isReadOnly(), palette().cacheKey(), style()};
}

qint32 TIntEdit::ClampValue(qint32 value) const
{
    return ClampWide(value);
}

qint32 TIntEdit::ClampWide(qint64 value) const
{
    if (FMaxValue == FMinValue) {
        // No limits: only the 32-bit range itself.
        return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                         std::numeric_limits<qint32>::max()));
    }
    if (value < FMinValue)
        return FMinValue;
    if (value > FMaxValue)
        return FMaxValue;
    return qint32(value);
}

void TIntEdit::Step(qint64 delta)
{
    if (isReadOnly()) {
        Beep();
        return;
    }
    // In 64 bits, so a step near the ends of the range cannot wrap around.
    SetTextLeavingButton(QString::number(ClampWide(qint64(Value()) + delta)));
}

void TIntEdit::StepUp()
{
    Step(FIncrement);
}

void TIntEdit::StepDown()
{
    Step(-qint64(FIncrement));
}

bool TIntEdit::AcceptsChar(QChar key) const
{
    const QString separator = QLocale().decimalPoint();
    const char16_t u = key.unicode();
    bool result = u == u'+' || u == u'-' || (u >= u'0' && u <= u'9') || (separator.size() == 1 && key == separator[0])
        || (u < 32 && u != 13);
    if (!FEditorEnabled && result && (u >= 32 || u == 8))
        result = false;
    return result;
}

int TIntEdit::MinEditHeight() const
{
    const int systemHeight = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    const int editHeight = fontMetrics().height();
    const int smaller = std::min(systemHeight, editHeight);
    const int border = 1;  // a thin window border
    return 4 * border + smaller / 4 + editHeight + 2;
}

int TIntEdit::FrameWidth() const
{
    if (!FCtl3D)
        return 1;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
}

void TIntEdit::PlaceSpinButton()
{
    if (!FSpinButton)
        return;
    const int frame = FrameWidth();
    const int buttonWidth = FSpinButton->width();
    FSpinButton->SetBounds(width() - buttonWidth - frame, frame, buttonWidth, height() - 2 * frame);
    UpdateEditRect();
}

void TIntEdit::UpdateEditRect()
{
    // The text stops short of the spin button (the line edit keeps its own
    // two pixels of margin on each side).
    const int buttonWidth = FSpinButton ? FSpinButton->width() : 0;
    if (FCtl3D)
        setTextMargins(0, 0, buttonWidth, 0);
    else
        setTextMargins(1, 1, buttonWidth + 1, 1);
}

void TIntEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int minHeight = MinEditHeight();
    if (height() < minHeight) {
        resize(width(), minHeight);
        return;
    }
    PlaceSpinButton();
}

void TIntEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        setMinimumHeight(MinEditHeight());
        PlaceSpinButton();
    } else if (event->type() == QEvent::StyleChange) {
        PlaceSpinButton();
    }
}

bool TIntEdit::ClipboardEditAllowed() const
{
    return FEditorEnabled && !isReadOnly();
}

bool TIntEdit::WindowTakesReturn() const
{
    // A dialog's default button takes Enter before it becomes a character.
    const auto *dialog = qobject_cast<const QDialog *>(window());
    if (!dialog)
        return false;
    const auto buttons = dialog->findChildren<QPushButton *>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QPushButton *b) { return b->isDefault() && b->isVisible() && b->isEnabled(); });
}

void TIntEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (key == Qt::Key_Up)
            StepUp();
        else
            StepDown();
        QLineEdit::keyPressEvent(event);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (ClipboardEditAllowed())
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    if (!FEditorEnabled && ChangesTextWithoutTyping(event)) {
        event->accept();
        return;
    }
    const QString chars = TypedChars(event);
    for (QChar c : chars) {
        if (AcceptsChar(c))
            continue;
        if (c == QChar(13) && WindowTakesReturn()) {
            event->ignore();
            return;
        }
        Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TIntEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const bool refused = std::any_of(commit.begin(), commit.end(), [this](QChar c) { return !AcceptsChar(c); });
    if (!refused) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Beep();
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
    event->accept();
}

void TIntEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on X11: a paste like any other.
    if (event->button() == Qt::MiddleButton && !ClipboardEditAllowed()) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

QMenu *TIntEdit::CreateContextMenu()
{
    // The line edit's own menu, with the editing entries following the rules
    // of the keyboard: cut and paste only while they are allowed.
    auto *menu = new QMenu(this);
    const bool editable = FEditorEnabled && !isReadOnly();
    const auto add = [menu](const char *text, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QString caption = QCoreApplication::translate("QLineEdit", text);
        const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
        if (!keys.isEmpty())
            caption += QLatin1Char('\t') + keys;
        QAction *action = menu->addAction(caption);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, slot);
        return action;
    };
    add("&Undo", QKeySequence::Undo, editable && isUndoAvailable(), [this] { undo(); })->setObjectName("edit-undo");
    add("&Redo", QKeySequence::Redo, editable && isRedoAvailable(), [this] { redo(); })->setObjectName("edit-redo");
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, ClipboardEditAllowed() && hasSelectedText(), [this] { cut(); })
        ->setObjectName("edit-cut");
    add("&Copy", QKeySequence::Copy, hasSelectedText(), [this] { copy(); })->setObjectName("edit-copy");
    const QClipboard *clipboard = QGuiApplication::clipboard();
    add("&Paste", QKeySequence::Paste, ClipboardEditAllowed() && clipboard && !clipboard->text().isEmpty(),
        [this] { paste(); })
        ->setObjectName("edit-paste");
    add("Delete", QKeySequence::UnknownKey, editable && hasSelectedText(), [this] { del(); })
        ->setObjectName("edit-delete");
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty(), [this] { selectAll(); })
        ->setObjectName("select-all");
    return menu;
}

void TIntEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TIntEdit::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // A click into the text places the caret instead; returning to the
    // window or leaving a popup is no entering.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    const bool leftHeld = reason == Qt::MouseFocusReason && (buttons == Qt::NoButton || (buttons & Qt::LeftButton));
    const bool entering = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (FAutoSelect && entering && !leftHeld)
        selectAll();
    QLineEdit::focusInEvent(event);
    if (!FAutoSelect && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        deselect();
}

void TIntEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    const qint32 value = Value();
    // With the minimum above the maximum the clamp takes a value at one
    // limit to the other; a value at either limit stays, so the edit settles
    // instead of swapping between the two at every focus loss.
    const bool crossed = FMinValue > FMaxValue;
    if (crossed && (value == FMinValue || value == FMaxValue))
        return;
    if (ClampValue(value) != value)
        SetValue(value);
}

void TIntEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (FCtl3D)
        return;
    QPainter painter(this);
    FillOutline(painter, rect(),
                palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

} // namespace sorvak
