#pragma once
// One reader and one writer per palette format, over bytes in memory. A
// reader gives nothing with *error set at the first thing it cannot read;
// what it reads differently from the file (an alpha dropped, a colour
// converted) it tells in the palette's Notes.
#include "style/palette.h"

#include <QJsonDocument>

namespace sorvak {

// GIMP palette: "GIMP Palette", "Name:", "Columns:", "#" comments, and
// "R G B Name" lines (decimal 0 to 255, blanks or tabs between, UTF-8 names).
std::optional<TPalette> ReadGplPalette(QByteArrayView bytes, TPaletteError *error);
QByteArray WriteGplPalette(const TPalette &palette);

// Adobe Swatch Exchange: big-endian blocks of colour entries and groups. An
// entry in a group is named "Group/Name"; RGB, CMYK, LAB and Gray are read,
// the last three converted to sRGB (see the README). The writer puts names
// with a "/" into groups (named by what stands before the first "/") and
// writes RGB.
std::optional<TPalette> ReadAsePalette(QByteArrayView bytes, TPaletteError *error);
QByteArray WriteAsePalette(const TPalette &palette);

// LibreOffice palette: an XML colour table of draw:color elements with
// draw:name and draw:color ("#rrggbb").
std::optional<TPalette> ReadSocPalette(QByteArrayView bytes, TPaletteError *error);
QByteArray WriteSocPalette(const TPalette &palette);

// CSS: every custom property "--name: <colour>;" anywhere in the text, the
// colour in any CSS colour syntax; "var(--other)" (with a fallback, which may
// be another var()) is a reference. --sorvak-c<k>, as the css command names
// the colour styles, records number k. The writer is the css command's.
std::optional<TPalette> ReadCssPalette(QByteArrayView bytes, TPaletteError *error);

// Design tokens (the W3C Design Tokens Community Group's format): colour
// tokens, aliases "{group.token}" as references, and the font and paragraph
// styles the writer puts down. The writer gives every style: colour tokens,
// each font style as a group of a typography token, its colour tokens and a
// shadow token, each paragraph style as a group of its font's alias and its
// distances; what the format has no field for stands under $extensions with
// the key kDtcgExtension, so that reading the tokens back gives the styles
// they came from.
inline constexpr char kDtcgExtension[] = "sorvak.invalid";
std::optional<TPalette> ReadDtcgPalette(QByteArrayView bytes, TPaletteError *error);
QJsonDocument WriteDtcgTokens(const StyleLists &lists);

} // namespace sorvak
