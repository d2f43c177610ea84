#include "colour/defcolorscombo.h"

namespace sorvak {

TmDefColorsCombo::TmDefColorsCombo(QWidget *parent)
    : TmOwnerDrawCombo(parent)
{
    SetItemHeight(kDefColorItemHeight);
    setMaxVisibleItems(20);
    connect(this, &TmOwnerDrawCombo::OnDrawItem, this, [this](QPainter &p, int i, const QRect &r, QStyle::State state) {
        DrawDefColorEntry(p, r, itemText(i), EntryKind(i), state.testFlag(QStyle::State_Selected), palette(), font(),
                          FColors);
    });
}

void TmDefColorsCombo::SetColorList(const TColorList *colors)
{
    FColors = colors;
    update();
}

void TmDefColorsCombo::SetEntries(const std::vector<DefColorEntry> &entries)
{
    clear();
    for (const DefColorEntry &e : entries)
        addItem(e.text, int(e.kind));
    // Adding to an empty box selects its first entry; the list starts with none.
    setCurrentIndex(-1);
}

DefColorKind TmDefColorsCombo::EntryKind(int index) const
{
    return DefColorKind(itemData(index, DefColorKindRole).toInt());
}

} // namespace sorvak
