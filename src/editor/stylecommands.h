#pragma once
// The commands of the style document's undo stack: an edit of one record,
// and a change of a list's tail (a new or a deleted style). Each knows its
// page and style number; an undo or redo goes through the document, which
// tells the window before and after.
#include "editor/styledocument.h"
#include "lang/langtexts.h"

#include <QUndoCommand>
#include <optional>
#include <vector>

namespace sorvak {

// The fields in which two records differ, one bit per field in the order the
// record declares them; bit 0 is the style's name in all three.
quint32 ChangedFields(const TColorRec &a, const TColorRec &b);
quint32 ChangedFields(const TFontRec &a, const TFontRec &b);
quint32 ChangedFields(const TParStyle &a, const TParStyle &b);

// What an edit of these fields of a style of page is called: the name, the
// colour, the spacing, ...; a general change when they belong to several.
Txt EditText(TPageKind page, quint32 fields);

// A style of a page as the texts name it: "C3".
QString StyleLabel(TPageKind page, int n);

// A step of a style of a page. Undo and redo put the state before or after
// through the document, which shows the style first; the first redo, on the
// push, puts the state after without that (the change is in view already).
class TStyleCommand : public QUndoCommand
{
public:
    TStyleCommand(TStyleDocument &doc, TPageKind page, int number, const QString &text)
        : FDoc(doc), FPage(page), FNumber(number)
    {
        setText(text);
    }
    TPageKind Page() const { return FPage; }
    int Number() const { return FNumber; }

    void undo() override { FDoc.Replay(FPage, FNumber, [this] { Put(false); }); }
    void redo() override
    {
        if (FPushed) {
            FDoc.Replay(FPage, FNumber, [this] { Put(true); });
            return;
        }
        FPushed = true;
        Put(true);
    }

protected:
    // Puts the state before or after into the document's lists.
    virtual void Put(bool after) = 0;

    TStyleDocument &FDoc;
    const TPageKind FPage;
    const int FNumber;

private:
    bool FPushed = false;
};

// Record n before and after one step; the first redo, on the push, puts the
// record after into the list.
template <class Rec>
class TRecordEdit final : public TStyleCommand
{
public:
    TRecordEdit(TStyleDocument &doc, int n, const Rec &before, const Rec &after, quint32 fields,
                TEditGesture gesture, quint64 serial)
        : TStyleCommand(doc, TPageOf<Rec>::Page, n, LangText(EditText(TPageOf<Rec>::Page, fields)).arg(
                                                        StyleLabel(TPageOf<Rec>::Page, n))),
          FBefore(before), FAfter(after), FFields(fields), FGesture(gesture), FSerial(serial)
    {
    }

    int id() const override { return FGesture == TEditGesture::None ? -1 : int(FGesture); }
    quint32 Fields() const { return FFields; }


    // The next step of the same gesture on the same fields of the same
    // record; a gesture that comes back to where it began leaves no step.
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = dynamic_cast<const TRecordEdit *>(other);
        if (!next || next->FNumber != FNumber || next->FSerial != FSerial || next->FFields != FFields)
            return false;
        FAfter = next->FAfter;
        setObsolete(ChangedFields(FBefore, FAfter) == 0);
        return true;
    }

private:
    void Put(bool after) override
    {
        // The step's record is there whenever the stack comes to it; it is
        // changed in place, so that a page's pointer to it stays valid.
        Rec *target = TPageOf<Rec>::List(FDoc.FLists).at(FNumber);
        Q_ASSERT(target);
        if (target)
            *target = after ? FAfter : FBefore;
    }

    const Rec FBefore;
    Rec FAfter;
    const quint32 FFields;
    const TEditGesture FGesture;
    const quint64 FSerial;
};

// The list's entries from From on, before and after a new or a deleted
// style; an empty optional is an empty entry. The first redo, on the push,
// makes the change: the window then shows it as after any of its buttons.
template <class Rec>
class TListSplice final : public TStyleCommand
{
public:
    using TTail = std::vector<std::optional<Rec>>;

    TListSplice(TStyleDocument &doc, int n, Txt text, int from, TTail before, TTail after)
        : TStyleCommand(doc, TPageOf<Rec>::Page, n, LangText(text).arg(StyleLabel(TPageOf<Rec>::Page, n))),
          FFrom(from), FBefore(std::move(before)), FAfter(std::move(after))
    {
    }

    // The entries of list from from on.
    static TTail Tail(const StyleList<Rec> &list, int from)
    {
        TTail tail;
        for (int i = from; i < list.count(); ++i) {
            const Rec *rec = list.at(i);
            tail.push_back(rec ? std::optional<Rec>(*rec) : std::nullopt);
        }
        return tail;
    }


private:
    void Put(bool after) override
    {
        const TTail &tail = after ? FAfter : FBefore;
        StyleList<Rec> &list = TPageOf<Rec>::List(FDoc.FLists);
        while (list.count() > FFrom)
            list.removeAt(list.count() - 1);
        for (size_t i = 0; i < tail.size(); ++i) {
            const int at = FFrom + int(i);
            if (tail[i])
                list.place(at, std::make_unique<Rec>(*tail[i]));
            else
                list.growTo(at + 1);
        }
    }

    const int FFrom;
    const TTail FBefore;
    const TTail FAfter;
};

} // namespace sorvak
