// The readable colour suggestion, checked by what it must be rather than by
// its own output: the colour passes once written in 8 bits, keeps its hue,
// and no colour of that hue and chroma whose lightness lies nearer passes.
#include "base/readable.h"

#include "base/colourspace.h"
#include "base/contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace sorvak {

namespace {
std::string hex(const TRgb8 &c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.R, c.G, c.B);
    return text;
}

double ratio(const TRgb8 &a, const TRgb8 &b)
{
    return ContrastRatioOf(RelativeLuminance(a.R, a.G, a.B), RelativeLuminance(b.R, b.G, b.B));
}

TLch oklch(const TRgb8 &c)
{
    return LabToLch(SrgbToOklab({c.R / 255.0, c.G / 255.0, c.B / 255.0}));
}

TRgb8 bytes(const TRgb &c)
{
    return {SrgbByte(c.R), SrgbByte(c.G), SrgbByte(c.B)};
}

// How far a colour lies off the hue of another, in OKLab: its distance from
// the half-line of that hue.
double offHue(const TLch &c, double hue)
{
    const double d = (c.H - hue) * 3.14159265358979323846 / 180;
    return std::cos(d) >= 0 ? c.C * std::abs(std::sin(d)) : c.C;
}
} // namespace

TEST(Readable, suggestion_passesKeepsHueAndIsTheNearest)
{
    struct Case {
        const char *what;
        TRgb8 text, back;
        double least;
        bool darker;
    } cases[] = {
        {"grey on white", {0x77, 0x77, 0x77}, {255, 255, 255}, 4.5, true},
        {"orange on white", {0xFF, 0x80, 0x00}, {255, 255, 255}, 4.5, true},
        {"teal on white, AAA", {0x00, 0x80, 0x80}, {255, 255, 255}, 7.0, true},
        {"blue on black: lighter, out of gamut on the way", {0x00, 0x00, 0xFF}, {0, 0, 0}, 4.5, false},
        {"slate on dark grey", {0x30, 0x50, 0x70}, {0x20, 0x20, 0x20}, 4.5, false},
        {"dark red on mid grey: only darker reaches it", {0x70, 0x10, 0x10}, {0x77, 0x77, 0x77}, 4.5, true},
        {"pink on pink, large text", {0xF0, 0x90, 0xA0}, {0xFF, 0xE0, 0xE8}, 3.0, true},
        {"light text on a mid background: only lighter reaches it", {0xC0, 0xD0, 0xE0}, {0x50, 0x60, 0x70}, 4.5, false},
    };
    for (const Case &c : cases) {
        const std::optional<TReadable> got = ReadableTextColour(c.text, c.back, c.least);
        ASSERT_TRUE(got) << c.what;
        EXPECT_GE(ratio(got->Colour, c.back), c.least) << c.what << " " << hex(got->Colour);
        EXPECT_DOUBLE_EQ(got->Ratio, ratio(got->Colour, c.back)) << c.what;
        const TLch from = oklch(c.text), to = oklch(got->Colour);
        EXPECT_EQ(to.L < from.L, c.darker) << c.what << " " << hex(got->Colour);
        // The hue stays as the gamut mapping keeps it: within its JND, and the
        // rounding to 8 bits.
        EXPECT_LT(offHue(to, from.H), kGamutJnd + 0.004) << c.what << " " << hex(got->Colour);
        EXPECT_LE(to.C, from.C + 0.004) << c.what << " " << hex(got->Colour);
        // Nothing of this hue and chroma nearer in lightness passes, either
        // way: within the distance less a half step of 8 bits.
        const double reach = std::abs(to.L - from.L) - 0.002;
        for (double d = -reach; d < reach; d += 1.0 / 8192) {
            const TRgb8 nearer = bytes(MapIntoSrgb(TLch{from.L + d, from.C, from.H}));
            ASSERT_LT(ratio(nearer, c.back), c.least) << c.what << " " << hex(nearer) << " at " << d;
        }
    }
}

TEST(Readable, suggestion_greyOnWhiteIsTheLightestGreyThatPasses)
{
    // #767676 is the lightest grey with 4.5:1 on white.
    const std::optional<TReadable> got = ReadableTextColour({0x99, 0x99, 0x99}, {255, 255, 255}, 4.5);
    ASSERT_TRUE(got);
    EXPECT_EQ(hex(got->Colour), "#767676");
    EXPECT_NEAR(got->Ratio, 4.54, 0.005);
}

TEST(Readable, suggestion_noneWhereNeitherWayReaches)
{
    // On #777 black reaches 4.69:1 and white 4.48:1: nothing reaches 7:1, and
    // 4.5:1 only darker.
    for (const TRgb8 &text : {TRgb8{0x77, 0x77, 0x77}, TRgb8{0xFF, 0, 0}, TRgb8{0, 0, 0}, TRgb8{255, 255, 255}})
        EXPECT_FALSE(ReadableTextColour(text, {0x77, 0x77, 0x77}, 7.0)) << hex(text);
    const std::optional<TReadable> dark = ReadableTextColour({0xA0, 0xA0, 0xA0}, {0x77, 0x77, 0x77}, 4.5);
    ASSERT_TRUE(dark);
    EXPECT_LT(oklch(dark->Colour).L, oklch({0x77, 0x77, 0x77}).L);
    EXPECT_FALSE(ReadableTextColour({0, 0, 0}, {0, 0, 0}, 21.5));
}

TEST(Readable, suggestion_aPassingTextStaysAsItIs)
{
    const std::optional<TReadable> got = ReadableTextColour({0x12, 0x34, 0x56}, {255, 255, 255}, 4.5);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Colour, (TRgb8{0x12, 0x34, 0x56}));
    EXPECT_DOUBLE_EQ(got->Ratio, ratio({0x12, 0x34, 0x56}, {255, 255, 255}));
}

} // namespace sorvak
