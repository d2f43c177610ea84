#pragma once
// The design token file's layout, shared by its reader and writer (not for
// use outside them).
//
//   color.<name>        a colour token per colour style; a reference as an
//                       alias "{color.<name>}"
//   font.<name>         a group per font style: "text" (typography), "color",
//                       "activeColor", "background" (colours), "shadow"
//   paragraph.<name>    a group per paragraph style: "font" (an alias of its
//                       font's text), the distances as dimension tokens
//
// Under $extensions, key kDtcgExtension: a colour token's {"color": number,
// "name"}, a font group's {"font": number, "name", "charset", "decoration",
// "activeStyle"}, a paragraph group's {"paragraph": number, "name", "align",
// "charGap", "tabs", "fontStyle" (when no font token names its font)}; and
// {"value": "$..."}, the style text's value, on a colour (or shadow) whose
// $value cannot say it: a system colour, a reference to no style or around
// a circle, bits above the 24 of RGB.
#include <QString>

namespace sorvak::palette_detail {

inline constexpr QLatin1StringView kColorGroup{"color"};
inline constexpr QLatin1StringView kFontGroup{"font"};
inline constexpr QLatin1StringView kParGroup{"paragraph"};

inline constexpr QLatin1StringView kFontText{"text"};
inline constexpr QLatin1StringView kFontColor{"color"};
inline constexpr QLatin1StringView kFontActiveColor{"activeColor"};
inline constexpr QLatin1StringView kFontBackground{"background"};
inline constexpr QLatin1StringView kFontShadow{"shadow"};
inline constexpr QLatin1StringView kParFont{"font"};

// The paragraph's distances, in pixels as the style text has them.
inline constexpr QLatin1StringView kParSpaceBefore{"spaceBefore"};
inline constexpr QLatin1StringView kParSpaceAfter{"spaceAfter"};
inline constexpr QLatin1StringView kParMarginLeft{"marginLeft"};
inline constexpr QLatin1StringView kParMarginRight{"marginRight"};
inline constexpr QLatin1StringView kParFirstLine{"firstLineIndent"};
inline constexpr QLatin1StringView kParLineGap{"lineGap"};

// Pixels at 96 per inch for a size in points, and back.
inline double PixelsOfPoints(double points) { return points * 4.0 / 3.0; }

} // namespace sorvak::palette_detail
