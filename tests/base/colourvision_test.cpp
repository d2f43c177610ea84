// The colour vision simulation: the matrices as Machado, Oliveira and
// Fernandes (2009) publish them for severity 1.0 (protanopia, deuteranopia,
// tritanopia), the luminance rows of achromatopsia, and the path of a colour
// through them.
#include "base/colourvision.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace sorvak {

TEST(ColourVision, parseVision_namesAndRefusals)
{
    struct Case {
        const char16_t *name;
        TVision vision;
    } cases[] = {{u"normal", TVision::Normal}, {u"protan", TVision::Protan}, {u"deutan", TVision::Deutan},
                 {u"tritan", TVision::Tritan}, {u"achroma", TVision::Achroma}};
    for (const Case &c : cases) {
        TVision v = TVision::Normal;
        EXPECT_TRUE(ParseVision(QStringView(c.name), &v)) << QStringView(c.name).toString().toStdString();
        EXPECT_EQ(v, c.vision);
    }
    for (const char16_t *bad : {u"", u"Protan", u"protanopia", u"protan ", u"deut", u"achromat"}) {
        TVision v = TVision::Tritan;
        EXPECT_FALSE(ParseVision(QStringView(bad), &v)) << QStringView(bad).toString().toStdString();
        EXPECT_EQ(v, TVision::Tritan);
    }
}

TEST(ColourVision, matrices_asPublished)
{
    struct Case {
        TVision vision;
        std::array<double, 9> matrix;
    } cases[] = {
        {TVision::Protan, {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998}},
        {TVision::Deutan, {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881}},
        {TVision::Tritan, {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900}},
        {TVision::Achroma, {0.2126, 0.7152, 0.0722, 0.2126, 0.7152, 0.0722, 0.2126, 0.7152, 0.0722}},
        {TVision::Normal, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const Case &c : cases) {
        const std::array<double, 9> &m = VisionMatrix(c.vision);
        for (int i = 0; i < 9; ++i)
            EXPECT_DOUBLE_EQ(m[i], c.matrix[i]) << int(c.vision) << " entry " << i;
        // Each row sums to 1 (to the published six places): white and greys stay.
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(m[3 * row] + m[3 * row + 1] + m[3 * row + 2], 1.0, 2e-6) << int(c.vision) << " row " << row;
    }
}

TEST(ColourVision, simulate_decodesMultipliesClipsAndEncodes)
{
    for (TVision v : {TVision::Normal, TVision::Protan, TVision::Deutan, TVision::Tritan, TVision::Achroma})
        for (double grey : {0.0, 0.2, 0.5, 1.0}) {
            const TRgb seen = SimulateVision(v, {grey, grey, grey});
            EXPECT_NEAR(seen.R, grey, 1e-5) << int(v);
            EXPECT_NEAR(seen.G, grey, 1e-5) << int(v);
            EXPECT_NEAR(seen.B, grey, 1e-5) << int(v);
        }
    // Blue for a protanope: linear (0, 0, 1) times the third column, whose
    // negative red is clipped to 0 and whose blue beyond 1 to 1.
    const TRgb blue = SimulateVision(TVision::Protan, {0, 0, 1});
    EXPECT_EQ(blue.R, 0);
    EXPECT_NEAR(blue.G, LinearToSrgb(0.099216), 1e-12);
    EXPECT_NEAR(blue.B, 1, 1e-12);
    // Mid-grey's red channel alone: the matrix works on linear light, not on
    // the encoded values.
    const TRgb red = SimulateVision(TVision::Deutan, {0.5, 0, 0});
    const double l = SrgbToLinear(0.5);
    EXPECT_NEAR(red.R, LinearToSrgb(0.367322 * l), 1e-12);
    EXPECT_NEAR(red.G, LinearToSrgb(0.280085 * l), 1e-12);
    EXPECT_EQ(red.B, 0); // -0.011820 * l, clipped
    // In achromatopsia every colour is the grey of its luminance.
    const TRgb green = SimulateVision(TVision::Achroma, {0, 1, 0});
    EXPECT_NEAR(green.R, LinearToSrgb(0.7152), 1e-12);
    EXPECT_EQ(green.R, green.G);
    EXPECT_EQ(green.G, green.B);
    // Red and green, far apart to normal eyes, come close for a deuteranope.
    const auto distance = [](TVision v, const TRgb &a, const TRgb &b) {
        return DeltaEOk(SrgbToOklab(SimulateVision(v, a)), SrgbToOklab(SimulateVision(v, b)));
    };
    const TRgb r{0.8, 0.2, 0.1}, g{0.4, 0.5, 0.1};
    EXPECT_GT(distance(TVision::Normal, r, g), 0.15);
    EXPECT_LT(distance(TVision::Deutan, r, g), distance(TVision::Normal, r, g) / 2);
}

} // namespace sorvak
