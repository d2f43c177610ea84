#pragma once
// The style linter: what makes a book's styles hard to read or not hold
// together, found in the three lists as the editor reads them. The messages
// are worded in English through Tr(), so that a program that set up the
// language table shows them in the user's language.
#include "style/stylereader.h"
#include "style/textcontrast.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace sorvak {

// How much a finding matters: an error breaks what the style says (a
// reference to nothing, a tab list the host cannot read), a warning makes
// text hard to read or is lost on a save, an info concerns how readers may
// choose to read.
enum class TLintLevel { Error, Warning, Info };

// "error", "warning", "info".
QString LintLevelName(TLintLevel level);

// A readable colour for a contrast finding's text: the same hue, another
// lightness (base/readable.h).
struct TLintSuggestion {
    ColorValue Color = 0; // RGB
    double Ratio = 1;
};

struct TLintFinding {
    int Line = 0;        // the style's section header; the first line of text outside the sections
    QString Style;       // "F3"; empty for text outside the sections
    QString Check;       // "contrast", "shadow", "missing-reference", "beyond-editor", "duplicate-name", "tabs",
                         // "outside-section", "colour-only", "reading-mode"
    QString Message;
    TLintLevel Level = TLintLevel::Warning;
    // Contrast and reading-mode findings: the APCA lightness contrast of the
    // text on the background it was measured on.
    std::optional<double> Apca;
    // Contrast findings when suggestions were asked for: whether one was
    // looked for, and what it found (empty when no colour of the text's hue
    // reaches the ratio).
    bool Suggested = false;
    std::optional<TLintSuggestion> Suggestion;
};

struct TLintOptions {
    // Look for a readable colour for each contrast finding (a search of the
    // lightness, far slower than the checks).
    bool Suggest = false;
};

// The findings: first each run of lines outside the sections (which the
// editor does not keep), then style by style (colour styles, then font,
// then paragraph styles, each in number order).
std::vector<TLintFinding> LintStyles(const StyleLists &lists, const TSectionLines &sections,
                                     const TLintOptions &options = {});

// A finding's message with its suggestion, as the text output prints it.
QString LintMessageWithSuggestion(const TLintFinding &finding);

// The pages of the reading modes, on which a text that stands on the book's
// own white page may have to stand as well.
inline constexpr ColorValue kSepiaPage = 0xD9F0FB; // #FBF0D9
inline constexpr ColorValue kNightPage = 0x121212; // #121212
// The least ratio a text keeps on them.
inline constexpr double kReadingModeLeast = 3.0;
// Below this difference (OKLab) two colours look alike.
inline constexpr double kLookAlike = 0.04;

} // namespace sorvak
