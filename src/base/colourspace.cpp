/*
 * Converts colours between spaces with 3x3 matrices, most of them worked out at compile time, and
 * fits colours outside sRGB into it. Linear RGB goes to XYZ under D65, is adapted to D50 and only
 * then becomes CIE Lab; the OKLab route starts at linear sRGB and needs no XYZ. Gamma-encoded
 * channels must pass SrgbToLinear before an RGB matrix and LinearToSrgb after the way back. Gamut
 * mapping uses the OKLab route in both directions, varying chroma in the polar form and measuring
 * distance in OKLab. No function keeps state between calls.
 */
#include "base/colourspace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sorvak {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// Treats v as a column, so in a product of matrices the rightmost one acts first.
constexpr Vector apply(const Matrix &m, const Vector &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr Matrix multiply(const Matrix &a, const Matrix &b)
{
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// Adjugate over determinant: c00, c01 and c02 serve both the determinant and the first column of
// the result. A singular matrix would divide by zero, so three primaries given to rgbToXyz must
// not lie on one line of the chromaticity diagram.
constexpr Matrix inverse(const Matrix &m)
{
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    return {{{c00 / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
             {c01 / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
             {c02 / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det}}};
}

// XYZ (Y = 1) of a chromaticity.
constexpr Vector xyzOf(double x, double y) { return {x / y, 1.0, (1.0 - x - y) / y}; }

// The white points as the colour spaces define them, by chromaticity.
constexpr Vector kD65 = xyzOf(0.3127, 0.3290);
// By xyzOf this is about 0.9643, 1, 0.8251: 0.3457 / 0.3585 for X and 0.2958 / 0.3585 for Z.
constexpr Vector kD50 = xyzOf(0.3457, 0.3585);

// Linear RGB to XYZ of a space given by its primaries and white: the
// primaries' XYZ scaled so that RGB 1 1 1 is the white. Derived rather than
// written out, so that each matrix and its inverse agree to the last digit.
constexpr Matrix rgbToXyz(double rx, double ry, double gx, double gy, double bx, double by, const Vector &white)
{
    const Vector r = xyzOf(rx, ry), g = xyzOf(gx, gy), b = xyzOf(bx, by);
    const Matrix primaries{{{r[0], g[0], b[0]}, {r[1], g[1], b[1]}, {r[2], g[2], b[2]}}};
    // Solves primaries * s = white: s tells how much of each primary makes up the white. Scaling
    // column j by s[j] then makes the rows of the result sum to the white's X, Y and Z.
    const Vector s = apply(inverse(primaries), white);
    Matrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = primaries[i][j] * s[j];
    return m;
}

constexpr Matrix kSrgbToXyz = rgbToXyz(0.640, 0.330, 0.300, 0.600, 0.150, 0.060, kD65);
constexpr Matrix kXyzToSrgb = inverse(kSrgbToXyz);
constexpr Matrix kP3ToXyz = rgbToXyz(0.680, 0.320, 0.265, 0.690, 0.150, 0.060, kD65);
constexpr Matrix kXyzToP3 = inverse(kP3ToXyz);

// Bradford's cone response; an adaptation scales the cones from one white to
// the other.
constexpr Matrix kBradford{{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};

constexpr Matrix adaptation(const Vector &from, const Vector &to)
{
    const Vector a = apply(kBradford, from), b = apply(kBradford, to);
    const Matrix scale{{{b[0] / a[0], 0, 0}, {0, b[1] / a[1], 0}, {0, 0, b[2] / a[2]}}};
    // Read from the right: XYZ to cones, each cone scaled by target over source, cones back to
    // XYZ. The white from therefore lands on the white to, up to rounding.
    return multiply(inverse(kBradford), multiply(scale, kBradford));
}

constexpr Matrix kD65ToD50 = adaptation(kD65, kD50);
constexpr Matrix kD50ToD65 = adaptation(kD50, kD65);

// The published OKLab matrices: linear sRGB to cone responses, the cube
// roots of those to Lab, and both back.
constexpr Matrix kSrgbToLms{{{0.4122214708, 0.5363325363, 0.0514459929},
                             {0.2119034982, 0.6806995451, 0.1073969566},
                             {0.0883024619, 0.2817188376, 0.6299787005}}};
constexpr Matrix kLmsToOklab{{{0.2104542553, 0.7936177850, -0.0040720468},
                              {1.9779984951, -2.4285922050, 0.4505937099},
                              {0.0259040371, 0.7827717662, -0.8086757660}}};
constexpr Matrix kOklabToLms{{{1.0, 0.3963377774, 0.2158037573},
                              {1.0, -0.1055613458, -0.0638541728},
                              {1.0, -0.0894841775, -1.2914855480}}};
constexpr Matrix kLmsToSrgb{{{4.0767416621, -3.3077115913, 0.2309699292},
                             {-1.2684380046, 2.6097574011, -0.3413193965},
                             {-0.0041960863, -0.7034186147, 1.7076147010}}};

// CIE Lab's constants in their exact form.
constexpr double kLabEpsilon = 216.0 / 24389.0;
// kLabKappa * kLabEpsilon is 8, the L at which the cube root and the straight line meet. Changing
// one constant without the other would open a step there.
constexpr double kLabKappa = 24389.0 / 27.0;

constexpr TRgb rgb(const Vector &v) { return {v[0], v[1], v[2]}; }
constexpr TXyz xyz(const Vector &v) { return {v[0], v[1], v[2]}; }
constexpr Vector vec(const TRgb &c) { return {c.R, c.G, c.B}; }
constexpr Vector vec(const TXyz &c) { return {c.X, c.Y, c.Z}; }

} // namespace

double SrgbToLinear(double channel)
{
    const double a = std::abs(channel);
    // The power is taken of the absolute value because pow of a negative base with a fractional
    // exponent is NaN; copysign then restores the sign. An encoded 0.5 gives (0.555 / 1.055) to
    // the power 2.4, about 0.214.
    return a <= 0.04045 ? channel / 12.92 : std::copysign(std::pow((a + 0.055) / 1.055, 2.4), channel);
}

double LinearToSrgb(double channel)
{
    const double a = std::abs(channel);
    // The threshold is the other function's limit seen from the linear side: 0.04045 / 12.92 is
    // about 0.0031308.
    return a <= 0.0031308 ? channel * 12.92 : std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, channel);
}

TRgb SrgbToLinear(const TRgb &srgb) { return {SrgbToLinear(srgb.R), SrgbToLinear(srgb.G), SrgbToLinear(srgb.B)}; }

TRgb LinearToSrgb(const TRgb &linear)
{
    return {LinearToSrgb(linear.R), LinearToSrgb(linear.G), LinearToSrgb(linear.B)};
}

TXyz LinearSrgbToXyz(const TRgb &linear) { return xyz(apply(kSrgbToXyz, vec(linear))); }
TRgb XyzToLinearSrgb(const TXyz &c) { return rgb(apply(kXyzToSrgb, vec(c))); }
TXyz LinearDisplayP3ToXyz(const TRgb &linear) { return xyz(apply(kP3ToXyz, vec(linear))); }
TRgb XyzToLinearDisplayP3(const TXyz &c) { return rgb(apply(kXyzToP3, vec(c))); }
TXyz XyzD65ToD50(const TXyz &c) { return xyz(apply(kD65ToD50, vec(c))); }
TXyz XyzD50ToD65(const TXyz &c) { return xyz(apply(kD50ToD65, vec(c))); }

TLab XyzD50ToLab(const TXyz &c)
{
    // Near zero a straight line stands in for the cube root, whose slope grows without bound
    // there. At t = 0 it gives 16 / 116, which is what makes L come out as 0 for black.
    const auto f = [](double t) { return t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16) / 116; };
    const double fx = f(c.X / kD50[0]), fy = f(c.Y / kD50[1]), fz = f(c.Z / kD50[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TXyz LabToXyzD50(const TLab &lab)
{
    const double fy = (lab.L + 16) / 116;
    const double fx = fy + lab.A / 500;
    const double fz = fy - lab.B / 200;
    // X and Z have no L of their own to test, so the cube itself is compared with the limit that
    // XyzD50ToLab applies to its input.
    const auto inv = [](double f) { return f * f * f > kLabEpsilon ? f * f * f : (116 * f - 16) / kLabKappa; };
    // For Y the branch follows from L alone. At L 50, fy is 66 / 116, about 0.569, and Y about
    // 0.184.
    const double y = lab.L > kLabKappa * kLabEpsilon ? fy * fy * fy : lab.L / kLabKappa;
    return {inv(fx) * kD50[0], y * kD50[1], inv(fz) * kD50[2]};
}

TLch LabToLch(const TLab &lab)
{
    const double c = std::hypot(lab.A, lab.B);
    // atan2 gives -180 to 180 degrees, which NormalHue brings into range: -90 becomes 270. The
    // test for zero is exact, so a grey with a trace of rounding in A or B still gets some hue.
    const double h = c == 0 ? 0.0 : NormalHue(std::atan2(lab.B, lab.A) * 180 / std::numbers::pi);
    return {lab.L, c, h};
}

TLab LchToLab(const TLch &lch)
{
    const double h = lch.H * std::numbers::pi / 180;
    return {lch.L, lch.C * std::cos(h), lch.C * std::sin(h)};
}

TLab LinearSrgbToOklab(const TRgb &linear)
{
    const Vector lms = apply(kSrgbToLms, vec(linear));
    // cbrt, unlike pow, accepts negative numbers, so cone responses of colours far outside the
    // gamut keep their sign. The cubes in OklabToLinearSrgb undo this step.
    const Vector oklab = apply(kLmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
    return {oklab[0], oklab[1], oklab[2]};
}

TRgb OklabToLinearSrgb(const TLab &oklab)
{
    const Vector root = apply(kOklabToLms, {oklab.L, oklab.A, oklab.B});
    return rgb(apply(kLmsToSrgb, {root[0] * root[0] * root[0], root[1] * root[1] * root[1], root[2] * root[2] * root[2]}));
}

TLab SrgbToOklab(const TRgb &srgb) { return LinearSrgbToOklab(SrgbToLinear(srgb)); }
TRgb OklabToSrgb(const TLab &oklab) { return LinearToSrgb(OklabToLinearSrgb(oklab)); }

double NormalHue(double degrees)
{
    const double h = std::fmod(degrees, 360.0);
    // fmod keeps the sign; a tiny negative remainder would round up to 360.
    const double n = h < 0 ? h + 360 : h;
    // For example -1e-20 + 360 is exactly 360 in a double and becomes 0 here, while -30 has become
    // 330.
    return n >= 360 ? 0.0 : n;
}

TRgb HslToSrgb(double hue, double saturation, double lightness)
{
    const double h = NormalHue(hue);
    // How far the channels may swing to either side of lightness; the min keeps both ends within 0
    // to 1 for a saturation up to 1.
    const double a = saturation * std::min(lightness, 1 - lightness);
    // k is the hue's place on a wheel of twelve parts, shifted by n for each channel, and the min
    // and max cut a wave with flat ends at -1 and 1. With hue 120, saturation 1 and lightness 0.5,
    // green (n = 8) has k = 0 and gets 1, while red (n = 0) has k = 4 and gets 0.
    const auto channel = [&](double n) {
        const double k = std::fmod(n + h / 30, 12);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

TRgb HwbToSrgb(double hue, double whiteness, double blackness)
{
    // Here no share is left for the pure hue, and scale below would be zero or negative. Dividing
    // by the sum keeps the proportion: whiteness 0.6 and blackness 0.9 give a grey of 0.4.
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    const TRgb pure = HslToSrgb(hue, 1, 0.5);
    const double scale = 1 - whiteness - blackness;
    return {pure.R * scale + whiteness, pure.G * scale + whiteness, pure.B * scale + whiteness};
}

double DeltaEOk(const TLab &a, const TLab &b)
{
    const double dl = a.L - b.L, da = a.A - b.A, db = a.B - b.B;
    return std::sqrt(dl * dl + da * da + db * db);
}

bool InSrgbGamut(const TRgb &srgb, double tolerance)
{
    // A NaN channel fails the comparison and so counts as outside.
    const auto in = [tolerance](double c) { return c >= -tolerance && c <= 1 + tolerance; };
    return in(srgb.R) && in(srgb.G) && in(srgb.B);
}

TRgb ClipToSrgb(const TRgb &srgb)
{
    const auto clip = [](double c) { return std::clamp(c, 0.0, 1.0); };
    return {clip(srgb.R), clip(srgb.G), clip(srgb.B)};
}

namespace {
// The CSS gamut mapping of origin (sRGB channels of any range), whose OKLCH
// form is oklch.
TRgb mapInto(const TRgb &origin, const TLch &oklch, bool *mapped)
{
    // Decided and reported before the lightness tests, so *mapped is set on every path, also where
    // white or black is returned.
    const bool outside = !InSrgbGamut(origin);
    if (mapped)
        *mapped = outside;
    if (oklch.L >= 1)
        return {1, 1, 1};
    if (oklch.L <= 0)
        return {0, 0, 0};
    // Clipping is still needed for a colour in gamut, as the tolerance admits a channel such as
    // 1.000005.
    if (!outside)
        return ClipToSrgb(origin);
    const auto distance = [](const TRgb &clipped, const TLch &c) {
        return DeltaEOk(SrgbToOklab(clipped), LchToLab(c));
    };
    TLch current = oklch;
    TRgb clipped = ClipToSrgb(origin);
    // Where plain clipping is already close enough, the chroma search is skipped.
    if (distance(clipped, current) < kGamutJnd)
        return clipped;
    // The chroma lies between min and max. While min is in gamut, a chroma in
    // gamut raises it without clipping; once a clipped colour came within the
    // JND, min is no longer in gamut and only the difference counts.
    double min = 0, max = oklch.C;
    bool minInGamut = true;
    // Each turn halves the interval while lightness and hue stay fixed, so a chroma of 0.4 takes
    // at most 12 turns: 0.4 / 4096 is below 0.0001.
    while (max - min > kGamutEpsilon) {
        current.C = (min + max) / 2;
        const TRgb candidate = OklabToSrgb(LchToLab(current));
        if (minInGamut && InSrgbGamut(candidate)) {
            min = current.C;
            continue;
        }
        clipped = ClipToSrgb(candidate);
        const double e = distance(clipped, current);
        if (e < kGamutJnd) {
            // Just under the JND the chroma is as high as the rule allows, so the search ends
            // early. With more room left, min rises and a stronger chroma is tried.
            if (kGamutJnd - e < kGamutEpsilon)
                return clipped;
            minInGamut = false;
            min = current.C;
        } else {
            // Clipping still shifts the colour too much, so the chroma has to fall.
            max = current.C;
        }
    }
    return clipped;
}
} // namespace

TRgb MapIntoSrgb(const TLch &oklch, bool *mapped) { return mapInto(OklabToSrgb(LchToLab(oklch)), oklch, mapped); }

// mapInto gets the colour in both forms, and only the missing one is computed. The given channels
// thus stay exact, and a colour already in sRGB comes back without a round trip through OKLab.
TRgb MapIntoSrgb(const TRgb &srgb, bool *mapped) { return mapInto(srgb, LabToLch(SrgbToOklab(srgb)), mapped); }

namespace {
// Measured in steps of 1/255, since it is added after the channel is scaled.
constexpr double kTieTolerance = 1e-7;
}

int SrgbByte(double channel)
{
    // Written as a negation because comparisons with NaN are false: channel <= 0 would let NaN
    // through to the int conversion, which is undefined for it.
    if (!(channel > 0)) // also what is no number
        return 0;
    if (channel >= 1)
        return 255;
    // A tie computed a little low by the conversions' rounding is still a tie.
    return std::min(255, int(std::floor(channel * 255 + 0.5 + kTieTolerance)));
}

} // namespace sorvak
