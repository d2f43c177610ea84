// The colour science against published values. The expected numbers were
// worked apart from this code: the matrices in exact fractions from the
// primaries and white points (they equal the rational matrices CSS
// publishes), the colours with a separate implementation of the formulas.
#include "base/colourspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace sorvak {

namespace {

// An absolute bound, not a relative one. Matrix products and powers on doubles leave errors near
// 1e-16 for values around 1, so equality would be too strict here, while a wrong digit in a matrix
// entry still shows.
constexpr double kExact = 1e-12;

// The three overloads are told apart by the type of the first argument, which is why callers may
// write the wanted value as a bare braced list. The tolerance holds for each channel alone, not
// for a distance, and a tolerance of 0 demands equal values. EXPECT rather than ASSERT lets one
// run report all three channels.
void expectNear(const TRgb &got, const TRgb &want, double tolerance, const char *what)
{
    EXPECT_NEAR(got.R, want.R, tolerance) << what;
    EXPECT_NEAR(got.G, want.G, tolerance) << what;
    EXPECT_NEAR(got.B, want.B, tolerance) << what;
}

void expectNear(const TXyz &got, const TXyz &want, double tolerance, const char *what)
{
    EXPECT_NEAR(got.X, want.X, tolerance) << what;
    EXPECT_NEAR(got.Y, want.Y, tolerance) << what;
    EXPECT_NEAR(got.Z, want.Z, tolerance) << what;
}

void expectNear(const TLab &got, const TLab &want, double tolerance, const char *what)
{
    EXPECT_NEAR(got.L, want.L, tolerance) << what;
    EXPECT_NEAR(got.A, want.A, tolerance) << what;
    EXPECT_NEAR(got.B, want.B, tolerance) << what;
}

// Bytes come from SrgbByte, which clamps, so each channel gives exactly two digits even for a
// colour outside the gamut. Such colours can therefore share a text: as a test label it is
// approximate.
std::string hex(const TRgb &c)
{
    // Room for '#', six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", SrgbByte(c.R), SrgbByte(c.G), SrgbByte(c.B));
    return text;
}

} // namespace

TEST(ColourSpace, transferCurve_knownValuesOddSymmetryAndRoundTrip)
{
    // Above the linear part the curve is a power: ((0.5 + 0.055) / 1.055) ^ 2.4 = 0.21404.
    EXPECT_NEAR(SrgbToLinear(0.5), 0.21404114048223255, kExact);
    EXPECT_NEAR(SrgbToLinear(0.04045), 0.04045 / 12.92, kExact); // the linear part's end
    EXPECT_NEAR(LinearToSrgb(0.5), 0.7353569830524495, kExact);
    EXPECT_NEAR(LinearToSrgb(0.0031308), 0.0031308 * 12.92, kExact);
    EXPECT_DOUBLE_EQ(SrgbToLinear(1.0), 1.0);
    // Values below 0 and above 1 belong here because colours outside sRGB pass through the same
    // curve. It is extended as an odd function, f(-c) = -f(c), with no clamping. 0.001, -0.01 and
    // 0.02 fall on the linear part, 0.3 and up on the power.
    for (double c : {-1.5, -0.5, -0.01, 0.0, 0.001, 0.02, 0.3, 0.5, 0.9, 1.0, 1.2, 2.0}) {
        EXPECT_NEAR(LinearToSrgb(SrgbToLinear(c)), c, kExact) << c;
        EXPECT_DOUBLE_EQ(SrgbToLinear(-c), -SrgbToLinear(c)) << c;
        EXPECT_DOUBLE_EQ(LinearToSrgb(-c), -LinearToSrgb(c)) << c;
    }
}

TEST(ColourSpace, matrices_equalTheRationalOnesAndInvertEachOther)
{
    // Columns of the primaries' matrices: each primary's XYZ.
    struct Case {
        const char *what;
        // Pointers to the conversions let one set of checks serve both colour spaces. They take
        // linear light, so no transfer curve enters the comparison.
        TXyz (*toXyz)(const TRgb &);
        TRgb (*fromXyz)(const TXyz &);
        TXyz red, green, blue;
    } cases[] = {
        {"srgb", LinearSrgbToXyz, XyzToLinearSrgb,
         {506752.0 / 1228815, 87098.0 / 409605, 7918.0 / 409605},
         {87881.0 / 245763, 175762.0 / 245763, 87881.0 / 737289},
         {12673.0 / 70218, 12673.0 / 175545, 1001167.0 / 1053270}},
        {"display-p3", LinearDisplayP3ToXyz, XyzToLinearDisplayP3,
         {608311.0 / 1250200, 35783.0 / 156275, 0},
         {189793.0 / 714400, 247089.0 / 357200, 32229.0 / 714400},
         {198249.0 / 1000160, 198249.0 / 2500400, 5220557.0 / 5000800}},
    };
    for (const Case &c : cases) {
        // A unit vector picks out one column of the matrix, so these three calls check all nine
        // entries.
        expectNear(c.toXyz({1, 0, 0}), c.red, kExact, c.what);
        expectNear(c.toXyz({0, 1, 0}), c.green, kExact, c.what);
        expectNear(c.toXyz({0, 0, 1}), c.blue, kExact, c.what);
        // White is the D65 white, Y 1.
        expectNear(c.toXyz({1, 1, 1}), {0.3127 / 0.3290, 1, 0.3583 / 0.3290}, kExact, c.what);
        // The channels -0.4 and 1.3 are chosen to show any clamping on the way: the matrices must
        // carry colours outside the gamut unchanged.
        expectNear(c.fromXyz(c.toXyz({0.2, -0.4, 1.3})), {0.2, -0.4, 1.3}, kExact, c.what);
    }
    // Bradford from D65 to D50, as CSS gives it, and back.
    expectNear(XyzD65ToD50({1, 0, 0}), {1.0479297925449969, 0.02962780877005599, -0.009243040646204504}, kExact, "d50");
    // Again one column per call. A matrix stored with rows and columns exchanged would give 0.0296
    // here where 0.0229 is wanted.
    expectNear(XyzD65ToD50({0, 1, 0}), {0.022946870601609652, 0.9904344267538799, 0.015055191490298152}, kExact, "d50");
    expectNear(XyzD65ToD50({0, 0, 1}), {-0.05019226628920524, -0.017073799063418826, 0.7518742814281371}, kExact, "d50");
    // The way back has no numbers of its own; it is held to being the inverse of the matrix just
    // checked.
    expectNear(XyzD50ToD65(XyzD65ToD50({0.3, 0.7, -0.1})), {0.3, 0.7, -0.1}, kExact, "d65");
}

TEST(ColourSpace, cieLab_whitePrimariesAndRoundTrip)
{
    // The order is fixed: the matrices need linear light, so the curve is undone first, and CIE
    // Lab is measured here against the D50 white, so the adaptation comes before the last step.
    const auto lab = [](const TRgb &srgb) { return XyzD50ToLab(XyzD65ToD50(LinearSrgbToXyz(SrgbToLinear(srgb)))); };
    struct Case {
        TRgb srgb;
        TLab lab;
    } cases[] = {
        {{1, 1, 1}, {100, 0, 0}},
        {{1, 0, 0}, {54.29054140467191, 80.80492817043528, 69.89096476862426}},
        {{0, 1, 0}, {87.8185343650279, -79.27106077555146, 80.99458148439909}},
        {{0, 0, 1}, {29.56830197909668, 68.28736460254686, -112.0297095251052}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    // Looser than kExact, since Lab multiplies differences of cube roots by up to 500 and its
    // values reach beyond 100.
    for (const Case &c : cases)
        expectNear(lab(c.srgb), c.lab, 1e-9, hex(c.srgb).c_str());
    // Both branches of the cube root: dark (below epsilon) and light.
    for (const TLab &l : {TLab{3, 10, -5}, TLab{50, 20, -30}, TLab{95, -40, 60}, TLab{7.9, 0, 0}, TLab{8.1, 0, 0}}) {
        // The two branches meet at L = 8, so the greys at 7.9 and 8.1 test the inverse just below
        // and just above the join.
        const TLab back = XyzD50ToLab(LabToXyzD50(l));
        expectNear(back, l, 1e-9, "lab round trip");
    }
    // Both a and b are negative, so the hue lies in the third quadrant. A plain arctangent of b /
    // a would say 45; the full one gives -135 degrees, which must come out as 225. The chroma is
    // sqrt(400 + 400).
    const TLch lch = LabToLch({50, -20, -20});
    EXPECT_NEAR(lch.C, std::sqrt(800.0), kExact);
    EXPECT_NEAR(lch.H, 225, kExact);
    expectNear(LchToLab(lch), {50, -20, -20}, kExact, "lch");
    EXPECT_EQ(LabToLch({40, 0, 0}).H, 0); // no chroma, no hue
}

TEST(ColourSpace, oklab_publishedValuesAndRoundTrip)
{
    // The OKLab table published with the matrices, XYZ (D65) to Lab to three
    // places, here by way of linear sRGB.
    struct Case {
        TXyz xyz;
        TLab oklab;
    } table[] = {
        {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {{1, 0, 0}, {0.450, 1.236, -0.019}},
        {{0, 1, 0}, {0.922, -0.671, 0.263}},
        {{0, 0, 1}, {0.153, -1.415, -0.449}},
    };
    // The tolerance is half a unit of the table's third place. The detour through linear sRGB
    // works because nothing on it clips. For XYZ (0, 0, 1) one cone response is negative, about
    // -0.129, so the cube root has to keep the sign.
    for (const Case &c : table)
        expectNear(LinearSrgbToOklab(XyzToLinearSrgb(c.xyz)), c.oklab, 5e-4, "table");
    // sRGB red, which CSS writes as oklch(62.8% 0.2577 29.23).
    const TLab red = SrgbToOklab({1, 0, 0});
    // From these a and b follow the chroma and hue checked below: sqrt(0.22486² + 0.12585²) =
    // 0.2577. Those two are held to half a unit of the last digit CSS writes.
    expectNear(red, {0.6279553606145516, 0.22486306106597398, 0.1258462985307351}, 1e-9, "red");
    const TLch redLch = LabToLch(red);
    EXPECT_NEAR(redLch.C, 0.2577, 5e-5);
    EXPECT_NEAR(redLch.H, 29.23, 5e-3);
    EXPECT_NEAR(SrgbToOklab({1, 1, 1}).L, 1.0, 1e-7);

    // Every sRGB colour of a grid comes back, inside the gamut and out of it,
    // as closely as the matrices' ten digits allow.
    for (double r = -0.25; r <= 1.25; r += 0.125)
        for (double g = -0.25; g <= 1.25; g += 0.125)
            for (double b = -0.25; b <= 1.25; b += 0.125) {
                // The step 0.125 is exact in binary, so each loop takes 13 values and really ends
                // on 1.25.
                const TRgb c{r, g, b};
                expectNear(OklabToSrgb(SrgbToOklab(c)), c, 5e-6, hex(c).c_str());
                const TLab ok = SrgbToOklab(c);
                // The polar form involves no rounded matrix, so this round trip is held to kExact
                // and not to the 5e-6 above.
                expectNear(LchToLab(LabToLch(ok)), ok, kExact, "oklch");
            }
}

TEST(ColourSpace, hslAndHwb_cssExamples)
{
    // Hue is in degrees, the other two arguments are fractions of 1. Hues outside 0 to 360 wrap:
    // -120 is 240, blue, and 480 is 120, green. A worked row: hwb 0 25 25 has red 1 - 0.25 = 0.75,
    // which is 191.25 or BF, and green 0.25, which is 63.75 or 40. In the row at 144.5 the tie
    // goes up to 145, 91 in hex.
    struct Case {
        const char *what;
        TRgb srgb;
        const char *hex;
    } cases[] = {
        {"hsl 120 100 50", HslToSrgb(120, 1, 0.5), "#00FF00"},
        {"hsl 120 100 25", HslToSrgb(120, 1, 0.25), "#008000"},
        {"hsl 120 100 75", HslToSrgb(120, 1, 0.75), "#80FF80"},
        {"hsl 120 75 85", HslToSrgb(120, 0.75, 0.85), "#BCF5BC"},
        {"hsl 30 100 50", HslToSrgb(30, 1, 0.5), "#FF8000"},
        {"hsl 210 50 40", HslToSrgb(210, 0.5, 0.4), "#336699"},
        {"hsl -120 100 50", HslToSrgb(-120, 1, 0.5), "#0000FF"},
        {"hsl 480 100 50", HslToSrgb(480, 1, 0.5), "#00FF00"},
        {"hsl grey", HslToSrgb(200, 0, 0.5), "#808080"},
        {"hwb 0 0 0", HwbToSrgb(0, 0, 0), "#FF0000"},
        {"hwb 120 0 50", HwbToSrgb(120, 0, 0.5), "#008000"},
        {"hwb 0 25 25", HwbToSrgb(0, 0.25, 0.25), "#BF4040"},
        {"hwb 270 20 10", HwbToSrgb(270, 0.2, 0.1), "#8C33E6"},
        {"hwb 200 10 20, green at 144.5 exactly", HwbToSrgb(200, 0.1, 0.2), "#1A91CC"},
        {"hwb 90 60 60", HwbToSrgb(90, 0.6, 0.6), "#808080"}, // a sum beyond 100%: the grey w/(w+b)
        {"hwb 90 100 0", HwbToSrgb(90, 1, 0), "#FFFFFF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hex(c.srgb), c.hex) << c.what;
}

TEST(ColourSpace, normalHue)
{
    // For -1e-20, adding 360 rounds to 360 itself, so the result needs folding to 0 once more. For
    // 1e300, taking off 360 step by step would change nothing, as the doubles there lie far wider
    // apart; a remainder is needed.
    struct Case {
        double in, out;
    } cases[] = {{0, 0}, {359.5, 359.5}, {360, 0}, {725, 5}, {-90, 270}, {-360, 0}, {-1e-20, 0}, {1e300, std::fmod(1e300, 360.0)}};
    for (const Case &c : cases) {
        EXPECT_NEAR(NormalHue(c.in), c.out, kExact) << c.in;
        // The range is half open: 360 itself must never come out.
        EXPECT_LT(NormalHue(c.in), 360) << c.in;
    }
}

TEST(ColourSpace, gamutMapping_reducesChromaOfColoursOutsideSrgb)
{
    // Display P3 shares the sRGB transfer curve, so the same decoding serves. The result is left
    // unclipped: P3 red becomes about (1.093, -0.227, -0.150), which is what the mapping has to
    // deal with.
    const auto p3 = [](double r, double g, double b) {
        return LinearToSrgb(XyzToLinearSrgb(LinearDisplayP3ToXyz(SrgbToLinear(TRgb{r, g, b}))));
    };
    // The reverse of the chain in the CIE Lab test, also unclipped, with l from 0 to 100.
    const auto lab = [](double l, double a, double b) {
        return LinearToSrgb(XyzToLinearSrgb(XyzD50ToD65(LabToXyzD50({l, a, b}))));
    };
    struct Case {
        const char *what;
        TRgb srgb;
        const char *hex;
    } cases[] = {
        {"display-p3 red", p3(1, 0, 0), "#FF0B0C"},
        {"display-p3 green", p3(0, 1, 0), "#00FB29"},
        {"display-p3 blue, within the JND once clipped", p3(0, 0, 1), "#0000FF"},
        {"display-p3 yellow", p3(1, 1, 0), "#FEFF00"},
        {"display-p3 cyan", p3(0, 1, 1), "#00FEFB"},
        {"srgb 1.2 0 0, lighter than red", {1.2, 0, 0}, "#FF6956"},
        {"srgb -0.2 0.5 0.5", {-0.2, 0.5, 0.5}, "#007F7F"},
        {"lab 50 150 0", lab(50, 150, 0), "#F80083"},
        {"lab 100 50 0, lightness beyond white", lab(100, 50, 0), "#FFFFFF"},
        {"srgb 2 2 2", {2, 2, 2}, "#FFFFFF"},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of what is expected, so the flag passes only if the call sets it.
        bool mapped = false;
        const TRgb out = MapIntoSrgb(c.srgb, &mapped);
        // Mapping is more than clipping: (-0.2, 0.5, 0.5) clipped would be #008080, yet 007F7F is
        // wanted, since the other channels move too.
        EXPECT_EQ(hex(out), c.hex) << c.what;
        EXPECT_TRUE(mapped) << c.what;
        // No slack here: whatever is returned must lie within 0 to 1 exactly.
        EXPECT_TRUE(InSrgbGamut(out, 0)) << c.what;
    }
    struct OkCase {
        // The TLch overload of MapIntoSrgb takes OKLCH, with lightness from 0 to 1. The same type
        // also carries the LCH of CIE Lab, where lightness goes to 100, so the caller has to know
        // which one it holds.
        TLch oklch;
        const char *hex;
    } okCases[] = {
        {{0.7, 0.4, 150}, "#00C248"},
        {{0.5, 0.4, 270}, "#3425FF"},
        {{0.9, 0.3, 100}, "#FFDF00"},
    };
    for (const OkCase &c : okCases) {
        bool mapped = false;
        EXPECT_EQ(hex(MapIntoSrgb(c.oklch, &mapped)), c.hex) << c.hex;
        EXPECT_TRUE(mapped) << c.hex;
    }
}

TEST(ColourSpace, gamutMapping_leavesSrgbAloneAndEndsInWhiteOrBlack)
{
    // Steps of 51, none at a tie, which OKLab's rounding could tip.
    for (double r = 0; r <= 1; r += 0.2)
        for (double g = 0; g <= 1; g += 0.2)
            for (double b = 0; b <= 1; b += 0.2) {
                // Starts true, the reverse of the test above, so that a colour inside the gamut
                // must clear it.
                bool mapped = true;
                // A bound of kExact means the colour is handed back as given: a trip through OKLab
                // and back is good to about 5e-6 only.
                expectNear(MapIntoSrgb(TRgb{r, g, b}, &mapped), {r, g, b}, kExact, hex({r, g, b}).c_str());
                EXPECT_FALSE(mapped) << hex({r, g, b}).c_str();
                // The same colour given in OKLCH: in gamut within the conversions' rounding.
                EXPECT_EQ(hex(MapIntoSrgb(LabToLch(SrgbToOklab({r, g, b})), &mapped)), hex({r, g, b}));
                // Converting back can leave a channel a hair above 1 or below 0, and that must not
                // be reported as mapped.
                EXPECT_FALSE(mapped) << hex({r, g, b}).c_str();
            }
    bool mapped = true;
    // At lightness 1 or 0 the chroma no longer counts, and the answer is white or black with no
    // rounding left in it, hence the tolerance of 0.
    expectNear(MapIntoSrgb(TLch{1, 0.3, 40}, &mapped), {1, 1, 1}, 0, "white");
    EXPECT_TRUE(mapped);
    expectNear(MapIntoSrgb(TLch{0, 0.3, 40}, &mapped), {0, 0, 0}, 0, "black");
    EXPECT_TRUE(mapped);
    // Lightness 1 without chroma is white already: the same exact result, but nothing was mapped.
    expectNear(MapIntoSrgb(TLch{1, 0, 0}, &mapped), {1, 1, 1}, 0, "white itself");
    EXPECT_FALSE(mapped);
}

TEST(ColourSpace, srgbByte_roundsHalfUpAndClamps)
{
    // 0.5 is 127.5 of 255 and goes up to 128. The double just below 0.5 counts as that tie too, so
    // rounding noise from a conversion does not tip the byte, while 127.4999 stays 127. NaN and
    // the infinities need an answer before any cast, as converting them to an integer is
    // undefined.
    struct Case {
        double channel;
        int byte;
    } cases[] = {
        {0, 0}, {1, 255}, {0.5, 128}, {127.4999 / 255, 127}, {1.5 / 255, 2}, {0.49999999999999994, 128},
        {254.5 / 255, 255}, {-0.3, 0}, {1.7, 255}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 255}, {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SrgbByte(c.channel), c.byte) << c.channel;
}

TEST(ColourSpace, deltaEOkAndClip)
{
    EXPECT_NEAR(DeltaEOk({0.5, 0.1, -0.1}, {0.5, 0.1, -0.1}), 0, kExact);
    // The differences are 0.3, 0 and 0.4, so the distance is sqrt(0.09 + 0.16) = 0.5.
    EXPECT_NEAR(DeltaEOk({0.5, 0.1, 0}, {0.8, 0.1, 0.4}), 0.5, kExact);
    expectNear(ClipToSrgb({-0.1, 0.5, 1.2}), {0, 0.5, 1}, 0, "clip");
    // The default tolerance lies between 5e-6 and 1e-3 and applies at both ends of the range. It
    // has to cover the error of an OKLab round trip; passing 0 makes the test strict.
    EXPECT_TRUE(InSrgbGamut({1 + 5e-6, -5e-6, 0.5}));
    EXPECT_FALSE(InSrgbGamut({1 + 5e-6, 0, 0.5}, 0));
    EXPECT_FALSE(InSrgbGamut({1.001, 0, 0.5}));
}

} // namespace sorvak
