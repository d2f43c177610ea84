// WCAG 2 and APCA-W3 contrast against published values. The WCAG ratios are
// those the Web Content Accessibility Guidelines' formula gives as contrast
// checkers publish them (two places); the APCA values are the test pairs
// published with APCA-W3 0.1.9, text first, unrounded.
#include "base/contrast.h"

#include <gtest/gtest.h>

namespace sorvak {

namespace {
struct TGrey {
    int text, back;
};
double ratio(int text, int back)
{
    return ContrastRatioOf(RelativeLuminance(text, text, text), RelativeLuminance(back, back, back));
}
} // namespace

TEST(Contrast, wcagRatio_publishedExamples)
{
    struct Case {
        const char *what;
        int r1, g1, b1, r2, g2, b2;
        double ratio;
    } cases[] = {
        {"black on white", 0, 0, 0, 255, 255, 255, 21.0},
        {"white on black, either order", 255, 255, 255, 0, 0, 0, 21.0},
        {"#777 on white", 0x77, 0x77, 0x77, 255, 255, 255, 4.48},
        {"#767676 on white, the lightest grey for AA", 0x76, 0x76, 0x76, 255, 255, 255, 4.54},
        {"#595959 on white, AAA", 0x59, 0x59, 0x59, 255, 255, 255, 7.00},
        {"#888 on white", 0x88, 0x88, 0x88, 255, 255, 255, 3.54},
        {"red on white", 255, 0, 0, 255, 255, 255, 4.00},
        {"blue on white", 0, 0, 255, 255, 255, 255, 8.59},
        {"same colour", 0x33, 0x66, 0x99, 0x33, 0x66, 0x99, 1.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ContrastRatioOf(RelativeLuminance(c.r1, c.g1, c.b1), RelativeLuminance(c.r2, c.g2, c.b2)),
                    c.ratio, 0.005)
            << c.what;
}

TEST(Contrast, wcagLevels_thresholdsAndLargeText)
{
    struct Large {
        double points;
        bool bold, large;
    } large[] = {{18, false, true},  {17.9, false, false}, {14, true, true}, {13.9, true, false},
                 {14, false, false}, {40, false, true},    {0, true, false}};
    for (const Large &c : large)
        EXPECT_EQ(IsLargeText(c.points, c.bold), c.large) << c.points << (c.bold ? " bold" : "");

    EXPECT_EQ(WcagLeast(TWcagLevel::AA, false), 4.5);
    EXPECT_EQ(WcagLeast(TWcagLevel::AA, true), 3.0);
    EXPECT_EQ(WcagLeast(TWcagLevel::AAA, false), 7.0);
    EXPECT_EQ(WcagLeast(TWcagLevel::AAA, true), 4.5);
    EXPECT_EQ(WcagLeast(TWcagLevel::Fail, false), 1.0);

    struct Level {
        double ratio;
        bool large;
        TWcagLevel level;
    } levels[] = {
        {4.4999, false, TWcagLevel::Fail}, {4.5, false, TWcagLevel::AA},   {6.99, false, TWcagLevel::AA},
        {7.0, false, TWcagLevel::AAA},     {21, false, TWcagLevel::AAA},   {1, false, TWcagLevel::Fail},
        {2.99, true, TWcagLevel::Fail},    {3.0, true, TWcagLevel::AA},    {4.49, true, TWcagLevel::AA},
        {4.5, true, TWcagLevel::AAA},
    };
    for (const Level &c : levels)
        EXPECT_EQ(WcagLevelOf(c.ratio, c.large), c.level) << c.ratio << (c.large ? " large" : "");
    // #777 on white, 4.48:1, is below AA for body text and AA for large text.
    EXPECT_EQ(WcagLevelOf(ratio(0x77, 255), false), TWcagLevel::Fail);
    EXPECT_EQ(WcagLevelOf(ratio(0x77, 255), true), TWcagLevel::AA);
}

TEST(Contrast, apcaLc_publishedTestPairs)
{
    const auto lc = [](const TGrey &g) { return ApcaLc(g.text, g.text, g.text, g.back, g.back, g.back); };
    struct Case {
        TGrey pair;
        double lc;
    } cases[] = {
        {{0x88, 0xff}, 63.056469930209424},  {{0xff, 0x88}, -68.54146436644962},
        {{0x00, 0xaa}, 58.146262578561334},  {{0xaa, 0x00}, -56.24113336839742},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(lc(c.pair), c.lc, 1e-9) << std::hex << c.pair.text << " on " << c.pair.back;
    // The pairs in colour: #123 on #def, #123 on #444, and each reversed.
    struct Colour {
        int tr, tg, tb, br, bg, bb;
        double lc;
    } colours[] = {
        {0x11, 0x22, 0x33, 0xdd, 0xee, 0xff, 91.66830811481631},
        {0xdd, 0xee, 0xff, 0x11, 0x22, 0x33, -93.06770049484275},
        {0x11, 0x22, 0x33, 0x44, 0x44, 0x44, 8.32326136957393},
        {0x44, 0x44, 0x44, 0x11, 0x22, 0x33, -7.526878460278154},
    };
    for (const Colour &c : colours)
        EXPECT_NEAR(ApcaLc(c.tr, c.tg, c.tb, c.br, c.bg, c.bb), c.lc, 1e-9) << c.lc;
}

TEST(Contrast, apcaLc_clipsLowContrastAndClampsChannels)
{
    // Below the low clip, and below the least difference of luminance, Lc is 0.
    EXPECT_EQ(ApcaLc(0x80, 0x80, 0x80, 0x80, 0x80, 0x80), 0);
    EXPECT_EQ(ApcaLc(0x80, 0x80, 0x80, 0x84, 0x84, 0x84), 0);
    EXPECT_EQ(ApcaLc(0x84, 0x84, 0x84, 0x80, 0x80, 0x80), 0);
    // Black on white is the top of the scale, white on black the bottom.
    EXPECT_GT(ApcaLc(0, 0, 0, 255, 255, 255), 105);
    EXPECT_LT(ApcaLc(255, 255, 255, 0, 0, 0), -107);
    EXPECT_EQ(ApcaLc(-40, -1, -9999, 300, 256, 1 << 30), ApcaLc(0, 0, 0, 255, 255, 255));
}

} // namespace sorvak
