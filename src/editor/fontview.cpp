#include "editor/fontview.h"

#include "colour/colorarith.h"
#include "colour/qcolorvalue.h"
#include "controls/pixelfill.h"
#include "editor/contrastbadge.h"
#include "editor/samplelayout.h"

#include <QPainter>

namespace sorvak {

namespace {
// The colour to paint for a colour value, as the reader of vision sees it.
QColor Seen(const TFontView &view, ColorValue value, const TColorList *colors)
{
    const ColorValue rgb = DisplayRGB(value, colors);
    if (view.Vision == TVision::Normal)
        return QColorFromRGB(rgb);
    const TRgb seen =
        SimulateVision(view.Vision, TRgb{GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0});
    return QColor(SrgbByte(seen.R), SrgbByte(seen.G), SrgbByte(seen.B));
}
}

ColorValue &SlotField(TFontRec &font, TFontView::Slot slot)
{
    switch (slot) {
    case TFontView::Normal:
        return font.Color;
    case TFontView::Active:
        return font.RefColor;
    case TFontView::Shadow:
        return font.ShdwColor;
    default:
        return font.BkColor;
    }
}

QImage PaintFontSample(const TFontView &view, QSize size, const TColorList *colors, TSampleLayout &layout)
{
    const int W = size.width();
    const int H = size.height();
    QImage bitmap(W, H, QImage::Format_RGB32);
    QPainter p(&bitmap);
    // The black frame and the background inside it.
    FillOutline(p, bitmap.rect(), Qt::black);
    p.fillRect(1, 1, W - 2, H - 2, Seen(view, view.Colors[TFontView::Background], colors));
    p.setClipRect(QRect(1, 1, W - 2, H - 2));
    p.setFont(view.Font);
    layout.Prepare(view.Font, view.First, view.Second, view.Third);
    // Texts are placed by their top-left corner, drawn without a background.
    auto draw = [&](TFontView::Slot slot, TSampleLayout::Part part, int x, int y) {
        p.setPen(Seen(view, view.Colors[slot], colors));
        layout.Draw(p, part, x, y);
    };
    draw(TFontView::Shadow, TSampleLayout::Whole, 3 + view.ShadowX, 1 + view.ShadowY);
    draw(TFontView::Normal, TSampleLayout::First, 3, 1);
    draw(TFontView::Active, TSampleLayout::Second, 3 + layout.FirstAdvance(), 1);
    draw(TFontView::Normal, TSampleLayout::Third, 3 + layout.FirstTwoAdvance(), 1);
    PaintSamplePlates(p, QRect(1, 1, W - 2, H - 2), view, colors);
    p.end();
    return bitmap;
}

void PaintColorSlot(QImage &picture, ColorValue colour, const TColorList *colors)
{
    QPainter p(&picture);
    FillOutline(p, picture.rect(), Qt::black);
    p.fillRect(picture.rect().adjusted(1, 1, -1, -1), QColorFromRGB(DisplayRGB(colour, colors)));
}

} // namespace sorvak
