/*
 * Resolves a stored text and background colour to RGB and measures the pair twice, by WCAG ratio
 * and by APCA. A font style's colours pass through FontTextContrast into TextContrast, and
 * ReadableText takes the finished result, so its suggestion aims at the same least ratio.
 */
#include "style/textcontrast.h"

#include "base/contrast.h"

namespace sorvak {

namespace {
// The channels of an RGB value ($00BBGGRR).
TRgb8 Channels(ColorValue rgb)
{
    // 0x0080FF gives R 255, G 128, B 0. The top byte is dropped, so references and system colours
    // must be resolved before they get here.
    return {int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)};
}

double LuminanceOf(ColorValue rgb)
{
    const TRgb8 c = Channels(rgb);
    return RelativeLuminance(c.R, c.G, c.B);
}
}

double ColorContrast(ColorValue a, ColorValue b)
{
    return ContrastRatioOf(LuminanceOf(a), LuminanceOf(b));
}

double ColorApca(ColorValue text, ColorValue background)
{
    const TRgb8 t = Channels(text), b = Channels(background);
    return ApcaLc(t.R, t.G, t.B, b.R, b.G, b.B);
}

TTextContrast TextContrast(ColorValue text, ColorValue background, const TColorList *colors, double points, bool bold)
{
    TTextContrast c;
    c.Text = DisplayRGB(text, colors);
    c.Background = DisplayRGB(background, colors);
    c.Ratio = ColorContrast(c.Text, c.Background);
    c.Large = IsLargeText(points, bold);
    c.Least = WcagLeast(TWcagLevel::AA, c.Large);
    c.Level = WcagLevelOf(c.Ratio, c.Large);
    c.Apca = ColorApca(c.Text, c.Background);
    return c;
}

TTextContrast FontTextContrast(const TFontRec &font, bool active, const TColorList &colors)
{
    // Only the text's colour and style flags depend on active; background and size are shared.
    const FontStyleFlags flags = active ? font.RefStyle : font.Style;
    return TextContrast(active ? font.RefColor : font.Color, font.BkColor, &colors, font.Size, flags & fsBold);
}

std::optional<TReadable> ReadableText(const TTextContrast &contrast)
{
    return ReadableTextColour(Channels(contrast.Text), Channels(contrast.Background), contrast.Least);
}

} // namespace sorvak
