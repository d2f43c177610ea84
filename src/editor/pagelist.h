#pragma once
// TPageList: the style list of one page of the editor, whatever its record
// type, with the operations the page commands need: which numbers are
// defined, whether a record is current, and making and deleting records.
#include "style/stylerecords.h"

#include <QChar>
#include <QString>
#include <memory>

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
};

// The list of Rec records and the window's pointer to the current one.
template <class Rec>
class TPageListOf final : public TPageList
{
public:
    TPageListOf(StyleList<Rec> &list, Rec *&current, void (*init)(Rec &))
        : FList(list), FCurrent(current), FInit(init)
    {
    }

    int Count() const override { return FList.count(); }
    bool Defined(int n) const override { return FList.at(n) != nullptr; }
    bool HasCurrent() const override { return FCurrent != nullptr; }
    void NewAt(int n) override
    {
        auto rec = std::make_unique<Rec>();
        FInit(*rec);
        FCurrent = FList.place(n, std::move(rec));
    }
    int DeleteAt(int n, bool shift) override
    {
        FCurrent = nullptr;
        FList.clearAt(n);
        if (shift || n == FList.count() - 1)
            FList.removeAt(n);
        return FList.count();
    }

private:
    StyleList<Rec> &FList;
    Rec *&FCurrent;
    void (*FInit)(Rec &);
};

// The hint of a page's number box: the defined numbers, each after the
// page's kind letter, joined by ", ", after the caption.
QString DefinedIdsHint(const QString &caption, const TPageList &list, QChar letter);

} // namespace sorvak
