#include "editor/contrastbadge.h"

#include "base/readable.h"
#include "colour/colorarith.h"
#include "controls/pixelfill.h"
#include "lang/langtexts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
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

// The plates' pixels kept, for the few texts a drag goes through.
constexpr size_t kKeptPlates = 8;
}

TTextContrast TextStanding(const TFontView &view, TFontView::Slot text, const TColorList *colors)
{
    // A change of the view asks for each text's standing several times (the
    // plates shown and painted, the badge's figures), and a drag changes one
    // text's colour at a time: the last standing of each text is kept, by
    // the colours as resolved, so a reference follows its colour style.
    struct TKnown {
        bool Known = false;
        ColorValue Text = 0, Background = 0;
        int Points = 0;
        bool Bold = false;
        TTextContrast Standing;
    };
    thread_local std::array<TKnown, 2> known;
    const bool active = text == TFontView::Active;
    const ColorValue rgb = DisplayRGB(view.Colors[text], colors);
    const ColorValue background = DisplayRGB(view.Colors[TFontView::Background], colors);
    const bool bold = active ? view.ActiveBold : view.Bold;
    TKnown &k = known[active];
    if (!k.Known || k.Text != rgb || k.Background != background || k.Points != view.Points || k.Bold != bold)
        k = {true, rgb, background, view.Points, bold, TextContrast(rgb, background, nullptr, view.Points, bold)};
    return k.Standing;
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

TBadgeFigures BadgeFigures(const TFontView &view, const TColorList *colors)
{
    TBadgeFigures figures;
    figures.Badge = view.Badge;
    if (!view.Badge)
        return figures;
    // As RatioText cuts them.
    auto text = [&](TFontView::Slot slot) {
        const TTextContrast s = TextStanding(view, slot, colors);
        return TBadgeFigures::TText{qint64(std::floor(s.Ratio * 10)), qint64(std::floor(s.Ratio * 100)),
                                    qint64(std::floor(s.Least * 10)), qint64(std::lround(s.Apca)), s.Level, s.Large};
    };
    figures.Normal = text(TFontView::Normal);
    figures.Active = text(TFontView::Active);
    return figures;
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
    TSamplePlates plates;
    plates.Prepare(inside, view, colors);
    plates.Paint(painter);
}

bool TSamplePlates::Prepare(const QRect &inside, const TFontView &view, const TColorList *colors)
{
    std::vector<std::vector<TRun>> says;
    if (view.Vision != TVision::Normal && !view.VisionName.isEmpty())
        says.push_back({{view.VisionName, kPlateInk}});
    if (view.Badge) {
        const TTextContrast normal = TextStanding(view, TFontView::Normal, colors);
        const TTextContrast active = TextStanding(view, TFontView::Active, colors);
        auto ink = [](const TTextContrast &s) { return s.Level == TWcagLevel::Fail ? kPlateWarning : kPlateInk; };
        says.push_back({{StandingText(normal), ink(normal)},
                        {QStringLiteral(" / "), kPlateInk},
                        {StandingText(active), ink(active)}});
    }
    QFont font;
    font.setPixelSize(kPlateFontPixels);
    const bool same = inside == FInside && font == FBaseFont && says.size() == FPlates.size() &&
                      std::equal(says.begin(), says.end(), FPlates.begin(),
                                 [](const std::vector<TRun> &runs, const TPlate &plate) { return runs == plate.Runs; });
    if (same)
        return false;
    FInside = inside;
    FBaseFont = font;
    FPlates.clear();
    FArea = QRect();
    if (says.empty())
        return true;

    // Smaller letters in a low sample, while they fit and stay readable.
    while (font.pixelSize() > kPlateLeastFontPixels && QFontMetrics(font).height() + 2 > inside.height())
        font.setPixelSize(font.pixelSize() - 1);
    if (font != FFont)
        FAdvances.clear();
    FFont = font;
    const QFontMetrics metrics(font);
    FAscent = metrics.ascent();
    const int height = metrics.height() + 2;
    const int top = inside.top() + (inside.height() - height) / 2;
    FPlates.resize(says.size());
    int right = inside.right() + 1 - kPlateGap;
    for (size_t i = says.size(); i-- > 0;) {
        TPlate &plate = FPlates[i];
        plate.Runs = std::move(says[i]);
        int width = 2 * (kPlatePadding + 1);
        for (const TRun &run : plate.Runs) {
            plate.RunLefts.push_back(1 + kPlatePadding + width - 2 * (kPlatePadding + 1));
            width += Advance(metrics, run.Text);
        }
        plate.Box = QRect(right - width, top, width, height);
        FArea |= plate.Box;
        right = plate.Box.left() - kPlateGap;
    }
    FArea &= inside;
    return true;
}

int TSamplePlates::Advance(const QFontMetrics &metrics, const QString &text)
{
    const auto known = std::find_if(FAdvances.begin(), FAdvances.end(), [&](const auto &a) { return a.first == text; });
    if (known != FAdvances.end())
        return known->second;
    // The texts of a drag's few ratios; an older one is measured again.
    if (FAdvances.size() >= 4 * kKeptPlates)
        FAdvances.erase(FAdvances.begin());
    FAdvances.emplace_back(text, metrics.horizontalAdvance(text));
    return FAdvances.back().second;
}

void TSamplePlates::Paint(QPainter &painter)
{
    if (FPlates.empty())
        return;
    painter.save();
    painter.setFont(FFont);
    // From the right, as they were laid out.
    for (auto plate = FPlates.rbegin(); plate != FPlates.rend(); ++plate)
        PaintPlate(painter, *plate);
    painter.restore();
}

void TSamplePlates::PaintPlate(QPainter &painter, const TPlate &plate)
{
    const QRect &box = plate.Box;
    const auto kept = std::find_if(FKept.begin(), FKept.end(), [&](const TKept &k) {
        return k.Size == box.size() && k.Runs == plate.Runs;
    });
    if (kept != FKept.end()) {
        painter.drawImage(box.topLeft(), kept->Pixels);
        std::rotate(FKept.begin(), kept, kept + 1);
        return;
    }
    FillOutline(painter, box, kPlateInk);
    painter.fillRect(box.adjusted(1, 1, -1, -1), kPlatePaper);
    const int baseline = box.top() + 1 + FAscent;
    for (size_t i = 0; i < plate.Runs.size(); ++i) {
        painter.setPen(plate.Runs[i].Ink);
        painter.drawText(QPoint(box.left() + plate.RunLefts[i], baseline), plate.Runs[i].Text);
    }

    // The pixels are read back from the picture painted, where they stand
    // whole: a picture without transparency moved by whole pixels alone, the
    // box inside the clip, every letter inside the box.
    if (painter.device()->devType() != QInternal::Image || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    const auto *picture = static_cast<const QImage *>(painter.device());
    const QTransform &transform = painter.deviceTransform();
    if (picture->hasAlphaChannel() || picture->devicePixelRatio() != 1 || transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy()))
        return;
    if (painter.hasClipping() && !QRegion(box).subtracted(painter.clipRegion()).isEmpty())
        return;
    const QRect onPicture = box.translated(int(transform.dx()), int(transform.dy()));
    if (!picture->rect().contains(onPicture))
        return;
    const QFontMetrics metrics(painter.font());
    for (size_t i = 0; i < plate.Runs.size(); ++i) {
        const QRect ink = metrics.tightBoundingRect(plate.Runs[i].Text)
                              .translated(box.left() + plate.RunLefts[i], baseline)
                              .adjusted(-1, -1, 1, 1);
        if (!box.contains(ink))
            return;
    }
    FKept.insert(FKept.begin(), TKept{plate.Runs, box.size(), picture->copy(onPicture)});
    if (FKept.size() > kKeptPlates)
        FKept.pop_back();
}

} // namespace sorvak
