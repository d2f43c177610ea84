/*
 * Cuts the writer's text for a set of style lists back into single styles and compares two such
 * sequences in one pass. WrittenStyles does the cutting; DiffStyles walks two of its results side
 * by side and depends on both being sorted by letter and number. AppendSection goes the other way,
 * from a style to its lines. FontsReferringTo stands apart: it looks at the font records
 * themselves, not at their text.
 */
#include "style/stylediff.h"

#include "base/intparse.h"
#include "style/stylewriter.h"

namespace sorvak {

QString TWrittenStyle::Id() const { return QChar(Kind) + QString::number(Number); }

QString TWrittenStyle::Name() const { return Value(u"SNAME"); }

QString TWrittenStyle::Value(QStringView key) const
{
    // Keys and Values run in parallel, so a key's position is also that of its value.
    const qsizetype at = Keys.indexOf(key);
    return at < 0 ? QString() : Values[at];
}

bool TWrittenStyle::operator==(const TWrittenStyle &other) const
{
    // The order of the keys counts as well, which does no harm while both styles come from the
    // same writer.
    return Kind == other.Kind && Number == other.Number && Keys == other.Keys && Values == other.Values;
}

std::vector<TWrittenStyle> WrittenStyles(const StyleLists &lists)
{
    // Taken from the writer's own lines, so that the keys, their order and
    // their notation are the writer's and nothing else.
    QStringList lines;
    WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
    std::vector<TWrittenStyle> styles;
    // True at the start because the first line is a header; each empty line sets it again for the
    // next section.
    bool atHeader = true;
    for (const QString &line : lines) {
        if (line.isEmpty()) {
            atHeader = true;
        } else if (atHeader) {
            // "[C12]": the writer's header, its number as the writer wrote it.
            TWrittenStyle style;
            style.Kind = line[1].unicode();
            // The three characters left out are "[", the letter and "]": "[C12]" has five, so two
            // are taken from position 2, "12". A number that does not parse becomes 0.
            style.Number = ParseInt(QStringView(line).sliced(2, line.size() - 3)).value_or(0);
            styles.push_back(std::move(style));
            atHeader = false;
        } else {
            // Only the first "=" splits, so "SNAME=a=b" gives the value "a=b".
            const qsizetype eq = line.indexOf(u'=');
            styles.back().Keys << line.left(eq);
            styles.back().Values << line.mid(eq + 1);
        }
    }
    return styles;
}

void AppendSection(QStringList &lines, const TWrittenStyle &style)
{
    lines << u'[' + style.Id() + u']';
    for (qsizetype i = 0; i < style.Keys.size(); ++i)
        lines << style.Keys[i] + u'=' + style.Values[i];
    // This line must stay the last one added: TMerger::Body in the merge removes it again.
    lines << QString();
}

QString TStyleChange::Id() const { return QChar(Kind) + QString::number(Number); }

namespace {
// The writer's order of styles: by section letter (C, F, P), then number.
bool before(const TWrittenStyle &a, const TWrittenStyle &b)
{
    // Numbers compare as numbers, so C2 comes before C10. DiffStyles needs this order to be the
    // one its input is in.
    return a.Kind != b.Kind ? a.Kind < b.Kind : a.Number < b.Number;
}
} // namespace

std::vector<TStyleChange> DiffStyles(const StyleLists &oldLists, const StyleLists &newLists)
{
    const std::vector<TWrittenStyle> olds = WrittenStyles(oldLists), news = WrittenStyles(newLists);
    std::vector<TStyleChange> changes;
    const auto whole = [&changes](TStyleChange::TWhat what, const TWrittenStyle &style) {
        changes.push_back({what, style.Kind, style.Number, style.Name(), {}});
    };
    size_t i = 0, j = 0;
    while (i < olds.size() || j < news.size()) {
        // With C1, C3 against C2, C3, C1 is reported removed, C2 added, and the two C3 are
        // compared. The end tests come first, so neither index is used past its end.
        if (j == news.size() || (i < olds.size() && before(olds[i], news[j]))) {
            whole(TStyleChange::TWhat::Removed, olds[i++]);
        } else if (i == olds.size() || before(news[j], olds[i])) {
            whole(TStyleChange::TWhat::Added, news[j++]);
        } else {
            // Both indices move on before the comparison, so the continue for equal styles cannot
            // stall the loop.
            const TWrittenStyle &o = olds[i++], &n = news[j++];
            if (o == n)
                continue;
            // A kind's styles have the same keys in the same order.
            TStyleChange change{TStyleChange::TWhat::Changed, n.Kind, n.Number, n.Name(), {}};
            for (qsizetype k = 0; k < n.Keys.size(); ++k)
                if (o.Value(n.Keys[k]) != n.Values[k])
                    change.Keys.push_back({n.Keys[k], o.Value(n.Keys[k]), n.Values[k]});
            changes.push_back(std::move(change));
        }
    }
    return changes;
}

QList<int> FontsReferringTo(const TFontList &fonts, int colorStyle)
{
    QList<int> numbers;
    // The index is the style number; a number without a style gives null and is skipped.
    for (int n = 0; n < fonts.count(); ++n) {
        const TFontRec *f = fonts.at(n);
        if (!f)
            continue;
        for (ColorValue v : {f->Color, f->RefColor, f->BkColor, f->ShdwColor}) {
            if (ReferencedColorStyle(v) == colorStyle) {
                numbers << n;
                // One match is enough, so a font with two such colours is listed once.
                break;
            }
        }
    }
    return numbers;
}

} // namespace sorvak
