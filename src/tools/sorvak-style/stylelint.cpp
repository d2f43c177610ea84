#include "tools/sorvak-style/stylelint.h"

#include "base/contrast.h"
#include "base/intparse.h"
#include "base/textutil.h"
#include "colour/colorarith.h"

#include <QHash>

#include <cstdlib>
#include <optional>

namespace sorvak {

namespace {
// The highest number the editor's number boxes take.
constexpr int kEditorMaxNumber = 100;

int LineOf(const QList<int> &lines, int n)
{
    return n < lines.size() ? lines[n] : 0;
}

class TLinter
{
public:
    TLinter(const StyleLists &lists, const TSectionLines &sections) : L(lists), S(sections) {}

    std::vector<TLintFinding> Run()
    {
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
        return std::move(F);
    }

private:
    void Add(int line, const QString &style, const char *check, const QString &message)
    {
        F.push_back({line, style, QLatin1String(check), message});
    }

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
        Add(run.First, QString(), "outside-section",
            run.First == run.Last
                ? QStringLiteral("line %1 stands outside any section; the editor does not keep it").arg(run.First)
                : QStringLiteral("lines %1-%2 stand outside any section; the editor does not keep them")
                      .arg(run.First)
                      .arg(run.Last));
    }

    // A reference to a colour style that is not there.
    void Reference(int line, const QString &style, const char *key, ColorValue v)
    {
        const std::optional<int> k = ReferencedColorStyle(v);
        if (k && !L.ColorList.at(*k))
            Add(line, style, "missing-reference",
                QStringLiteral("%1 refers to colour style C%2, which does not exist").arg(QLatin1String(key)).arg(*k));
    }

    void Beyond(int line, const QString &style, int n, bool reached)
    {
        if (n > kEditorMaxNumber && !reached)
            Add(line, style, "beyond-editor",
                QStringLiteral("the editor shows numbers 0 to %1 only, and no reference reaches %2")
                    .arg(kEditorMaxNumber)
                    .arg(style));
    }

    // Names are compared without regard to letter case; the first style of
    // a name is the one a later one repeats.
    template <class Rec>
    void Duplicate(int line, const QString &style, const StyleList<Rec> &list, int n, QChar letter,
                   QHash<QString, int> &seen)
    {
        const QString &name = list.at(n)->SName;
        if (name.isEmpty())
            return;
        const QString key = name.toCaseFolded();
        if (const auto at = seen.constFind(key); at != seen.constEnd())
            // One arg() for all: a marker such as "%2" in the name stays as it is.
            Add(line, style, "duplicate-name",
                QStringLiteral("the name '%1' is %2%3's too").arg(name, QString(letter), QString::number(*at)));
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

    void FontStyle(int n, const TFontRec &f)
    {
        const int line = LineOf(S.Fonts, n);
        const QString style = QStringLiteral("F%1").arg(n);
        for (const auto &[key, v] : {std::pair{"COLOR", f.Color}, std::pair{"REFCOLOR", f.RefColor},
                                     std::pair{"BKCOLOR", f.BkColor}, std::pair{"SHDWCOLOR", f.ShdwColor}})
            Reference(line, style, key, v);
        for (const bool active : {false, true}) {
            const TTextContrast c = FontTextContrast(f, active, L.ColorList);
            if (c.Ratio < c.Least)
                Add(line, style, "contrast",
                    QStringLiteral("the %1 text %2 on %3 has a contrast of %4:1, below %5:1%6")
                        .arg(active ? QStringLiteral("active") : QStringLiteral("normal"), WebColorCode(c.Text),
                             WebColorCode(c.Background))
                        .arg(c.Ratio, 0, 'f', 2)
                        .arg(c.Least, 0, 'f', 1)
                        .arg(c.Large ? QStringLiteral(" for large text") : QString()));
        }
        const bool shadowShows = f.ShdwOffsX != 0 || f.ShdwOffsY != 0;
        if (shadowShows && DisplayRGB(f.ShdwColor, &L.ColorList) == DisplayRGB(f.Color, &L.ColorList))
            Add(line, style, "shadow", QStringLiteral("the shadow has the text's own colour %1").arg(WebColorCode(DisplayRGB(f.Color, &L.ColorList))));
        // In 64 bits: the least 32-bit offset or height has no 32-bit magnitude.
        const qint64 pixels = std::abs(qint64(MulDiv(f.Size, 4, 3)));
        if (std::abs(qint64(f.ShdwOffsX)) > pixels || std::abs(qint64(f.ShdwOffsY)) > pixels)
            Add(line, style, "shadow",
                QStringLiteral("the shadow's offset %1,%2 leaves the line (the text is %3 pixels high)")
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
        if (!L.FontList.at(p.Font))
            Add(line, style, "missing-reference", QStringLiteral("FONT names font style F%1, which does not exist").arg(p.Font));
        // Nothing refers to a paragraph style: one beyond the editor is never reached.
        Beyond(line, style, n, false);
        Duplicate(line, style, L.ParList, n, u'P', ParNames);
        if (!TabsIncrease(p.Tabs))
            Add(line, style, "tabs", QStringLiteral("the tab list '%1' does not read as increasing numbers").arg(p.Tabs));
    }

    static bool TabsIncrease(const QString &tabs)
    {
        if (TrimBlanks(tabs).isEmpty())
            return true;
        qint64 last = -1;
        for (const QString &part : tabs.split(u',')) {
            const std::optional<qint32> n = ParseInt(TrimBlanks(part));
            if (!n || *n <= last)
                return false;
            last = *n;
        }
        return true;
    }

    const StyleLists &L;
    const TSectionLines &S;
    QSet<int> ColoursReached, FontsReached;
    QHash<QString, int> ColourNames, FontNames, ParNames;
    std::vector<TLintFinding> F;
};
}

double ColorContrast(ColorValue a, ColorValue b)
{
    return ContrastRatioOf(RelativeLuminance(GetRValue(a), GetGValue(a), GetBValue(a)),
                           RelativeLuminance(GetRValue(b), GetGValue(b), GetBValue(b)));
}

TTextContrast FontTextContrast(const TFontRec &font, bool active, const TColorList &colors)
{
    TTextContrast c;
    c.Text = DisplayRGB(active ? font.RefColor : font.Color, &colors);
    c.Background = DisplayRGB(font.BkColor, &colors);
    c.Ratio = ColorContrast(c.Text, c.Background);
    const FontStyleFlags flags = active ? font.RefStyle : font.Style;
    c.Large = font.Size >= 18 || (font.Size >= 14 && (flags & fsBold));
    c.Least = c.Large ? 3.0 : 4.5;
    return c;
}

std::vector<TLintFinding> LintStyles(const StyleLists &lists, const TSectionLines &sections)
{
    return TLinter(lists, sections).Run();
}

} // namespace sorvak
