#include "editor/fontsample.h"

#include "colour/colorarith.h"
#include "controls/opaquecover.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace sorvak {

namespace {
// The pictures cover the whole control: Qt then leaves the parents out of a
// repaint of the picture alone, which is most of its cost during a drag.
TOpaqueCover *CoverAll(QWidget *widget)
{
    auto *cover = new TOpaqueCover(widget);
    cover->SetCovers(true);
    return cover;
}
}

TmColorSlot::TmColorSlot(const TFontView &view, TFontView::Slot slot, const TColorList &colors, QWidget *parent)
    : QWidget(parent), FView(view), FSlot(slot), FColors(colors), FCover(CoverAll(this))
{
}

void TmColorSlot::paintEvent(QPaintEvent *)
{
    // Painted as a picture first, so that the pixels are the picture's
    // whatever the window's surface; kept while the colour and size stay.
    const ColorValue shown = DisplayRGB(FView.Colors[size_t(FSlot)], &FColors);
    if (FPicture.size() != size() || shown != FShown) {
        FPicture = QImage(size(), QImage::Format_RGB32);
        PaintColorSlot(FPicture, shown, &FColors);
        FShown = shown;
    }
    QPainter(this).drawImage(0, 0, FPicture);
    FCover->Painted();
}

TmFontSample::TmFontSample(const TFontView &view, const TColorList &colors, QWidget *parent)
    : QWidget(parent), FView(view), FColors(colors), FCover(CoverAll(this))
{
}

TmFontSample::TWhole TmFontSample::WholeOf() const
{
    return TWhole{size(),
                  FView.Font,
                  FView.First,
                  FView.Second,
                  FView.Third,
                  FView.ShadowX,
                  FView.ShadowY,
                  SeenColour(FView, FView.Colors[TFontView::Shadow], &FColors),
                  SeenColour(FView, FView.Colors[TFontView::Background], &FColors)};
}

const TSampleRunAreas &TmFontSample::RunAreas()
{
    // Measured once per font, texts and size; the colours do not matter.
    TWhole of = WholeOf();
    of.Shadow = of.Background = QColor();
    of.ShadowX = of.ShadowY = 0;
    if (!FAreasOf || !(*FAreasOf == of)) {
        FAreas = SampleRunAreas(FView, size(), FLayout);
        FAreasOf = of;
    }
    return FAreas;
}

std::optional<QRegion> TmFontSample::ChangesSince(TShown &shown)
{
    if (!(shown.Whole == WholeOf()))
        return std::nullopt;
    QRegion changed;
    const QColor normal = SeenColour(FView, FView.Colors[TFontView::Normal], &FColors);
    const QColor active = SeenColour(FView, FView.Colors[TFontView::Active], &FColors);
    if (normal != shown.Normal || active != shown.Active) {
        const TSampleRunAreas &areas = RunAreas();
        if (normal != shown.Normal)
            changed += QRegion(areas.Runs[TSampleLayout::First]) + areas.Runs[TSampleLayout::Third];
        if (active != shown.Active)
            changed += areas.Runs[TSampleLayout::Second];
        shown.Normal = normal;
        shown.Active = active;
    }
    // Areas of the sample's full height, so that the region stays a few
    // rectangles side by side, each painted once.
    const auto band = [this](const QRect &area) { return QRect(area.left(), 0, area.width(), height()); };
    const QRect platesBefore = shown.Plates.Area();
    if (shown.Plates.Prepare(Inside(), FView, &FColors))
        changed += QRegion(band(platesBefore)) + band(shown.Plates.Area());
    return changed;
}

TmFontSample::TShown TmFontSample::ShownNow() const
{
    TShown shown{WholeOf(), SeenColour(FView, FView.Colors[TFontView::Normal], &FColors),
                 SeenColour(FView, FView.Colors[TFontView::Active], &FColors), {}};
    shown.Plates.Prepare(Inside(), FView, &FColors);
    return shown;
}

void TmFontSample::ViewChanged()
{
    const std::optional<QRegion> changed = FShown ? ChangesSince(*FShown) : std::nullopt;
    if (!changed) {
        FShown.reset();
        update();
        return;
    }
    if (!changed->isEmpty())
        update(*changed);
}

void TmFontSample::paintEvent(QPaintEvent *event)
{
    if (FPicture.size() != size()) {
        FPicture = QImage(size(), QImage::Format_RGB32);
        FPainted.reset();
    }
    const TWhole whole = WholeOf();
    if (!FBaseOf || !(*FBaseOf == whole)) {
        FBase = QImage(size(), QImage::Format_RGB32);
        PaintSampleBase(FBase, FView, &FColors, FLayout);
        FBaseOf = whole;
    }
    // The picture is brought up to the view where it shows something else:
    // a page switch or an expose that finds the view as it was paints no
    // letters again.
    std::optional<QRegion> renew = FPainted ? ChangesSince(*FPainted) : std::nullopt;
    if (!renew) {
        renew = QRegion(rect());
        FPainted = ShownNow();
    }
    if (!renew->isEmpty()) {
        // The base under the area, then the texts and the plates over it.
        for (const QRect &r : *renew) {
            const qsizetype bytes = qsizetype(r.width()) * 4;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(FPicture.scanLine(y) + r.left() * 4, FBase.constScanLine(y) + r.left() * 4,
                            size_t(bytes));
        }
        PaintSampleTexts(FPicture, FView, &FColors, *renew, RunAreas(), FLayout, FPlates);
    }
    // All of it shows the view now: later changes repaint from here.
    if ((event->region() & rect()) == QRegion(rect()))
        FShown = ShownNow();
    QPainter p(this);
    p.drawImage(0, 0, FPicture);
    FCover->Painted();
    if (!hasFocus())
        return;
    const QRect ring = rect().adjusted(1, 1, -2, -2);
    p.setPen(Qt::white);
    p.drawRect(ring);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(ring);
}

void TmFontSample::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TmFontSample::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace sorvak
