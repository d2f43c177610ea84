#include "style/stylerecords.h"

#include <array>

namespace sorvak {

void InitColorRec(TColorRec &rec) { rec = TColorRec{}; }
void InitFontRec(TFontRec &rec) { rec = TFontRec{}; }
void InitParStyle(TParStyle &rec) { rec = TParStyle{}; }

namespace {
constexpr ColorValue rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The classic Windows default scheme ("Windows Standard"), by system colour index.
constexpr std::array<ColorValue, 31> kSystemColors = {
    rgb(192, 192, 192), //  0 scroll bar
    rgb(0, 128, 128),   //  1 desktop
    rgb(0, 0, 128),     //  2 active caption
    rgb(128, 128, 128), //  3 inactive caption
    rgb(192, 192, 192), //  4 menu background
    rgb(255, 255, 255), //  5 window background
    rgb(0, 0, 0),       //  6 window frame
    rgb(0, 0, 0),       //  7 menu text
    rgb(0, 0, 0),       //  8 window text
    rgb(255, 255, 255), //  9 caption text
    rgb(192, 192, 192), // 10 active border
    rgb(192, 192, 192), // 11 inactive border
    rgb(128, 128, 128), // 12 application workspace
    rgb(0, 0, 128),     // 13 selection background
    rgb(255, 255, 255), // 14 selected text
    rgb(192, 192, 192), // 15 button face
    rgb(128, 128, 128), // 16 button shadow
    rgb(128, 128, 128), // 17 grey text
    rgb(0, 0, 0),       // 18 button text
    rgb(192, 192, 192), // 19 inactive caption text
    rgb(255, 255, 255), // 20 button highlight
    rgb(0, 0, 0),       // 21 dark 3-D shadow
    rgb(223, 223, 223), // 22 3-D light
    rgb(0, 0, 0),       // 23 tooltip text
    rgb(255, 255, 225), // 24 tooltip background
    rgb(0, 0, 0),       // 25 (unused index)
    rgb(0, 0, 255),     // 26 hot-tracked item
    rgb(16, 132, 208),  // 27 active caption gradient
    rgb(181, 181, 181), // 28 inactive caption gradient
    rgb(0, 0, 128),     // 29 menu highlight
    rgb(192, 192, 192), // 30 menu bar
};
}

ColorValue SystemColorRGB(int index)
{
    return (index >= 0 && index < int(kSystemColors.size())) ? kSystemColors[size_t(index)] : 0;
}

ColorValue ResolveColor(ColorValue value, const TColorList *colors)
{
    if (value >= 0)
        return value;
    const qint64 k = -qint64(value) - 1;
    if (colors && k < colors->count()) {
        const TColorRec *rec = colors->at(int(k));
        return rec ? rec->Color : 0;
    }
    return SystemColorRGB(value & 0xFF);
}

} // namespace sorvak
