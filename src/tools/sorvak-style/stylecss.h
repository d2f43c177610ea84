#pragma once
// The styles for the web: the colour styles as custom properties, the font
// and paragraph styles as classes, and a page that shows every style (made
// in proofsheet.cpp).
#include "style/stylerecords.h"
#include "tools/sorvak-style/stylelint.h"

#include <QString>
#include <vector>

namespace sorvak {

// What the style text's distances (the shadow offsets, the paragraphs'
// spaces, margins and indent) become: pixels at 96 per inch, as the window
// takes them, or points.
enum class TCssUnit { Px, Pt };

// :root { --sorvak-c<k>: #rrggbb; } for the colour styles; .sorvak-f<k> for
// the font styles (with their active text as .sorvak-f<k> a and
// .sorvak-f<k> .active); .sorvak-p<k> for the paragraph styles with their
// font. References become var(--sorvak-c<k>), system colours the nearest CSS
// system colour keyword.
QString StylesToCss(const StyleLists &lists, TCssUnit unit);

// The proof sheet (proofsheet.h) of the styles with these findings: one
// self-contained UTF-8 page of every style, the CSS inside it, each style's
// findings beside it, its texts in the language table's language. title
// names the page.
QString StylesToHtml(const StyleLists &lists, const std::vector<TLintFinding> &findings, const QString &title,
                     TCssUnit unit);

} // namespace sorvak
