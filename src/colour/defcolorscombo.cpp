#include "defcolorscombo.h"

#include <QStylePainter>

TmDefColorsCombo::TmDefColorsCombo(QWidget *parent)
    : QComboBox(parent), FDelegate(new TDefColorsDelegate(this))
{
    setItemDelegate(FDelegate);
    setMaxVisibleItems(20);
}

void TmDefColorsCombo::SetColorList(const TColorList *colors)
{
    FColors = colors;
    FDelegate->SetColorList(colors);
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

void TmDefColorsCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const int i = currentIndex();
    if (i < 0)
        return;
    QRect r = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // Entries keep their own height, centred in the edit field.
    r.setTop(r.top() + (r.height() - kDefColorItemHeight) / 2);
    r.setHeight(kDefColorItemHeight);
    TDefColorsDelegate::DrawItem(painter, r, itemText(i), EntryKind(i), hasFocus(), palette(), font(), FColors);
}
