#pragma once
// The readable colour nearest to a text colour that stands too weakly on its
// background: the same hue and chroma in OKLCH, only the lightness moved, as
// little as reaches the least WCAG ratio once the colour is written in 8 bits.
#include <optional>

namespace sorvak {

// A colour as 0..255 channels.
struct TRgb8 {
    int R = 0, G = 0, B = 0;
    friend bool operator==(const TRgb8 &, const TRgb8 &) = default;
};

struct TReadable {
    TRgb8 Colour;
    double Ratio = 1; // of Colour on the background
};

// The text colour with its OKLCH lightness moved the least distance, darker
// or lighter (the darker one on a tie), so that the 8-bit colour stands at
// least `least` against the background; its chroma shrinks only where the
// colour would leave sRGB (MapIntoSrgb). A text that stands already comes
// back as it is. Empty where neither black nor white, the far ends of both
// ways, reaches the ratio.
std::optional<TReadable> ReadableTextColour(const TRgb8 &text, const TRgb8 &background, double least);

} // namespace sorvak
