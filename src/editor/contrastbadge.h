#pragma once
// The font sample's contrast badge: how the normal and the active text stand
// on the background (WCAG 2's ratio and level, APCA's Lc), painted on a plate
// of its own at the sample's right so that it reads on any background, and
// the readable colour a text's slot can be fixed to. All of it is worked out
// from the font page's view, as the sample is.
#include "base/contrast.h"
#include "editor/fontview.h"
#include "style/textcontrast.h"

class QPainter;
class QRect;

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

} // namespace sorvak
