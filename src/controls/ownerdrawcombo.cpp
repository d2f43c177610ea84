#include "controls/ownerdrawcombo.h"

#include <QStyledItemDelegate>
#include <QStylePainter>

namespace sorvak {

namespace {
// Hands the open list's entries to the combo's OnDrawItem.
class TOwnerDrawDelegate : public QStyledItemDelegate
{
public:
    explicit TOwnerDrawDelegate(TmOwnerDrawCombo *combo) : QStyledItemDelegate(combo), FCombo(combo) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        emit FCombo->OnDrawItem(*painter, index.row(), option.rect, option.state);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FCombo->ItemHeight());
    }

private:
    TmOwnerDrawCombo *FCombo;
};
}

TmOwnerDrawCombo::TmOwnerDrawCombo(QWidget *parent)
    : QComboBox(parent)
{
}

QAbstractItemDelegate *TmOwnerDrawCombo::ListDelegate()
{
    if (!FListDelegate) {
        FListDelegate = new TOwnerDrawDelegate(this);
        setItemDelegate(FListDelegate);
    }
    return FListDelegate;
}

void TmOwnerDrawCombo::showPopup()
{
    // The entries' heights and pictures come from the delegate, so it is in
    // place before the list measures and draws them.
    ListDelegate();
    QComboBox::showPopup();
}

void TmOwnerDrawCombo::SetItemHeight(int height)
{
    FItemHeight = height;
    update();
}

void TmOwnerDrawCombo::paintEvent(QPaintEvent *)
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
    // The entry keeps its own height, centred in the edit field.
    QRect r = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    r.setTop(r.top() + (r.height() - FItemHeight) / 2);
    r.setHeight(FItemHeight);
    QStyle::State state = opt.state & QStyle::State_Enabled;
    if (hasFocus())
        state |= QStyle::State_Selected;
    emit OnDrawItem(painter, i, r, state);
}

} // namespace sorvak
