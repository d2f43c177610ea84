#include "colour/colorarith.h"

#include <algorithm>

namespace sorvak {

namespace {
int wrapHue(int x)
{
    const int r = x % HLSMAX;
    return r < 0 ? r + HLSMAX : r;
}
}

QString WebColorCode(ColorValue c)
{
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(c), 2, 16, QChar(u'0'))
        .arg(GetGValue(c), 2, 16, QChar(u'0'))
        .arg(GetBValue(c), 2, 16, QChar(u'0'))
        .toUpper();
}

void RGBToHLS(ColorValue c, THLS &hls)
{
    const int R = GetRValue(c), G = GetGValue(c), B = GetBValue(c);
    const int cMax = std::max({R, G, B});
    const int cMin = std::min({R, G, B});
    const int sum = cMax + cMin;
    const int L = (sum * HLSMAX + RGBMAX) / (2 * RGBMAX);
    int H = HUE_UNDEFINED;
    int S = 0;
    if (cMax != cMin) {
        const int d = cMax - cMin;
        if (L <= HLSMAX / 2)
            S = (d * HLSMAX + sum / 2) / sum;
        else
            S = (d * HLSMAX + (2 * RGBMAX - sum) / 2) / (2 * RGBMAX - sum);
        const int Rdelta = ((cMax - R) * (HLSMAX / 6) + d / 2) / d;
        const int Gdelta = ((cMax - G) * (HLSMAX / 6) + d / 2) / d;
        const int Bdelta = ((cMax - B) * (HLSMAX / 6) + d / 2) / d;
        if (R == cMax)
            H = Bdelta - Gdelta;
        else if (G == cMax)
            H = HLSMAX / 3 + Rdelta - Bdelta;
        else
            H = 2 * HLSMAX / 3 + Gdelta - Rdelta;
        H = wrapHue(H);
    }
    hls.H = quint8(H);
    hls.L = quint8(L);
    hls.S = quint8(S);
}

namespace {
// The channel of a hue already in 0..HLSMAX-1; inline, since the colour
// field's picture takes three of them for each of its ten thousand pixels.
inline int ChannelOfHue(int lo, int hi, int hue)
{
    if (hue < HLSMAX / 6)
        return lo + ((hi - lo) * hue + HLSMAX / 12) / (HLSMAX / 6);
    if (hue < HLSMAX / 2)
        return hi;
    if (hue < 2 * HLSMAX / 3)
        return lo + ((hi - lo) * (2 * HLSMAX / 3 - hue) + HLSMAX / 12) / (HLSMAX / 6);
    return lo;
}

inline quint8 ToRgbChannel(int v)
{
    return quint8((v * RGBMAX + HLSMAX / 2) / HLSMAX);
}
}

int HueToRGB(int lo, int hi, int hue)
{
    return ChannelOfHue(lo, hi, wrapHue(hue));
}

namespace {
inline int GreyOf(int L)
{
    return (L * RGBMAX) / HLSMAX;
}

// The upper of the two values a channel moves between; the lower is
// 2 * L - Magic2(L, S), never above it.
inline int Magic2(int L, int S)
{
    if (L <= HLSMAX / 2)
        return (L * (S + HLSMAX) + HLSMAX / 2) / HLSMAX;
    return L + S - (L * S + HLSMAX / 2) / HLSMAX;
}
}

ColorValue HLSToRGB(quint8 H, quint8 L, quint8 S)
{
    if (S == 0) {
        const int grey = GreyOf(L);
        return RGB(quint8(grey), quint8(grey), quint8(grey));
    }
    const int magic2 = Magic2(L, S);
    const int magic1 = 2 * L - magic2;
    // Most hues are in range already and skip wrapHue's division.
    const auto wrapped = [](int hue) { return hue >= 0 && hue < HLSMAX ? hue : wrapHue(hue); };
    return RGB(ToRgbChannel(ChannelOfHue(magic1, magic2, wrapped(H + HLSMAX / 3))),
               ToRgbChannel(ChannelOfHue(magic1, magic2, wrapped(H))),
               ToRgbChannel(ChannelOfHue(magic1, magic2, wrapped(H - HLSMAX / 3))));
}

// ChannelOfHue rises from the lower value over the first sixth of the hues
// (steps 0 to 39), holds the upper one (step 40) up to a half, falls back
// over the next sixth and holds the lower one (step 0) to the end; with the
// lower value never above the upper, each is the rise's value at its step.
THueRamp HueRamp(quint8 L, quint8 S)
{
    THueRamp ramp;
    if (S == 0) {
        ramp.fill(quint8(GreyOf(L)));
        return ramp;
    }
    const int magic2 = Magic2(L, S);
    const int magic1 = 2 * L - magic2;
    for (int step = 0; step < kHueRampSteps - 1; ++step)
        ramp[size_t(step)] = ToRgbChannel(ChannelOfHue(magic1, magic2, step));
    ramp[kHueRampSteps - 1] = ToRgbChannel(magic2);
    return ramp;
}

int HueRampStep(int hue)
{
    const int h = wrapHue(hue);
    if (h < HLSMAX / 6)
        return h;
    if (h < HLSMAX / 2)
        return HLSMAX / 6;
    if (h < 2 * HLSMAX / 3)
        return 2 * HLSMAX / 3 - h;
    return 0;
}

} // namespace sorvak
