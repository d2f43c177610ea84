#pragma once
// TDefColorModel: the entries of the defined-colours list as a list model
// over the colour list, each entry's text made when it is asked for. A list of
// thousands of colour styles is then refilled in constant time; only the
// entries on screen are ever built.
#include "colour/defcolorlist.h"

#include <QAbstractListModel>

namespace sorvak {

class TDefColorModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit TDefColorModel(QObject *parent = nullptr);

    // The list the entries come from (may be null; it must outlive its use
    // here). Takes effect at the next Refill.
    void SetColorList(const TColorList *colors);
    const TColorList *ColorList() const { return FColors; }
    // Lists the colour list's slots as they are now (a reset of the model).
    // The style entries' names and colours are read when shown; the number
    // of entries and the texts of the language table (entry 0, the headers,
    // the system colours) stay as they were here until the next Refill.
    void Refill();

    DefColorKind EntryKind(int row) const;
    // The colour of a colour entry (none for entry 0, the headers and rows
    // out of range), read without building its text.
    std::optional<ColorValue> EntryValue(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Qt::DisplayRole gives the entry's text, DefColorKindRole its kind.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const TColorList *FColors = nullptr;
    int FStyleCount = 0;
    // Every entry that is no colour style, in list order.
    std::vector<DefColorEntry> FFixed;
};

} // namespace sorvak
