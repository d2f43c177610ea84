/*
 * Turns a TFontView into pixels: the sample line in two layers, and the small colour slot
 * pictures. PaintFontSample runs both layers in order on a fresh image, while a caller that keeps
 * the base can repaint just part of the texts. Both layers and the run measurement prepare the
 * same layout first, because the text positions come from its advances. Sample colours pass
 * through SeenColour, so a simulated vision changes the whole line alike.
 */
#include "editor/fontview.h"

#include "colour/colorarith.h"
#include "colour/qcolorvalue.h"
#include "controls/pixelfill.h"
#include "editor/contrastbadge.h"
#include "editor/samplelayout.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace sorvak {

QColor SeenColour(const TFontView &view, ColorValue value, const TColorList *colors)
{
    // References and system colours are resolved first, since the simulation needs real channels,
    // scaled here from 0..255 to 0..1.
    const ColorValue rgb = DisplayRGB(value, colors);
    if (view.Vision == TVision::Normal)
        return QColorFromRGB(rgb);
    const TRgb seen =
        SimulateVision(view.Vision, TRgb{GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0});
    return QColor(SrgbByte(seen.R), SrgbByte(seen.G), SrgbByte(seen.B));
}

// Returns a reference into font, so assigning to the result changes the style itself; any slot
// other than the first three yields the background field.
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
    QImage bitmap(size, QImage::Format_RGB32);
    PaintSampleBase(bitmap, view, colors, layout);
    TSamplePlates plates;
    // The whole sample: every text is drawn, wherever it stands.
    const QRect all(QPoint(0, 0), size);
    // Passing the full rectangle as each run's area makes every intersection test succeed, so the
    // letters need no measuring here.
    PaintSampleTexts(bitmap, view, colors, all, TSampleRunAreas{{all, all, all}}, layout, plates);
    return bitmap;
}

TSampleRunAreas SampleRunAreas(const TFontView &view, QSize size, TSampleLayout &layout)
{
    layout.Prepare(view.Font, view.First, view.Second, view.Third);
    const QFontMetrics metrics(view.Font);
    const QString *texts[3] = {&view.First, &view.Second, &view.Third};
    // These left edges must match the x positions PaintSampleTexts draws at, or a partial repaint
    // would miss letters.
    const int lefts[3] = {3, 3 + layout.FirstAdvance(), 3 + layout.FirstTwoAdvance()};
    TSampleRunAreas areas;
    for (size_t i = 0; i < 3; ++i) {
        // The letters' outlines, and the advance that an underline or a
        // strike-out spans; two pixels more for the antialiasing and the
        // hinting of the outlines.
        const QRect ink = metrics.tightBoundingRect(*texts[i]);
        const int left = lefts[i] + std::min(ink.left(), 0) - 2;
        // QRect's right edge is inclusive, hence the + 1. With a left edge of 3, ink from -1 to 39
        // and an advance of 42, the run spans x = 0 up to, but not including, 47.
        const int right = lefts[i] + std::max(ink.right() + 1, metrics.horizontalAdvance(*texts[i])) + 2;
        areas.Runs[i] = QRect(left, 0, right - left, size.height());
    }
    return areas;
}

void PaintSampleBase(QImage &bitmap, const TFontView &view, const TColorList *colors, TSampleLayout &layout)
{
    const int W = bitmap.width();
    const int H = bitmap.height();
    QPainter p(&bitmap);
    // The black frame and the background inside it.
    FillOutline(p, bitmap.rect(), Qt::black);
    p.fillRect(1, 1, W - 2, H - 2, SeenColour(view, view.Colors[TFontView::Background], colors));
    // The shadow's offset can push it past the edge; the clip keeps it off the frame.
    p.setClipRect(QRect(1, 1, W - 2, H - 2));
    p.setFont(view.Font);
    layout.Prepare(view.Font, view.First, view.Second, view.Third);
    // Texts are placed by their top-left corner, drawn without a background.
    p.setPen(SeenColour(view, view.Colors[TFontView::Shadow], colors));
    layout.Draw(p, TSampleLayout::Whole, 3 + view.ShadowX, 1 + view.ShadowY);
}

// The area must hold fresh base pixels on entry: antialiased letters blend with what lies beneath,
// so drawing over old ones would thicken their edges.
void PaintSampleTexts(QImage &bitmap, const TFontView &view, const TColorList *colors, const QRegion &area,
                      const TSampleRunAreas &runs, TSampleLayout &layout, TSamplePlates &plates)
{
    const QRect inside(1, 1, bitmap.width() - 2, bitmap.height() - 2);
    layout.Prepare(view.Font, view.First, view.Second, view.Third);
    // Must precede the loop, which reads the plates' area.
    plates.Prepare(inside, view, colors);
    const QColor normal = SeenColour(view, view.Colors[TFontView::Normal], colors);
    const QColor active = SeenColour(view, view.Colors[TFontView::Active], colors);
    QPainter p(&bitmap);
    p.setFont(view.Font);
    for (const QRect &rect : area) {
        p.setClipRect(rect & inside);
        auto draw = [&](const QColor &colour, TSampleLayout::Part part, int x) {
            if (!runs.Runs[size_t(part)].intersects(rect))
                return;
            p.setPen(colour);
            layout.Draw(p, part, x, 1);
        };
        draw(normal, TSampleLayout::First, 3);
        draw(active, TSampleLayout::Second, 3 + layout.FirstAdvance());
        draw(normal, TSampleLayout::Third, 3 + layout.FirstTwoAdvance());
        if (plates.Area().intersects(rect))
            plates.Paint(p);
    }
}

void PaintColorSlot(QImage &picture, ColorValue colour, const TColorList *colors)
{
    QPainter p(&picture);
    FillOutline(p, picture.rect(), Qt::black);
    // Uses DisplayRGB rather than SeenColour, so a slot keeps its true colour under a simulated
    // vision.
    p.fillRect(picture.rect().adjusted(1, 1, -1, -1), QColorFromRGB(DisplayRGB(colour, colors)));
}

} // namespace sorvak
