#pragma once
// Contrast of text against its background, for colours given as 0..255
// channels: the one place of that arithmetic (the windows' readable colours
// and the style linter both use it). WCAG 2 gives the relative luminance,
// the ratio and its levels; APCA-W3 gives the perceptual lightness contrast
// Lc, which knows which of the two is the text.

namespace sorvak {

// 0 for black to 1 for white.
double RelativeLuminance(int red, int green, int blue);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double ContrastRatioOf(double luminanceA, double luminanceB);

// WCAG's conformance levels of text contrast.
enum class TWcagLevel { Fail, AA, AAA };

// Large text in WCAG's sense: 18 points, or 14 points bold.
bool IsLargeText(double points, bool bold);
// The least ratio a level asks of text: AA 4.5:1 (large text 3:1), AAA 7:1
// (large text 4.5:1); Fail asks nothing (1).
double WcagLeast(TWcagLevel level, bool large);
// The highest level a ratio reaches, unrounded: 4.499 is below 4.5.
TWcagLevel WcagLevelOf(double ratio, bool large);

// APCA-W3 0.1.9 lightness contrast Lc of text on a background: about 106
// for black on white, -108 for white on black; positive for dark text on a
// light background, negative for light text on a dark one, 0 where the
// difference is too small to read. Channels beyond 0..255 are clamped.
double ApcaLc(int textRed, int textGreen, int textBlue, int backRed, int backGreen, int backBlue);

} // namespace sorvak
