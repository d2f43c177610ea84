#pragma once
// The proof sheet of `sorvak-style html`: a page of a book's styles for its
// author, in the language of the language table (lang/langtable.h). It
// needs nothing from outside and runs no script: the reading modes and the
// colour-vision previews are radio buttons and CSS.
#include "tools/sorvak-style/stylecss.h"
#include "tools/sorvak-style/stylelint.h"

#include <map>
#include <span>
#include <vector>

namespace sorvak {

// Which colours of a style take a colour style.
enum TColourUse : unsigned {
    cuColour = 1,     // a colour style's own colour
    cuText = 2,       // a font style's normal text
    cuActive = 4,     // its active text
    cuBackground = 8, // its background
    cuShadow = 16,    // its shadow
};

// A style that uses another one: "F3" with the colours that take a colour
// style (TColourUse bits), or "P2" (no bits) on a font style.
struct TStyleUser {
    QString Style;
    unsigned Uses = 0;
    friend bool operator==(const TStyleUser &, const TStyleUser &) = default;
};

// For each colour style the colour and font styles whose colours refer to
// it, and for each font style the paragraph styles on it; the users in the
// order of the file's lists (colour styles before font styles), by number.
// Only styles that exist are used.
struct TWhereUsed {
    std::map<int, std::vector<TStyleUser>> Colours;
    std::map<int, std::vector<TStyleUser>> Fonts;
};
TWhereUsed WhereUsed(const StyleLists &lists);

// A page the sheet can be read on, as a reading program offers it: the
// page's colour takes the place of the book's white page, and the page's ink
// that of black text; every other colour of a style stays. On an e-ink page
// every sample is seen in grey as well.
struct TReadingMode {
    const char *Id; // "white", "sepia", "night", "eink"
    ColorValue Page, Ink;
    bool Grey;
};
std::span<const TReadingMode> ReadingModes();

// The page of the styles: lints them (with readable colour suggestions) and
// gives StylesToHtml of the findings. While it lints, the findings are
// worded in the table's language, as the page is, where the program has an
// application object for the translator; otherwise they stay in English.
QString ProofSheet(const StyleLists &lists, const TSectionLines &sections, const QString &title, TCssUnit unit);

} // namespace sorvak
