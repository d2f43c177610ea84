#pragma once
// TmCharsetCombo: the owner-drawn drop-down list of character sets. Every
// entry, in the list and in the closed box, is drawn by OnDrawItem with a
// fixed item height; Tag carries the character set number of the sample font.
#include <QComboBox>
#include <QStyle>
#include <functional>

class TmCharsetCombo : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int kItemHeight = 16;

    explicit TmCharsetCombo(QWidget *parent = nullptr);

    int Tag = 1;
    // Draws entry Index into Rect; State tells enabled and selected.
    std::function<void(QPainter &, int Index, const QRect &Rect, QStyle::State State)> OnDrawItem;

protected:
    void paintEvent(QPaintEvent *event) override;
};
