#pragma once
// WCAG 2 relative luminance and contrast ratio, for colours given as 0..255
// channels: the one place of that arithmetic (the windows' readable colours
// and the style linter both use it).

namespace sorvak {

// 0 for black to 1 for white.
double RelativeLuminance(int red, int green, int blue);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double ContrastRatioOf(double luminanceA, double luminanceB);

} // namespace sorvak
