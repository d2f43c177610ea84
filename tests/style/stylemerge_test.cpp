/*
 * Checks the three-way merge of style texts. Base, ours and theirs are read into lists and merged,
 * and each result is judged twice: by its lines, where conflicts stand between markers, and by its
 * list of conflicts. A change made on one side is taken over, and so is the same change made on
 * both; differing changes to one key, or a deletion against a change, become conflicts. The later
 * tests feed the merged lines back to the reader, to show that a clean result matches the writer's
 * layout and that a conflicted one can still be loaded.
 */
#include "base/lines.h"
#include "style/stylemerge.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include "qtprinters.h"
#include "stylelisttestutil.h"

#include <gtest/gtest.h>

namespace sorvak {

namespace {
// The lines joined by LF: every section, the last too, ends with its empty line.
QString merged(const TMergeResult &result) { return result.Lines.join(u'\n'); }

// "C0 COLOR ours=$2 base=$1 theirs=$3", "-" for a side without the style.
QString describe(const std::vector<TMergeConflict> &conflicts)
{
    // An absent value means the side has no such style; a value that is present but empty prints
    // as nothing after the equals sign.
    const auto side = [](const std::optional<QString> &v) { return v ? *v : QStringLiteral("-"); };
    QStringList parts;
    // An empty key marks a conflict over the whole style and prints as "*". Its sides then hold
    // style names instead of key values, as in "C0 * ours=- base=Ink theirs=Ink".
    for (const TMergeConflict &c : conflicts)
        parts << QStringLiteral("%1 %2 ours=%3 base=%4 theirs=%5")
                     .arg(c.Id(), c.Key.isEmpty() ? QStringLiteral("*") : c.Key, side(c.Ours), side(c.Base),
                          side(c.Theirs));
    return parts.join(QStringLiteral("; "));
}

// The text ends after its last key without an empty line, so cases that append a section start it
// with a line break of their own.
const QString kBase = "[C0]\nSNAME=Ink\nCOLOR=$1\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n";
} // namespace

// Style by style and key by key: what each side did against the base.
TEST(MergeStyles, eachCase_table)
{
    // A key conflict shows ours, base and theirs in place of the one line, while the other keys of
    // the section merge as usual: in F2 the name comes from theirs, SHDWOFFSY from ours, and just
    // SIZE is marked. If the style is new on both sides, the base marker stays with nothing under
    // it. A conflict over a whole style has no base part, and the side that deleted it is left
    // empty. Values are compared as read, so COLOR=2 and COLOR=$2 are the same change.
    const struct {
        const char *name;
        QString base, ours, theirs;
        QString text;      // the merged lines joined by LF
        QString conflicts; // as describe() gives them
    } cases[] = {
        {"ours changed a key", kBase, "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", kBase,
         "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", ""},
        {"theirs changed a key", kBase, kBase, "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", ""},
        {"each side another key of one style", kBase,
         "[C0]\nSNAME=Black\nCOLOR=$1\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C0]\nSNAME=Black\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", ""},
        {"both alike", kBase, "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C0]\nSNAME=Ink\nCOLOR=2\n\n[C1]\nSNAME=Paper\nCOLOR=white\n",
         "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", ""},
        {"both one key, differently", kBase, "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C0]\nSNAME=Ink\nCOLOR=$3\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C0]\nSNAME=Ink\n<<<<<<< ours\nCOLOR=$2\n||||||| base\nCOLOR=$1\n=======\nCOLOR=$3\n>>>>>>> theirs\n\n"
         "[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "C0 COLOR ours=$2 base=$1 theirs=$3"},
        {"a font key amid the others", "[F2]\nSIZE=12\n", "[F2]\nSIZE=14\nSHDWOFFSY=1\n", "[F2]\nSIZE=16\nNAME=Arial\n",
         "[F2]\nSNAME=\nNAME=Arial\nCHARSET=1\n<<<<<<< ours\nSIZE=14\n||||||| base\nSIZE=12\n=======\nSIZE=16\n"
         ">>>>>>> theirs\nCOLOR=$0\nREFCOLOR=$FF0000\nSTYLE=[]\nREFSTYLE=[]\nBKCOLOR=$FFFFFF\nSHDWCOLOR=$808080\n"
         "SHDWOFFSX=0\nSHDWOFFSY=1\n",
         "F2 SIZE ours=14 base=12 theirs=16"},
        {"added on one side", kBase, kBase + "\n[P0]\nSNAME=Body\n", kBase,
         "[C0]\nSNAME=Ink\nCOLOR=$1\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n\n[P0]\nSNAME=Body\nFONT=0\nALIGN=LEFT\n"
         "LINEGAP=0\nCHARGAP=1\nSPBEFORE=0\nSPAFTER=0\nMARGLEFT=0\nMARGRIGHT=0\nFIRSTLEFT=10\nTABL=\n",
         ""},
        {"added on both, alike", "", "[C4]\nSNAME=Red\nCOLOR=red\n", "[C4]\nCOLOR=$FF\nSNAME=Red\n",
         "[C4]\nSNAME=Red\nCOLOR=$FF\n", ""},
        {"added on both, unlike: the keys that differ, with no base", "", "[C4]\nSNAME=Red\nCOLOR=$FF\n",
         "[C4]\nSNAME=Red\nCOLOR=$EE\n",
         "[C4]\nSNAME=Red\n<<<<<<< ours\nCOLOR=$FF\n||||||| base\n=======\nCOLOR=$EE\n>>>>>>> theirs\n",
         "C4 COLOR ours=$FF base=- theirs=$EE"},
        {"deleted on one side, unchanged on the other", kBase, "[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", kBase,
         "[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", ""},
        {"deleted on both", kBase, "[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", "[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n", ""},
        {"deleted in ours, changed in theirs", kBase, "[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "<<<<<<< ours\n=======\n[C0]\nSNAME=Ink\nCOLOR=$2\n>>>>>>> theirs\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n",
         "C0 * ours=- base=Ink theirs=Ink"},
        {"changed in ours, deleted in theirs", kBase,
         "[C0]\nSNAME=Ink\nCOLOR=$1\n\n[C1]\nSNAME=Card\nCOLOR=$FFFFFF\n", "[C0]\nSNAME=Ink\nCOLOR=$1\n",
         "[C0]\nSNAME=Ink\nCOLOR=$1\n\n<<<<<<< ours\n[C1]\nSNAME=Card\nCOLOR=$FFFFFF\n=======\n>>>>>>> theirs\n",
         "C1 * ours=Card base=Paper theirs=-"},
    };
    for (const auto &c : cases) {
        const TMergeResult result = MergeStyles(ReadLists(c.base), ReadLists(c.ours), ReadLists(c.theirs));
        // The text is compared in full, so the place of the markers and the empty line after a
        // conflict count as well.
        EXPECT_EQ(merged(result), c.text) << c.name;
        EXPECT_EQ(describe(result.Conflicts), c.conflicts) << c.name;
    }
}

// A clean merge is the writer's text of its styles, whatever the layout of
// the three files.
TEST(MergeStyles, cleanMerge_isInTheWritersLayout)
{
    // Base and theirs use lower case, and base has CR LF and a comment. Against base, ours just
    // names C0, and theirs changes SPAFTER to 8 and SIZE to 12, so no key is changed twice.
    const QString base = "; styles\r\n[c0]\r\ncolor = red\r\n\r\n[F0]\r\nSNAME=Body\r\n\r\n[P0]\r\nSPAFTER=6\r\n";
    const QString ours = "[C0]\nCOLOR=$FF\nSNAME=Ink\n\n[F0]\nSNAME=Body\n\n[P0]\nSPAFTER=6\n";
    // The sections stand in reverse order here; the merged text must still follow the writer's
    // order.
    const QString theirs = "[p0]\nspafter=8\n\n[f0]\nsname=Body\nsize=12\n\n[c0]\ncolor=$ff\n";
    const TMergeResult result = MergeStyles(ReadLists(base), ReadLists(ours), ReadLists(theirs));
    // The comparison below makes sense only without conflicts, since the writer never puts out
    // markers.
    ASSERT_TRUE(result.Conflicts.empty());
    const StyleLists again = ReadLists(JoinLines(result.Lines));
    QStringList written;
    WriteStyles(written, &again.ColorList, &again.FontList, &again.ParList);
    EXPECT_EQ(result.Lines, written);
    EXPECT_EQ(again.ColorList.at(0)->SName, QStringLiteral("Ink"));
    EXPECT_EQ(again.FontList.at(0)->Size, 12);
    EXPECT_EQ(again.ParList.at(0)->SpAfter, 8);
}

// The reader passes over the markers: a file with conflicts still reads,
// with theirs' value of a key (the last of its lines) and the changed side
// of a style deleted on the other.
TEST(MergeStyles, conflictedText_stillReads)
{
    // Ours drops C0, renames C1 and sets SIZE to 14; theirs drops both colours and sets SIZE to
    // 16. C0 is gone on both sides and so is no conflict.
    const TMergeResult result = MergeStyles(ReadLists(kBase + "\n[F0]\nSIZE=12\n"), ReadLists("[C1]\nSNAME=Card\n\n[F0]\nSIZE=14\n"),
                                            ReadLists("[F0]\nSIZE=16\n"));
    ASSERT_EQ(result.Conflicts.size(), 2u); // C1 changed and deleted; F0's SIZE
    EXPECT_TRUE(result.Lines.contains(kOursMarker));
    const StyleLists lists = ReadLists(JoinLines(result.Lines));
    EXPECT_EQ(lists.ColorList.at(0), nullptr);
    // The checks for null stop the test before the record is dereferenced.
    ASSERT_NE(lists.ColorList.at(1), nullptr);
    EXPECT_EQ(lists.ColorList.at(1)->SName, QStringLiteral("Card"));
    ASSERT_NE(lists.FontList.at(0), nullptr);
    // The reader meets SIZE=14, then the base's 12, then 16, and each later line overwrites the
    // one before.
    EXPECT_EQ(lists.FontList.at(0)->Size, 16);
}

} // namespace sorvak
