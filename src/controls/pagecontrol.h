#pragma once
// TmPageControl: a tab widget that keeps the picture of its pane. The pane
// repaints whole at each page switch (the window takes each page's height),
// and its paint region is full of holes where opaque controls stand on the
// pages: stroking the style's outlines against such a region costs several
// times copying the same pixels from a picture. The picture is the style's
// own pane drawn onto a transparent image, kept in bands of equal rows (a
// pane is mostly rows alike), for each of the last few looks: each page
// gives the control its own height.
#include <QBrush>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

class QPainter;
class QRegion;
class QStyleOptionTabWidgetFrame;

namespace sorvak {

class TmPageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TmPageControl(QWidget *parent = nullptr);

    // How many looks have a kept picture.
    int KeptPictures() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Everything of the style option that the pane's look may depend on.
    struct TLook {
        QRect Rect, TabBarRect, SelectedTabRect;
        QSize TabBarSize, LeftCornerSize, RightCornerSize;
        int LineWidth = 0, MidLineWidth = 0;
        QTabBar::Shape Shape = QTabBar::RoundedNorth;
        int State = 0;
        Qt::LayoutDirection Direction = Qt::LeftToRight;
        QSize Size;
        qint64 Palette = 0;
        bool operator==(const TLook &) const = default;
    };
    // Whether a picture drawn at the origin stands for the pane drawn in
    // place: whole device pixels, and no brush whose pattern depends on
    // where it is drawn.
    bool CanKeep(const QPainter &painter) const;
    // Rows of the picture from Top: a run of equal rows kept as one row
    // (Repeat), or rows unlike their neighbours kept as they are.
    struct TBand {
        int Top = 0;
        int Height = 0;
        bool Repeat = false;
        QImage Rows;
        QBrush Tile;
    };
    struct TKept {
        TLook Look;
        // A look is painted in place at its first paint: a look seen once
        // (the window's first paint) does not pay for a picture. The
        // picture is made at the second; Keepable is cleared when it has
        // too many bands to be worth keeping.
        bool Made = false;
        bool Keepable = true;
        std::vector<TBand> Bands;
    };
    void Make(TKept &kept, const QStyleOptionTabWidgetFrame &option) const;
    // The style's pane drawn on the control within region, in pieces too
    // small for the painter to hand to other threads (inlinepaint.h).
    void PaintInPlace(QPainter &painter, const QStyleOptionTabWidgetFrame &option, const QRegion &region) const;

    // Most recent first.
    std::vector<TKept> FKept;
};

} // namespace sorvak
