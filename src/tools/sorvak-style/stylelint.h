#pragma once
// The style linter: what makes a book's styles hard to read or not hold
// together, found in the three lists as the editor reads them.
#include "style/stylereader.h"

#include <QSet>
#include <QString>
#include <vector>

namespace sorvak {

struct TLintFinding {
    int Line = 0;        // the style's section header; the first line of text outside the sections
    QString Style;       // "F3"; empty for text outside the sections
    QString Check;       // "contrast", "shadow", "missing-reference", "beyond-editor", "duplicate-name", "tabs",
                         // "outside-section"
    QString Message;
};

// The findings: first each run of lines outside the sections (which the
// editor does not keep), then style by style (colour styles, then font,
// then paragraph styles, each in number order).
std::vector<TLintFinding> LintStyles(const StyleLists &lists, const TSectionLines &sections);

// The contrast ratio of two colours shown as RGB (1 to 21).
double ColorContrast(ColorValue a, ColorValue b);

// A font style's normal or active text against its background, both taken
// as the editor paints them (references through the colour styles, system
// colours as the desktop's classic ones), and the least ratio WCAG's AA asks
// of that text: 3:1 for large text (18 pt, or 14 pt bold), else 4.5:1.
struct TTextContrast {
    ColorValue Text = 0, Background = 0; // RGB
    double Ratio = 1;
    double Least = 4.5;
    bool Large = false;
};
TTextContrast FontTextContrast(const TFontRec &font, bool active, const TColorList &colors);

} // namespace sorvak
