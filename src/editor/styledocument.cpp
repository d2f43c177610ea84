#include "editor/styledocument.h"

#include "editor/stylecommands.h"

#include <algorithm>

namespace sorvak {

namespace {
template <class Rec>
void CopyList(const StyleList<Rec> &from, StyleList<Rec> &to)
{
    to.clear();
    to.growTo(from.count());
    for (int i = 0; i < from.count(); ++i)
        if (const Rec *rec = from.at(i))
            to.place(i, std::make_unique<Rec>(*rec));
}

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
void ForPage(TStylePage page, F f)
{
    switch (page) {
    case TStylePage::Color:
        f(TColorRec());
        break;
    case TStylePage::Font:
        f(TFontRec());
        break;
    case TStylePage::Par:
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
    FUndoStack.clear();
    CopyList(FLists.ColorList, FKnown.ColorList);
    CopyList(FLists.FontList, FKnown.FontList);
    CopyList(FLists.ParList, FKnown.ParList);
    EndGestures();
}

void TStyleDocument::Clear()
{
    FUndoStack.clear();
    for (StyleLists *lists : {&FLists, &FKnown}) {
        lists->ColorList.clear();
        lists->FontList.clear();
        lists->ParList.clear();
    }
    EndGestures();
}

void TStyleDocument::RecordEdited(TStylePage page, int n)
{
    ForPage(page, [&](auto rec) { RecordEditedOf<decltype(rec)>(n); });
}

void TStyleDocument::NewStyle(TStylePage page, int n)
{
    ForPage(page, [&](auto rec) { NewStyleOf<decltype(rec)>(n); });
}

void TStyleDocument::DeleteStyle(TStylePage page, int n, bool shift)
{
    ForPage(page, [&](auto rec) { DeleteStyleOf<decltype(rec)>(n, shift); });
}

template <class Rec>
void TStyleDocument::RecordEditedOf(int n)
{
    if (FReplaying)
        return;
    const Rec *now = TPageOf<Rec>::List(FLists).at(n);
    const Rec *known = TPageOf<Rec>::List(FKnown).at(n);
    if (!now || !known)
        return;
    const quint32 fields = ChangedFields(*known, *now);
    if (fields == 0)
        return;
    FUndoStack.push(new TRecordEdit<Rec>(*this, n, *known, *now, fields, FGesture, FGestureSerial));
}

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
    after.front().reset();
    // The last entry goes with its style even without the shift.
    const bool removed = shift || n == list.count() - 1;
    if (removed)
        after.erase(after.begin());
    EndGestures();
    FUndoStack.push(new TListSplice<Rec>(*this, n, shift && n < list.count() - 1 ? Txt::DeleteShiftOf : Txt::DeleteOf,
                                         n, std::move(before), std::move(after)));
}

void TStyleDocument::BeginGesture(TEditGesture gesture)
{
    FGesture = gesture;
    ++FGestureSerial;
}

void TStyleDocument::ContinueGesture(TEditGesture gesture)
{
    if (FGesture != gesture)
        BeginGesture(gesture);
}

void TStyleDocument::EndGesture(TEditGesture gesture)
{
    if (FGesture == gesture)
        EndGestures();
}

void TStyleDocument::EndGestures()
{
    BeginGesture(TEditGesture::None);
}

} // namespace sorvak
