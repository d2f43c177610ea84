#pragma once
// TStyleDocument: the three style lists the editor works on and the history
// of their changes. Every change of the user's is one command on its undo
// stack: an edit of one record (the record before and after it), or a new or
// deleted style (the part of the list it touches, before and after). The
// pages only read the lists: a change of a control hands the changed record
// to Edit, whose command puts it in. Steps of one gesture (a drag, a held
// spin button, a burst of typing) merge into one.
#include "style/stylerecords.h"

#include <QObject>
#include <QScopedValueRollback>
#include <QUndoStack>

namespace sorvak {

// The pages of the editor, in the page control's order.
enum class TPageKind : int { Color = 0, Font = 1, Par = 2 };

// The letter of a page's styles: C, F or P.
QChar PageLetter(TPageKind page);

// The kinds of gesture whose steps merge into one. A gesture ends with the
// mouse button's or the key's release, with the focus leaving, and a burst
// of typing also with Enter or a pause.
enum class TEditGesture : int {
    None = -1,
    TextTyping = 1,
    NumberTyping,
    KeyStep,
    SpinRepeat,
    TrackDrag,
    FieldDrag,
    Pick,
};

// The record type of each page and its list among the three.
template <class Rec>
struct TPageOf;
template <>
struct TPageOf<TColorRec> {
    static constexpr TPageKind Page = TPageKind::Color;
    static TColorList &List(StyleLists &lists) { return lists.ColorList; }
};
template <>
struct TPageOf<TFontRec> {
    static constexpr TPageKind Page = TPageKind::Font;
    static TFontList &List(StyleLists &lists) { return lists.FontList; }
};
template <>
struct TPageOf<TParStyle> {
    static constexpr TPageKind Page = TPageKind::Par;
    static TParList &List(StyleLists &lists) { return lists.ParList; }
};

class TStyleDocument : public QObject
{
    Q_OBJECT
public:
    explicit TStyleDocument(QObject *parent = nullptr);
    ~TStyleDocument() override;

    // The lists; the reader fills them before Reset, the commands change
    // them afterwards.
    StyleLists &Lists() { return FLists; }
    const StyleLists &Lists() const { return FLists; }
    template <class Rec>
    StyleList<Rec> &List()
    {
        return TPageOf<Rec>::List(FLists);
    }

    QUndoStack &UndoStack() { return FUndoStack; }
    const QUndoStack &UndoStack() const { return FUndoStack; }

    // The lists as read: the history starts here, empty.
    void Reset();
    // No styles and no history.
    void Clear();

    // Record n of the record's page becomes rec: one step, merged into the
    // step before when both belong to one gesture and change the same
    // fields. Nothing when n holds no style or rec holds what it holds, or
    // while an undo or redo is under way (the page is being filled then).
    template <class Rec>
    void Edit(int n, const Rec &rec);
    // A style n with the defaults of its kind, as one step.
    void NewStyle(TPageKind page, int n);
    // Style n deleted as one step: its entry stays empty, or goes when
    // shift is asked (the later styles move one number down) or it is the
    // last one. Nothing when n holds no entry.
    void DeleteStyle(TPageKind page, int n, bool shift);

    // The gesture in progress. Begin starts a new one; Continue keeps the
    // one in progress when it is of that kind; End ends it when it is.
    void BeginGesture(TEditGesture gesture);
    void ContinueGesture(TEditGesture gesture);
    void EndGesture(TEditGesture gesture);
    void EndGestures();
    TEditGesture Gesture() const { return FGesture; }

    // True while an undo or redo changes the lists.
    bool Replaying() const { return FReplaying; }

signals:
    // An undo or redo is about to change style n of page: the window shows
    // it first, so that the user sees what comes back.
    void ChangeComing(sorvak::TPageKind page, int n);
    // The undo or redo has changed it.
    void ChangeDone(sorvak::TPageKind page, int n);

private:
    friend class TStyleCommand;
    template <class Rec>
    friend class TRecordEdit;
    template <class Rec>
    friend class TListSplice;

    template <class Rec>
    void NewStyleOf(int n);
    template <class Rec>
    void DeleteStyleOf(int n, bool shift);
    // Runs change as an undo or redo of style n of page, between the two
    // signals, with the gesture in progress ended.
    template <class F>
    void Replay(TPageKind page, int n, F change)
    {
        const QScopedValueRollback replaying(FReplaying, true);
        EndGestures();
        emit ChangeComing(page, n);
        change();
        emit ChangeDone(page, n);
    }

    StyleLists FLists;
    QUndoStack FUndoStack;
    TEditGesture FGesture = TEditGesture::None;
    // Counts the gestures: steps merge only within one.
    quint64 FGestureSerial = 0;
    bool FReplaying = false;
};

} // namespace sorvak
