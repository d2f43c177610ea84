#pragma once
// Colours written as CSS writes them (#rgb, rgb(), hsl(), hwb(), lab(),
// lch(), oklab(), oklch(), color(), the named colours and the system colour
// keywords) read into style colour values; and the one table between the
// window-system colours and the CSS system colour keywords, which the CSS
// output writes and this reader reads.
#include "style/colorvalue.h"

#include <QString>
#include <optional>
#include <span>

namespace sorvak {

// One colour read from a CSS Color 4 text.
struct TCssColor {
    ColorValue Value = 0;       // sRGB as $BBGGRR, or a system colour ($80000000 + index)
    bool AlphaDropped = false;  // an alpha below 1 was given; a style colour has none
    bool GamutMapped = false;   // the colour lay outside sRGB and was mapped into it
};

// Reads text as CSS Color 4 does; nothing, with *why saying what is wrong
// (in English, naming the offending part), when it is no colour.
// Blanks and comments around and between the parts are allowed, names and
// units in any letter case. Each channel of the result is its value in sRGB
// times 255 rounded half up (127.5 is 128), after rgb() clamped its
// components, hsl() and hwb() their channels, and the other forms mapped a
// colour outside sRGB into it.
std::optional<TCssColor> ParseCssColor(QStringView text, QString *why = nullptr);

// A row of the system colour table: a window-system colour (ColorValue
// $80000000 + Index) and a CSS keyword for it. Writes marks the keyword the
// CSS output gives the index (one row per index 0 to 24); Reads the index a
// keyword reads as (one row per keyword). The CSS keywords stand for fewer
// colours than the window system has, so most keywords write several
// indices; CSS's older keywords (ButtonShadow, InfoText, ...) name one each.
struct TCssSystemColor {
    QStringView Keyword;
    int Index = 0;
    bool Writes = false;
    bool Reads = false;
};
std::span<const TCssSystemColor> CssSystemColors();

// The keyword the CSS output writes for system colour index; CanvasText for
// an index the table does not write.
QStringView CssSystemColorKeyword(int index);
// The system colour index a keyword reads as (ASCII letters in any case).
std::optional<int> CssSystemColorIndex(QStringView keyword);

} // namespace sorvak
