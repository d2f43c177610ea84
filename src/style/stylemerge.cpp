/*
 * Merges three style definitions into one text, with conflicts marked in place. MergeStyles
 * indexes each definition by letter and number and hands TMerger the three versions of every style
 * found in any of them, null where one lacks it. TMerger::Style then copies a section, marks a
 * whole-style conflict or merges key by key. All these paths append to the same Result, so the
 * order of the calls is the order of the output.
 */
#include "style/stylemerge.h"

#include "style/stylediff.h"

#include <map>
#include <set>
#include <utility>

namespace sorvak {

QString TMergeConflict::Id() const { return QChar(Kind) + QString::number(Number); }

namespace {
using TStyleKey = std::pair<char16_t, int>; // section letter, number: the writer's order

std::map<TStyleKey, TWrittenStyle> byKey(const StyleLists &lists)
{
    std::map<TStyleKey, TWrittenStyle> styles;
    // The returned vector lives until the loop ends, so its styles can be moved into the map
    // instead of copied.
    for (TWrittenStyle &style : WrittenStyles(lists)) {
        const TStyleKey key{style.Kind, style.Number};
        styles.emplace(key, std::move(style));
    }
    return styles;
}

// The pointer leads into the map and is good only as long as the map lives.
const TWrittenStyle *find(const std::map<TStyleKey, TWrittenStyle> &styles, const TStyleKey &key)
{
    const auto at = styles.find(key);
    return at == styles.end() ? nullptr : &at->second;
}

// Both absent, or both there and alike.
bool same(const TWrittenStyle *a, const TWrittenStyle *b) { return a ? b && *a == *b : !b; }

std::optional<QString> nameOf(const TWrittenStyle *style)
{
    // An absent style gives nothing, which stays distinct from a style whose name is empty.
    return style ? std::optional(style->Name()) : std::nullopt;
}

class TMerger
{
public:
    TMergeResult Result;

    void Style(const TWrittenStyle *base, const TWrittenStyle *ours, const TWrittenStyle *theirs)
    {
        // Null counts as a version of its own, so a style deleted in ours and untouched in theirs
        // is taken as null and vanishes. Past the first two tests both sides differ from the base
        // and from each other; if one is null, the base therefore exists.
        if (same(ours, theirs) || same(theirs, base))
            Take(ours);
        else if (same(ours, base))
            Take(theirs);
        else if (!ours || !theirs)
            DeletedAndChanged(base, ours, theirs);
        else
            Keys(base, *ours, *theirs);
    }

private:
    void Take(const TWrittenStyle *style)
    {
        if (style)
            AppendSection(Result.Lines, *style);
    }

    // The section without its empty line: inside a conflict the markers
    // follow it, and the body goes on to the empty line after them.
    void Body(const TWrittenStyle *style)
    {
        if (!style)
            return;
        AppendSection(Result.Lines, *style);
        Result.Lines.removeLast();
    }

    void DeletedAndChanged(const TWrittenStyle *base, const TWrittenStyle *ours, const TWrittenStyle *theirs)
    {
        // At most one side is null here, since two nulls are alike and Style has dealt with them.
        const TWrittenStyle &any = ours ? *ours : *theirs;
        // The empty key marks a conflict over the whole style, and the names stand in for values.
        Result.Conflicts.push_back({any.Kind, any.Number, QString(), nameOf(ours), nameOf(base), nameOf(theirs)});
        Result.Lines << kOursMarker;
        Body(ours);
        Result.Lines << kSplitMarker;
        Body(theirs);
        Result.Lines << kTheirsMarker << QString();
    }

    // Both sides hold the style, changed differently (or added unlike):
    // key by key. A kind's styles have the same keys in the writer's order.
    void Keys(const TWrittenStyle *base, const TWrittenStyle &ours, const TWrittenStyle &theirs)
    {
        QStringList &lines = Result.Lines;
        lines << u'[' + ours.Id() + u']';
        for (qsizetype k = 0; k < ours.Keys.size(); ++k) {
            const QString &key = ours.Keys[k];
            const QString &o = ours.Values[k];
            const QString t = theirs.Value(key);
            // Without a base this is nothing, which equals no value, not even an empty one. Keys
            // that differ in a style added on both sides are thus always conflicts.
            const std::optional<QString> b = base ? std::optional(base->Value(key)) : std::nullopt;
            // With a base of 10, ours 12 and theirs 10 give 12, and ours 10 and theirs 14 give 14;
            // 12 against 14 is a conflict.
            if (o == t || b == t) {
                lines << key + u'=' + o;
            } else if (b == o) {
                lines << key + u'=' + t;
            } else {
                Result.Conflicts.push_back({ours.Kind, ours.Number, key, o, b, t});
                // The base marker is written even when there is no base line to follow it.
                lines << kOursMarker << key + u'=' + o << kBaseMarker;
                if (b)
                    lines << key + u'=' + *b;
                lines << kSplitMarker << key + u'=' + t << kTheirsMarker;
            }
        }
        // The section is built here without AppendSection, so its closing empty line has to be
        // added by hand.
        lines << QString();
    }
};
} // namespace

TMergeResult MergeStyles(const StyleLists &base, const StyleLists &ours, const StyleLists &theirs)
{
    // The merger gets pointers into these maps, so they must outlive its calls.
    const auto b = byKey(base), o = byKey(ours), t = byKey(theirs);
    // The set drops repeated keys and sorts by letter, then number, which puts the merged text in
    // the writer's order.
    std::set<TStyleKey> all;
    for (const auto *side : {&b, &o, &t})
        for (const auto &entry : *side)
            all.insert(entry.first);
    TMerger merger;
    for (const TStyleKey &key : all)
        merger.Style(find(b, key), find(o, key), find(t, key));
    // Result is a member, which a plain return would copy; hence the explicit move.
    return std::move(merger.Result);
}

} // namespace sorvak
