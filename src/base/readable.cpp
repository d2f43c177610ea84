#include "base/readable.h"

#include "base/colourspace.h"
#include "base/contrast.h"

#include <algorithm>
#include <cmath>

namespace sorvak {

namespace {
// The lightness is walked in steps of this size before the bisection: a
// step is well below what one 8-bit step moves the lightness, so that a
// short run of passing colours that rounding makes before the steady one
// is not stepped over.
constexpr double kScanStep = 1.0 / 1024;
// Where the bisection stops: far below any 8-bit step.
constexpr double kPrecision = 1e-9;
// Below this chroma a colour is a grey: the OKLab matrices' ten digits leave
// a grey less than 1e-7, and any 8-bit colour that is no grey has more than
// 1e-3. A grey searched with its stray chroma would round its channels
// apart (#777676); with none it stays grey.
constexpr double kGreyChroma = 1e-6;

TLch OriginOf(const TRgb8 &text)
{
    TLch c = LabToLch(SrgbToOklab({text.R / 255.0, text.G / 255.0, text.B / 255.0}));
    if (c.C < kGreyChroma)
        c.C = c.H = 0;
    return c;
}

class TSearch
{
public:
    TSearch(const TRgb8 &text, const TRgb8 &background, double least)
        : Origin(OriginOf(text)),
          BackLuminance(RelativeLuminance(background.R, background.G, background.B)), Least(least)
    {
    }

    double OriginLightness() const { return Origin.L; }

    TRgb8 At(double lightness) const
    {
        const TRgb c = MapIntoSrgb(TLch{lightness, Origin.C, Origin.H});
        return {SrgbByte(c.R), SrgbByte(c.G), SrgbByte(c.B)};
    }

    double Ratio(const TRgb8 &c) const { return ContrastRatioOf(RelativeLuminance(c.R, c.G, c.B), BackLuminance); }

    bool Passes(double lightness) const { return Ratio(At(lightness)) >= Least; }

    // The lightness nearest the origin's on the way to end (0 or 1) whose
    // colour passes; empty when even end's does not.
    std::optional<double> Nearest(double end) const
    {
        const double from = std::clamp(Origin.L, 0.0, 1.0);
        const double direction = end > from ? 1 : -1;
        double fail = from;
        for (;;) {
            const double next = fail + direction * kScanStep;
            if (direction * (next - end) >= 0)
                break;
            if (Passes(next))
                return Bisect(fail, next);
            fail = next;
        }
        if (!Passes(end))
            return std::nullopt;
        return Bisect(fail, end);
    }

private:
    double Bisect(double fail, double pass) const
    {
        while (std::abs(pass - fail) > kPrecision) {
            const double mid = (fail + pass) / 2;
            (Passes(mid) ? pass : fail) = mid;
        }
        return pass;
    }

    TLch Origin;
    double BackLuminance;
    double Least;
};
} // namespace

std::optional<TReadable> ReadableTextColour(const TRgb8 &text, const TRgb8 &background, double least)
{
    const TSearch search(text, background, least);
    const double own = search.Ratio(text);
    if (own >= least)
        return TReadable{text, own};
    const std::optional<double> darker = search.Nearest(0);
    const std::optional<double> lighter = search.Nearest(1);
    if (!darker && !lighter)
        return std::nullopt;
    const double l = search.OriginLightness();
    const double chosen = !lighter || (darker && l - *darker <= *lighter - l) ? *darker : *lighter;
    const TRgb8 colour = search.At(chosen);
    return TReadable{colour, search.Ratio(colour)};
}

} // namespace sorvak
