/*
 * Passes colour channels to the base luminance formula and judges legibility by the resulting
 * ratios.
 */
#include "controls/contrast.h"

#include "base/contrast.h"

namespace sorvak {

double RelativeLuminance(const QColor &c)
{
    return RelativeLuminance(c.red(), c.green(), c.blue());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    return ContrastRatioOf(RelativeLuminance(a), RelativeLuminance(b));
}

bool IsDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor Legible(const QColor &c, const QColor &ground, double minRatio)
{
    if (ContrastRatio(c, ground) >= minRatio)
        return c;
    const QColor hsl = c.toHsl();
    // Navy, lightness 64, mirrors to 191; a mid grey barely moves and falls through.
    const QColor mirrored = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), 255 - hsl.lightness()).toRgb();
    if (ContrastRatio(mirrored, ground) >= minRatio)
        return mirrored;
    // Not tested against minRatio: the better one reaches at least about 4.58, so higher demands
    // can go unmet.
    return ContrastRatio(Qt::white, ground) >= ContrastRatio(Qt::black, ground) ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace sorvak
