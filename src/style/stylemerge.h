#pragma once
// A three-way merge of style definitions, style by style and key by key on
// the text the writer writes: what one side changed against the base is
// taken, what both sides changed alike is taken once, and a key (or a whole
// style) that the two sides changed differently is a conflict.
#include "style/stylerecords.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace sorvak {

// One conflict. A key's conflict names it; a style deleted on one side and
// changed on the other has no key.
struct TMergeConflict {
    char16_t Kind = u'C';
    int Number = 0;
    QString Key;
    // The key's written value on each side (for a whole style, its name),
    // nothing where the side lacks the style (the base of a style added on
    // both sides, the deleting side).
    std::optional<QString> Ours, Base, Theirs;
    QString Id() const;
};

struct TMergeResult {
    // The merged style text in the writer's layout; where the sides
    // conflict, Git's conflict markers at the start of their lines:
    //   a key: "<<<<<<< ours", ours' key line, "||||||| base", the base's
    //   (none for a style both sides added), "=======", theirs' key line,
    //   ">>>>>>> theirs", inside the style's section;
    //   a style deleted on one side and changed on the other: the changed
    //   side's whole section between "<<<<<<< ours", "=======" and
    //   ">>>>>>> theirs", the deleting side's part empty, without the base,
    //   so that a reader of the file finds the changed style.
    QStringList Lines;
    std::vector<TMergeConflict> Conflicts; // in the writer's order
};

TMergeResult MergeStyles(const StyleLists &base, const StyleLists &ours, const StyleLists &theirs);

// The markers: seven characters as Git writes them, and the sides' labels.
inline constexpr QLatin1StringView kOursMarker("<<<<<<< ours");
inline constexpr QLatin1StringView kBaseMarker("||||||| base");
inline constexpr QLatin1StringView kSplitMarker("=======");
inline constexpr QLatin1StringView kTheirsMarker(">>>>>>> theirs");

} // namespace sorvak
