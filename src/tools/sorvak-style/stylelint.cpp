/*
 * Checks the colour, font and paragraph styles of a style file and returns what it finds as a list
 * of messages with a line, a style, a check name and a level. One linter object does a single run:
 * it first gathers which styles are referred to, then reports text outside the sections, then
 * walks the colour, font and paragraph lists in that order. Findings therefore come grouped by
 * kind of style, not sorted by line. The name tables and look-alike groups fill up during the
 * walk, so a later style is judged against the earlier ones. Two helpers turn a finding's level
 * and suggested colour into text.
 */
#include "tools/sorvak-style/stylelint.h"

#include "base/colourspace.h"
#include "base/colourvision.h"
#include "base/contrast.h"
#include "base/intparse.h"
#include "base/readable.h"
#include "base/textutil.h"
#include "base/tr.h"
#include "colour/colorarith.h"
#include "style/stylewriter.h"

#include <QHash>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace sorvak {

namespace {
// The highest number the editor's number boxes take.
constexpr int kEditorMaxNumber = 100;

// The line a style stands on, or 0 when the line list does not reach its number, so styles without
// recorded lines can be checked too.
int LineOf(const QList<int> &lines, int n)
{
    return n < lines.size() ? lines[n] : 0;
}

// The visions under which two colours are compared: first as they are,
// then simulated, in the order a finding names the first of equally close
// ones.
constexpr TVision kVisions[] = {TVision::Normal, TVision::Protan, TVision::Deutan, TVision::Tritan, TVision::Achroma};
using TSeen = std::array<TLab, std::size(kVisions)>;

// A font style's text colour as each of those readers sees it, in OKLab.
TSeen SeenColours(ColorValue rgb)
{
    // The channels go from 0-255 to 0-1, so 51 becomes 0.2. The value must already be a displayed
    // RGB: the caller resolves references with DisplayRGB first.
    const TRgb srgb{GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0};
    TSeen seen;
    for (std::size_t i = 0; i < seen.size(); ++i)
        seen[i] = SrgbToOklab(SimulateVision(kVisions[i], srgb));
    return seen;
}

// In these texts %1 is the earlier style, %2 the later one and %3 their distance; ColourOnly fills
// them in that order. Achroma leaves the switch for the return at the end, so the function gives a
// text whatever the value.
QString LookAlikeMessage(TVision vision)
{
    switch (vision) {
    case TVision::Normal:
        return Tr("%1 and %2 differ only by colour, and look alike to every reader (%3)");
    case TVision::Protan:
        return Tr("%1 and %2 differ only by colour, and look alike to protanopes (%3)");
    case TVision::Deutan:
        return Tr("%1 and %2 differ only by colour, and look alike to deuteranopes (%3)");
    case TVision::Tritan:
        return Tr("%1 and %2 differ only by colour, and look alike to tritanopes (%3)");
    case TVision::Achroma:
        break;
    }
    return Tr("%1 and %2 differ only by colour, and look alike in grey (%3)");
}

// One text for each, so that a language can word each as it needs.
QString ContrastMessage(bool active, bool large)
{
    // The four texts share their markers: text colour, background, ratio, least ratio. Contrast
    // fills them by position, so a new wording must keep those meanings.
    if (active)
        return large ? Tr("the active text %1 on %2 has a contrast of %3:1, below %4:1 for large text")
                     : Tr("the active text %1 on %2 has a contrast of %3:1, below %4:1");
    return large ? Tr("the normal text %1 on %2 has a contrast of %3:1, below %4:1 for large text")
                 : Tr("the normal text %1 on %2 has a contrast of %3:1, below %4:1");
}

// Holds references to its arguments, which must outlive it, and gathers state as it goes. It is
// good for one run: a second would find the names and groups of the first still in place and
// report styles as repeating themselves.
class TLinter
{
public:
    TLinter(const StyleLists &lists, const TSectionLines &sections, const TLintOptions &options)
        : L(lists), S(sections), O(options)
    {
    }

    std::vector<TLintFinding> Run()
    {
        // Has to come before the style checks: Beyond asks these sets whether a number is reached,
        // and a reference may stand in a style that is visited later, such as a paragraph's font.
        CollectReferences();
        for (const TSectionLines::TRun &run : S.Ignored)
            Outside(run);
        for (int n = 0; n < L.ColorList.count(); ++n)
            if (const TColorRec *c = L.ColorList.at(n))
                ColourStyle(n, *c);
        for (int n = 0; n < L.FontList.count(); ++n)
            if (const TFontRec *f = L.FontList.at(n))
                FontStyle(n, *f);
        for (int n = 0; n < L.ParList.count(); ++n)
            if (const TParStyle *p = L.ParList.at(n))
                ParStyle(n, *p);
        // F is a member, so a plain return would copy it; the move hands the findings over and
        // ends the object's use.
        return std::move(F);
    }

private:
    // The reference given back points into F and holds only until the next Add, which may move the
    // vector's elements. Callers fill in extra fields such as Apca at once.
    TLintFinding &Add(int line, const QString &style, const char *check, TLintLevel level, const QString &message)
    {
        TLintFinding f;
        f.Line = line;
        f.Style = style;
        f.Check = QLatin1String(check);
        f.Level = level;
        f.Message = message;
        F.push_back(std::move(f));
        return F.back();
    }

    // References count one step deep: a colour style named only by another colour style is
    // reached, even if nothing uses that other one. Numbers of missing styles get in too, which
    // does no harm, as the sets are asked only about styles that exist.
    void CollectReferences()
    {
        const auto colour = [this](ColorValue v) {
            if (const std::optional<int> k = ReferencedColorStyle(v))
                ColoursReached.insert(*k);
        };
        for (int n = 0; n < L.ColorList.count(); ++n)
            if (const TColorRec *c = L.ColorList.at(n))
                colour(c->Color);
        for (int n = 0; n < L.FontList.count(); ++n)
            if (const TFontRec *f = L.FontList.at(n))
                for (ColorValue v : {f->Color, f->RefColor, f->BkColor, f->ShdwColor})
                    colour(v);
        for (int n = 0; n < L.ParList.count(); ++n)
            if (const TParStyle *p = L.ParList.at(n))
                FontsReached.insert(p->Font);
    }

    // Lines outside the sections: read past, and lost on the editor's save.
    void Outside(const TSectionLines::TRun &run)
    {
        Add(run.First, QString(), "outside-section", TLintLevel::Warning,
            run.First == run.Last ? Tr("line %1 stands outside any section; the editor does not keep it").arg(run.First)
                                  : Tr("lines %1-%2 stand outside any section; the editor does not keep them")
                                        .arg(run.First)
                                        .arg(run.Last));
    }

    // A reference to a colour style that is not there.
    void Reference(int line, const QString &style, const char *key, ColorValue v)
    {
        // Only the direct target is looked up. If C5 exists but itself refers to a missing C9, a
        // font using C5 gets no finding here; C5 gets it when ColourStyle checks it.
        const std::optional<int> k = ReferencedColorStyle(v);
        if (k && !L.ColorList.at(*k))
            Add(line, style, "missing-reference", TLintLevel::Error,
                Tr("%1 refers to colour style C%2, which does not exist").arg(QLatin1String(key)).arg(*k));
    }

    // With a limit of 100, style 100 passes and 101 is reported unless something refers to it.
    void Beyond(int line, const QString &style, int n, bool reached)
    {
        if (n > kEditorMaxNumber && !reached)
            Add(line, style, "beyond-editor", TLintLevel::Warning,
                Tr("the editor shows numbers 0 to %1 only, and no reference reaches %2").arg(kEditorMaxNumber).arg(style));
    }

    // Names are compared without regard to letter case; the first style of
    // a name is the one a later one repeats.
    template <class Rec>
    void Duplicate(int line, const QString &style, const StyleList<Rec> &list, int n, QChar letter,
                   QHash<QString, int> &seen)
    {
        // The style at n must exist, as its record is read without a test; the callers come from
        // loops that skip empty slots.
        const QString &name = list.at(n)->SName;
        if (name.isEmpty())
            return;
        const QString key = name.toCaseFolded();
        // The table keeps the first number for a name. If C1, C4 and C7 share one, C4 and C7 are
        // both reported against C1. The three kinds have separate tables, so a font and a
        // paragraph style may share a name.
        if (const auto at = seen.constFind(key); at != seen.constEnd())
            // One arg() for all: a marker such as "%2" in the name stays as it is.
            Add(line, style, "duplicate-name", TLintLevel::Warning,
                Tr("the name '%1' is %2%3's too").arg(name, QString(letter), QString::number(*at)));
        else
            seen.insert(key, n);
    }

    void ColourStyle(int n, const TColorRec &c)
    {
        const int line = LineOf(S.Colors, n);
        const QString style = QStringLiteral("C%1").arg(n);
        Reference(line, style, "COLOR", c.Color);
        Beyond(line, style, n, ColoursReached.contains(n));
        Duplicate(line, style, L.ColorList, n, u'C', ColourNames);
    }

    // Normal and active text are judged separately, so one font style can get two findings.
    void Contrast(int line, const QString &style, const TFontRec &f)
    {
        for (const bool active : {false, true}) {
            const TTextContrast c = FontTextContrast(f, active, L.ColorList);
            if (c.Ratio >= c.Least)
                continue;
            TLintFinding &finding = Add(line, style, "contrast", TLintLevel::Warning,
                                        ContrastMessage(active, c.Large)
                                            .arg(WebColorCode(c.Text), WebColorCode(c.Background))
                                            .arg(c.Ratio, 0, 'f', 2)
                                            .arg(c.Least, 0, 'f', 1));
            // Set before the next turn of the loop, whose Add could make this reference invalid.
            finding.Apca = c.Apca;
            if (O.Suggest) {
                // Set even when no colour is found: Suggested without a Suggestion means that the
                // search was made and failed, which LintMessageWithSuggestion words differently
                // from no search at all.
                finding.Suggested = true;
                if (const std::optional<TReadable> r = ReadableText(c))
                    finding.Suggestion = TLintSuggestion{RGB(r->Colour.R, r->Colour.G, r->Colour.B), r->Ratio};
            }
        }
    }

    // Text that stands on the book's white page stands on a reading mode's
    // page too, where its own colour stays. Black, the page's own ink,
    // follows the page; text that is too weak on white already has its
    // contrast finding.
    void ReadingModes(int line, const QString &style, const TFontRec &f)
    {
        // The background is compared as it is displayed, so a reference to a white colour style
        // counts as white.
        if (DisplayRGB(f.BkColor, &L.ColorList) != RGB(255, 255, 255))
            return;
        const TTextContrast c = FontTextContrast(f, false, L.ColorList);
        if (c.Text == RGB(0, 0, 0) || c.Ratio < c.Least)
            return;
        for (const bool night : {false, true}) {
            const ColorValue page = night ? kNightPage : kSepiaPage;
            const double ratio = ColorContrast(c.Text, page);
            if (ratio >= kReadingModeLeast)
                continue;
            const QString message =
                night ? Tr("the normal text %1 has a contrast of %2:1 in night mode (on %3), below %4:1")
                      : Tr("the normal text %1 has a contrast of %2:1 in sepia mode (on %3), below %4:1");
            TLintFinding &finding = Add(line, style, "reading-mode", TLintLevel::Info,
                                        message.arg(WebColorCode(c.Text))
                                            .arg(ratio, 0, 'f', 2)
                                            .arg(WebColorCode(page))
                                            .arg(kReadingModeLeast, 0, 'f', 1));
            finding.Apca = ColorApca(c.Text, page);
        }
    }

    // Styles told apart by their colour alone are one style to a reader who
    // cannot see that difference. The styles alike but for the colour are
    // grouped by face, size, flags and background.
    void ColourOnly(int line, const QString &style, int n, const TFontRec &f)
    {
        // Resolved to the painted colour, so two styles with the same background fall into one
        // group whether they write it directly or through a colour style.
        const ColorValue background = DisplayRGB(f.BkColor, &L.ColorList);
        const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                                .arg(f.Name.toCaseFolded())
                                .arg(f.Size)
                                .arg(int(f.Style))
                                .arg(background);
        const ColorValue colour = DisplayRGB(f.Color, &L.ColorList);
        const TSeen seen = SeenColours(colour);
        std::vector<TSeenFont> &group = Alike[key];
        // A style is compared with the earlier members of its group only, so a pair is reported
        // once, at the later style: F2 and F5 give one finding, on F5.
        for (const TSeenFont &other : group) {
            if (other.Colour == colour)
                continue; // not told apart by colour either
            // Colours alike to every reader are named so, whatever the
            // simulations give.
            std::size_t closest = 0;
            double least = DeltaEOk(seen[0], other.Seen[0]);
            // When normal sight can tell the two apart, the search starts afresh from the first
            // simulated vision, so the normal distance no longer competes. The strict comparison
            // keeps the earlier vision on a tie.
            if (least >= kLookAlike) {
                closest = 1;
                least = DeltaEOk(seen[1], other.Seen[1]);
                for (std::size_t i = 2; i < seen.size(); ++i)
                    if (const double d = DeltaEOk(seen[i], other.Seen[i]); d < least) {
                        least = d;
                        closest = i;
                    }
            }
            if (least < kLookAlike)
                Add(line, style, "colour-only", TLintLevel::Warning,
                    LookAlikeMessage(kVisions[closest])
                        .arg(QStringLiteral("F%1").arg(other.Number), style,
                             // Cut, not rounded: what is below the line shows below it.
                             QStringLiteral("ΔE OK %1").arg(std::floor(least * 1000) / 1000, 0, 'f', 3)));
        }
        // Added after the loop, so a style never meets itself, and added whether or not it got a
        // finding, so later styles are compared with it too.
        group.push_back({n, colour, seen});
    }

    void FontStyle(int n, const TFontRec &f)
    {
        const int line = LineOf(S.Fonts, n);
        const QString style = QStringLiteral("F%1").arg(n);
        for (const auto &[key, v] : {std::pair{"COLOR", f.Color}, std::pair{"REFCOLOR", f.RefColor},
                                     std::pair{"BKCOLOR", f.BkColor}, std::pair{"SHDWCOLOR", f.ShdwColor}})
            Reference(line, style, key, v);
        Contrast(line, style, f);
        ReadingModes(line, style, f);
        ColourOnly(line, style, n, f);
        // Without an offset the shadow's colour is not judged. The colours are compared as
        // displayed, so a reference and a plain RGB value can match.
        const bool shadowShows = f.ShdwOffsX != 0 || f.ShdwOffsY != 0;
        if (shadowShows && DisplayRGB(f.ShdwColor, &L.ColorList) == DisplayRGB(f.Color, &L.ColorList))
            Add(line, style, "shadow", TLintLevel::Warning,
                Tr("the shadow has the text's own colour %1").arg(WebColorCode(DisplayRGB(f.Color, &L.ColorList))));
        // In 64 bits: the least 32-bit offset or height has no 32-bit magnitude.
        const qint64 pixels = std::abs(qint64(MulDiv(f.Size, 4, 3)));
        // The size in points times 4/3 gives pixels at 96 per inch: 12 points make 16. An offset
        // of 16 or -16 still passes, 17 or -17 in either direction is reported.
        if (std::abs(qint64(f.ShdwOffsX)) > pixels || std::abs(qint64(f.ShdwOffsY)) > pixels)
            Add(line, style, "shadow", TLintLevel::Warning,
                Tr("the shadow's offset %1,%2 leaves the line (the text is %3 pixels high)")
                    .arg(f.ShdwOffsX)
                    .arg(f.ShdwOffsY)
                    .arg(pixels));
        Beyond(line, style, n, FontsReached.contains(n));
        Duplicate(line, style, L.FontList, n, u'F', FontNames);
    }

    void ParStyle(int n, const TParStyle &p)
    {
        const int line = LineOf(S.Pars, n);
        const QString style = QStringLiteral("P%1").arg(n);
        // The number comes from the file, so this relies on at() giving null where there is no
        // such style.
        if (!L.FontList.at(p.Font))
            Add(line, style, "missing-reference", TLintLevel::Error,
                Tr("FONT names font style F%1, which does not exist").arg(p.Font));
        // Nothing refers to a paragraph style: one beyond the editor is never reached.
        Beyond(line, style, n, false);
        Duplicate(line, style, L.ParList, n, u'P', ParNames);
        if (!TabsIncrease(p.Tabs))
            Add(line, style, "tabs", TLintLevel::Error,
                Tr("the tab list '%1' does not read as increasing numbers").arg(p.Tabs));
    }

    static bool TabsIncrease(const QString &tabs)
    {
        if (TrimBlanks(tabs).isEmpty())
            return true;
        // Starting at -1 lets the first tab be 0 but no negative number. "0,40,80" passes; "40,40"
        // fails, since equal stops do not increase. A blank list has passed already.
        qint64 last = -1;
        for (const QString &part : tabs.split(u',')) {
            const std::optional<qint32> n = ParseInt(TrimBlanks(part));
            if (!n || *n <= last)
                return false;
            last = *n;
        }
        return true;
    }

    // An earlier font style of a group, with its colour as displayed and as the visions see it,
    // kept so that later comparisons need not simulate it again.
    struct TSeenFont {
        int Number;
        ColorValue Colour;
        TSeen Seen;
    };

    const StyleLists &L;
    const TSectionLines &S;
    const TLintOptions &O;
    QSet<int> ColoursReached, FontsReached;
    QHash<QString, int> ColourNames, FontNames, ParNames;
    // Keyed by face, size, flags and background; the members stand in rising style number.
    QHash<QString, std::vector<TSeenFont>> Alike;
    std::vector<TLintFinding> F;
};
} // namespace

// Warning leaves the switch for the last return, which also serves a value outside the
// enumeration.
QString LintLevelName(TLintLevel level)
{
    switch (level) {
    case TLintLevel::Error:
        return QStringLiteral("error");
    case TLintLevel::Info:
        return QStringLiteral("info");
    case TLintLevel::Warning:
        break;
    }
    return QStringLiteral("warning");
}

// Gives the plain message when no suggestion was asked for, a note when none could be found, and
// otherwise the colour in both notations with the ratio it reaches.
QString LintMessageWithSuggestion(const TLintFinding &finding)
{
    if (!finding.Suggested)
        return finding.Message;
    if (!finding.Suggestion)
        return Tr("%1; no colour of its hue reaches it").arg(finding.Message);
    const TLintSuggestion &s = *finding.Suggestion;
    // One arg() for all: the message may hold a marker of its own.
    return Tr("%1; readable in its hue: %2 (%3), %4:1")
        .arg(finding.Message, FormatColorHex(s.Color), WebColorCode(s.Color).toLower(),
             QString::number(s.Ratio, 'f', 2));
}

// The linter lives only for this expression, so the arguments need to last no longer than the
// call.
std::vector<TLintFinding> LintStyles(const StyleLists &lists, const TSectionLines &sections, const TLintOptions &options)
{
    return TLinter(lists, sections, options).Run();
}

} // namespace sorvak
