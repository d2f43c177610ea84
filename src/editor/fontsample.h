#pragma once
// The font page's pictures, painted from its TFontView whenever they are
// shown or updated: TmColorSlot, one of the four colour slots, and
// TmFontSample, the sample line. A change of the view only asks for an
// update; Qt then paints each picture once, however many changes came.
#include "editor/fontview.h"
#include "editor/samplelayout.h"
#include "style/stylerecords.h"

#include <QWidget>

namespace sorvak {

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
};

// The sample shows that it has the keyboard with a dotted ring inside its
// frame, black over white, which stands on any background.
class TmFontSample final : public QWidget
{
    Q_OBJECT
public:
    TmFontSample(const TFontView &view, const TColorList &colors, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const TFontView &FView;
    const TColorList &FColors;
    // The texts shaped for the view's font, kept from paint to paint.
    TSampleLayout FLayout;
};

} // namespace sorvak
