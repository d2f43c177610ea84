#include "editor/fontview.h"

#include "colour/qcolorvalue.h"
#include "controls/pixelfill.h"
#include "editor/samplelayout.h"

#include <QPainter>

namespace sorvak {

QImage PaintFontSample(const TFontView &view, QSize size, const TColorList *colors, TSampleLayout &layout)
{
    const int W = size.width();
    const int H = size.height();
    QImage bitmap(W, H, QImage::Format_RGB32);
    QPainter p(&bitmap);
    // The black frame and the background inside it.
    FillOutline(p, bitmap.rect(), Qt::black);
    p.fillRect(1, 1, W - 2, H - 2, QColorFromRGB(DisplayRGB(view.Colors[TFontView::Background], colors)));
    p.setClipRect(QRect(1, 1, W - 2, H - 2));
    p.setFont(view.Font);
    layout.Prepare(view.Font, view.First, view.Second, view.Third);
    // Texts are placed by their top-left corner, drawn without a background.
    auto draw = [&](TFontView::Slot slot, TSampleLayout::Part part, int x, int y) {
        p.setPen(QColorFromRGB(DisplayRGB(view.Colors[slot], colors)));
        layout.Draw(p, part, x, y);
    };
    draw(TFontView::Shadow, TSampleLayout::Whole, 3 + view.ShadowX, 1 + view.ShadowY);
    draw(TFontView::Normal, TSampleLayout::First, 3, 1);
    draw(TFontView::Active, TSampleLayout::Second, 3 + layout.FirstAdvance(), 1);
    draw(TFontView::Normal, TSampleLayout::Third, 3 + layout.FirstTwoAdvance(), 1);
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
