#pragma once
// TPageList: the style list of one page of the editor, whatever its record
// type, with the operations the page commands need: which numbers are
// defined, whether a record is current, and making and deleting records.
#include "editor/styledocument.h"
#include "style/stylerecords.h"

#include <QChar>
#include <QString>

namespace sorvak {

class TPageList
{
public:
    virtual ~TPageList() = default;
    virtual int Count() const = 0;
    virtual bool Defined(int n) const = 0;
    // Whether the page shows a record (its number is defined).
    virtual bool HasCurrent() const = 0;
    // A record with its defaults at n, made the current one.
    virtual void NewAt(int n) = 0;
    // The current record is forgotten and entry n released; the entry goes
    // too when shift is asked or it is the last one. Returns the entry count
    // afterwards.
    virtual int DeleteAt(int n, bool shift) = 0;
    // No record is current any more (the lists are about to go).
    virtual void Forget() = 0;
};

// The list of Rec records in the document, and the page's pointer to the
// current one. New and delete are steps of the document's history.
template <class Rec>
class TPageListOf final : public TPageList
{
public:
    TPageListOf(TStyleDocument &document, const Rec *&current)
        : FDocument(document), FCurrent(current)
    {
    }

    int Count() const override { return List().count(); }
    bool Defined(int n) const override { return List().at(n) != nullptr; }
    bool HasCurrent() const override { return FCurrent != nullptr; }
    void NewAt(int n) override
    {
        FDocument.NewStyle(TPageOf<Rec>::Page, n);
        FCurrent = List().at(n);
    }
    int DeleteAt(int n, bool shift) override
    {
        FCurrent = nullptr;
        FDocument.DeleteStyle(TPageOf<Rec>::Page, n, shift);
        return List().count();
    }
    void Forget() override { FCurrent = nullptr; }

private:
    StyleList<Rec> &List() const { return FDocument.List<Rec>(); }

    TStyleDocument &FDocument;
    const Rec *&FCurrent;
};

// The hint of a page's number box: the defined numbers, each after the
// page's kind letter, joined by ", ", after the caption.
QString DefinedIdsHint(const QString &caption, const TPageList &list, QChar letter);

} // namespace sorvak
