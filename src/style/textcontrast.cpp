#include "style/textcontrast.h"

#include "base/contrast.h"

namespace sorvak {

namespace {
double LuminanceOf(ColorValue rgb)
{
    return RelativeLuminance(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
}

double ColorContrast(ColorValue a, ColorValue b)
{
    return ContrastRatioOf(LuminanceOf(a), LuminanceOf(b));
}

TTextContrast TextContrast(ColorValue text, ColorValue background, const TColorList *colors, double points, bool bold)
{
    TTextContrast c;
    c.Text = DisplayRGB(text, colors);
    c.Background = DisplayRGB(background, colors);
    c.Ratio = ColorContrast(c.Text, c.Background);
    c.Large = IsLargeText(points, bold);
    c.Least = WcagLeast(TWcagLevel::AA, c.Large);
    return c;
}

TTextContrast FontTextContrast(const TFontRec &font, bool active, const TColorList &colors)
{
    const FontStyleFlags flags = active ? font.RefStyle : font.Style;
    return TextContrast(active ? font.RefColor : font.Color, font.BkColor, &colors, font.Size, flags & fsBold);
}

} // namespace sorvak
