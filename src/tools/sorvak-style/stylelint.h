#pragma once
// The style linter: what makes a book's styles hard to read or not hold
// together, found in the three lists as the editor reads them.
#include "style/stylereader.h"

#include <QSet>
#include <QString>
#include <vector>

namespace sorvak {

struct TLintFinding {
    int Line = 0;        // the style's section header
    QString Style;       // "F3"
    QString Check;       // "contrast", "shadow", "missing-reference", "beyond-editor", "duplicate-name", "tabs"
    QString Message;
};

// The findings, style by style (colour styles, then font, then paragraph
// styles, each in number order).
std::vector<TLintFinding> LintStyles(const StyleLists &lists, const TSectionLines &sections);

// The contrast ratio of two colours shown as RGB (1 to 21).
double ColorContrast(ColorValue a, ColorValue b);

} // namespace sorvak
