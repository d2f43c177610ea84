#pragma once
// Palettes of other programs and design tokens, read into one form that the
// import places into the style lists (style/paletteimport.h). Each format's
// reader and writer is declared in style/paletteformats.h.
#include "style/stylerecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sorvak {

enum class TPaletteFormat { Gpl, Ase, Soc, Css, Dtcg };

// The format's word on the command line: "gpl", "ase", "soc", "css", "dtcg".
QString PaletteFormatWord(TPaletteFormat format);
std::optional<TPaletteFormat> PaletteFormatOfWord(QStringView word);

// The format of a palette file: its first bytes where they tell (ASEF, GIMP
// Palette, an XML colour table), else the ending of its name (.gpl, .ase,
// .soc, .css, .json and .tokens); nothing when neither tells.
std::optional<TPaletteFormat> GuessPaletteFormat(const QString &fileName, QByteArrayView bytes);

// A colour as a palette gives it: a value, or a reference. A reference names
// keys to try in turn (CSS's var() and the var() of its fallback): another
// colour of the palette, else a colour style of that name in the lists it is
// imported into; Value is taken when none of them is found, if HasValue.
struct TPaletteColor {
    ColorValue Value = 0; // RGB, or (only from a file of ours) any value of the style text
    QStringList Refs;
    bool HasValue = true;

    static TPaletteColor Rgb(ColorValue value) { return {value, {}, true}; }
    static TPaletteColor Ref(const QString &key) { return {0, {key}, false}; }
};

// One colour of a palette, as it stands in the file.
struct TPaletteEntry {
    QString Key;                // what references name it by: the CSS property, the token's path
    QString Name;               // the name it gives the colour style (UTF-16, any character)
    TPaletteColor Color;
    std::optional<int> Number;  // the colour style's number, where a file of ours recorded it
    QString Where;              // where it stands, for messages: "line 5", "byte 40", "token a.b"
};

// A font style of a design token file: the record's fields, its colours as
// the palette gives them.
struct TPaletteFont {
    QString Key;                // the path of its typography token, which paragraphs refer to
    TFontRec Rec;
    TPaletteColor Color = TPaletteColor::Rgb(0);
    TPaletteColor RefColor = TPaletteColor::Rgb(0xFF0000);
    TPaletteColor BkColor = TPaletteColor::Rgb(0xFFFFFF);
    TPaletteColor ShdwColor = TPaletteColor::Rgb(0x808080);
    std::optional<int> Number;
    QString Where;
};

// A paragraph style of a design token file.
struct TPalettePar {
    TParStyle Rec;
    QString FontKey;            // the Key of its font; empty: Rec.Font as it stands
    std::optional<int> Number;
    QString Where;
};

struct TPalette {
    QString Title;              // the palette's own name (a GIMP palette's Name:)
    std::vector<TPaletteEntry> Colors;
    std::vector<TPaletteFont> Fonts;
    std::vector<TPalettePar> Pars;
    // What reading changed or passed over, each beginning with its place:
    // "line 7: alpha 0.5 dropped".
    QStringList Notes;
};

// Where a palette stops reading, and why.
struct TPaletteError {
    // A line of text, a byte of a binary file, or a token of a design token
    // file (whose JSON reader keeps no lines once the text is read).
    enum class TPlace { Line, Offset, Token };
    TPlace Place = TPlace::Line;
    qint64 At = 0;              // the 1-based line, or the byte offset from 0
    QString Token;              // the token's path, "color.red"
    QString Message;

    // "pal.gpl:5: message", "pal.ase: byte 40: message" or
    // "pal.tokens.json: token color.red: message".
    QString Text(const QString &file) const;
};

// The palette a file of the format holds, or nothing with *error set.
std::optional<TPalette> ReadPalette(TPaletteFormat format, QByteArrayView bytes, TPaletteError *error);

// The colour styles as a palette of plain colours in their order, named as
// the styles are: a reference and a system colour as the RGB they paint.
// For the formats that hold nothing else (GIMP, ASE, LibreOffice).
TPalette PaletteOfColorStyles(const StyleLists &lists, const QString &title);

} // namespace sorvak
