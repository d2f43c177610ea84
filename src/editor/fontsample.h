#pragma once
// The font page's pictures, painted from its TFontView whenever they are
// shown or updated: TmColorSlot, one of the four colour slots, and
// TmFontSample, the sample line. A change of the view only asks for an
// update; Qt then paints each picture once, however many changes came.
#include "editor/contrastbadge.h"
#include "editor/fontview.h"
#include "editor/samplelayout.h"
#include "style/stylerecords.h"

#include <QWidget>
#include <optional>

namespace sorvak {

class TOpaqueCover;

class TmColorSlot final : public QWidget
{
    Q_OBJECT
public:
    // Shows slot of view; references resolve against colors.
    TmColorSlot(const TFontView &view, TFontView::Slot slot, const TColorList &colors, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TFontView &FView;
    const TFontView::Slot FSlot;
    const TColorList &FColors;
    // The picture painted, of the colour shown (RGB).
    QImage FPicture;
    ColorValue FShown = 0;
    TOpaqueCover *const FCover;
};

// The sample shows that it has the keyboard with a dotted ring inside its
// frame, black over white, which stands on any background.
class TmFontSample final : public QWidget
{
    Q_OBJECT
public:
    TmFontSample(const TFontView &view, const TColorList &colors, QWidget *parent);

    // The view has changed: repaints what the change touches. A new colour
    // of the normal or the active text repaints that text's runs, a new
    // badge text the plates; anything else the whole sample.
    void ViewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // What the sample shows beside the two texts' colours and the plates;
    // a change of any of it repaints the whole sample.
    struct TWhole {
        QSize Size;
        QFont Font;
        QString First, Second, Third;
        int ShadowX = 0, ShadowY = 0;
        QColor Shadow, Background;
        bool operator==(const TWhole &) const = default;
    };
    struct TShown {
        TWhole Whole;
        QColor Normal, Active;
        TSamplePlates Plates;
    };
    TWhole WholeOf() const;
    // What shown leaves out of the view, with shown brought up to it; none
    // when the whole sample differs.
    std::optional<QRegion> ChangesSince(TShown &shown);
    TShown ShownNow() const;
    QRect Inside() const { return rect().adjusted(1, 1, -1, -1); }
    const TSampleRunAreas &RunAreas();

    const TFontView &FView;
    const TColorList &FColors;
    TOpaqueCover *const FCover;
    // The texts shaped for the view's font and the plates, kept from paint
    // to paint.
    TSampleLayout FLayout;
    TSamplePlates FPlates;
    // The sample painted, of which each paint renews its region, and its
    // base (PaintSampleBase) for the look in FBaseOf.
    QImage FPicture;
    QImage FBase;
    std::optional<TWhole> FBaseOf;
    // What the sample shows once the updates asked for are painted; empty
    // until the first whole paint.
    std::optional<TShown> FShown;
    // What FPicture shows; empty until its first paint.
    std::optional<TShown> FPainted;
    // The run areas of the font, texts and size in FAreasOf.
    TSampleRunAreas FAreas;
    std::optional<TWhole> FAreasOf;
};

} // namespace sorvak
