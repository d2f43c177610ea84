#pragma once
// The font sample's contrast badge: how the normal and the active text stand
// on the background (WCAG 2's ratio and level, APCA's Lc), painted on a plate
// of its own at the sample's right so that it reads on any background, and
// the readable colour a text's slot can be fixed to. All of it is worked out
// from the font page's view, as the sample is.
#include "base/contrast.h"
#include "editor/fontview.h"
#include "style/textcontrast.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <utility>
#include <vector>

class QFontMetrics;
class QPainter;

namespace sorvak {

// The normal or the active text of view (text is Normal or Active) on its
// background.
TTextContrast TextStanding(const TFontView &view, TFontView::Slot text, const TColorList *colors);

// A ratio with at most decimals places, cut rather than rounded, so that a
// text just short of a level never reads as reaching it: 4.499 is "4.4" at
// one place; "21", not "21.0".
QString RatioText(double ratio, int decimals);
// "4.5:1 AA", "7:1 AAA"; a text below AA has no level: "2.9:1".
QString StandingText(const TTextContrast &standing);
// The badge's text: the normal text's, then the active text's, as the
// sample shows them from left to right ("21:1 AAA / 2.9:1"); empty when the
// view shows no badge.
QString BadgeText(const TFontView &view, const TColorList *colors);
// The badge's details in the language of the windows: both texts' ratio,
// level and APCA Lc, and the rule of large text; empty when there is no badge.
QString BadgeDetails(const TFontView &view, const TColorList *colors);

// The figures that the badge's text and its details show of both texts (the
// ratios cut to one and two places, the levels, the large-text rule, APCA's
// Lc rounded): equal figures give equal texts, so the texts are made anew
// only when these change.
struct TBadgeFigures {
    bool Badge = false;
    struct TText {
        qint64 Tenths = 0, Hundredths = 0, LeastTenths = 0, Apca = 0;
        TWcagLevel Level = TWcagLevel::Fail;
        bool Large = false;
        bool operator==(const TText &) const = default;
    };
    TText Normal, Active;
    bool operator==(const TBadgeFigures &) const = default;
};
TBadgeFigures BadgeFigures(const TFontView &view, const TColorList *colors);

// What fixing the text of a colour slot to the nearest readable colour does.
struct TReadableFix {
    enum TState {
        Ready,       // Colour is readable and nearest
        Readable,    // the text reaches Least already
        Unreachable, // no colour reaches Least on this background
        NotText,     // the slot is the shadow's or the background's
    };
    TState State = NotText;
    ColorValue Colour = 0; // RGB, when Ready
    double Ratio = 1;      // Colour's when Ready, the text's own when Readable
    double Least = 4.5;    // what AA asks of the text
};
TReadableFix ReadableFixFor(const TFontView &view, TFontView::Slot slot, const TColorList *colors);

// The vision's label and the badge, each on its plate, right-aligned and
// centred in inside (the sample within its frame); nothing of either that
// the view does not show.
void PaintSamplePlates(QPainter &painter, const QRect &inside, const TFontView &view, const TColorList *colors);

// The plates of PaintSamplePlates laid out once for what they say and kept,
// with the pixels of those painted before: during a colour drag the badge
// says one of a few texts again and again, and shaping its letters at each
// paint cost more than the rest of the sample. A plate is opaque, so its
// pixels do not depend on what lies beneath it.
class TSamplePlates
{
public:
    // The plates of view for inside; laid out anew only when what they say
    // or inside has changed, and then true.
    bool Prepare(const QRect &inside, const TFontView &view, const TColorList *colors);
    // Where the plates stand, clipped to inside; empty when there are none.
    QRect Area() const { return FArea; }
    // Paints the plates as Prepare laid them out, clipped to inside.
    void Paint(QPainter &painter);

    // A run of a plate's text in its colour.
    struct TRun {
        QString Text;
        QColor Ink;
        bool operator==(const TRun &) const = default;
    };

private:
    struct TPlate {
        std::vector<TRun> Runs;
        QRect Box;
        // The run's left ends, from the box's left.
        std::vector<int> RunLefts;
        bool operator==(const TPlate &other) const { return Runs == other.Runs && Box == other.Box; }
    };
    // The pixels of a plate painted before, by what it says and its size.
    struct TKept {
        std::vector<TRun> Runs;
        QSize Size;
        QImage Pixels;
    };
    void PaintPlate(QPainter &painter, const TPlate &plate);
    // A run's advance in FFont, measured once.
    int Advance(const QFontMetrics &metrics, const QString &text);

    QRect FInside;
    // The application's font at the plates' size, as laid out from, and
    // the font of the letters.
    QFont FBaseFont, FFont;
    std::vector<TPlate> FPlates;
    QRect FArea;
    int FAscent = 0;
    // The last few plates painted, the latest first, and the advances of
    // the runs measured in FFont.
    std::vector<TKept> FKept;
    std::vector<std::pair<QString, int>> FAdvances;
};

} // namespace sorvak
