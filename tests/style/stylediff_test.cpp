/*
 * Checks how two sets of styles are compared, how styles are cut into written sections, and which
 * fonts use a given colour. Style texts are first read into lists, so the comparison works on
 * values as the writer would put them and not on the spelling of the text. The changes are
 * flattened into one string, which lets a table row state the expected kinds, names, keys and
 * order at once. The section test joins the pieces again and holds them against the writer's own
 * output.
 */
#include "base/lines.h"
#include "style/stylediff.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include "qtprinters.h"
#include "stylelisttestutil.h"

#include <gtest/gtest.h>

namespace sorvak {

namespace {
// "+P4 Quote", "-C7 Old", "~C0 Ink[COLOR $FF>$CC]", joined by "; ".
QString describe(const std::vector<TStyleChange> &changes)
{
    QStringList parts;
    for (const TStyleChange &c : changes) {
        // Whatever is neither added nor removed counts as changed and gets the tilde.
        const QChar sign = c.What == TStyleChange::TWhat::Added ? u'+' : c.What == TStyleChange::TWhat::Removed ? u'-' : u'~';
        // The space is written even before an empty name, so expected texts such as "+C3 " end in
        // a blank that must stay.
        QString part = sign + c.Id() + u' ' + c.Name;
        for (const TStyleChange::TKey &k : c.Keys)
            part += u'[' + k.Key + u' ' + k.Old + u'>' + k.New + u']';
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}
} // namespace

// Each kind of change, and texts that differ only where the writer would
// write them alike.
TEST(DiffStyles, changesByStyleAndKey_table)
{
    // A key missing from a section compares at its record's default: [C1] without COLOR against
    // COLOR=1 reads as $0>$1. Added and removed styles list no keys. An empty expected text means
    // no change was found.
    const struct {
        const char *name;
        QString old, now;
        QString changes;
    } cases[] = {
        {"equal but for layout, letter case, notation and comments",
         "[C0]\r\nSNAME=Ink\r\nCOLOR=$FF\r\n\r\n[F0]\r\nSNAME=Body\r\nSIZE=10\r\nCOLOR=$FFFFFFFF\r\n",
         "; the book's styles\n[c0]\ncolor = red\n sname=Ink\n\n[f0]\nsname=Body\ncolor=$ffffffff\n", ""},
        {"a font section's copied colour is its value", "[C0]\nCOLOR=$FF\n\n[F0]\nCOLOR=$FF\n",
         "[C0]\nCOLOR=$FF\n\n[F0]\nCOLOR=C0\n", ""},
        {"a nameless paragraph style is named by its number", "[P2]\n", "[P2]\nSNAME=2\n", ""},
        {"a colour", "[C12]\nSNAME=Blue\nCOLOR=$FF0000\n", "[C12]\nSNAME=Blue\nCOLOR=$CC0000\n",
         "~C12 Blue[COLOR $FF0000>$CC0000]"},
        {"a rename is under the new name", "[C0]\nSNAME=Ink\n", "[C0]\nSNAME=Black ink\n",
         "~C0 Black ink[SNAME Ink>Black ink]"},
        {"keys in the writer's order, not the file's", "[F3]\nSIZE=12\nNAME=Arial\n",
         "[F3]\nNAME=Verdana\nSTYLE=[bold]\nSIZE=14\n",
         "~F3 [NAME Arial>Verdana][SIZE 12>14][STYLE []>[BOLD]]"},
        {"added and removed, by their names", "[C7]\nSNAME=Old\n\n[P0]\n", "[P0]\n\n[P4]\nSNAME=Quote\n",
         "-C7 Old; +P4 Quote"},
        {"kinds in the writer's order, numbers ascending", "[P1]\nFONT=1\n\n[F2]\n\n[C5]\n\n[C1]\n",
         "[C1]\nCOLOR=1\n\n[C3]\n\n[F2]\nSIZE=9\n\n[P1]\nFONT=2\n",
         "~C1 [COLOR $0>$1]; +C3 ; -C5 ; ~F2 [SIZE 10>9]; ~P1 1[FONT 1>2]"},
        {"everything gone", "[C0]\n\n[F0]\n", "", "-C0 ; -F0 "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(DiffStyles(ReadLists(c.old), ReadLists(c.now))), c.changes) << c.name;
}

// The written styles are the writer's lines, cut at its headers.
TEST(WrittenStyles, sectionsGiveTheWritersLinesBack)
{
    const StyleLists lists = ReadLists("[C0]\nSNAME=a=b\nCOLOR=red\n\n[C31998]\n\n[F4]\nNAME=Arial\n\n[P0]\nTABL=1,2\n");
    const std::vector<TWrittenStyle> styles = WrittenStyles(lists);
    // The empty slots between C0 and C31998 give no entries, so the indexes below count written
    // sections and not style numbers.
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(styles[1].Id(), QStringLiteral("C31998"));
    EXPECT_EQ(styles[0].Name(), QStringLiteral("a=b")); // split at the first '='
    EXPECT_EQ(styles[2].Value(u"NAME"), QStringLiteral("Arial"));
    // An unknown key gives a null string, which can be told apart from a key written with an empty
    // value.
    EXPECT_TRUE(styles[2].Value(u"COLOUR").isNull());
    QStringList lines, expected;
    for (const TWrittenStyle &style : styles)
        AppendSection(lines, style);
    WriteStyles(expected, &lists.ColorList, &lists.FontList, &lists.ParList);
    EXPECT_EQ(lines, expected);
}

TEST(FontsReferringTo, anyOfTheFourColours)
{
    // A reference to colour n is stored as -1 - n, so $FFFFFFFF is C0 and $FFFFFFFE is C1. F4 is
    // an empty slot and must be passed over.
    const StyleLists lists = ReadLists("[C0]\n\n[C1]\n\n"
                                  "[F0]\nCOLOR=$FFFFFFFE\n\n"               // C1
                                  "[F1]\nCOLOR=$FFFFFFFF\nREFCOLOR=$FFFFFFFF\n\n" // C0, twice
                                  "[F2]\nBKCOLOR=$8000000F\n\n"             // a system colour
                                  "[F3]\nSHDWCOLOR=$FFFFFFFF\n\n"
                                  "[F5]\nREFCOLOR=$FFFFFFFE\nBKCOLOR=$FFFFFFFF\n");
    // F1 refers to C0 through two of its colours but is listed once.
    EXPECT_EQ(FontsReferringTo(lists.FontList, 0), QList<int>({1, 3, 5}));
    EXPECT_EQ(FontsReferringTo(lists.FontList, 1), QList<int>({0, 5}));
    EXPECT_EQ(FontsReferringTo(lists.FontList, 2), QList<int>());
    // $8000000F in F2 carries 15 in its low byte, yet it is a system colour and no reference to
    // C15.
    EXPECT_EQ(FontsReferringTo(lists.FontList, 15), QList<int>());
}

} // namespace sorvak
