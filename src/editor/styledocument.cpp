/*
 * Turns a requested change into a command holding the state before and after, and pushes it; the
 * stack calls redo on the push, and that call is what writes to the lists. ForPage picks the
 * record type, so one template serves all three lists. Edits carry the current gesture and its
 * serial, by which the commands decide on merging.
 */
#include "editor/styledocument.h"

#include "editor/stylecommands.h"

#include <algorithm>

namespace sorvak {

namespace {
void InitRec(TColorRec &rec)
{
    InitColorRec(rec);
}
void InitRec(TFontRec &rec)
{
    InitFontRec(rec);
}
void InitRec(TParStyle &rec)
{
    InitParStyle(rec);
}

// Calls f with a value of the page's record type (only its type counts).
template <class F>
void ForPage(TPageKind page, F f)
{
    switch (page) {
    case TPageKind::Color:
        f(TColorRec());
        break;
    case TPageKind::Font:
        f(TFontRec());
        break;
    case TPageKind::Par:
        f(TParStyle());
        break;
    }
}
}

TStyleDocument::TStyleDocument(QObject *parent)
    : QObject(parent)
{
}

TStyleDocument::~TStyleDocument() = default;

void TStyleDocument::Reset()
{
    // Clearing the stack deletes the commands without undoing them, so the lists keep what was
    // read.
    FUndoStack.clear();
    EndGestures();
}

void TStyleDocument::Clear()
{
    FUndoStack.clear();
    FLists.ColorList.clear();
    FLists.FontList.clear();
    FLists.ParList.clear();
    EndGestures();
}

void TStyleDocument::NewStyle(TPageKind page, int n)
{
    ForPage(page, [&](auto rec) { NewStyleOf<decltype(rec)>(n); });
}

void TStyleDocument::DeleteStyle(TPageKind page, int n, bool shift)
{
    ForPage(page, [&](auto rec) { DeleteStyleOf<decltype(rec)>(n, shift); });
}

template <class Rec>
void TStyleDocument::Edit(int n, const Rec &rec)
{
    // A push from here would reach the stack while it is still running a step.
    if (FReplaying)
        return;
    const Rec *now = TPageOf<Rec>::List(FLists).at(n);
    if (!now)
        return;
    const quint32 fields = ChangedFields(*now, rec);
    if (fields == 0)
        return;
    // The stack owns the command and may merge and delete it within the push, so no pointer to it
    // is kept.
    FUndoStack.push(new TRecordEdit<Rec>(*this, n, *now, rec, fields, FGesture, FGestureSerial));
}

// The template's body is in this source file, so other files link only to the instantiations made
// here.
template void TStyleDocument::Edit(int, const TColorRec &);
template void TStyleDocument::Edit(int, const TFontRec &);
template void TStyleDocument::Edit(int, const TParStyle &);

template <class Rec>
void TStyleDocument::NewStyleOf(int n)
{
    if (n < 0)
        return;
    const StyleList<Rec> &list = TPageOf<Rec>::List(FLists);
    // A number beyond the list's end makes empty entries up to it.
    const int from = std::min(n, list.count());
    typename TListSplice<Rec>::TTail before = TListSplice<Rec>::Tail(list, from);
    typename TListSplice<Rec>::TTail after = before;
    // With 3 entries and n = 5, from is 3, before is empty and after grows to 3: two empty
    // entries, then the style. With n = 1, after[0] replaces the entry there, and before keeps it
    // for the undo.
    if (int(after.size()) <= n - from)
        after.resize(size_t(n - from) + 1);
    Rec rec;
    InitRec(rec);
    after[size_t(n - from)] = rec;
    EndGestures();
    FUndoStack.push(new TListSplice<Rec>(*this, n, Txt::NewStyleOf, from, std::move(before), std::move(after)));
}

template <class Rec>
void TStyleDocument::DeleteStyleOf(int n, bool shift)
{
    const StyleList<Rec> &list = TPageOf<Rec>::List(FLists);
    if (n < 0 || n >= list.count())
        return;
    typename TListSplice<Rec>::TTail before = TListSplice<Rec>::Tail(list, n);
    typename TListSplice<Rec>::TTail after = before;
    // The range check above guarantees a first entry. For a tail of B and C, the shift leaves C
    // alone; without it an empty entry stays before C.
    after.front().reset();
    // The last entry goes with its style even without the shift.
    const bool removed = shift || n == list.count() - 1;
    if (removed)
        after.erase(after.begin());
    EndGestures();
    // On the last entry nothing moves down, so the text is the plain one even with shift.
    FUndoStack.push(new TListSplice<Rec>(*this, n, shift && n < list.count() - 1 ? Txt::DeleteShiftOf : Txt::DeleteOf,
                                         n, std::move(before), std::move(after)));
}

void TStyleDocument::BeginGesture(TEditGesture gesture)
{
    FGesture = gesture;
    // A new serial even for the same kind keeps two drags in a row two steps.
    ++FGestureSerial;
}

void TStyleDocument::ContinueGesture(TEditGesture gesture)
{
    if (FGesture != gesture)
        BeginGesture(gesture);
}

void TStyleDocument::EndGesture(TEditGesture gesture)
{
    // An end that comes late leaves a gesture of another kind running.
    if (FGesture == gesture)
        EndGestures();
}

void TStyleDocument::EndGestures()
{
    BeginGesture(TEditGesture::None);
}

} // namespace sorvak
