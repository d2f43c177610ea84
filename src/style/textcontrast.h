#pragma once
// The contrast of a font style's text against its background, both taken as
// the editor paints them: references through the colour styles, system
// colours as the desktop's classic ones (DisplayRGB). The editor's sample
// and the linter both read it from here, so that they never disagree.
#include "base/contrast.h"
#include "base/readable.h"
#include "style/colorvalue.h"
#include "style/stylerecords.h"

#include <optional>

namespace sorvak {

// The contrast ratio of two colours shown as RGB (1 to 21).
double ColorContrast(ColorValue a, ColorValue b);

// APCA's Lc of a text on a background, both shown as RGB.
double ColorApca(ColorValue text, ColorValue background);

// A text against its background, the least ratio WCAG's AA asks of that
// text (3:1 for large text: 18 pt, or 14 pt bold; else 4.5:1), the level its
// ratio reaches, and APCA's Lc of the pair.
struct TTextContrast {
    ColorValue Text = 0, Background = 0; // RGB
    double Ratio = 1;
    double Least = 4.5;
    bool Large = false;
    TWcagLevel Level = TWcagLevel::Fail;
    double Apca = 0;
};

// Text of colour text and points size (bold or not) on background, both
// colour values as stored; colors may be null (no colour styles).
TTextContrast TextContrast(ColorValue text, ColorValue background, const TColorList *colors, double points,
                           bool bold);
// A font style's normal or active text: its own colour, size and bold.
TTextContrast FontTextContrast(const TFontRec &font, bool active, const TColorList &colors);

// The nearest colour of the text's hue that reaches the least ratio on its
// background (ReadableTextColour); empty where none does.
std::optional<TReadable> ReadableText(const TTextContrast &contrast);

} // namespace sorvak
