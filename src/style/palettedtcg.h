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
// a circle, bits above the 24 of RGB. A font face with a "{" in it stands in
// fontFamily with parentheses for the braces, and as it is in the font
// group's "face".
//
// Token tools take "{...}" in any string of a token for an alias, those of
// $extensions too: a text of the extension with a "{" in it (a name, a face,
// tab stops) is written as an array of its pieces, each brace a piece of its
// own ("a{b}" as ["a", "{", "b", "}"]).
#include <QJsonArray>
#include <QJsonValue>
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

// Pixels at 96 per inch for a size in points.
inline double PixelsOfPoints(double points) { return points * 4.0 / 3.0; }

// A text of the extension as it is written, and read back.
inline QJsonValue ExtensionText(const QString &text)
{
    if (!text.contains(u'{'))
        return text;
    QJsonArray pieces;
    QString piece;
    for (QChar c : text) {
        if (c == u'{' || c == u'}') {
            if (!piece.isEmpty())
                pieces.append(piece);
            pieces.append(QString(c));
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}
inline QString TextOfExtension(const QJsonValue &value, const QString &otherwise = QString())
{
    if (value.isString())
        return value.toString();
    if (!value.isArray())
        return otherwise;
    QString text;
    for (const QJsonValue &piece : value.toArray())
        text += piece.toString();
    return text;
}

// A face for fontFamily: no brace, which would read as an alias.
inline QString PlainFace(QString face) { return face.replace(u'{', u'(').replace(u'}', u')'); }

} // namespace sorvak::palette_detail
