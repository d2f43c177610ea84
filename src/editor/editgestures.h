#pragma once
// TEditGestures: tells the style document where one gesture of the user's
// begins and ends, so that its steps merge into one: a burst of typing in a
// text box (until the focus leaves, Enter or a pause), typing into a number
// box (until the focus leaves or Enter), an arrow key held on a number box or
// a track bar (until its release), a spin button held down (until its
// release); a turn of the wheel over a track bar is a step of its own. It
// also keeps the undo keys away from the line edits' own undo, so that they
// reach the window's, wherever the focus is.
#include "editor/styledocument.h"

#include <QHash>
#include <QObject>

class QKeyEvent;
class QTimer;

namespace sorvak {

class TIntEdit;

class TEditGestures : public QObject
{
    Q_OBJECT
public:
    // The pause that ends a burst of typing in a text box, in milliseconds.
    static constexpr int kTypingPause = 1000;

    explicit TEditGestures(TStyleDocument &document, QObject *parent = nullptr);
    ~TEditGestures() override;

    // A text box (a line edit, or an editable combo box).
    void WatchText(QWidget *edit);
    // A number box and its spin button.
    void WatchNumber(TIntEdit *edit);
    // A control whose arrow keys step its value (a track bar).
    void WatchSteps(QWidget *control);

    // Whether a key press is one of the window's undo and redo keys.
    static bool IsUndoKey(const QKeyEvent *key);
    // The burst of typing ends as after a pause (the pause timer's end).
    void TypingPaused();
    // Runs until the pause after the last key typed into a text box.
    const QTimer *PauseTimer() const { return FPause; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class TKind { Text, Number, Steps };
    void Watch(QWidget *widget, TKind kind);
    void KeyPress(TKind kind, const QKeyEvent *key);
    void KeyRelease(TKind kind, const QKeyEvent *key);

    TStyleDocument &FDocument;
    QHash<const QObject *, TKind> FWatched;
    QTimer *FPause = nullptr;
};

} // namespace sorvak
