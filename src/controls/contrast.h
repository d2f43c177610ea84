#pragma once
// Colours that stay readable on the desktop's palette. The windows were laid
// out for a light palette with fixed colours; on a dark palette those that
// would vanish are brought to a contrast of at least 3:1 (WCAG 2 relative
// luminance) against what they stand on. On a light palette nothing changes.
#include <QColor>
#include <QPalette>

namespace sorvak {

// WCAG 2 relative luminance (0 black to 1 white) and the contrast ratio of
// two colours (1 to 21).
double RelativeLuminance(const QColor &c);
double ContrastRatio(const QColor &a, const QColor &b);

// A dark palette: its window colour is darker than the middle grey.
bool IsDarkPalette(const QPalette &palette);

// c when it stands at least minRatio against ground; else c with its
// lightness mirrored (navy becomes a light blue), else black or white,
// whichever stands more.
QColor Legible(const QColor &c, const QColor &ground, double minRatio = 3.0);

} // namespace sorvak
