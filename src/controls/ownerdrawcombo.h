#pragma once
// TmOwnerDrawCombo: a drop-down list whose entries all have one fixed height
// and are drawn by its owner, in the open list and in the closed box alike.
#include <QComboBox>
#include <QStyle>

class QAbstractItemDelegate;

namespace sorvak {

class TmOwnerDrawCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TmOwnerDrawCombo(QWidget *parent = nullptr);

    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);

    // The open list's delegate, which hands its entries to OnDrawItem. It
    // goes into the list when the list is first needed: setting it builds
    // the popup list's window and view, which a closed box never shows.
    QAbstractItemDelegate *ListDelegate();
    void showPopup() override;

    // Draws entry Index into Rect. State holds State_Enabled while the list is
    // enabled and State_Selected for the highlighted entry of the open list and
    // for the closed box's entry while the box has the focus.
signals:
    void OnDrawItem(QPainter &Canvas, int Index, const QRect &Rect, QStyle::State State);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int FItemHeight = 16;
    QAbstractItemDelegate *FListDelegate = nullptr;
};

} // namespace sorvak
