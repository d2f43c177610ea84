/*
 * Paints a combo box whose entries are drawn by the OnDrawItem callback. The delegate calls it for
 * rows of the open list and paintEvent for the closed box, both passing the entry's number,
 * rectangle and state. Without a callback the entries stay blank, but the box itself is still
 * drawn.
 */
#include "charsetcombo.h"

#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {
class TCharsetDelegate : public QStyledItemDelegate
{
public:
    explicit TCharsetDelegate(TmCharsetCombo *combo) : QStyledItemDelegate(combo), FCombo(combo) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (FCombo->OnDrawItem)
            FCombo->OnDrawItem(*painter, index.row(), option.rect, option.state);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), TmCharsetCombo::kItemHeight);
    }

private:
    // The combo is also the delegate's parent, so it outlives this pointer's use.
    TmCharsetCombo *FCombo;
};
}

TmCharsetCombo::TmCharsetCombo(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new TCharsetDelegate(this));
    setMaxVisibleItems(19);
}

void TmCharsetCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Leaves the style no text or icon of its own to draw under the callback's entry.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const int i = currentIndex();
    if (i < 0 || !OnDrawItem)
        return;
    QRect r = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // Centres the entry: a field 6 pixels taller than kItemHeight moves it down by 3.
    r.setTop(r.top() + (r.height() - kItemHeight) / 2);
    r.setHeight(kItemHeight);
    QStyle::State state = opt.state & QStyle::State_Enabled;
    // The closed box shows its entry as selected while it has the focus.
    if (hasFocus())
        state |= QStyle::State_Selected;
    OnDrawItem(painter, i, r, state);
}
