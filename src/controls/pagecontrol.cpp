#include "controls/pagecontrol.h"

#include "controls/inlinepaint.h"
#include "controls/pixelfill.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>
#include <cstring>

namespace sorvak {

namespace {
// Looks kept: the three pages' and one more.
constexpr size_t MaxLooks = 4;
// A picture of more bands than this is kept by none (a pane shaded from row
// to row would keep all of its rows).
constexpr size_t MaxBands = 32;
}

TmPageControl::TmPageControl(QWidget *parent)
    : QTabWidget(parent)
{
}

int TmPageControl::KeptPictures() const
{
    return int(std::count_if(FKept.begin(), FKept.end(), [](const TKept &k) { return k.Made && k.Keepable; }));
}

void TmPageControl::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    // A style may draw with the font; a new style draws otherwise.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        FKept.clear();
}

bool TmPageControl::CanKeep(const QPainter &painter) const
{
    if (devicePixelRatioF() != 1 || !PaintsWholePixels(painter))
        return false;
    const QPalette &pal = palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const Qt::BrushStyle style = pal.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)).style();
            if (style != Qt::SolidPattern && style != Qt::NoBrush)
                return false;
        }
    }
    return true;
}

void TmPageControl::Make(TKept &kept, const QStyleOptionTabWidgetFrame &option) const
{
    kept.Made = true;
    // The whole control, transparent where the style leaves it: what lies
    // beneath shows through as it does under the pane drawn in place, and
    // translucent strokes blend onto it the same.
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter keep(&picture);
        // The painter's state as a painter on the widget begins with it.
        keep.setPen(QPen(palette().brush(foregroundRole()), 1));
        keep.setBackground(palette().brush(backgroundRole()));
        keep.setFont(font());
        keep.setRenderHint(QPainter::SmoothPixmapTransform);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &keep, const_cast<TmPageControl *>(this));
    }
    const int width = picture.width();
    const size_t rowBytes = size_t(width) * 4;
    const auto row = [&picture](int y) { return reinterpret_cast<const quint32 *>(picture.constScanLine(y)); };
    const auto equalRows = [&](int a, int b) { return std::memcmp(row(a), row(b), rowBytes) == 0; };
    const auto transparent = [&](int y) {
        const quint32 *at = row(y);
        return std::all_of(at, at + width, [](quint32 p) { return p == 0; });
    };
    std::vector<TBand> bands;
    for (int y = 0; y < picture.height();) {
        if (transparent(y)) { // nothing to draw over what lies beneath
            ++y;
            continue;
        }
        int end = y + 1;
        if (end < picture.height() && equalRows(y, end)) {
            while (end < picture.height() && equalRows(y, end))
                ++end;
            TBand band{y, end - y, true, picture.copy(0, y, width, 1), {}};
            band.Tile = QBrush(band.Rows);
            bands.push_back(std::move(band));
        } else {
            // Up to the next row that the row after it repeats, or a blank one.
            while (end < picture.height() && !transparent(end) && !(end + 1 < picture.height() && equalRows(end, end + 1)))
                ++end;
            bands.push_back(TBand{y, end - y, false, picture.copy(0, y, width, end - y), {}});
        }
        y = end;
        if (bands.size() > MaxBands) {
            kept.Keepable = false;
            return;
        }
    }
    kept.Bands = std::move(bands);
}

void TmPageControl::PaintInPlace(QPainter &painter, const QStyleOptionTabWidgetFrame &option,
                                 const QRegion &region) const
{
    // The same strokes in the same order as the toolkit's own paint event
    // draws them; only the hand-offs to the pool go.
    auto *self = const_cast<TmPageControl *>(this);
    PaintInPieces(painter, region.intersected(option.rect),
                  [&] { style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, self); });
}

void TmPageControl::paintEvent(QPaintEvent *event)
{
    // The document mode draws the tab bar's base beside the corner
    // widgets instead of a pane: left to the toolkit; so is a hidden
    // control, whose layout (and the pane's place) waits for its show.
    if (documentMode() || !isVisible()) {
        QTabWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!CanKeep(painter)) {
        painter.end();
        QTabWidget::paintEvent(event);
        return;
    }
    // The option as the tab widget draws its pane with, at the pane's
    // rectangle as its layout places it.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    // The toolkit draws the pane where its last layout put it; a change
    // whose layout is still to come (a new font) has moved the pane only
    // here. The pages' stack, placed by that layout beside the pane, tells.
    const auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!stack || stack->geometry() != style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this)) {
        painter.end();
        QTabWidget::paintEvent(event);
        return;
    }
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    const TLook look{option.rect, option.tabBarRect, option.selectedTabRect, option.tabBarSize,
                     option.leftCornerWidgetSize, option.rightCornerWidgetSize, option.lineWidth,
                     option.midLineWidth, option.shape, int(option.state), option.direction,
                     size(), option.palette.cacheKey()};
    auto found = std::find_if(FKept.begin(), FKept.end(), [&look](const TKept &k) { return k.Look == look; });
    if (found == FKept.end()) {
        if (FKept.size() == MaxLooks)
            FKept.pop_back();
        FKept.insert(FKept.begin(), TKept{look, false, true, {}});
        PaintInPlace(painter, option, event->region());
        return;
    }
    std::rotate(FKept.begin(), found, found + 1);
    TKept &kept = FKept.front();
    if (!kept.Made)
        Make(kept, option);
    if (!kept.Keepable) {
        painter.end();
        QTabWidget::paintEvent(event);
        return;
    }
    painter.setBrushOrigin(0, 0);
    for (const TBand &band : kept.Bands) {
        if (band.Repeat)
            painter.fillRect(QRect(0, band.Top, width(), band.Height), band.Tile);
        else
            painter.drawImage(0, band.Top, band.Rows);
    }
}

} // namespace sorvak
