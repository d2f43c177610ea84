/*
 * Checks the text the style writer produces and that the reader gets the same styles back from it.
 * Small helpers fill lists with records at chosen numbers and write them out as lines. The first
 * tests fix the layout: the order of kinds and keys, the empty line after each section, and what
 * empty slots and null lists give. The next ones cover the notations of colours, font styles,
 * alignments and character gaps by themselves. The last two write, read and write again, and
 * compare the text and byte forms with the joined lines.
 */
#include "base/codec.h"
#include "base/lines.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

namespace sorvak {

namespace {
QStringList write(const StyleLists &lists)
{
    // The lines start out filled so that a writer that appended instead of replacing would fail
    // the tests.
    QStringList lines{"previous", "contents"};
    WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
    return lines;
}

template <class Rec>
Rec &add(StyleList<Rec> &list, int n)
{
    // The list owns the new record; the reference is for filling in fields and is valid as long as
    // the record stays in its slot.
    return *list.place(n, std::make_unique<Rec>());
}
} // namespace

TEST(WriteStyles, emptyLists_giveNoLinesAndDropPreviousContents)
{
    StyleLists lists;
    EXPECT_TRUE(write(lists).isEmpty());
    QStringList lines{"x"};
    // Null lists are allowed, and the old contents are dropped even then.
    WriteStyles(lines, nullptr, nullptr, nullptr);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(WriteStyles, defaultRecords_giveTheFixedLayout)
{
    StyleLists lists;
    add(lists.ParList, 0); // written first into the last list: the order is fixed anyway
    add(lists.FontList, 0);
    add(lists.ColorList, 0);
    // JoinLines ends each line with CR LF, the last one too, so the final empty line of a section
    // shows as a doubled line end.
    const QString expected = "[C0]\nSNAME=\nCOLOR=$0\n\n"
                             "[F0]\nSNAME=\nNAME=Times New Roman\nCHARSET=1\nSIZE=10\nCOLOR=$0\nREFCOLOR=$FF0000\n"
                             "STYLE=[]\nREFSTYLE=[]\nBKCOLOR=$FFFFFF\nSHDWCOLOR=$808080\nSHDWOFFSX=0\nSHDWOFFSY=0\n\n"
                             "[P0]\nSNAME=\nFONT=0\nALIGN=LEFT\nLINEGAP=0\nCHARGAP=1\nSPBEFORE=0\nSPAFTER=0\n"
                             "MARGLEFT=0\nMARGRIGHT=0\nFIRSTLEFT=10\nTABL=\n\n";
    EXPECT_EQ(JoinLines(write(lists)), QString(expected).replace("\n", "\r\n"));
}

TEST(WriteStyles, emptySlots_giveNothingAndGapsStay)
{
    StyleLists lists;
    add(lists.ColorList, 0).Color = 1;
    add(lists.ColorList, 3).Color = 2;
    // Empty slots after the last record leave no trace, so the length of a list is not kept in the
    // text.
    lists.ColorList.growTo(10);
    const QStringList lines = write(lists);
    EXPECT_EQ(lines, QStringList({"[C0]", "SNAME=", "COLOR=$1", "", "[C3]", "SNAME=", "COLOR=$2", ""}));
}

TEST(WriteStyles, nullList_contributesNothing)
{
    StyleLists lists;
    add(lists.ColorList, 0);
    add(lists.FontList, 0);
    add(lists.ParList, 0);
    QStringList lines;
    WriteStyles(lines, nullptr, &lists.FontList, nullptr);
    EXPECT_EQ(lines.first(), "[F0]");
    // One header, twelve keys and the closing empty line make 14.
    EXPECT_EQ(lines.size(), 14);
}

TEST(WriteStyles, fieldNotations)
{
    StyleLists lists;
    TFontRec &f = add(lists.FontList, 2);
    f.SName = QString::fromUtf8("Normál");
    f.Name = "Arial";
    f.Charset = 238;
    f.Size = -5;
    f.Color = -2;
    f.RefColor = 255;
    f.Style = fsItalic;
    f.RefStyle = fsStrikeOut;
    f.BkColor = qint32(0x8000000F);
    // The same number appears in two notations: a colour is written as unsigned hex, $80000000,
    // and an offset as signed decimal, -2147483648.
    f.ShdwColor = INT_MIN;
    f.ShdwOffsX = INT_MIN;
    f.ShdwOffsY = -1;
    TParStyle &p = add(lists.ParList, 1);
    // No alignment has the code 7, so the key is written with an empty value and not left out.
    p.Align = 7;
    p.CharGap = 2.5;
    p.Tabs = "10,20";
    const QStringList lines = write(lists);
    EXPECT_EQ(lines, QStringList({"[F2]", QString::fromUtf8("SNAME=Normál"), "NAME=Arial", "CHARSET=238", "SIZE=-5",
                                  "COLOR=$FFFFFFFE", "REFCOLOR=$FF", "STYLE=[ITALIC]", "REFSTYLE=[STRIKEOUT]",
                                  "BKCOLOR=$8000000F", "SHDWCOLOR=$80000000", "SHDWOFFSX=-2147483648", "SHDWOFFSY=-1",
                                  "", "[P1]", "SNAME=", "FONT=0", "ALIGN=", "LINEGAP=0", "CHARGAP=2,5", "SPBEFORE=0",
                                  "SPAFTER=0", "MARGLEFT=0", "MARGRIGHT=0", "FIRSTLEFT=10", "TABL=10,20", ""}));
}

TEST(FormatColorHex, thirtyTwoBitsUpperCaseNoLeadingZeros)
{
    struct Case {
        ColorValue value;
        const char *text;
    } cases[] = {
        {0, "$0"},         {255, "$FF"},        {0x00FF00, "$FF00"},          {-1, "$FFFFFFFF"},
        {-2, "$FFFFFFFE"}, {0x0abcdef, "$ABCDEF"}, {qint32(0x8000000F), "$8000000F"}, {INT_MAX, "$7FFFFFFF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatColorHex(c.value), c.text) << c.value;
}

TEST(FormatFontStyle, wordsInOrderWithoutTrailingComma)
{
    // The words come without brackets; the writer puts those around them, as in STYLE=[ITALIC].
    struct Case {
        FontStyleFlags flags;
        const char *text;
    } cases[] = {
        {0, ""},
        {fsBold | fsStrikeOut, "BOLD,STRIKEOUT"},
        {fsBold | fsItalic | fsUnderline | fsStrikeOut, "BOLD,ITALIC,UNDERLINE,STRIKEOUT"},
        {fsBold | fsItalic | fsUnderline, "BOLD,ITALIC,UNDERLINE"},
        {fsItalic, "ITALIC"},
        {fsStrikeOut, "STRIKEOUT"},
        {0xF0 | fsUnderline, "UNDERLINE"}, // bits above 3 are no style
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatFontStyle(c.flags), c.text) << int(c.flags);
}

TEST(AlignWord, codesAndUnknown)
{
    // Codes 0 to 5 have words. Others give an empty text, and 255 checks that the lookup does not
    // run past its words.
    const char *words[] = {"LEFT", "CENTER", "RIGHT", "JUSTIFY", "FJUSTIFY", "INLINE", "", ""};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(AlignWord(ParAlign(code)), words[code]) << code;
    EXPECT_EQ(AlignWord(255), "");
}

TEST(FormatCharGap, shortestGeneralFormWithComma)
{
    // At most 15 significant digits are kept. A number that needs more than 15 places before the
    // comma turns to exponent form: 999999999999999 stays, 1e15 becomes 1E15, and 9999999999999999
    // rounds up to 1E16. On the small side 0,00001 is still written out and 1e-6 is not. DBL_MAX
    // is about 1.797693134862316E308, which would round to ...232 and exceed the range of a
    // double, so its last digit stays 1.
    struct Case {
        double value;
        const char *text;
    } cases[] = {
        {1.0, "1"},
        {1.5, "1,5"},
        {0.25, "0,25"},
        {-2.0, "-2"},
        {2.5, "2,5"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0,1"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456.789, "123456,789"},
        {100.0, "100"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {9999999999999999.0, "1E16"},
        {-1.25e20, "-1,25E20"},
        {1e100, "1E100"},
        {0.00001, "0,00001"},
        {0.000012, "0,000012"},
        {1e-6, "1E-6"},
        {1.5e-7, "1,5E-7"},
        {DBL_MAX, "1,79769313486231E308"}, // rounded up it would not read back
        {-DBL_MAX, "-1,79769313486231E308"},
        {1.79769313486231e308, "1,79769313486231E308"},
        {DBL_TRUE_MIN, "4,94065645841247E-324"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatCharGap(c.value), c.text) << c.text;
}

// Written text read back into empty lists gives the same styles, and written
// again the same lines.
TEST(WriteStyles, roundTrip_givesSameStylesAndSameText)
{
    StyleLists lists;
    // The references c, f and p are read again after the lists have grown, so growing must not
    // move the records.
    TColorRec &c = add(lists.ColorList, 1);
    c.SName = QString::fromUtf8("Címsor");
    c.Color = qint32(0x8000000F);
    add(lists.ColorList, 3).Color = -1;
    TFontRec &f = add(lists.FontList, 0);
    f.Size = 12;
    // A value unlike the derived one shows that the reader works the height out from the size: -12
    // * 4 / 3 is -16.
    f.Height = 99; // not written: read back as MulDiv(-12, 4, 3)
    f.Style = fsBold | fsUnderline;
    f.Color = -2;
    f.RefColor = 0xFFFFFF;
    TParStyle &p = add(lists.ParList, 5);
    p.SName = "";
    p.CharGap = 1.5;
    p.Align = paInline;
    p.Tabs = QString(30, u't');
    TParStyle &q = add(lists.ParList, 6);
    q.CharGap = -0.125e-9;
    // An unknown alignment is written as an empty value, which the reader turns into the default
    // paLeft. It is the one field here whose text changes on the second writing.
    q.Align = 9;
    // This value loses digits on the first writing, but the shortened number is then written the
    // same way again, so the text stays stable.
    add(lists.ParList, 7).CharGap = DBL_MAX;

    const QStringList first = write(lists);
    StyleLists again;
    ReadStyles(first, &again.ColorList, &again.FontList, &again.ParList);
    // The highest colour number is 3, so the list is read back with four slots, of which 0 and 2
    // are empty.
    EXPECT_EQ(again.ColorList.count(), 4);
    EXPECT_EQ(again.ColorList.at(1)->SName, c.SName);
    EXPECT_EQ(again.ColorList.at(1)->Color, c.Color);
    EXPECT_EQ(again.ColorList.at(3)->Color, -1);
    EXPECT_EQ(again.ColorList.at(2), nullptr);
    const TFontRec &f2 = *again.FontList.at(0);
    EXPECT_EQ(f2.Height, -16);
    EXPECT_EQ(f2.Style, f.Style);
    EXPECT_EQ(f2.Color, -2); // a reference stays a number
    EXPECT_EQ(again.ParList.count(), 8);
    EXPECT_EQ(again.ParList.at(7)->CharGap, 1.79769313486231e308);
    EXPECT_EQ(again.ParList.at(5)->SName, ""); // not its number: SNAME is written
    EXPECT_EQ(again.ParList.at(5)->CharGap, 1.5);
    EXPECT_EQ(again.ParList.at(5)->Align, paInline);
    EXPECT_EQ(again.ParList.at(5)->Tabs, p.Tabs);
    EXPECT_EQ(again.ParList.at(6)->CharGap, -0.125e-9);
    EXPECT_EQ(again.ParList.at(6)->Align, paLeft);
    // Written again, only the unknown alignment reads differently.
    QStringList expected = first;
    // The search matches whole lines, so it finds the empty alignment of P6 and passes over
    // ALIGN=LEFT and ALIGN=INLINE.
    expected[expected.lastIndexOf("ALIGN=")] = "ALIGN=LEFT";
    EXPECT_EQ(write(again), expected);
}

// The text and the bytes are the lines joined with CR LF, for a text
// longer than one of the writer's pieces (64 KiB) and with lines longer
// than a piece; a name the code page lacks gives no bytes at all.
TEST(WriteStyleText, equalsJoinedLines_bytesAcrossPieces_unencodableRefused)
{
    StyleLists lists;
    // Many short sections make piece borders fall at various places within the text.
    for (int n = 0; n < 3000; ++n) {
        add(lists.ColorList, n).SName = QStringLiteral("Szín %1").arg(n);
        add(lists.FontList, n).Name = QStringLiteral("Arial");
        add(lists.ParList, n).Tabs = QStringLiteral("10,20");
    }
    // A single line of 70000 characters is longer than the 65536 of one piece. The letter exists
    // in the code page, so the bytes can still be made.
    add(lists.FontList, 3000).SName = QString(70000, u'ő');
    const QString joined = JoinLines(write(lists));
    ASSERT_GT(joined.size(), 3 * 65536);
    EXPECT_EQ(WriteStyleText(&lists.ColorList, &lists.FontList, &lists.ParList), joined);
    EXPECT_EQ(WriteStyleBytes(&lists.ColorList, &lists.FontList, &lists.ParList), EncodeCp1250(joined));
    EXPECT_EQ(WriteStyleText(nullptr, nullptr, nullptr), QString());
    // Empty output is a success with no bytes and must differ from the refusal checked below,
    // which tests as false.
    EXPECT_EQ(WriteStyleBytes(nullptr, nullptr, nullptr), QByteArray());

    // This character comes last in the text, so earlier pieces have no problem, and yet the whole
    // result must be refused, not cut short.
    add(lists.ParList, 3001).SName = QString::fromUtf8("\u4e00");
    EXPECT_FALSE(WriteStyleBytes(&lists.ColorList, &lists.FontList, &lists.ParList));
}

} // namespace sorvak
