#pragma once
// TmOwnerDrawCombo: a drop-down list whose entries all have one fixed height
// and are drawn by its owner, in the open list and in the closed box alike.
#include <QComboBox>
#include <QStyle>

namespace sorvak {

class TmOwnerDrawCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TmOwnerDrawCombo(QWidget *parent = nullptr);

    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);

    // Draws entry Index into Rect. State holds State_Enabled while the list is
    // enabled and State_Selected for the highlighted entry of the open list and
    // for the closed box's entry while the box has the focus.
signals:
    void OnDrawItem(QPainter &Canvas, int Index, const QRect &Rect, QStyle::State State);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int FItemHeight = 16;
};

} // namespace sorvak
