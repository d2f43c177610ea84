/*
 * Serves the defined-colours entries to a view, keeping the fixed texts and building a style's
 * text on request. Refill takes the style count and fills FFixed, and the row functions work from
 * that count until the next Refill. SetColorList only swaps the pointer, so a Refill has to follow
 * it.
 */
#include "colour/defcolormodel.h"

#include "colour/defcolorsdraw.h"

namespace sorvak {

TDefColorModel::TDefColorModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TDefColorModel::SetColorList(const TColorList *colors)
{
    FColors = colors;
}

void TDefColorModel::Refill()
{
    beginResetModel();
    FStyleCount = FColors ? FColors->count() : 0;
    FFixed.clear();
    const int n = DefinedColorEntryCount(FStyleCount);
    for (int row = 0; row < n; ++row) {
        // Straight past the style section: its rows are never kept.
        if (row == 2 && FStyleCount > 0)
            row += FStyleCount;
        // With 3 styles this keeps rows 0, 1 and 5 to 30, which is 28 texts.
        FFixed.push_back(DefinedColorEntryAt(FColors, FStyleCount, row));
    }
    endResetModel();
}

DefColorKind TDefColorModel::EntryKind(int row) const
{
    if (row < 0 || row >= rowCount())
        return DefColorKind::Own;
    return DefinedColorEntryKind(FStyleCount, row);
}

std::optional<ColorValue> TDefColorModel::EntryValue(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return DefinedColorEntryValue(FColors, FStyleCount, row);
}

int TDefColorModel::rowCount(const QModelIndex &parent) const
{
    // Empty until the first Refill.
    return parent.isValid() || FFixed.empty() ? 0 : DefinedColorEntryCount(FStyleCount);
}

QVariant TDefColorModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == DefColorKindRole)
        return int(EntryKind(index.row()));
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const int row = index.row();
        // Style rows have no place in FFixed and must be caught first; with 3 styles, row 5 is
        // then found at FFixed[2].
        if (EntryKind(row) == DefColorKind::Style)
            return DefinedColorEntryAt(FColors, FStyleCount, row).text;
        // Rows past the style section stand FStyleCount places further on.
        return FFixed[size_t(row < 2 ? row : row - FStyleCount)].text;
    }
    return QVariant();
}

} // namespace sorvak
