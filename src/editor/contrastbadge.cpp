#include "editor/contrastbadge.h"

#include "base/readable.h"
#include "colour/colorarith.h"
#include "controls/pixelfill.h"
#include "lang/langtexts.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <optional>
#include <vector>

namespace sorvak {

namespace {
// The plates' own colours, the same on any sample: black and a dark red on
// white (6.5:1), framed in black, which stands out from every background
// that the white does not.
const QColor kPlateInk(0, 0, 0);
const QColor kPlateWarning(0xC0, 0, 0);
const QColor kPlatePaper(255, 255, 255);
// The plates' letters: this high at most, smaller in a low sample, never
// below the least.
constexpr int kPlateFontPixels = 10;
constexpr int kPlateLeastFontPixels = 7;
// Between the plates, and between the last one and the sample's frame.
constexpr int kPlateGap = 3;
// Inside a plate, left and right of its text.
constexpr int kPlatePadding = 3;

bool IsText(TFontView::Slot slot)
{
    return slot == TFontView::Normal || slot == TFontView::Active;
}

QString LevelName(TWcagLevel level)
{
    return level == TWcagLevel::AAA ? QStringLiteral("AAA") : QStringLiteral("AA");
}

// One line of the details: "Normál szöveg: 4.54:1, AA szint; APCA Lc 71".
QString DetailLine(Txt label, const TTextContrast &s)
{
    QString name = LangText(label);
    if (s.Large)
        name = LangText(Txt::ContrastLargeText).arg(name);
    const QString level = s.Level == TWcagLevel::Fail
                              ? LangText(Txt::ContrastBelowAA).arg(RatioText(s.Least, 1))
                              : LangText(Txt::ContrastLevel).arg(LevelName(s.Level));
    // One arg() for all: a name may hold a marker of its own.
    return LangText(Txt::ContrastLine)
        .arg(name, RatioText(s.Ratio, 2), level, QString::number(std::lround(s.Apca)));
}

// A run of a plate's text in its colour.
struct TRun {
    QString Text;
    QColor Ink;
};
using TPlate = std::vector<TRun>;

int PlateWidth(const QFontMetrics &metrics, const TPlate &plate)
{
    int width = 2 * (kPlatePadding + 1);
    for (const TRun &run : plate)
        width += metrics.horizontalAdvance(run.Text);
    return width;
}
}

TTextContrast TextStanding(const TFontView &view, TFontView::Slot text, const TColorList *colors)
{
    const bool active = text == TFontView::Active;
    return TextContrast(view.Colors[text], view.Colors[TFontView::Background], colors, view.Points,
                        active ? view.ActiveBold : view.Bold);
}

QString RatioText(double ratio, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    QString text = QString::number(std::floor(ratio * scale) / scale, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

QString StandingText(const TTextContrast &standing)
{
    const QString ratio = RatioText(standing.Ratio, 1) + QStringLiteral(":1");
    if (standing.Level == TWcagLevel::Fail)
        return ratio;
    return ratio + u' ' + LevelName(standing.Level);
}

QString BadgeText(const TFontView &view, const TColorList *colors)
{
    if (!view.Badge)
        return QString();
    return StandingText(TextStanding(view, TFontView::Normal, colors)) + QStringLiteral(" / ") +
           StandingText(TextStanding(view, TFontView::Active, colors));
}

QString BadgeDetails(const TFontView &view, const TColorList *colors)
{
    if (!view.Badge)
        return QString();
    const QStringList lines{
        LangText(Txt::ContrastTitle),
        DetailLine(Txt::ContrastNormalText, TextStanding(view, TFontView::Normal, colors)),
        DetailLine(Txt::ContrastActiveText, TextStanding(view, TFontView::Active, colors)),
        LangText(Txt::ContrastLargeRule),
    };
    return lines.join(u'\n');
}

TReadableFix ReadableFixFor(const TFontView &view, TFontView::Slot slot, const TColorList *colors)
{
    TReadableFix fix;
    if (!IsText(slot))
        return fix;
    const TTextContrast c = TextStanding(view, slot, colors);
    fix.Least = c.Least;
    if (c.Ratio >= c.Least) {
        fix.State = TReadableFix::Readable;
        fix.Ratio = c.Ratio;
        return fix;
    }
    const std::optional<TReadable> r = ReadableText(c);
    if (!r) {
        fix.State = TReadableFix::Unreachable;
        return fix;
    }
    fix.State = TReadableFix::Ready;
    fix.Colour = RGB(r->Colour.R, r->Colour.G, r->Colour.B);
    fix.Ratio = r->Ratio;
    return fix;
}

void PaintSamplePlates(QPainter &painter, const QRect &inside, const TFontView &view, const TColorList *colors)
{
    std::vector<TPlate> plates;
    if (view.Vision != TVision::Normal && !view.VisionName.isEmpty())
        plates.push_back({{view.VisionName, kPlateInk}});
    if (view.Badge) {
        const TTextContrast normal = TextStanding(view, TFontView::Normal, colors);
        const TTextContrast active = TextStanding(view, TFontView::Active, colors);
        auto ink = [](const TTextContrast &s) { return s.Level == TWcagLevel::Fail ? kPlateWarning : kPlateInk; };
        plates.push_back({{StandingText(normal), ink(normal)},
                          {QStringLiteral(" / "), kPlateInk},
                          {StandingText(active), ink(active)}});
    }
    if (plates.empty())
        return;

    QFont font;
    font.setPixelSize(kPlateFontPixels);
    // Smaller letters in a low sample, while they fit and stay readable.
    while (font.pixelSize() > kPlateLeastFontPixels && QFontMetrics(font).height() + 2 > inside.height())
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics metrics(font);
    const int height = metrics.height() + 2;
    const int top = inside.top() + (inside.height() - height) / 2;

    painter.save();
    painter.setFont(font);
    int right = inside.right() + 1 - kPlateGap;
    for (auto plate = plates.rbegin(); plate != plates.rend(); ++plate) {
        const QRect box(right - PlateWidth(metrics, *plate), top, PlateWidth(metrics, *plate), height);
        FillOutline(painter, box, kPlateInk);
        painter.fillRect(box.adjusted(1, 1, -1, -1), kPlatePaper);
        int x = box.left() + 1 + kPlatePadding;
        for (const TRun &run : *plate) {
            painter.setPen(run.Ink);
            painter.drawText(QPoint(x, box.top() + 1 + metrics.ascent()), run.Text);
            x += metrics.horizontalAdvance(run.Text);
        }
        right = box.left() - kPlateGap;
    }
    painter.restore();
}

} // namespace sorvak
