/*
 * Builds a self-contained HTML page that shows a style file's colours, fonts and paragraph styles
 * with samples, contrast figures, cross references and lint findings. ProofSheet runs the linter
 * while the language table answers for translations, then hands the finished messages to
 * StylesToHtml, which walks the three style lists and joins the page as one string. WhereUsed
 * supplies the reverse references from a style to its users. The reading mode and colour vision
 * switches work without script: radio buttons stand before the sheet, and generated CSS rules
 * react to the checked one. The mode and vision tables feed the buttons, labels, filters and rules
 * alike, so the ids built from them have to agree everywhere.
 */
#include "tools/sorvak-style/proofsheet.h"

#include "base/colourvision.h"
#include "base/contrast.h"
#include "base/textutil.h"
#include "colour/colorarith.h"
#include "lang/langtexts.h"
#include "lang/langtranslator.h"
#include "style/stylewriter.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>

namespace sorvak {

namespace {
// The first entry is the one checked when the page opens, and kModeNames follows this order by
// index. The ids go unescaped into HTML ids and CSS selectors, so keep them to plain ASCII
// letters.
constexpr TReadingMode kModes[] = {
    {"white", RGB(255, 255, 255), RGB(0, 0, 0), false},
    {"sepia", kSepiaPage, RGB(0x5F, 0x4B, 0x32), false},
    {"night", kNightPage, RGB(0xE0, 0xE0, 0xE0), false},
    // An e-ink screen's paper is a light grey, and it shows no colour.
    {"eink", RGB(0xE6, 0xE6, 0xE6), RGB(0, 0, 0), true},
};
// One name for each entry of kModes, in the same order. SwitchLabels counts by kModes, so a
// missing name here would make it read past the end.
constexpr Txt kModeNames[] = {Txt::ProofModeWhite, Txt::ProofModeSepia, Txt::ProofModeNight, Txt::ProofModeEink};

// Id becomes part of both the radio button's id (vision-protan) and the SVG filter's id
// (cvd-protan), so a change to it reaches the rules of both.
struct TVisionSwitch {
    const char *Id;
    TVision Vision;
    Txt Name;
};
// Normal stands first because the first entry is the one checked at the start. The id achroma is
// also spelled out in SwitchCss, where a grey reading mode borrows that filter; renaming it here
// alone would leave that rule pointing at no filter.
constexpr TVisionSwitch kVisions[] = {
    {"normal", TVision::Normal, Txt::ProofVisionNormal},  {"protan", TVision::Protan, Txt::ProofVisionProtan},
    {"deutan", TVision::Deutan, Txt::ProofVisionDeutan},  {"tritan", TVision::Tritan, Txt::ProofVisionTritan},
    {"achroma", TVision::Achroma, Txt::ProofVisionAchroma},
};

// The sheet's own look; the styles' classes come before it, the switches'
// rules after it.
constexpr char kSheetCss[] = R"css(
html { background: #ffffff; }
body { margin: 0; font-family: sans-serif; line-height: 1.45; }
.switch { position: absolute; opacity: 0; width: 1px; height: 1px; margin: 0; }
.filters { position: absolute; width: 0; height: 0; }
.sheet { min-height: 100vh; box-sizing: border-box; padding: 1rem 1.5rem 3rem; background: #ffffff; color: #1f1f1f; }
.sheet > header, .sheet > nav, .sheet > main { max-width: 46rem; margin: 0 auto; }
h1 { margin: 0.4em 0 0; font-size: 1.8em; }
.subtitle { margin: 0 0 0.8em; opacity: 0.8; }
.switches p { margin: 0.3em 0; font-size: 0.95em; }
.switches label { display: inline-block; cursor: pointer; margin: 0.15em 0.1em; padding: 0 0.5em;
  border: 1px solid rgba(128, 128, 128, 0.7); border-radius: 0.8em; }
nav.contents { margin: 1em auto; padding: 0.3em 0 0.6em; border-top: 1px solid rgba(128, 128, 128, 0.6);
  border-bottom: 1px solid rgba(128, 128, 128, 0.6); }
nav h2 { font-size: 1.1em; margin: 0.3em 0; }
.toc { display: grid; grid-template-columns: repeat(auto-fit, minmax(13rem, 1fr)); gap: 0 1.5em; }
.toc h3 { font-size: 1em; margin: 0.3em 0; }
.toc ul { list-style: none; margin: 0; padding: 0; font-size: 0.9em; }
.sheet a[href] { color: inherit; }
section.kind > h2, section.file > h2 { margin: 1.4em 0 0.4em; padding-bottom: 0.1em; border-bottom: 2px solid; }
.style { margin: 1em 0; padding: 0.5em 0.8em; border: 1px solid rgba(128, 128, 128, 0.5); border-radius: 4px;
  break-inside: avoid; }
.style > h3 { margin: 0 0 0.3em; font-size: 1em; }
.style > h3 .name { font-weight: normal; }
.style > p:not(.sample) { margin: 0.25em 0; }
.swatch { display: inline-block; width: 2.5em; height: 1.2em; vertical-align: middle;
  border: 1px solid rgba(128, 128, 128, 0.9); }
.font > .sample { margin: 0.3em 0; padding: 0.15em 0.4em; }
.badges, .uses { margin: 0.25em 0; font-size: 0.85em; }
.badge { display: inline-block; margin-right: 0.3em; padding: 0 0.45em; border: 1px solid rgba(128, 128, 128, 0.7);
  border-radius: 0.7em; font-variant-numeric: tabular-nums; }
.badge.aaa { background: #dcf2de; color: #114a22; }
.badge.aa { background: #e1ebfa; color: #17337a; }
.badge.fail { background: #fbe1e1; color: #7f1111; }
.findings { margin: 0.3em 0; padding-left: 1.3em; font-size: 0.9em; }
.finding .level { font-weight: bold; }
@media print {
  .switches { display: none; }
  .sheet { padding: 0; }
  nav.contents { break-after: page; }
  section.kind + section.kind { break-before: page; }
  .sample, .swatch, .badge { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)css";

// Text for the page's text and attribute values: the markup characters as
// references, the control characters a page may not hold in their visible
// form (a numeric reference would not do: HTML reads &#x85; as "…").
QString Html(QStringView text)
{
    // The apostrophe is replaced last, since toHtmlEscaped leaves it alone but would turn the
    // ampersand of a reference put in earlier into text.
    return EscapeControls(text).toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

// Language texts are escaped like any other, so markup in a translation shows as plain characters.
QString Text(Txt txt) { return Html(LangText(txt)); }

// The language the texts are in, as a lang attribute: a language file may
// hold anything there, and only a language tag's letters, digits and '-'
// are taken.
QString PageLanguage()
{
    // The tag goes into the lang attribute without escaping, which this check makes possible. For
    // example en-GB passes, while en_GB fails at the underscore and an empty or 36-character text
    // fails on length; these fall back to hu.
    const QString tag = LangText(Txt::ProofLang);
    const bool plain = !tag.isEmpty() && tag.size() <= 35
                       && std::all_of(tag.begin(), tag.end(), [](QChar c) {
                              return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                                     || c == u'-';
                          });
    return plain ? tag : QStringLiteral("hu");
}

QString Css(ColorValue rgb) { return WebColorCode(rgb).toLower(); }

// Puts the id in unescaped, so callers pass ids built from a letter and a number, such as C12, and
// not text from the style file.
QString LinkTo(const QString &id) { return QStringLiteral("<a href=\"#") + id + QStringLiteral("\">") + id + QStringLiteral("</a>"); }

// While it lives, Tr() answers from the language table.
class TTableMessages
{
public:
    TTableMessages()
    {
        // Translators can be installed only in an existing application object. Qt asks the latest
        // installed translator first, so the table goes before those installed earlier.
        if (QCoreApplication::instance())
            QCoreApplication::installTranslator(&T);
    }
    ~TTableMessages()
    {
        // T must be taken out before it is destroyed, as the application keeps a pointer to it;
        // members are destroyed after this body has run.
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(&T);
    }
    // The application knows T by its address, so a copy would be a second translator that was not
    // installed.
    TTableMessages(const TTableMessages &) = delete;
    TTableMessages &operator=(const TTableMessages &) = delete;

private:
    TLangTranslator T;
};

// The colours of a use, in the words of the page.
QString UsesText(unsigned uses)
{
    // The order here is the order of the words on the page, whatever order the bits were set in. A
    // mask of cuShadow | cuText gives the text role first, then the shadow role.
    const std::pair<unsigned, Txt> names[] = {{cuColour, Txt::ProofRoleColour},
                                              {cuText, Txt::ProofRoleText},
                                              {cuActive, Txt::ProofRoleActive},
                                              {cuBackground, Txt::ProofRoleBackground},
                                              {cuShadow, Txt::ProofRoleShadow}};
    QStringList words;
    for (const auto &[bit, name] : names)
        if (uses & bit)
            words << Text(name);
    return words.join(QStringLiteral(", "));
}

// Lists the users recorded for one style number, each as a link to its entry. A number missing
// from the map gets the text for an unused style. Paragraphs using a font carry a mask of 0, and
// for them the brackets are left out rather than shown empty.
QString UsedBy(const std::map<int, std::vector<TStyleUser>> &uses, int number)
{
    const auto at = uses.find(number);
    if (at == uses.end())
        return QStringLiteral("<p class=\"uses\">") + Text(Txt::ProofUsedByNone) + QStringLiteral("</p>\n");
    QStringList users;
    for (const TStyleUser &u : at->second)
        users << LinkTo(u.Style) + (u.Uses ? QStringLiteral(" (") + UsesText(u.Uses) + u')' : QString());
    return QStringLiteral("<p class=\"uses\">") + Text(Txt::ProofUsedBy) + u' ' + users.join(QStringLiteral(", "))
           + QStringLiteral("</p>\n");
}

// A text's contrast on its background as the linter measures it: the WCAG
// ratio, the level it reaches, APCA's Lc, and whether it is large text.
QString Badges(const TFontRec &font, bool active, const TColorList &colors)
{
    // The level is taken from the measurement, not from the printed figure: a ratio of 4.496
    // prints as 4.50, yet its badge still follows c.Level. With active set, the same font is
    // measured for its active text, and the row is labelled accordingly.
    const TTextContrast c = FontTextContrast(font, active, colors);
    QString level;
    switch (c.Level) {
    case TWcagLevel::AAA:
        level = QStringLiteral("<span class=\"badge level aaa\">AAA</span>");
        break;
    case TWcagLevel::AA:
        level = QStringLiteral("<span class=\"badge level aa\">AA</span>");
        break;
    case TWcagLevel::Fail:
        level = QStringLiteral("<span class=\"badge level fail\">") + Text(Txt::ProofLevelFail) + QStringLiteral("</span>");
        break;
    }
    return QStringLiteral("<p class=\"badges ") + (active ? QStringLiteral("active") : QStringLiteral("normal"))
           + QStringLiteral("\"><span class=\"role\">") + Text(active ? Txt::ProofRoleActive : Txt::ProofRoleText)
           + QStringLiteral("</span> <span class=\"badge ratio\">") + QString::number(c.Ratio, 'f', 2)
           + QStringLiteral(":1</span> ") + level + QStringLiteral(" <span class=\"badge apca\">Lc ")
           + QString::number(c.Apca, 'f', 1) + QStringLiteral("</span>")
           + (c.Large ? QStringLiteral(" <span class=\"badge large\">") + Text(Txt::ProofLarge) + QStringLiteral("</span>")
                      : QString())
           + QStringLiteral("</p>\n");
}

// Text on the book's white page, which a reading mode repaints; black text
// there is the page's ink and takes the mode's. Text on a colour of its own
// keeps both.
bool OnPaper(const TFontRec *font, const TColorList &colors)
{
    // Compares the resolved colour, so a background given through a colour style counts as paper
    // too when it comes out white. A null font is not on paper.
    return font && DisplayRGB(font->BkColor, &colors) == RGB(255, 255, 255);
}

// The text colour is a parameter of its own because a font has two to ask about, Color and
// RefColor, on the same background. Black text on a coloured background is not ink and keeps its
// colour in each reading mode.
bool Ink(const TFontRec *font, ColorValue text, const TColorList &colors)
{
    return OnPaper(font, colors) && DisplayRGB(text, &colors) == RGB(0, 0, 0);
}

// Adds the classes the switch rules select by: sample for the filters, paper for the page colour,
// ink for the text colour. Black on white in font 3 gives "sample sorvak-f3 paper ink"; blue on
// white gives no ink, and black on yellow neither of the two.
QString SampleClasses(const QString &cls, const TFontRec *font, const TColorList &colors)
{
    QString classes = QStringLiteral("sample ") + cls;
    if (OnPaper(font, colors))
        classes += QStringLiteral(" paper");
    // The null test has to come first here although Ink copes with a null font, because
    // font->Color is read before the call.
    if (font && Ink(font, font->Color, colors))
        classes += QStringLiteral(" ink");
    return classes;
}

// Only the name is escaped, as it comes from the style file; the id is one the callers build
// themselves.
QString Heading(const QString &id, const QString &name)
{
    return QStringLiteral("<h3>") + id + QStringLiteral(" <span class=\"name\">") + Html(name)
           + QStringLiteral("</span></h3>\n");
}

// The rules of the switches: the chosen and the focused label shown, the
// samples through the vision's filter, and (on screen only: a print shows
// the book's own colours) the reading mode's page and ink. The e-ink grey
// comes last, over a vision's filter.
QString SwitchCss()
{
    QString css;
    const auto label = [&css](const QString &id) {
        // The id is joined in and %1 kept open for the pseudo-class, so one selector serves both
        // rules. For the night mode the first becomes #mode-night:checked ~ .sheet
        // label[for="mode-night"].
        const QString sel = QStringLiteral("#") + id + QStringLiteral(":%1 ~ .sheet label[for=\"") + id + QStringLiteral("\"]");
        css += sel.arg(QStringLiteral("checked")) + QStringLiteral(" { font-weight: bold; border: 2px solid; }\n");
        css += sel.arg(QStringLiteral("focus-visible")) + QStringLiteral(" { outline: 2px solid; outline-offset: 2px; }\n");
    };
    for (const TVisionSwitch &v : kVisions) {
        const QString id = QStringLiteral("vision-") + QLatin1String(v.Id);
        label(id);
        // Normal vision has no rule because SwitchesAndFilters writes no filter for it; the two
        // functions must leave out the same entries.
        if (v.Vision != TVision::Normal)
            css += QStringLiteral("#%1:checked ~ .sheet .sample { filter: url(#cvd-%2); }\n").arg(id, QLatin1String(v.Id));
    }
    for (const TReadingMode &m : kModes)
        label(QStringLiteral("mode-") + QLatin1String(m.Id));
    // This block is closed by the brace added at the return, so rules appended in between apply to
    // the screen alone.
    css += QStringLiteral("@media screen {\n");
    for (const TReadingMode &m : kModes) {
        const QString on = QStringLiteral("#mode-") + QLatin1String(m.Id) + QStringLiteral(":checked ~ .sheet");
        css += on + QStringLiteral(" { background-color: %1; color: %2; }\n").arg(Css(m.Page), Css(m.Ink));
        // The id in the selector outranks plain class rules, so the mode's page colour wins over
        // the background the style's own class sets.
        css += on + QStringLiteral(" .paper { background-color: %1; }\n").arg(Css(m.Page));
        css += on + QStringLiteral(" .ink { color: %1; }\n").arg(Css(m.Ink));
        // This selector weighs as much as the vision rules above, so the later one wins. A filter
        // property replaces the other and does not add to it: with tritan and eink both chosen,
        // the samples go through the achroma filter alone.
        if (m.Grey)
            css += on + QStringLiteral(" .sample { filter: url(#cvd-achroma); }\n");
    }
    return css + QStringLiteral("}\n");
}

// The radio buttons come first, so that the sheet after them can follow
// them; the filters are the linter's matrices, on linear sRGB as the core
// applies them.
QString SwitchesAndFilters()
{
    QString page;
    // The loop variable must stay a reference, since the first entry is recognised by its address;
    // a copy would match nothing and leave no button checked. The shared name makes the modes
    // exclude each other, while the visions form a second group that combines freely with them.
    for (const TReadingMode &m : kModes)
        page += QStringLiteral("<input type=\"radio\" class=\"switch\" name=\"mode\" id=\"mode-%1\"%2/>\n")
                    .arg(QLatin1String(m.Id), &m == kModes ? QStringLiteral(" checked=\"checked\"") : QString());
    for (const TVisionSwitch &v : kVisions)
        page += QStringLiteral("<input type=\"radio\" class=\"switch\" name=\"vision\" id=\"vision-%1\"%2/>\n")
                    .arg(QLatin1String(v.Id), &v == kVisions ? QStringLiteral(" checked=\"checked\"") : QString());
    page += QStringLiteral("<svg class=\"filters\" width=\"0\" height=\"0\" aria-hidden=\"true\">");
    for (const TVisionSwitch &v : kVisions) {
        if (v.Vision == TVision::Normal)
            continue;
        // Nine factors, row by row, for red, green and blue. An feColorMatrix wants four rows of
        // five: the three colours, alpha and a constant. Each row therefore gets two zeros after
        // its three factors, so m[5] (row 1, column 2) becomes the eighth value.
        const std::array<double, 9> &m = VisionMatrix(v.Vision);
        QStringList values;
        for (int row = 0; row < 3; ++row) {
            // QString::number writes a decimal point whatever the locale, as SVG needs, and the
            // shortest form still reads back as the same double.
            for (int col = 0; col < 3; ++col)
                values << QString::number(m[std::size_t(row * 3 + col)], 'g', QLocale::FloatingPointShortest);
            values << QStringLiteral("0") << QStringLiteral("0");
        }
        // The fourth row passes alpha through unchanged and completes the twenty values.
        values << QStringLiteral("0 0 0 1 0");
        page += QStringLiteral("<filter id=\"cvd-%1\" color-interpolation-filters=\"linearRGB\"><feColorMatrix "
                               "type=\"matrix\" values=\"%2\"/></filter>")
                    .arg(QLatin1String(v.Id), values.join(u' '));
    }
    return page + QStringLiteral("</svg>\n");
}

QString SwitchLabels()
{
    QString p = QStringLiteral("<div class=\"switches\"><p>") + Text(Txt::ProofModeLabel);
    // Counted by index because a mode's name lies in kModeNames, at the same place as its id in
    // kModes. Each label's for value has to equal the button's id, and SwitchCss finds the label
    // by the same value.
    for (std::size_t i = 0; i < std::size(kModes); ++i)
        p += QStringLiteral(" <label for=\"mode-") + QLatin1String(kModes[i].Id) + QStringLiteral("\">")
             + Text(kModeNames[i]) + QStringLiteral("</label>");
    p += QStringLiteral("</p>\n<p>") + Text(Txt::ProofVisionLabel);
    for (const TVisionSwitch &v : kVisions)
        p += QStringLiteral(" <label for=\"vision-") + QLatin1String(v.Id) + QStringLiteral("\">") + Text(v.Name)
             + QStringLiteral("</label>");
    return p + QStringLiteral("</p></div>\n");
}

// The table of contents and the sections of one kind of style.
struct TKind {
    const char *Id;
    Txt Name;
    // Both strings grow together, one list item and one entry for each existing style; empty
    // strings mean that the kind has no style.
    QString Toc, Entries;
};

// The warning case leaves the switch and shares the last return, so a value outside the
// enumerators reads as a warning as well.
QString LevelName(TLintLevel level)
{
    switch (level) {
    case TLintLevel::Error:
        return Text(Txt::ProofError);
    case TLintLevel::Info:
        return Text(Txt::ProofInfo);
    case TLintLevel::Warning:
        break;
    }
    return Text(Txt::ProofWarning);
}
} // namespace

// The span points at a constant table with static lifetime, so callers may keep it.
std::span<const TReadingMode> ReadingModes() { return kModes; }

TWhereUsed WhereUsed(const StyleLists &lists)
{
    TWhereUsed w;
    // Merges with the last user only. That is enough because all references of one style are added
    // before the next style's turn. If font 3 has colour 5 as text and background and colour 7 as
    // active, colour 5 still gets a single F3 entry with both bits.
    const auto add = [](std::vector<TStyleUser> &users, const QString &user, unsigned use) {
        if (!users.empty() && users.back().Style == user)
            users.back().Uses |= use;
        else
            users.push_back({user, use});
    };
    // Records a reference only if the value names a colour style and that style exists; colours
    // given directly and numbers with an empty slot leave no entry.
    const auto colour = [&](ColorValue v, const QString &user, unsigned use) {
        if (const std::optional<int> k = ReferencedColorStyle(v); k && lists.ColorList.at(*k))
            add(w.Colours[*k], user, use);
    };
    for (int n = 0; n < lists.ColorList.count(); ++n)
        if (const TColorRec *c = lists.ColorList.at(n))
            colour(c->Color, QStringLiteral("C%1").arg(n), cuColour);
    // An empty slot is skipped but still counted, so n remains the style's number in the file and
    // in ids such as F4.
    for (int n = 0; n < lists.FontList.count(); ++n) {
        const TFontRec *f = lists.FontList.at(n);
        if (!f)
            continue;
        const QString user = QStringLiteral("F%1").arg(n);
        colour(f->Color, user, cuText);
        colour(f->RefColor, user, cuActive);
        colour(f->BkColor, user, cuBackground);
        colour(f->ShdwColor, user, cuShadow);
    }
    // A paragraph refers to a font in one way only, so there is no role to name and the mask is 0.
    // A font number without a font is not recorded.
    for (int n = 0; n < lists.ParList.count(); ++n)
        if (const TParStyle *p = lists.ParList.at(n); p && lists.FontList.at(p->Font))
            add(w.Fonts[p->Font], QStringLiteral("P%1").arg(n), 0);
    return w;
}

// Contents and sections are gathered side by side, since the contents stand first on the page but
// come from the same walk over the lists. The findings' messages are shown as they are, so a
// caller wanting suggestions in them must have added them already.
QString StylesToHtml(const StyleLists &lists, const std::vector<TLintFinding> &findings, const QString &title,
                     TCssUnit unit)
{
    // Each style's findings as list items, gathered once; those of no style
    // (text outside the sections) stand before the styles. Texts of the file
    // and of the language table are joined with '+', never put through
    // arg(), so that a "%1" in them is never taken for a marker.
    QHash<QString, QString> items;
    // Keyed by the style's id as the loops below spell it, such as C5 or P2, because findingsOf
    // looks for exactly that; findings of one style keep their given order.
    for (const TLintFinding &f : findings)
        items[f.Style] += QStringLiteral("<li class=\"finding ") + LintLevelName(f.Level) + u' ' + Html(f.Check)
                          + QStringLiteral("\"><span class=\"level\">") + LevelName(f.Level)
                          + QStringLiteral("</span> ") + Html(f.Message) + QStringLiteral("</li>");
    // Looks up without inserting, and gives an empty string for a style without findings, so
    // callers can append the result unconditionally.
    const auto findingsOf = [&items](const QString &style) {
        const auto at = items.constFind(style);
        return at == items.constEnd() ? QString()
                                      : QStringLiteral("<ul class=\"findings\">") + *at + QStringLiteral("</ul>\n");
    };
    const TWhereUsed used = WhereUsed(lists);
    const TColorList &colors = lists.ColorList;
    const auto tocLine = [](const QString &id, const QString &name) {
        return QStringLiteral("<li>") + LinkTo(id) + u' ' + Html(name) + QStringLiteral("</li>");
    };

    TKind colours{"colours", Txt::ProofColours, {}, {}};
    for (int k = 0; k < colors.count(); ++k) {
        const TColorRec *c = colors.at(k);
        if (!c)
            continue;
        const QString id = QStringLiteral("C%1").arg(k);
        colours.Toc += tocLine(id, c->SName);
        // The swatch takes its colour from the variable in the page's own style sheet, and lacks
        // the sample class, so the vision filters pass it by. The first code is the value as
        // stored, possibly a reference to another style; the second is the colour it resolves to.
        colours.Entries += QStringLiteral("<div class=\"style colour\" id=\"") + id + QStringLiteral("\">")
                           + Heading(id, c->SName) + QStringLiteral("<p><span class=\"swatch\" style=\"background: var(--sorvak-c")
                           + QString::number(k) + QStringLiteral(")\"></span> <code>") + FormatColorHex(c->Color)
                           + QStringLiteral("</code> <code>") + Css(DisplayRGB(c->Color, &colors))
                           + QStringLiteral("</code></p>\n") + UsedBy(used.Colours, k) + findingsOf(id)
                           + QStringLiteral("</div>\n");
    }
    TKind fonts{"fonts", Txt::ProofFonts, {}, {}};
    for (int k = 0; k < lists.FontList.count(); ++k) {
        const TFontRec *f = lists.FontList.at(k);
        if (!f)
            continue;
        const QString id = QStringLiteral("F%1").arg(k);
        // The active text has a colour of its own and so is tested apart from the paragraph. With
        // black text and blue active text on white, the paragraph takes the mode's ink while the
        // link stays blue. The sample link has no href, which keeps it out of the sheet's rule
        // that makes real links inherit their colour.
        const bool activeInk = Ink(f, f->RefColor, colors);
        fonts.Toc += tocLine(id, f->SName);
        fonts.Entries += QStringLiteral("<div class=\"style font\" id=\"") + id + QStringLiteral("\">")
                         + Heading(id, f->SName) + QStringLiteral("<p class=\"")
                         + SampleClasses(QStringLiteral("sorvak-f%1").arg(k), f, colors) + QStringLiteral("\">")
                         + Text(Txt::SampleNormalAnd) + (activeInk ? QStringLiteral(" <a class=\"ink\">") : QStringLiteral(" <a>"))
                         + Text(Txt::SampleActive) + QStringLiteral("</a> ") + Text(Txt::SampleText)
                         + QStringLiteral(" – ") + Text(Txt::ProofPangram) + QStringLiteral("</p>\n")
                         + Badges(*f, false, colors) + Badges(*f, true, colors) + UsedBy(used.Fonts, k)
                         + findingsOf(id) + QStringLiteral("</div>\n");
    }
    TKind paragraphs{"paragraphs", Txt::ProofParagraphs, {}, {}};
    for (int k = 0; k < lists.ParList.count(); ++k) {
        const TParStyle *p = lists.ParList.at(k);
        if (!p)
            continue;
        const QString id = QStringLiteral("P%1").arg(k);
        // A paragraph may name a font that does not exist. Then f is null: the font's number
        // stands as plain text instead of a link, the sample gets neither paper nor ink, and no
        // contrast is shown.
        const TFontRec *f = lists.FontList.at(p->Font);
        const QString font = QStringLiteral("F%1").arg(p->Font);
        paragraphs.Toc += tocLine(id, p->SName);
        paragraphs.Entries += QStringLiteral("<div class=\"style paragraph\" id=\"") + id + QStringLiteral("\">")
                              + Heading(id, p->SName) + QStringLiteral("<p class=\"uses\">") + Text(Txt::ProofFontOf)
                              + u' ' + (f ? LinkTo(font) : font) + QStringLiteral("</p>\n<p class=\"")
                              + SampleClasses(QStringLiteral("sorvak-p%1").arg(k), f, colors) + QStringLiteral("\">")
                              + Text(Txt::ProofProse) + QStringLiteral("</p>\n")
                              + (f ? Badges(*f, false, colors) : QString()) + findingsOf(id)
                              + QStringLiteral("</div>\n");
    }

    QString toc = QStringLiteral("<nav class=\"contents\"><h2>") + Text(Txt::ProofContents)
                  + QStringLiteral("</h2><div class=\"toc\">");
    QString sections;
    // Findings of the file as a whole get a section ahead of the styles, written only when there
    // are any; the contents do not list it.
    if (const QString file = findingsOf(QString()); !file.isEmpty())
        sections += QStringLiteral("<section class=\"file\"><h2>") + Text(Txt::ProofWholeFile) + QStringLiteral("</h2>\n")
                    + file + QStringLiteral("</section>\n");
    // Pointers spare copying the gathered strings. This order sets that of the contents and of the
    // sections, and each kind's id serves as the target of its contents link.
    for (const TKind *kind : {&colours, &fonts, &paragraphs}) {
        const QString id = QLatin1String(kind->Id);
        toc += QStringLiteral("<div><h3><a href=\"#") + id + QStringLiteral("\">") + Text(kind->Name)
               + QStringLiteral("</a></h3>")
               + (kind->Toc.isEmpty() ? QString() : QStringLiteral("<ul>") + kind->Toc + QStringLiteral("</ul>"))
               + QStringLiteral("</div>");
        sections += QStringLiteral("<section class=\"kind\" id=\"") + id + QStringLiteral("\"><h2>") + Text(kind->Name)
                    + QStringLiteral("</h2>\n")
                    + (kind->Entries.isEmpty() ? QStringLiteral("<p>") + Text(Txt::ProofNoStyle) + QStringLiteral("</p>\n")
                                               : kind->Entries)
                    + QStringLiteral("</section>\n");
    }
    toc += QStringLiteral("</div></nav>\n");

    // Well-formed XML as well as HTML (void elements closed), so an XML
    // reader sees the page as a browser does. The style sheet holds no text
    // that could end its element: CssString escapes '<' and '&'. The policy
    // lets the page load nothing and run no script, whatever it held.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + PageLanguage()
           + QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\"/>\n<meta http-equiv=\"Content-Security-Policy\" "
                            "content=\"default-src 'none'; style-src 'unsafe-inline'\"/>\n<title>")
           + Html(title) + QStringLiteral("</title>\n<style>\n") + StylesToCss(lists, unit)
           + QString::fromLatin1(kSheetCss) + SwitchCss() + QStringLiteral("</style>\n</head>\n<body>\n")
           + SwitchesAndFilters() + QStringLiteral("<div class=\"sheet\">\n<header><h1>") + Html(title)
           + QStringLiteral("</h1>\n<p class=\"subtitle\">") + Text(Txt::ProofSubtitle) + QStringLiteral("</p>\n")
           + SwitchLabels() + QStringLiteral("</header>\n") + toc + QStringLiteral("<main>\n") + sections
           + QStringLiteral("</main>\n</div>\n</body>\n</html>\n");
}

QString ProofSheet(const StyleLists &lists, const TSectionLines &sections, const QString &title, TCssUnit unit)
{
    // Declared outside the block, as the findings outlive the translator.
    std::vector<TLintFinding> findings;
    {
        // Needs a name: an unnamed object would be destroyed at the end of its own statement, and
        // the linter would then run without the table.
        const TTableMessages messages;
        TLintOptions options;
        options.Suggest = true;
        findings = LintStyles(lists, sections, options);
        // The suggestion is worded into the message while the table answers.
        for (TLintFinding &f : findings)
            f.Message = LintMessageWithSuggestion(f);
    }
    // The translator is gone by now. The page's own texts do not need it, as they are read through
    // LangText directly.
    return StylesToHtml(lists, findings, title, unit);
}

} // namespace sorvak
