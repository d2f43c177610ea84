/*
 * Checks the packed-colour arithmetic in two ways: short tables of worked values pin down
 * rounding, wrapping and packing, and exhaustive sweeps compare whole input ranges. The sweeps go
 * through countFailures, which spreads the outer loop over threads and hands back a count and the
 * smallest failing index, so a broken formula gives one message instead of thousands. RGBToHLS and
 * HLSToRGB are measured against the integer formulas in ref, and the hue ramp is then measured
 * against HLSToRGB, so a fault in HLSToRGB should be settled before a ramp mismatch is read.
 */
#include "colour/colorarith.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace sorvak {

namespace {
// An independent reference, written the way the published integer RGB/HLS
// algorithm is: constants spelt as fractions of the scales, the hue brought
// into range by one addition or subtraction of the full scale.
namespace ref {
constexpr int hlsMax = 240;
constexpr int rgbMax = 255;
constexpr int undefinedHue = hlsMax * 2 / 3;

// Integer division truncates, so each quotient adds half its divisor first to round to nearest.
// The order of those operations is part of the expected result.
void rgbToHls(int R, int G, int B, int &H, int &L, int &S)
{
    const int cMax = R > G ? (R > B ? R : B) : (G > B ? G : B);
    const int cMin = R < G ? (R < B ? R : B) : (G < B ? G : B);
    L = (((cMax + cMin) * hlsMax) + rgbMax) / (2 * rgbMax);
    // Greys must leave here, because the hue formulas below divide by cMax - cMin. They carry the
    // placeholder hue 160.
    if (cMax == cMin) {
        S = 0;
        H = undefinedHue;
        return;
    }
    // Neither divisor can be zero once greys are gone: cMax is above 0 in the first branch and
    // cMin below 255 in the second. For (1, 0, 0) the luminance rounds to 0 yet the saturation is
    // 240.
    if (L <= hlsMax / 2)
        S = (((cMax - cMin) * hlsMax) + ((cMax + cMin) / 2)) / (cMax + cMin);
    else
        S = (((cMax - cMin) * hlsMax) + ((2 * rgbMax - cMax - cMin) / 2)) / (2 * rgbMax - cMax - cMin);
    // Each delta is the channel's distance below the maximum, scaled to 0..40, a sixth of the hue
    // circle. For (255, 128, 0) Gdelta is 20 and Bdelta 40, so the hue is 40 - 20 = 20.
    const int Rdelta = (((cMax - R) * (hlsMax / 6)) + ((cMax - cMin) / 2)) / (cMax - cMin);
    const int Gdelta = (((cMax - G) * (hlsMax / 6)) + ((cMax - cMin) / 2)) / (cMax - cMin);
    const int Bdelta = (((cMax - B) * (hlsMax / 6)) + ((cMax - cMin) / 2)) / (cMax - cMin);
    if (R == cMax)
        H = Bdelta - Gdelta;
    else if (G == cMax)
        H = (hlsMax / 3) + Rdelta - Bdelta;
    else
        H = ((2 * hlsMax) / 3) + Gdelta - Rdelta;
    // Only the red branch can go below zero: magenta gives 0 - 40 = -40, which becomes 200.
    if (H < 0)
        H += hlsMax;
    if (H > hlsMax)
        H -= hlsMax;
}

// One channel's level at a hue: it climbs from n1 to n2 over 0..40, holds until 120, falls back by
// 160 and stays at n1 for the rest. Halfway up from 0 to 240, hue 20 gives (4800 + 20) / 40 = 120.
int hueToRgb(int n1, int n2, int hue)
{
    if (hue < 0)
        hue += hlsMax;
    if (hue > hlsMax)
        hue -= hlsMax;
    if (hue < (hlsMax / 6))
        return n1 + (((n2 - n1) * hue + (hlsMax / 12)) / (hlsMax / 6));
    if (hue < (hlsMax / 2))
        return n2;
    if (hue < ((hlsMax * 2) / 3))
        return n1 + (((n2 - n1) * (((hlsMax * 2) / 3) - hue) + (hlsMax / 12)) / (hlsMax / 6));
    return n1;
}

void hlsToRgb(int hue, int lum, int sat, int &R, int &G, int &B)
{
    // The grey case truncates instead of rounding, so luminance 120 gives 127 and not 128.
    if (sat == 0) {
        R = G = B = (lum * rgbMax) / hlsMax;
        return;
    }
    int magic2;
    // magic2 is the highest channel level and magic1 the lowest, placed evenly about lum. For hue
    // 120, luminance 60, saturation 120 they are 90 and 30, which scale to 96 and 32.
    if (lum <= (hlsMax / 2))
        magic2 = (lum * (hlsMax + sat) + (hlsMax / 2)) / hlsMax;
    else
        magic2 = lum + sat - ((lum * sat) + (hlsMax / 2)) / hlsMax;
    const int magic1 = 2 * lum - magic2;
    // Red and blue read the same curve a third of the circle ahead and behind. A hue of 0..240
    // thus reaches hueToRgb as -80..320, which its single wrap covers.
    R = (hueToRgb(magic1, magic2, hue + (hlsMax / 3)) * rgbMax + (hlsMax / 2)) / hlsMax;
    G = (hueToRgb(magic1, magic2, hue) * rgbMax + (hlsMax / 2)) / hlsMax;
    B = (hueToRgb(magic1, magic2, hue - (hlsMax / 3)) * rgbMax + (hlsMax / 2)) / hlsMax;
}
} // namespace ref
} // namespace

TEST(ColorArith, packAndUnpack)
{
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(RGB(255, 255, 255), 0xFFFFFF);
    // With the top byte set the value is negative, so this also shows that the channel getters
    // drop sign and high bits.
    const ColorValue c = qint32(0xAB563412);
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0x34);
    EXPECT_EQ(GetBValue(c), 0x56);
    EXPECT_EQ(GetRValue(-1), 255);
    EXPECT_EQ(HLSMAX, 240);
    EXPECT_EQ(RGBMAX, 255);
    EXPECT_EQ(HUE_UNDEFINED, 160);
}

TEST(ColorArith, rgbToHls_namedColoursAndBack)
{
    // The way back is listed separately because the 0..240 scales lose detail: (128, 128, 128)
    // returns as 127s and (0, 128, 150) as (0, 129, 151).
    struct Case {
        int r, g, b;
        THLS hls;
        int backR, backG, backB;
    } cases[] = {
        {255, 0, 0, {0, 120, 240}, 255, 0, 0},
        {0, 255, 0, {80, 120, 240}, 0, 255, 0},
        {0, 0, 255, {160, 120, 240}, 0, 0, 255},
        {255, 255, 0, {40, 120, 240}, 255, 255, 0},
        {0, 255, 255, {120, 120, 240}, 0, 255, 255},
        {255, 0, 255, {200, 120, 240}, 255, 0, 255},
        {255, 128, 0, {20, 120, 240}, 255, 128, 0},
        {255, 255, 255, {160, 240, 0}, 255, 255, 255},
        {0, 0, 0, {160, 0, 0}, 0, 0, 0},
        {192, 192, 192, {160, 181, 0}, 192, 192, 192},
        {128, 128, 128, {160, 120, 0}, 127, 127, 127},
        {1, 0, 0, {0, 0, 240}, 0, 0, 0},
        {0, 128, 150, {126, 71, 240}, 0, 129, 151},
        {16, 32, 48, {140, 30, 120}, 16, 32, 48},
    };
    for (const Case &c : cases) {
        const THLS hls = RGBToHLS(RGB(quint8(c.r), quint8(c.g), quint8(c.b)));
        EXPECT_EQ(hls, c.hls) << c.r << ',' << c.g << ',' << c.b << " gave " << int(hls.H) << ',' << int(hls.L)
                              << ',' << int(hls.S);
        EXPECT_EQ(HLSToRGB(hls.H, hls.L, hls.S), RGB(quint8(c.backR), quint8(c.backG), quint8(c.backB)))
            << c.r << ',' << c.g << ',' << c.b;
    }
}

// Hue 240 must equal hue 0, while 239 still leaves a blue of 6. With zero saturation the hue has
// no effect.
TEST(ColorArith, hlsToRgb_edgeTriples)
{
    struct Case {
        int h, l, s;
        int r, g, b;
    } cases[] = {
        {239, 120, 240, 255, 0, 6}, {240, 120, 240, 255, 0, 0}, {0, 120, 240, 255, 0, 0},
        {0, 240, 0, 255, 255, 255}, {160, 240, 0, 255, 255, 255}, {77, 120, 0, 127, 127, 127},
        {120, 60, 120, 32, 96, 96}, {200, 130, 100, 187, 89, 187}, {0, 0, 240, 0, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HLSToRGB(quint8(c.h), quint8(c.l), quint8(c.s)), RGB(quint8(c.r), quint8(c.g), quint8(c.b)))
            << c.h << ',' << c.l << ',' << c.s;
}

TEST(ColorArith, topByte_isIgnored)
{
    for (ColorValue c : {0x00102030, 0x7F000000 | 0x102030, qint32(0x80102030), -1}) {
        THLS a, b;
        RGBToHLS(c, a);
        RGBToHLS(c & 0xFFFFFF, b);
        EXPECT_EQ(a, b) << c;
    }
    // Starting from values that differ from the expected ones shows that all three fields are
    // written.
    THLS out{9, 9, 9};
    RGBToHLS(-1, out);
    EXPECT_EQ(out, (THLS{160, 240, 0}));
}

// The hues 481 and -220 lie past what HLSToRGB needs; 481 wraps once to 241, still above the
// scale, and yields the low level.
TEST(ColorArith, hueToRgb_wrapsAndInterpolates)
{
    struct Case {
        int lo, hi, hue, result;
    } cases[] = {
        {0, 240, 0, 0},     {0, 240, 20, 120},  {0, 240, 39, 234},  {0, 240, 40, 240}, {0, 240, 119, 240},
        {0, 240, 120, 240}, {0, 240, 140, 120}, {0, 240, 160, 0},   {0, 240, 239, 0},  {0, 240, 240, 0},
        {0, 240, -80, 0}, {0, 240, 320, 240}, {10, 20, -1, 10},   {10, 20, 481, 10}, {0, 240, -220, 120},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HueToRGB(c.lo, c.hi, c.hue), c.result) << c.lo << ',' << c.hi << ',' << c.hue;
}

// Runs check(i) for i in [0, n) on all cores and gives the number of
// failures and the smallest failing i (or -1).
template <class Check>
std::pair<std::uint64_t, int> countFailures(int n, Check check)
{
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is kept.
    const int workers = int(std::max(1u, std::min(std::thread::hardware_concurrency(), 16u)));
    // Each thread writes only its own slot and the vectors never resize while threads run, so no
    // lock is needed. The check itself is shared by all threads and must be callable concurrently.
    std::vector<std::uint64_t> failures(size_t(workers), 0);
    std::vector<int> firsts(size_t(workers), -1);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            // Indices are dealt out in strides: with 4 workers, worker 1 takes 1, 5, 9. They rise
            // within a worker, so the first failure it records is its smallest.
            for (int i = w; i < n; i += workers) {
                const std::uint64_t bad = check(i);
                if (bad && firsts[size_t(w)] < 0)
                    firsts[size_t(w)] = i;
                failures[size_t(w)] += bad;
            }
        });
    }
    // The slots may be read only after every join.
    for (std::thread &t : threads)
        t.join();
    std::uint64_t total = 0;
    int first = -1;
    for (int w = 0; w < workers; ++w) {
        total += failures[size_t(w)];
        if (firsts[size_t(w)] >= 0 && (first < 0 || firsts[size_t(w)] < first))
            first = firsts[size_t(w)];
    }
    return {total, first};
}

// Every colour, against the reference (one blue value per task).
TEST(ColorArith, rgbToHls_allColoursEqualReference)
{
    const auto [mismatches, firstBlue] = countFailures(256, [](int b) {
        std::uint64_t bad = 0;
        for (int g = 0; g < 256; ++g) {
            for (int r = 0; r < 256; ++r) {
                THLS got;
                RGBToHLS(r | (g << 8) | (b << 16), got);
                int H, L, S;
                ref::rgbToHls(r, g, b, H, L, S);
                bad += got.H != H || got.L != L || got.S != S;
            }
        }
        return bad;
    });
    EXPECT_EQ(mismatches, 0u) << "first with blue " << firstBlue;
}

// Every triple of the 0..240 scales, against the reference (one hue per task).
TEST(ColorArith, hlsToRgb_allTriplesEqualReference)
{
    const auto [mismatches, firstHue] = countFailures(241, [](int h) {
        std::uint64_t bad = 0;
        for (int l = 0; l <= 240; ++l) {
            for (int s = 0; s <= 240; ++s) {
                int R, G, B;
                ref::hlsToRgb(h, l, s, R, G, B);
                const ColorValue got = HLSToRGB(quint8(h), quint8(l), quint8(s));
                // An out-of-range channel would spill into its neighbour when packed: a red of 256
                // looks like green 1. The range test keeps that from passing as a match.
                const bool inRange = R >= 0 && R <= 255 && G >= 0 && G <= 255 && B >= 0 && B <= 255;
                bad += !inRange || got != (R | (G << 8) | (B << 16));
            }
        }
        return bad;
    });
    EXPECT_EQ(mismatches, 0u) << "first with hue " << firstHue;
}

// The row table the colour field's picture is made from gives HLSToRGB's
// channels for every luminance, saturation and hue byte (one luminance per
// task; hues past 239 wrap).
TEST(ColorArith, hueRamp_everyTripleEqualsHlsToRgb)
{
    const auto [mismatches, firstL] = countFailures(241, [](int l) {
        std::uint64_t bad = 0;
        for (int s = 0; s <= 240; ++s) {
            // One ramp serves all hues of a luminance and saturation; the three channels differ
            // only in the step they look up. At hue 0 red reads step 40, green and blue step 0.
            const THueRamp ramp = HueRamp(quint8(l), quint8(s));
            for (int h = 0; h <= 255; ++h) {
                const ColorValue got = RGB(ramp[size_t(HueRampStep(h + HLSMAX / 3))], ramp[size_t(HueRampStep(h))],
                                           ramp[size_t(HueRampStep(h - HLSMAX / 3))]);
                bad += got != HLSToRGB(quint8(h), quint8(l), quint8(s));
            }
        }
        return bad;
    });
    EXPECT_EQ(mismatches, 0u) << "first with luminance " << firstL;
}

// The falling side reuses the rising steps mirrored, so hue 121 shares step 39 with hue 39.
// Negative hues wrap first: -81 becomes 159, step 1.
TEST(ColorArith, hueRampStep_risesHoldsFallsAndWraps)
{
    struct Case {
        int hue, step;
    } cases[] = {
        {0, 0},    {1, 1},     {39, 39},  {40, 40},  {119, 40}, {120, 40}, {121, 39},
        {159, 1},  {160, 0},   {239, 0},  {240, 0},  {241, 1},  {-1, 0},   {-80, 0},
        {-81, 1},  {-120, 40}, {280, 40}, {400, 0},  {-240, 0}, {479, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HueRampStep(c.hue), c.step) << c.hue;
}

} // namespace sorvak
