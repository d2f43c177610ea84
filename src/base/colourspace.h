#pragma once
// Colour science in doubles, the one place of it: the sRGB transfer curve,
// linear sRGB and CIE XYZ (D65), CIE Lab and LCH (D50, reached from D65 by
// the Bradford adaptation), OKLab and OKLCH, display-p3, HSL and HWB, the
// OKLab colour difference, and the mapping of any colour into sRGB by
// chroma reduction. Conversions take and give components unclamped, so a
// colour outside a space's gamut passes through until it is mapped.

namespace sorvak {

// sRGB (gamma-encoded or linear), display-p3 and the like: 0 to 1 in gamut.
struct TRgb {
    double R = 0, G = 0, B = 0;
};
// CIE XYZ, Y 1 for the white point.
struct TXyz {
    double X = 0, Y = 0, Z = 0;
};
// CIE Lab (L 0 to 100) or OKLab (L 0 to 1).
struct TLab {
    double L = 0, A = 0, B = 0;
};
// The polar form of either Lab: chroma and hue in degrees, 0 <= H < 360.
struct TLch {
    double L = 0, C = 0, H = 0;
};

// The sRGB transfer curve (display-p3 shares it), extended beyond 0 to 1 by
// odd symmetry so that colours outside the gamut keep their direction.
double SrgbToLinear(double channel);
double LinearToSrgb(double channel);
TRgb SrgbToLinear(const TRgb &srgb);
TRgb LinearToSrgb(const TRgb &linear);

// Linear RGB of the sRGB and display-p3 primaries to and from XYZ, D65 white.
TXyz LinearSrgbToXyz(const TRgb &linear);
TRgb XyzToLinearSrgb(const TXyz &xyz);
TXyz LinearDisplayP3ToXyz(const TRgb &linear);
TRgb XyzToLinearDisplayP3(const TXyz &xyz);

// XYZ between the D65 and the D50 white point (Bradford).
TXyz XyzD65ToD50(const TXyz &xyz);
TXyz XyzD50ToD65(const TXyz &xyz);

// CIE Lab from and to XYZ relative to D50.
TLab XyzD50ToLab(const TXyz &xyz);
TXyz LabToXyzD50(const TLab &lab);

// Either Lab in polar form and back. A colour without chroma keeps hue 0.
TLch LabToLch(const TLab &lab);
TLab LchToLab(const TLch &lch);

// OKLab from and to linear sRGB with the published OKLab matrices; the
// gamma-encoded forms go through the transfer curve.
TLab LinearSrgbToOklab(const TRgb &linear);
TRgb OklabToLinearSrgb(const TLab &oklab);
TLab SrgbToOklab(const TRgb &srgb);
TRgb OklabToSrgb(const TLab &oklab);

// A hue in degrees brought to 0 <= hue < 360.
double NormalHue(double degrees);

// sRGB of a hue (degrees), saturation and lightness (0 to 1); and of a hue,
// whiteness and blackness (0 to 1; a sum of 1 or more is a grey).
TRgb HslToSrgb(double hue, double saturation, double lightness);
TRgb HwbToSrgb(double hue, double whiteness, double blackness);

// The Euclidean distance of two OKLab colours.
double DeltaEOk(const TLab &a, const TLab &b);

// How far outside 0 to 1 a channel may be and still count as in gamut: more
// than the rounding of the conversions (the published OKLab matrices hold ten
// digits, so a colour comes back from OKLab within a few millionths), far
// less than a step of 8 bits.
inline constexpr double kGamutTolerance = 1e-5;
// The difference a clipped colour may have from the colour it clips, and
// the precision of the chroma search (the CSS gamut mapping's constants).
inline constexpr double kGamutJnd = 0.02;
inline constexpr double kGamutEpsilon = 0.0001;

// Whether every channel lies within 0 to 1 (give or take tolerance).
bool InSrgbGamut(const TRgb &srgb, double tolerance = kGamutTolerance);
// Every channel clamped to 0 to 1.
TRgb ClipToSrgb(const TRgb &srgb);

// A colour as the sRGB that shows it, mapped as CSS maps colours into a
// display's gamut: lightness (in OKLCH) at or beyond 1 is white, at or below
// 0 black; a colour in sRGB stays; one outside keeps its lightness and hue
// while its chroma shrinks, by binary search, until clipping it changes it
// by less than kGamutJnd. The colour is given in OKLCH or as sRGB channels
// of any range; *mapped tells whether it lay outside sRGB.
TRgb MapIntoSrgb(const TLch &oklch, bool *mapped = nullptr);
TRgb MapIntoSrgb(const TRgb &srgb, bool *mapped = nullptr);

// A channel of 0 to 1 as 0 to 255, rounded half up (127.5 is 128) as the
// browsers round; a value less than a ten-millionth of a step below a half
// counts as the half, so that the conversions' rounding does not decide a
// tie (display-p3 0.5 is sRGB 0.5). Beyond the range it clamps, and what is
// no number is 0.
int SrgbByte(double channel);

} // namespace sorvak
