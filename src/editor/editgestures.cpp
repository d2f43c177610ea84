#include "editor/editgestures.h"

#include "controls/intedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace sorvak {

namespace {
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

// A key that types into the box: a printable character, or one taken away.
bool IsTypingKey(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return true;
    const Qt::KeyboardModifiers mods = key->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() != 127; });
}

bool IsStepKey(bool numberBox, int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !numberBox;
    default:
        return false;
    }
}

TEditGesture TypingOf(bool numberBox)
{
    return numberBox ? TEditGesture::NumberTyping : TEditGesture::TextTyping;
}
}

TEditGestures::TEditGestures(TStyleDocument &document, QObject *parent)
    : QObject(parent), FDocument(document)
{
    FPause = new QTimer(this);
    FPause->setObjectName(QStringLiteral("TypingPause"));
    FPause->setSingleShot(true);
    FPause->setInterval(kTypingPause);
    connect(FPause, &QTimer::timeout, this, &TEditGestures::TypingPaused);
    // The focus leaving a control ends what the keyboard did in it.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        for (TEditGesture g : {TEditGesture::TextTyping, TEditGesture::NumberTyping, TEditGesture::KeyStep})
            FDocument.EndGesture(g);
    });
}

TEditGestures::~TEditGestures() = default;

void TEditGestures::Watch(QWidget *widget, TKind kind)
{
    FWatched.insert(widget, kind);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) { FWatched.remove(gone); });
}

void TEditGestures::WatchText(QWidget *edit)
{
    Watch(edit, TKind::Text);
}

void TEditGestures::WatchNumber(TIntEdit *edit)
{
    Watch(edit, TKind::Number);
    // A click or a hold on a half is one step, its repeats included; the
    // release's click comes before the release is told.
    for (TmTimerSBtn *half : {edit->SpinButton()->UpHalf(), edit->SpinButton()->DownHalf()}) {
        connect(half, &TmTimerSBtn::OnMouseDown, this, [this](TmTimerSBtn *, Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                FDocument.BeginGesture(TEditGesture::SpinRepeat);
        });
        connect(half, &TmTimerSBtn::OnMouseUp, this, [this](TmTimerSBtn *, Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                FDocument.EndGesture(TEditGesture::SpinRepeat);
        });
    }
}

void TEditGestures::WatchSteps(QWidget *control)
{
    Watch(control, TKind::Steps);
}

bool TEditGestures::IsUndoKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Z && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)))
           || (key->key() == Qt::Key_Y && mods == Qt::ControlModifier);
}

void TEditGestures::TypingPaused()
{
    FDocument.EndGesture(TEditGesture::TextTyping);
}

bool TEditGestures::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = FWatched.constFind(watched);
    if (found == FWatched.constEnd())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A line edit takes these for its own undo, which would hide the
        // document's: not taken, they reach the window's shortcuts.
        if (IsUndoKey(static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        KeyPress(*found, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::KeyRelease:
        KeyRelease(*found, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::Wheel:
        // A turn of the wheel over a track bar takes no focus: it is a step
        // of its own, never a part of the typing before it.
        FDocument.EndGestures();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TEditGestures::KeyPress(TKind kind, const QKeyEvent *key)
{
    if (IsModifierKey(key->key()))
        return;
    const bool numberBox = kind == TKind::Number;
    if (kind != TKind::Text && IsStepKey(numberBox, key->key())) {
        // A key held down repeats its press: one step until it is released.
        if (key->isAutoRepeat())
            FDocument.ContinueGesture(TEditGesture::KeyStep);
        else
            FDocument.BeginGesture(TEditGesture::KeyStep);
        return;
    }
    if (kind == TKind::Steps)
        return;
    if (IsTypingKey(key)) {
        FDocument.ContinueGesture(TypingOf(numberBox));
        if (kind == TKind::Text)
            FPause->start();
        return;
    }
    // Enter, a move of the cursor, a paste: the typing so far is one step.
    FDocument.EndGesture(TypingOf(numberBox));
}

void TEditGestures::KeyRelease(TKind kind, const QKeyEvent *key)
{
    if (kind != TKind::Text && !key->isAutoRepeat() && IsStepKey(kind == TKind::Number, key->key()))
        FDocument.EndGesture(TEditGesture::KeyStep);
}

} // namespace sorvak
