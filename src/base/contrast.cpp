/*
 * Scores text against its background in two independent ways. The WCAG way goes from channels
 * through RelativeLuminance and ContrastRatioOf to a level, and does not care which colour is the
 * text. ApcaLc has its own luminance curve and chooses its exponents by which side is lighter, so
 * swapping the colours changes more than the sign.
 */
#include "base/contrast.h"

#include "base/colourspace.h"

#include <algorithm>
#include <cmath>

namespace sorvak {

namespace {
double Linear(int channel)
{
    return SrgbToLinear(channel / 255.0);
}
}

double RelativeLuminance(int red, int green, int blue)
{
    return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

double ContrastRatioOf(double luminanceA, double luminanceB)
{
    // The 0.05 also keeps the divisor above zero: white on black is 1.05 / 0.05, which is 21.
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

bool IsLargeText(double points, bool bold)
{
    return points >= 18 || (bold && points >= 14);
}

double WcagLeast(TWcagLevel level, bool large)
{
    switch (level) {
    case TWcagLevel::AA:
        return large ? 3.0 : 4.5;
    case TWcagLevel::AAA:
        return large ? 4.5 : 7.0;
    case TWcagLevel::Fail:
        break;
    }
    return 1.0;
}

TWcagLevel WcagLevelOf(double ratio, bool large)
{
    // The strictest level is tried first, since a ratio that reaches AAA reaches AA too. A ratio
    // of 4.5 is AA for normal text but AAA for large.
    if (ratio >= WcagLeast(TWcagLevel::AAA, large))
        return TWcagLevel::AAA;
    if (ratio >= WcagLeast(TWcagLevel::AA, large))
        return TWcagLevel::AA;
    return TWcagLevel::Fail;
}

namespace {
// APCA-W3 0.1.9's constants (the "G" series of its model).
constexpr double kApcaTrc = 2.4;
constexpr double kApcaRed = 0.2126729, kApcaGreen = 0.7151522, kApcaBlue = 0.0721750;
constexpr double kNormalBack = 0.56, kNormalText = 0.57, kReverseText = 0.62, kReverseBack = 0.65;
constexpr double kBlackThreshold = 0.022, kBlackClamp = 1.414;
constexpr double kScale = 1.14, kLowOffset = 0.027, kDeltaYMin = 0.0005, kLowClip = 0.1;

// The screen luminance APCA works on: a plain power curve, not WCAG's.
double ApcaY(int red, int green, int blue)
{
    const auto power = [](int c) { return std::pow(std::clamp(c, 0, 255) / 255.0, kApcaTrc); };
    return kApcaRed * power(red) + kApcaGreen * power(green) + kApcaBlue * power(blue);
}

// Near black a screen's flare lifts what the eye gets; the soft clamp models it.
double SoftClampBlack(double y)
{
    // Pure black becomes 0.022 to the power 1.414, about 0.0045.
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}
} // namespace

double ApcaLc(int textRed, int textGreen, int textBlue, int backRed, int backGreen, int backBlue)
{
    const double text = SoftClampBlack(ApcaY(textRed, textGreen, textBlue));
    const double back = SoftClampBlack(ApcaY(backRed, backGreen, backBlue));
    if (std::abs(back - text) < kDeltaYMin)
        return 0;
    if (back > text) {
        const double sapc = (std::pow(back, kNormalBack) - std::pow(text, kNormalText)) * kScale;
        // Contrasts under the clip count as none, and the offset is taken off the rest, so the
        // smallest positive result is about 7.3: (0.1 - 0.027) * 100.
        return sapc < kLowClip ? 0 : (sapc - kLowOffset) * 100;
    }
    const double sapc = (std::pow(back, kReverseBack) - std::pow(text, kReverseText)) * kScale;
    // sapc is negative here, so clip and offset swap their signs: -0.5 gives -47.3.
    return sapc > -kLowClip ? 0 : (sapc + kLowOffset) * 100;
}

} // namespace sorvak
