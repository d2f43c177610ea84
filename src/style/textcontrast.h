#pragma once
// The contrast of a font style's text against its background, both taken as
// the editor paints them: references through the colour styles, system
// colours as the desktop's classic ones (DisplayRGB). The editor's sample
// and the linter both read it from here, so that they never disagree.
#include "style/colorvalue.h"
#include "style/stylerecords.h"

namespace sorvak {

// The contrast ratio of two colours shown as RGB (1 to 21).
double ColorContrast(ColorValue a, ColorValue b);

// A text against its background, and the least ratio WCAG's AA asks of that
// text: 3:1 for large text (18 pt, or 14 pt bold), else 4.5:1.
struct TTextContrast {
    ColorValue Text = 0, Background = 0; // RGB
    double Ratio = 1;
    double Least = 4.5;
    bool Large = false;
};

// Text of colour text and points size (bold or not) on background, both
// colour values as stored; colors may be null (no colour styles).
TTextContrast TextContrast(ColorValue text, ColorValue background, const TColorList *colors, double points,
                           bool bold);
// A font style's normal or active text: its own colour, size and bold.
TTextContrast FontTextContrast(const TFontRec &font, bool active, const TColorList &colors);

} // namespace sorvak
