#pragma once
// Integer RGB/HLS arithmetic: H, L and S on 0..240, R, G and B on 0..255,
// the hue of a grey reported as 160. Pure functions, no allocation, no
// floating point.
#include "style/colorvalue.h"

#include <QString>
#include <QtGlobal>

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

} // namespace sorvak
