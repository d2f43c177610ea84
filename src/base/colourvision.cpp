/*
 * Simulates colour vision deficiencies with one 3x3 matrix each, applied to linear light.
 * ParseVision turns a name into a TVision, VisionMatrix picks the constant matrix for it, and
 * SimulateVision applies that matrix between decoding and encoding. The matrices are constants, so
 * the reference VisionMatrix returns stays valid.
 */
#include "base/colourvision.h"

#include <algorithm>

namespace sorvak {

namespace {
using Matrix = std::array<double, 9>;

constexpr Matrix kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};
// Machado, Oliveira and Fernandes (2009), severity 1.0, as they publish them
// (six places).
constexpr Matrix kProtan{0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998};
// Each row of the three cone matrices sums to 1 within rounding, so greys and white stay as they
// are: 0.367322 + 0.860646 - 0.227968 is 1.
constexpr Matrix kDeutan{0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881};
constexpr Matrix kTritan{1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900};
// Only the rods' luminance is left: every channel the same grey.
constexpr Matrix kAchroma{0.2126, 0.7152, 0.0722, 0.2126, 0.7152, 0.0722, 0.2126, 0.7152, 0.0722};

struct TVisionName {
    const char16_t *Name;
    TVision Vision;
};
constexpr TVisionName kNames[] = {
    {u"normal", TVision::Normal}, {u"protan", TVision::Protan}, {u"deutan", TVision::Deutan},
    {u"tritan", TVision::Tritan}, {u"achroma", TVision::Achroma},
};
} // namespace

bool ParseVision(QStringView name, TVision *vision)
{
    const auto at = std::find_if(std::begin(kNames), std::end(kNames),
                                 [name](const TVisionName &n) { return name == QStringView(n.Name); });
    if (at == std::end(kNames))
        return false;
    *vision = at->Vision;
    return true;
}

const std::array<double, 9> &VisionMatrix(TVision vision)
{
    switch (vision) {
    case TVision::Protan:
        return kProtan;
    case TVision::Deutan:
        return kDeutan;
    case TVision::Tritan:
        return kTritan;
    case TVision::Achroma:
        return kAchroma;
    case TVision::Normal:
        break;
    }
    // Reached for Normal and for a value outside the enumeration, which thus leaves colours
    // unchanged.
    return kIdentity;
}

TRgb SimulateVision(TVision vision, const TRgb &srgb)
{
    const Matrix &m = VisionMatrix(vision);
    const TRgb l = SrgbToLinear(srgb);
    const TRgb seen{m[0] * l.R + m[1] * l.G + m[2] * l.B, m[3] * l.R + m[4] * l.G + m[5] * l.B,
                    m[6] * l.R + m[7] * l.G + m[8] * l.B};
    // The matrices can push a channel out of range: full green gives a red of 1.052583 under
    // kProtan, which is cut to 1.
    return LinearToSrgb(ClipToSrgb(seen));
}

} // namespace sorvak
