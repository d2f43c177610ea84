#pragma once
// Integer RGB/HLS arithmetic: H, L and S on 0..240, R, G and B on 0..255,
// the hue of a grey reported as 160. Pure functions, no allocation, no
// floating point.
#include "style/colorvalue.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace sorvak {

constexpr int HLSMAX = 240;
constexpr int RGBMAX = 255;
constexpr int HUE_UNDEFINED = 160;

struct THLS {
    quint8 H = 0;
    quint8 L = 0;
    quint8 S = 0;
    friend bool operator==(const THLS &, const THLS &) = default;
};

constexpr ColorValue RGB(quint8 r, quint8 g, quint8 b) { return ColorValue(r) | (ColorValue(g) << 8) | (ColorValue(b) << 16); }
constexpr quint8 GetRValue(ColorValue c) { return quint8(c & 0xFF); }
constexpr quint8 GetGValue(ColorValue c) { return quint8((c >> 8) & 0xFF); }
constexpr quint8 GetBValue(ColorValue c) { return quint8((c >> 16) & 0xFF); }

// The RGB of c in web order, "#RRGGBB" in capitals; bits 24-31 are ignored.
QString WebColorCode(ColorValue c);

// Bits 24-31 of c are ignored.
void RGBToHLS(ColorValue c, THLS &hls);
inline THLS RGBToHLS(ColorValue c)
{
    THLS hls;
    RGBToHLS(c, hls);
    return hls;
}

// One channel of HLSToRGB on the 0..240 scale; hue is wrapped into 0..239.
int HueToRGB(int lo, int hi, int hue);

// An RGB colour value with bits 24-31 zero.
ColorValue HLSToRGB(quint8 H, quint8 L, quint8 S);

// HLSToRGB of one luminance and saturation for many hues (a picture of
// hues, row by row): every channel of HLSToRGB(H, L, S) is one of the 41
// values of HueRamp(L, S), the red at HueRampStep(H + HLSMAX / 3), the green
// at HueRampStep(H), the blue at HueRampStep(H - HLSMAX / 3).
constexpr int kHueRampSteps = HLSMAX / 6 + 1;
using THueRamp = std::array<quint8, kHueRampSteps>;
THueRamp HueRamp(quint8 L, quint8 S);
// Which of HueRamp's values a channel at this hue takes; hue is wrapped
// into 0..239.
int HueRampStep(int hue);

} // namespace sorvak
