/*
 * Tests the reader of style files and the parsers of single values it rests on, for colours,
 * character gaps, font styles and alignment. Nearly all texts go through readInto, which reads
 * them as lines, as one text and, if they can be encoded, as bytes, and expects the same outcome
 * from each way. Styles are compared in the form WriteStyles gives them, so a difference in any
 * written field shows. The tests go from headers and bodies to key lines, then to errors and to
 * colour references, which depend on the colour sections read before them. The last test places
 * line ends around the cut between two pieces of a byte text.
 */
#include "base/codec.h"
#include "base/lines.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

namespace sorvak {

namespace {
// The written form stands in for a comparison of records: two sets of lists count as equal when
// they give the same lines.
QStringList written(const StyleLists &lists)
{
    QStringList lines;
    WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
    return lines;
}

// Reads into lists and returns the error, if any; the lists keep what was
// read. Every text is read from its lines and in place, and from its bytes
// where the code page holds it: every way must give the same styles,
// section lines and error.
std::optional<ConversionError> readInto(StyleLists &lists, const QString &text)
{
    // Both start as copies of what lists holds on entry. Some tests pass lists that are filled or
    // were used before, and the three results could not agree if the readers began from different
    // contents.
    StyleLists inPlace, fromBytes;
    // Copies each record into the slot of the same number and leaves empty slots out. The lists
    // own their records, so the copy needs new ones.
    const auto copy = [](const auto &from, auto &to) {
        for (int n = 0; n < from.count(); ++n)
            if (const auto *rec = from.at(n))
                to.place(n, std::make_unique<std::remove_cvref_t<decltype(*rec)>>(*rec));
    };
    // The copying has to come before the first read, which changes lists itself.
    copy(lists.ColorList, inPlace.ColorList);
    copy(lists.FontList, inPlace.FontList);
    copy(lists.ParList, inPlace.ParList);
    copy(lists.ColorList, fromBytes.ColorList);
    copy(lists.FontList, fromBytes.FontList);
    copy(lists.ParList, fromBytes.ParList);
    TSectionLines fromLines, fromText, fromByteText;
    std::optional<ConversionError> error, textError, bytesError;
    // An exception is kept and not passed on, since the other ways must still run and be compared
    // with this one, up to the line and wording of the error.
    try {
        ReadStyles(SplitLines(text), &lists.ColorList, &lists.FontList, &lists.ParList, &fromLines);
    } catch (const ConversionError &e) {
        error = e;
    }
    try {
        ReadStyleText(text, &inPlace.ColorList, &inPlace.FontList, &inPlace.ParList, &fromText);
    } catch (const ConversionError &e) {
        textError = e;
    }
    // Compared after an error too: the sections kept up to that point must be the same.
    EXPECT_EQ(written(inPlace), written(lists)) << "read in place, the styles differ";
    EXPECT_EQ(fromText.Colors, fromLines.Colors);
    EXPECT_EQ(fromText.Fonts, fromLines.Fonts);
    EXPECT_EQ(fromText.Pars, fromLines.Pars);
    EXPECT_EQ(textError.has_value(), error.has_value());
    // If just one of them failed, the check above has reported it, and there is no second message
    // to compare.
    if (error && textError) {
        EXPECT_EQ(textError->fullMessage(), error->fullMessage());
    }
    // A text with a character outside Windows-1250 gives no bytes; it is then read in the other
    // two ways alone.
    if (const std::optional<QByteArray> bytes = EncodeCp1250(text)) {
        try {
            ReadStyleBytes(*bytes, &fromBytes.ColorList, &fromBytes.FontList, &fromBytes.ParList, &fromByteText);
        } catch (const ConversionError &e) {
            bytesError = e;
        }
        EXPECT_EQ(written(fromBytes), written(lists)) << "read from the bytes, the styles differ";
        EXPECT_EQ(fromByteText.Colors, fromLines.Colors);
        EXPECT_EQ(fromByteText.Fonts, fromLines.Fonts);
        EXPECT_EQ(fromByteText.Pars, fromLines.Pars);
        EXPECT_EQ(fromByteText.IgnoredLines, fromText.IgnoredLines);
        EXPECT_EQ(fromByteText.AnySection, fromText.AnySection);
        EXPECT_EQ(bytesError.has_value(), error.has_value());
        if (error && bytesError) {
            EXPECT_EQ(bytesError->fullMessage(), error->fullMessage());
        }
    }
    return error;
}

// Drops the error, so it suits texts that are expected to be read to the end. After an error the
// result holds just the sections completed before it.
StyleLists read(const QString &text)
{
    StyleLists lists;
    readInto(lists, text);
    return lists;
}

// Counts the records, where count() gives the highest number plus one: a list with nothing but
// style 4 has a count of 5 and one filled slot.
int filled(const auto &list)
{
    int n = 0;
    for (int i = 0; i < list.count(); ++i)
        n += list.at(i) != nullptr;
    return n;
}
} // namespace

// The number may be decimal or $ hexadecimal, with blanks or a plus sign before it and zeros in
// front. A blank after it is another matter: "[C2 ]" is among the errors further down.
TEST(ReadStyles, headerVariants_allStartColourStyleTwo)
{
    for (const char *header : {"[c2]", "[C2]", "[C 2]", "[C$2]", "[C  +2]", "[c$0002]"}) {
        StyleLists lists = read(QString::fromLatin1(header) + "\nSNAME=x\n");
        // Placing style 2 makes slots 0 and 1 as well, which stay empty, so the count is 3.
        ASSERT_EQ(lists.ColorList.count(), 3) << header;
        ASSERT_NE(lists.ColorList.at(2), nullptr) << header;
        EXPECT_EQ(lists.ColorList.at(2)->SName, "x") << header;
    }
}

// The bodies hold keys that would be valid in a colour section, so a header wrongly accepted would
// leave a style behind and a count above 0.
TEST(ReadStyles, linesThatAreNoSection_skippedWithTheirBodies)
{
    struct Case {
        const char *text;
    } cases[] = {
        {"[X1]\nSNAME=x\nCOLOR=$5\n"},
        {"[]\nSNAME=x\n"},
        {"[C3] \nSNAME=x\n"},   // a trailing blank: not a header
        {" [C3]\nSNAME=x\n"},   // a leading blank: not a header
        {"[C3\nSNAME=x\n"},
        {"[\nSNAME=x\n"},
        {"SNAME=x\nCOLOR=$5\n"}, // before the first header
    };
    for (const Case &c : cases) {
        StyleLists lists = read(QString::fromLatin1(c.text));
        EXPECT_EQ(lists.ColorList.count(), 0) << c.text;
        EXPECT_EQ(lists.FontList.count(), 0) << c.text;
        EXPECT_EQ(lists.ParList.count(), 0) << c.text;
    }
}

TEST(ReadStyles, bodyEnds_atEmptyLineOrBracketLine)
{
    // An empty line ends the body; keys after it are skipped.
    StyleLists a = read("[C0]\nSNAME=a\n\nCOLOR=$5\n");
    // 0 is the colour of a section without a COLOR line, so it shows that the $5 was not read.
    EXPECT_EQ(a.ColorList.at(0)->Color, 0);
    // A line of blanks is not empty.
    StyleLists b = read("[C0]\n   \nCOLOR=$5\n");
    EXPECT_EQ(b.ColorList.at(0)->Color, 5);
    // A header right after a body line starts the next section.
    StyleLists c = read("[C0]\nSNAME=a\n[C1]\nSNAME=b\n");
    EXPECT_EQ(c.ColorList.at(0)->SName, "a");
    EXPECT_EQ(c.ColorList.at(1)->SName, "b");
    // "[C3] " ends the body but is no header: its own lines are skipped.
    StyleLists d = read("[C0]\nSNAME=a\n[C3] \nSNAME=b\nCOLOR=$5\n");
    // A count of 1 means that no slot was made for style 3.
    ASSERT_EQ(d.ColorList.count(), 1);
    EXPECT_EQ(d.ColorList.at(0)->SName, "a");
    EXPECT_EQ(d.ColorList.at(0)->Color, 0);
    // Lines without "=" are skipped, the body goes on.
    StyleLists e = read("[C0]\nnothing here\nCOLOR=$5\n");
    EXPECT_EQ(e.ColorList.at(0)->Color, 5);
}

TEST(ReadStyles, keyLines_trimmedCaseInsensitiveLaterWins)
{
    // Blanks and control characters are stripped around the key and the value; DEL and the
    // no-break space are not. The first "=" divides the line, so "SNAME=a=b" gives the name "a=b".
    // Colours hold red in the lowest byte, hence 0x0000FF for red. In the last case the low byte
    // of U+0153 is 0x53, the letter S, so a comparison that looked at low bytes alone would take
    // that line for SNAME.
    struct Case {
        QString line;
        QString name;
        ColorValue color;
    } cases[] = {
        {"  color = red  ", "", 0x0000FF},
        {"sname=x\nSNAME=y", "y", 0},
        {QString("\x01SNAME\x1f=\x01 x \x7f"), "x \x7f", 0}, // DEL is no blank
        {QString::fromUtf8("SNAME=\u00a0x\u00a0"), QString::fromUtf8("\u00a0x\u00a0"), 0},
        {"SNAME=a=b", "a=b", 0},
        {"SNAME=", "", 0},
        {"FONT=3\nNAME=Arial", "", 0}, // keys of other kinds are skipped
        // Near misses are no keys: longer, shorter, split, followed by more
        // than blanks, without "=", or with characters one bit away from letters.
        {"SNAMEX=q\nSNAM=q\nS NAME=q\nSNAME x=q\nSNAME q\nXSNAME=q\nCOLORCOLOR=red", "", 0},
        {QString::fromUtf8("\u0153NAME=q\nSNAM\u0105=q\n@NAME=q\nSNAM[=q\nSNAM{=q\n`NAME=q"), "", 0},
    };
    for (const Case &c : cases) {
        StyleLists lists = read("[C0]\n" + c.line + "\n");
        ASSERT_NE(lists.ColorList.at(0), nullptr) << qPrintable(c.line);
        EXPECT_EQ(lists.ColorList.at(0)->SName, c.name) << qPrintable(c.line);
        EXPECT_EQ(lists.ColorList.at(0)->Color, c.color) << qPrintable(c.line);
    }
}

// Every key word of every kind is read in either case, and no word one
// letter away from it is: another letter in any place (Q is in no key
// word), or one more at the end. Such a line leaves the style as it was.
TEST(ReadStyles, everyKeyWord_anyCaseNoLetterOff)
{
    // The value must differ from the default, or a line that was read would look like one that was
    // skipped.
    struct Case {
        const char *header;
        const char *word;
        const char *value; // not the field's default
    } cases[] = {
        {"[C0]", "SNAME", "q"},       {"[C0]", "COLOR", "$5"},      {"[F0]", "SNAME", "q"},
        {"[F0]", "NAME", "Arial"},    {"[F0]", "CHARSET", "5"},     {"[F0]", "SIZE", "20"},
        {"[F0]", "STYLE", "[BOLD]"},  {"[F0]", "COLOR", "$5"},      {"[F0]", "REFCOLOR", "$5"},
        {"[F0]", "REFSTYLE", "[BOLD]"}, {"[F0]", "BKCOLOR", "$5"},  {"[F0]", "SHDWCOLOR", "$5"},
        {"[F0]", "SHDWOFFSX", "5"},   {"[F0]", "SHDWOFFSY", "5"},   {"[P0]", "SNAME", "q"},
        {"[P0]", "FONT", "5"},        {"[P0]", "ALIGN", "RIGHT"},   {"[P0]", "LINEGAP", "5"},
        {"[P0]", "CHARGAP", "2"},     {"[P0]", "SPBEFORE", "5"},    {"[P0]", "SPAFTER", "5"},
        {"[P0]", "MARGLEFT", "5"},    {"[P0]", "MARGRIGHT", "5"},   {"[P0]", "FIRSTLEFT", "5"},
        {"[P0]", "TABL", "5"},
    };
    for (const Case &c : cases) {
        const QString header = QString::fromLatin1(c.header) + "\n";
        const QString word = QString::fromLatin1(c.word);
        // Reads a section with one key line and gives its written form. Going through the writer
        // lets one comparison serve every key, whatever field it sets.
        const auto withLine = [&](const QString &key) {
            return written(read(header + key + "=" + QString::fromLatin1(c.value) + "\n"));
        };
        // What the bare header gives, the measure for a line that had no effect.
        const QStringList without = written(read(header));
        const QStringList with = withLine(word);
        // Guards the checks below: if the correct word changed nothing, the misspelled ones would
        // pass without proving anything.
        EXPECT_NE(with, without) << c.header << " " << c.word;
        EXPECT_EQ(withLine(word.toLower()), with) << c.header << " " << c.word;
        EXPECT_EQ(withLine(word + u'Q'), without) << c.header << " " << c.word << "Q";
        // For SIZE this tries QIZE, SQZE, SIQE and SIZQ.
        for (qsizetype at = 0; at < word.size(); ++at) {
            QString off = word;
            off[at] = u'Q';
            EXPECT_EQ(withLine(off), without) << c.header << " " << qPrintable(off);
        }
    }
}

TEST(ReadStyles, value_cutTo255BeforeStripping)
{
    const QString longName = QString(300, u'n');
    // 300 characters go in and the first 255 stay.
    EXPECT_EQ(read("[C0]\nSNAME=" + longName).ColorList.at(0)->SName, QString(255, u'n'));
    // The cut comes first: the blanks that end up last are stripped.
    const QString value = QString(250, u'a') + "     bbbb";
    // 250 letters and 5 blanks make up the 255, so the cut removes "bbbb" and leaves the blanks at
    // the end, where the stripping finds them. In the other order they would stand inside the
    // value and stay.
    EXPECT_EQ(read("[C0]\nSNAME=" + value).ColorList.at(0)->SName, QString(250, u'a'));
    // Leading blanks count towards the 255.
    EXPECT_EQ(read("[C0]\nSNAME=  " + longName).ColorList.at(0)->SName, QString(253, u'n'));
}

// The first and last characters of a STYLE value are dropped whatever they are, so "xUNDERLINEx"
// works and "BOLD" is left as "OL", which is no style. Unknown words and empty items are passed
// over, and a repeated word adds nothing.
TEST(ReadStyles, fontKeys_giveFields)
{
    // Height follows from Size as -(Size * 96 / 72), rounded: 11 gives 14.67 and so -15, 14 gives
    // 18.67 and so -19. CHARSET keeps the low byte, so 256 becomes 0 and -1 becomes 255. Colours
    // are 32-bit values, and $FFFFFFFF is -1. The "#" form is not read in style files and gives 0,
    // as other unknown colour texts do.
    struct Case {
        const char *line;
        std::function<bool(const TFontRec &)> check;
    } cases[] = {
        {"STYLE=[bold, Italic]", [](const TFontRec &f) { return f.Style == (fsBold | fsItalic); }},
        {"STYLE=BOLD", [](const TFontRec &f) { return f.Style == 0; }},
        {"STYLE=[]", [](const TFontRec &f) { return f.Style == 0; }},
        {"STYLE=[b]", [](const TFontRec &f) { return f.Style == 0; }},
        {"STYLE=xUNDERLINEx", [](const TFontRec &f) { return f.Style == fsUnderline; }},
        {"STYLE=[ strikeout ,,BOLD,bold,WIDE]", [](const TFontRec &f) { return f.Style == (fsStrikeOut | fsBold); }},
        {"REFSTYLE=[UNDERLINE]", [](const TFontRec &f) { return f.RefStyle == fsUnderline && f.Style == 0; }},
        {"SIZE=12", [](const TFontRec &f) { return f.Size == 12 && f.Height == -16; }},
        {"SIZE=11", [](const TFontRec &f) { return f.Size == 11 && f.Height == -15; }},
        {"SIZE=14", [](const TFontRec &f) { return f.Size == 14 && f.Height == -19; }},
        {"SIZE=-2147483648", [](const TFontRec &f) { return f.Size == INT_MIN && f.Height == -1; }},
        {"NAME=Arial", [](const TFontRec &f) { return f.Name == "Arial" && f.Size == 10 && f.Height == -13; }},
        {"CHARSET=238", [](const TFontRec &f) { return f.Charset == 238; }},
        {"CHARSET=256", [](const TFontRec &f) { return f.Charset == 0; }},
        {"CHARSET=-1", [](const TFontRec &f) { return f.Charset == 255; }},
        {"SHDWOFFSX=-3\nSHDWOFFSY=$10", [](const TFontRec &f) { return f.ShdwOffsX == -3 && f.ShdwOffsY == 16; }},
        {"COLOR=$FFFFFFFF", [](const TFontRec &f) { return f.Color == -1; }},
        {"REFCOLOR=12345", [](const TFontRec &f) { return f.RefColor == 12345; }},
        {"BKCOLOR=#FF0000", [](const TFontRec &f) { return f.BkColor == 0; }},
        {"SHDWCOLOR=$8000000F", [](const TFontRec &f) { return f.ShdwColor == qint32(0x8000000F); }},
        {"COLOR=silver", [](const TFontRec &f) { return f.Color == 0xC0C0C0; }},
        {"COLOR=black", [](const TFontRec &f) { return f.Color == 0; }},
        {"COLOR=", [](const TFontRec &f) { return f.Color == 0; }},
        {"FONT=3", [](const TFontRec &f) { return f.SName.isEmpty() && f.Name == "Times New Roman"; }},
    };
    for (const Case &c : cases) {
        StyleLists lists = read(QString("[F0]\n") + c.line + "\n");
        ASSERT_NE(lists.FontList.at(0), nullptr) << c.line;
        EXPECT_TRUE(c.check(*lists.FontList.at(0))) << c.line;
    }
}

// An unknown alignment falls back to left without an error, unlike a malformed number. CHARGAP
// takes a point or a comma as the decimal sign. TABL is stripped and keeps 30 characters, so the
// 40 digits lose their last ten.
TEST(ReadStyles, paragraphKeys_giveFields)
{
    struct Case {
        const char *line;
        std::function<bool(const TParStyle &)> check;
    } cases[] = {
        {"ALIGN=left", [](const TParStyle &p) { return p.Align == paLeft; }},
        {"ALIGN=middle", [](const TParStyle &p) { return p.Align == paLeft; }},
        {"ALIGN=", [](const TParStyle &p) { return p.Align == paLeft; }},
        {"ALIGN=Center", [](const TParStyle &p) { return p.Align == paCenter; }},
        {"ALIGN=right", [](const TParStyle &p) { return p.Align == paRight; }},
        {"ALIGN=JUSTIFY", [](const TParStyle &p) { return p.Align == paJustify; }},
        {"ALIGN=fjustify", [](const TParStyle &p) { return p.Align == paFJustify; }},
        {"ALIGN=Inline", [](const TParStyle &p) { return p.Align == paInline; }},
        {"CHARGAP=1.5", [](const TParStyle &p) { return p.CharGap == 1.5; }},
        {"CHARGAP=1,5", [](const TParStyle &p) { return p.CharGap == 1.5; }},
        {"CHARGAP=-2e1", [](const TParStyle &p) { return p.CharGap == -20.0; }},
        {"CHARGAP=+.25E+1", [](const TParStyle &p) { return p.CharGap == 2.5; }},
        {"CHARGAP=3.", [](const TParStyle &p) { return p.CharGap == 3.0; }},
        {"CHARGAP=1,5E-7", [](const TParStyle &p) { return p.CharGap == 1.5e-7; }},
        {"TABL=" "0123456789012345678901234567890123456789",
         [](const TParStyle &p) { return p.Tabs == "012345678901234567890123456789"; }},
        {"TABL=  10, 20  ", [](const TParStyle &p) { return p.Tabs == "10, 20"; }},
        {"FONT=2\nLINEGAP=-1\nSPBEFORE=3\nSPAFTER=4\nMARGLEFT=5\nMARGRIGHT=6\nFIRSTLEFT=0",
         [](const TParStyle &p) {
             // FIRSTLEFT is 10 by default, so the 0 here can only come from the line.
             return p.Font == 2 && p.LineGap == -1 && p.SpBefore == 3 && p.SpAfter == 4 && p.MargLeft == 5
                 && p.MargRight == 6 && p.FirstLeft == 0;
         }},
        {"SNAME=Alap", [](const TParStyle &p) { return p.SName == "Alap"; }},
        {"SNAME=", [](const TParStyle &p) { return p.SName.isEmpty(); }},
        {"COLOR=$5", [](const TParStyle &p) { return p.SName == "0" && p.CharGap == 1.0; }},
    };
    // The value of SNAME tells a missing line from an empty one: without it the style is named by
    // its number, "0" here, while "SNAME=" leaves the name empty.
    for (const Case &c : cases) {
        StyleLists lists = read(QString("[P0]\n") + c.line + "\n");
        ASSERT_NE(lists.ParList.at(0), nullptr) << c.line;
        EXPECT_TRUE(c.check(*lists.ParList.at(0))) << c.line;
    }
}

// The kinds are numbered apart from each other and may come in any order. Each header makes a
// record even when no key follows it.
TEST(ReadStyles, sectionsWithoutKeys_haveDefaultsAndPlacement)
{
    StyleLists lists = read("[P4]\n\n[F4]\n\n[C4]\n");
    ASSERT_EQ(lists.ParList.count(), 5);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(lists.ParList.at(n), nullptr);
        EXPECT_EQ(lists.FontList.at(n), nullptr);
        EXPECT_EQ(lists.ColorList.at(n), nullptr);
    }
    const TParStyle &p = *lists.ParList.at(4);
    // A paragraph style without a name is called by its number; a font style stays nameless, as
    // checked below.
    EXPECT_EQ(p.SName, "4");
    EXPECT_EQ(p.FirstLeft, 10);
    EXPECT_EQ(p.CharGap, 1.0);
    EXPECT_EQ(lists.FontList.at(4)->SName, "");
    // The default size is 10: 10 * 96 / 72 = 13.33, rounded to 13.
    EXPECT_EQ(lists.FontList.at(4)->Height, -13);
    EXPECT_EQ(lists.ColorList.count(), 5);
}

// The second header starts from a new record with the defaults, so the size is 10 again and not
// the 20 of the first. Lower and upper case letters in the header mean the same slot.
TEST(ReadStyles, sameNumberTwice_secondReplacesWithoutMerging)
{
    StyleLists lists = read("[F1]\nSNAME=first\nSIZE=20\n\n[f1]\nNAME=Arial\n");
    ASSERT_EQ(lists.FontList.count(), 2);
    const TFontRec &f = *lists.FontList.at(1);
    EXPECT_EQ(f.SName, "");
    EXPECT_EQ(f.Size, 10);
    EXPECT_EQ(f.Name, "Arial");
}

TEST(ReadStyles, listsNotEmptied_recordsPlacedIntoWhatTheyHold)
{
    StyleLists lists;
    auto old = std::make_unique<TColorRec>();
    old->SName = "kept";
    // The list takes ownership of the record, so old is empty from here on.
    lists.ColorList.place(7, std::move(old));
    ASSERT_FALSE(readInto(lists, "[C1]\nSNAME=new\n"));
    // Slot 7 already sets the count to 8, and a lower number does not change it.
    EXPECT_EQ(lists.ColorList.count(), 8);
    EXPECT_EQ(lists.ColorList.at(7)->SName, "kept");
    EXPECT_EQ(lists.ColorList.at(1)->SName, "new");
}

// A null list means that sections of its kind are skipped unread. SIZE=x and FONT=x stand in such
// sections and would stop the reader if their values were parsed.
TEST(ReadStyles, absentList_skipsItsSectionsWithoutParsingThem)
{
    TFontList fonts;
    // [Colors] would be an error if colour sections were read.
    ReadStyles(SplitLines(u"[Colors]\nSIZE=x\n[C1]\nNAME=no\n[F0]\nNAME=yes\n[P0]\nFONT=x\n"), nullptr, &fonts,
               nullptr);
    // One font style: NAME=no belongs to the skipped colour section and must not end up in a font.
    ASSERT_EQ(fonts.count(), 1);
    EXPECT_EQ(fonts.at(0)->Name, "yes");
    // Without a colour list, C<k> in a font section is no reference.
    ReadStyles(SplitLines(u"[F0]\nCOLOR=C5\n"), nullptr, &fonts, nullptr);
    // With a colour list C5 would be an error, since it lies beyond the end. Without one it is
    // just a text that names no colour and gives 0. The second read replaced the font style of the
    // first.
    EXPECT_EQ(fonts.at(0)->Color, 0);
}

// What a writer would drop: the non-blank lines outside every section, as
// runs of consecutive lines.
TEST(ReadStyles, textOutsideSections_givenAsRunsOfLines)
{
    using Run = std::pair<int, int>;
    // Runs give their first and last line, counted from 1 and both included. A blank line ends a
    // run and is not counted: "notes", an empty line and "more" give two runs and 2 lines in all.
    // anySection tells whether a valid header was seen, so a caller can tell a style file from
    // some other text.
    const struct {
        const char16_t *text;
        QList<Run> runs;
        qsizetype lines;
        bool anySection;
    } cases[] = {
        {u"[C0]\nCOLOR=$FF\n\n[F0]\nNAME=A\n", {}, 0, true},
        {u"\n   \n\t\n[C0]\n", {}, 0, true},
        {u"% a TeX package\n\\ProvidesPackage{x}\n", {{1, 2}}, 2, false},
        {u"notes\n\nmore\n", {{1, 1}, {3, 3}}, 2, false},
        // After the empty line that ends a body, up to the next header.
        {u"[C0]\nCOLOR=1\n\nCOLOR=2\nSNAME=x\n[C1]\n", {{4, 5}}, 2, true},
        // A bracketed line that is no header, with the lines under it.
        {u"[X1]\nA=1\n[]\n[C0]\n", {{1, 3}}, 3, true},
        // Body lines without '=' stand inside their section.
        {u"[P0]\njust words\n", {}, 0, true},
    };
    for (const auto &c : cases) {
        StyleLists lists;
        TSectionLines sections;
        ReadStyleText(QString::fromUtf16(c.text), &lists.ColorList, &lists.FontList, &lists.ParList, &sections);
        // Turned into pairs, which can be compared with the table.
        QList<Run> runs;
        for (const TSectionLines::TRun &run : sections.Ignored)
            runs.append({run.First, run.Last});
        EXPECT_EQ(runs, c.runs) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(sections.IgnoredLines, c.lines) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(sections.AnySection, c.anySection) << QString::fromUtf16(c.text).toStdString();
    }
    // The sections of a kind not read are passed over, not taken for stray text.
    TFontList fonts;
    TSectionLines sections;
    ReadStyleText(u"[C0]\nCOLOR=1\nSNAME=a\n[F0]\n", nullptr, &fonts, nullptr, &sections);
    EXPECT_TRUE(sections.Ignored.isEmpty());
}

TEST(ReadStyles, conversionErrors_nameTextAndLine)
{
    using K = ConversionError::Kind;
    struct Case {
        const char *text;
        K kind;
        const char *offending;
        int line;
    } cases[] = {
        {"; comment\n\n[Colors]\nSNAME=x\n", K::Integer, "olors", 3},
        {"[cx]\n", K::Integer, "x", 1},
        {"[C$7fffffff]\n", K::StyleNumber, "$7fffffff", 1},
        {"[C-1]\n", K::StyleNumber, "-1", 1},
        {"[P31999]\n", K::StyleNumber, "31999", 1},
        {"[C2000000000]\n", K::StyleNumber, "2000000000", 1},
        {"[C$7FFFFFFF]\n", K::StyleNumber, "$7FFFFFFF", 1},
        {"[F$FFFFFFFF]\n", K::StyleNumber, "$FFFFFFFF", 1},
        {"[F99999999999]\n", K::Integer, "99999999999", 1},
        {"[P]\n", K::Integer, "", 1},
        {"[C2 ]\n", K::Integer, "2 ", 1},
        {"[F0]\r\nSIZE=12pt\r\n", K::Integer, "12pt", 2},
        {"[F0]\rNAME=x\rCHARSET=\r", K::Integer, "", 3},
        {"[F0]\nSHDWOFFSX=1.0\n", K::Integer, "1.0", 2},
        {"[P0]\nFONT=\n", K::Integer, "", 2},
        {"[P0]\nFIRSTLEFT=-$5\n", K::Integer, "-$5", 2},
        {"[P0]\nCHARGAP=1.5x\n", K::Float, "1.5x", 2},
        {"[P0]\nCHARGAP=\n", K::Float, "", 2},
        {"[P0]\nCHARGAP=1.5.0\n", K::Float, "1.5.0", 2},
        {"[P0]\nCHARGAP=inf\n", K::Float, "inf", 2},
        {"[P0]\nCHARGAP=0x10\n", K::Float, "0x10", 2},
        {"[P0]\nCHARGAP=1e\n", K::Float, "1e", 2},
        {"[P0]\nCHARGAP=1e999\n", K::Float, "1e999", 2},
        {"[C0]\n[C1]\n[F0]\nCOLOR=C2\n", K::ColorStyleRef, "C2", 4},
        {"[C0]\n[F0]\nBKCOLOR=c2x\n", K::Integer, "2x", 3},
        {"[C0]\n[F0]\nBKCOLOR=C99999999999\n", K::Integer, "99999999999", 3},
    };
    for (const Case &c : cases) {
        StyleLists lists;
        const auto error = readInto(lists, QString::fromLatin1(c.text));
        // Ends the test if there is no error, since the lines below read from it.
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->kind(), c.kind) << c.text;
        EXPECT_EQ(error->text(), c.offending) << c.text;
        EXPECT_EQ(error->line(), c.line) << c.text;
        // No header may make the reader allocate beyond the highest style number.
        EXPECT_LE(lists.ColorList.count(), kMaxStyleNumber + 1) << c.text;
        EXPECT_LE(lists.ParList.count(), kMaxStyleNumber + 1) << c.text;
    }
}

TEST(ReadStyles, conversionError_messageNamesTextAndLine)
{
    // The same lists serve all the reads of this test. That works because each text fails in its
    // first section, which is then dropped, so nothing piles up.
    StyleLists lists;
    const auto error = readInto(lists, "; comment\n\n[Colors]\n");
    ASSERT_TRUE(error);
    // The offending text as it stands in the file, letter case and all.
    EXPECT_STREQ(error->what(), "'olors' is not a valid integer value (line 3)");
    EXPECT_EQ(error->message(), "'olors' is not a valid integer value");
    EXPECT_EQ(error->fullMessage(), "'olors' is not a valid integer value (line 3)");
    // The error is in a header, where no key applies.
    EXPECT_EQ(error->key(), "");
    // A value's error knows the key it stands under.
    const auto keyed = readInto(lists, "[F0]\nsize=abc\n");
    ASSERT_TRUE(keyed);
    // The key is given in its standard spelling, although the text has "size".
    EXPECT_EQ(keyed->key(), "SIZE");
    // Text that looks like a place holder stays as it stands.
    const auto marked = readInto(lists, "[C%2]\n[F%1]\n");
    ASSERT_TRUE(marked);
    // The text of the file must go into the message without having place holders replaced in it.
    // The "[F%1]" after it is not reached, as the first error ends the reading.
    EXPECT_EQ(marked->fullMessage(), "'%2' is not a valid integer value (line 1)");
    const auto number = readInto(lists, "[C$7FFFFFFF]\n");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->message(), "'$7FFFFFFF' is not a valid style number (0 to 31998)");
}

// The upper edge of the range; 31999 is refused in the table of errors above. The slots run from 0
// to 31998, so the count is 31999.
TEST(ReadStyles, highestStyleNumber_isAccepted)
{
    StyleLists lists = read("[C31998]\n");
    EXPECT_EQ(lists.ColorList.count(), kMaxStyleNumber + 1);
}

TEST(ReadStyles, error_keepsCompletedSectionsDropsCurrent)
{
    StyleLists lists;
    const auto error = readInto(lists, "[C0]\nSNAME=a\n\n[C1]\nSNAME=b\n[F0]\nSNAME=f\nSIZE=x\n[F1]\n");
    ASSERT_TRUE(error);
    // The header of the font section completes C1, so both colour styles are in place. The font
    // section fails on its second key and is dropped with the name it had already read, and "[F1]"
    // is not reached.
    EXPECT_EQ(filled(lists.ColorList), 2);
    EXPECT_EQ(lists.FontList.count(), 0);
}

// Font sections that name colour styles: by number, by name, then integers,
// then colour names.
class StyleColorRefs : public ::testing::Test
{
protected:
    // Built so that each way of looking up a colour gives a different answer. Number 3 is missing
    // while C4 bears the name "C3"; "777" and "red" are names that could also be read as a number
    // and as a colour name; C5 and C6 differ only in the case of their names. The highest number
    // is 7, so C8 is the first reference past the end.
    static constexpr const char *kColours = "[C0]\nSNAME=777\nCOLOR=$999\n\n"
                                            "[C1]\nSNAME=red\nCOLOR=$700\n\n"
                                            "[C2]\nCOLOR=$00FFFF\n\n"
                                            "[C4]\nSNAME=C3\nCOLOR=$AA\n\n"
                                            "[C5]\nSNAME=Sky\nCOLOR=$123456\n\n"
                                            "[C6]\nSNAME=sky\nCOLOR=$654321\n\n"
                                            "[C7]\nSNAME=\u00c1rv\u00edz\nCOLOR=-2\n\n";
    // For values the reader accepts: an error would drop the font section and leave no record to
    // take the colour from.
    ColorValue fontColor(const QString &value)
    {
        StyleLists lists = read(QString::fromUtf8(kColours) + "[F0]\nCOLOR=" + value + "\n");
        return lists.FontList.at(0)->Color;
    }
};

TEST_F(StyleColorRefs, fontColourValues_resolveInOrder)
{
    // A wrong order shows in the result. "777" read as an integer would give 777 and not 0x999,
    // and "red" taken as a colour name would give 0x0000FF and not 0x700.
    struct Case {
        QString value;
        ColorValue expected;
    } cases[] = {
        {"C2", 0x00FFFF},       // copied from colour style 2
        {"c2", 0x00FFFF},
        {"C$2", 0},             // second character no digit: no reference, no name
        {"C3", 0xAA},           // slot 3 empty: the style named C3
        {"C7", -2},             // copied as stored, not followed
        {"sky", 0x123456},      // the first style of that name
        {"SKY", 0x123456},
        {QString::fromUtf8("\u00c1RV\u00cdZ"), -2}, // names compare without Unicode case
        {"777", 0x999},         // style names before integers
        {"red", 0x700},         // style names before colour names
        {"RED", 0x700},
        {"12345", 12345},
        {"$FFFFFFFF", -1},
        {"blue", 0xFF0000},
        {"#FF0000", 0},
        {"Cx", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fontColor(c.value), c.expected) << qPrintable(c.value);
}

// An empty slot inside the list, such as C3, lets the search go on with the names. A number past
// the end is an error that stops the reading.
TEST_F(StyleColorRefs, referenceBeyondList_stops)
{
    StyleLists lists;
    const auto error = readInto(lists, QString::fromUtf8(kColours) + "[F0]\nREFCOLOR=C8\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ConversionError::Kind::ColorStyleRef);
    EXPECT_EQ(error->text(), "C8");
    // The colour sections were complete before the error and stay, with numbers 0 to 7.
    EXPECT_EQ(lists.ColorList.count(), 8);
}

TEST(ReadStyles, colourSections_knowNoReferencesOrNames)
{
    StyleLists lists = read("[C0]\nSNAME=Sky\nCOLOR=$5\n\n[C1]\nCOLOR=C0\n\n[C2]\nCOLOR=Sky\n");
    // If the reference were followed this would be 5, the colour of C0.
    EXPECT_EQ(lists.ColorList.at(1)->Color, 0);
    EXPECT_EQ(lists.ColorList.at(2)->Color, 0);
}

// Names are looked up when the font line is read and not filled in afterwards, so the order of
// sections in the file matters.
TEST(ReadStyles, colourAfterFont_isNotSeenYet)
{
    StyleLists lists = read("[F0]\nCOLOR=Sky\n\n[C0]\nSNAME=Sky\nCOLOR=$5\n");
    EXPECT_EQ(lists.FontList.at(0)->Color, 0);
}

TEST(ReadStyles, replacedColourStyle_nameNoLongerFound)
{
    StyleLists lists = read("[C0]\nSNAME=Sky\nCOLOR=$5\n\n[C0]\nSNAME=Sea\nCOLOR=$6\n\n[C1]\nSNAME=Sky\nCOLOR=$7\n\n"
                            "[F0]\nCOLOR=Sky\nBKCOLOR=sea\n");
    // Sky now belongs to C1 alone. A lookup that still knew the replaced name would lead to C0 and
    // give 6.
    EXPECT_EQ(lists.FontList.at(0)->Color, 7);
    EXPECT_EQ(lists.FontList.at(0)->BkColor, 6);
}

// The reader's lookup by name gives what comparing each name gives, for
// names whose first letter folds in various ways.
TEST(ReadStyles, nameLookup_equalsComparingEachName)
{
    const QString names[] = {QString::fromUtf8("\U00010400x"), QString::fromUtf8("\u00c9va"), "$AB", "12", "sky",
                             QString::fromUtf8("\u0130stanbul"), QString::fromUtf8("\u03a3igma")};
    const QString values[] = {QString::fromUtf8("\U00010428X"), QString::fromUtf8("\u00e9VA"), "$ab", "12", "SKY",
                              QString::fromUtf8("i\u0307stanbul"), QString::fromUtf8("\u03c2IGMA"), "$AB0"};
    QString text;
    // The colours run from 100 in the order of the names, so a result tells which name was found.
    for (int n = 0; n < int(std::size(names)); ++n)
        text += QStringLiteral("[C%1]\nSNAME=%2\nCOLOR=%3\n\n").arg(n).arg(names[n]).arg(100 + n);
    for (int n = 0; n < int(std::size(values)); ++n)
        text += QStringLiteral("[F%1]\nCOLOR=%2\n\n").arg(n).arg(values[n]);
    StyleLists lists = read(text);
    // ParseStyleColor searches the finished list on its own and serves as the measure for what the
    // reader found while reading.
    for (int n = 0; n < int(std::size(values)); ++n)
        EXPECT_EQ(lists.FontList.at(n)->Color, ParseStyleColor(values[n], &lists.ColorList))
            << qPrintable(values[n]);
    // Fixed values as well, because the comparison above would also hold if both lookups missed a
    // name in the same way.
    EXPECT_EQ(lists.FontList.at(0)->Color, 100);
    // Read as a number "$ab" would be 171. "$AB0" is no name in the list and does go on to be read
    // as a number.
    EXPECT_EQ(lists.FontList.at(2)->Color, 102); // the style name wins over the number
}

TEST(ParseStyleColor, withAndWithoutList)
{
    TColorList colors;
    auto rec = std::make_unique<TColorRec>();
    rec->SName = "Sky";
    rec->Color = 0x42;
    colors.place(1, std::move(rec));
    EXPECT_EQ(ParseStyleColor(u"C1", &colors), 0x42);
    // Slot 0 exists but is empty, and no style is named "C0".
    EXPECT_EQ(ParseStyleColor(u"C0", &colors), 0);
    EXPECT_EQ(ParseStyleColor(u"sky", &colors), 0x42);
    // With no list there are neither references nor names, and the text gives 0 without an error.
    EXPECT_EQ(ParseStyleColor(u"C1", nullptr), 0);
    EXPECT_EQ(ParseStyleColor(u"sky", nullptr), 0);
    EXPECT_EQ(ParseStyleColor(u"", &colors), 0);
    EXPECT_EQ(ParseStyleColor(u"aqua", nullptr), 0xFFFF00);
    // The list has slots 0 and 1, so 2 is past the end and throws, unlike the empty slot 0.
    EXPECT_THROW(ParseStyleColor(u"C2", &colors, 9), ConversionError);
}

TEST(ParseCharGap, separatorsAndMalformed)
{
    // Blanks are refused here, since the reader strips a value before it gets this far. So are
    // "nan", "infinity" and hexadecimal forms, which the C library's strtod would take. A number
    // too large is refused, while one too small becomes 0. Digits and exponent are weighed
    // together: 100e-322 is 1e-320, which a double can still hold.
    struct Case {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"1", 1.0},       {"1.5", 1.5},         {"1,5", 1.5},       {"-0.25", -0.25}, {"+2", 2.0},
        {"1e3", 1000.0},  {"1E-2", 0.01},       {".5", 0.5},        {"5.", 5.0},      {"1,5e+1", 15.0},
        {"", {}},         {".", {}},            {"-", {}},          {"e5", {}},       {"1e+", {}},
        {"1.5.", {}},     {"1,5,0", {}},        {" 1", {}},         {"1 ", {}},       {"nan", {}},
        {"infinity", {}}, {"0x1p3", {}},        {"1e400", {}},      {"1e-400", 0.0},    {"-0.001e-999", -0.0},
        {"100e-322", 1e-320},  {"--1", {}},      {"1.5e2.5", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseCharGap(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ParseFontStyleAndAlign, shortValues)
{
    EXPECT_EQ(ParseFontStyle(u""), 0);
    EXPECT_EQ(ParseFontStyle(u"[]"), 0);
    EXPECT_EQ(ParseFontStyle(u"BOLD"), 0);
    // Parentheses do as well as brackets, because the outer characters are dropped unseen.
    EXPECT_EQ(ParseFontStyle(u"(BOLD,ITALIC,UNDERLINE,STRIKEOUT)"), fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_EQ(ParseAlign(u"centre"), paLeft);
    // The leading blank is not stripped at this level, so the word is not recognized.
    EXPECT_EQ(ParseAlign(u" CENTER"), paLeft);
}

// A style number n gives the stored reference -(n + 1) here, without a list to check it against:
// C3 gives -4. That is the same as the bitwise complement of n, so both ends of the int range have
// a result: C2147483647 gives INT_MIN.
TEST(ParseColorText, pastedTexts)
{
    // Digits after "#" are taken in pairs from the left as red, green and blue, and red goes to
    // the lowest byte: #102030 gives 0x302010. Missing pairs count as 0, so #1020 gives 0x2010,
    // and digits after the sixth are ignored. Signs and blanks among them make the text invalid,
    // which gives 0. An integer may have a blank before it but not after it.
    struct Case {
        QString text;
        ColorValue value;
    } cases[] = {
        {"red", 0x0000FF},
        {"Fuchsia", 0xFF00FF},
        {"C3", -4},
        {"c0", -1},
        {"C $5", -6},
        {"C-1", 0},
        {"C2147483647", INT_MIN},
        {"C-2147483648", INT_MAX},
        {"C", 0},
        {"Cx", 0},
        {"Cyan", 0xFFFF00}, // no style reference: the CSS name
        {"#102030", 0x302010},
        {"#FF", 0x0000FF},
        {"#1020", 0x2010},
        {"#10203040", 0x302010},
        {"#", 0},
        {"#GG0000", 0},
        {"#-10000", 0},
        {"#  FF", 0},
        {"$FF", 255},
        {"$80000005", -2147483643},
        {"-5", -5},
        {" 12", 12},
        {"12 ", 0},
        {"abc", 0},
        {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseColorText(c.text), c.value) << qPrintable(c.text);
}

TEST(ColorNameValue, fifteenNamesNoBlack)
{
    // The order of the bytes is blue, green, red from the top, so MAROON, a half red, is 0x000080
    // and NAVY, a half blue, is 0x800000.
    struct Case {
        const char *name;
        ColorValue value;
    } cases[] = {
        {"MAROON", 0x000080}, {"GREEN", 0x008000}, {"OLIVE", 0x008080},  {"NAVY", 0x800000},
        {"PURPLE", 0x800080}, {"TEAL", 0x808000},  {"GRAY", 0x808080},   {"SILVER", 0xC0C0C0},
        {"LIME", 0x00FF00},   {"YELLOW", 0x00FFFF}, {"BLUE", 0xFF0000},  {"FUCHSIA", 0xFF00FF},
        {"AQUA", 0xFFFF00},   {"WHITE", 0xFFFFFF}, {"RED", 0x0000FF},    {"gRaY", 0x808080},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorNameValue(QString::fromLatin1(c.name)), c.value) << c.name;
    // The whole word must match: "RE" and "REDD" are no names. BLACK has no entry either, but a
    // colour value of "black" still ends up as 0, as an unknown text does.
    for (const char *name : {"BLACK", "GREY", "RE", "REDD", ""})
        EXPECT_FALSE(ColorNameValue(QString::fromLatin1(name))) << name;
}

// Read from bytes, a text longer than one piece reads as it does whole
// wherever a line end falls on the cut: CR LF together or split across it,
// LF or CR alone, an empty line, a section that straddles it, an error after
// it (its line number counts the lines of the pieces before).
TEST(ReadStyles, fromBytes_linesAcrossThePieces_asWhole)
{
    const struct {
        const char *what;
        const char *end;    // the line end of the line that reaches the cut
        int shift;          // where that line end starts, from the last byte of the piece
        const char *after;  // what follows it
    } cases[] = {
        {"CR LF on the last two bytes", "\r\n", -1, "SNAME=after\r\n"},
        {"CR LF split by the cut", "\r\n", 0, "SNAME=after\r\n"},
        {"CR LF just after the cut", "\r\n", 1, "SNAME=after\r\n"},
        {"LF on the last byte", "\n", 0, "SNAME=after\n"},
        {"CR alone on the last byte", "\r", 0, "SNAME=after\r"},
        {"an empty line on the cut", "\r\n\r\n", 0, "[C1]\r\nSNAME=next\r\n"},
        {"a new section on the cut", "\r\n", 0, "[F0]\r\nSNAME=font\r\nSIZE=9\r\n"},
        {"an error after the cut", "\r\n", 0, "COLOR=$12G\r\n"},
        {"a long line over the cut", "\r\n", 400, "SNAME=after\r\n"},
    };
    for (const auto &c : cases) {
        // Key lines of a colour section up to the cut, then the line whose
        // end lands where the case puts it.
        QByteArray bytes = "[C0]\r\nCOLOR=$FF\r\n";
        // 64 bytes with an "=" in it but a key that no colour section knows, so it takes up room
        // without changing the style.
        const QByteArray filler = "X=" + QByteArray(60, 'a') + "\r\n";
        // Offset of the first byte of the line end. The last byte of the first piece is
        // kStyleBytesPiece - 1, so a shift of 0 with CR LF leaves the CR in the first piece and
        // the LF in the next, and -1 keeps both in the first.
        const qsizetype endAt = kStyleBytesPiece - 1 + c.shift;
        // Stops while more than 8 bytes are left before endAt, so that "SNAME=" and a few letters
        // still fit in front of the line end.
        while (bytes.size() + filler.size() + 8 < endAt)
            bytes += filler;
        const qsizetype lineAt = bytes.size();
        // The 6 is the length of "SNAME=": with that many letters n the line end begins exactly at
        // endAt.
        bytes += "SNAME=" + QByteArray(endAt - lineAt - 6, 'n') + c.end;
        bytes += c.after;
        bytes += "\r\n[P0]\r\nSNAME=par\r\n";
        // Checks the layout itself, as a miscounted filler would move the line end away from the
        // cut and the case would test nothing.
        ASSERT_EQ(bytes.indexOf(c.end, lineAt), endAt) << c.what;
        SCOPED_TRACE(c.what);
        StyleLists lists;
        // The text is plain ASCII, so readInto encodes it back to the same bytes, with each line
        // end at the offset chosen above. Its comparisons between the ways of reading are the real
        // test here.
        readInto(lists, DecodeCp1250(bytes));
        // Three empty results would agree as well; this makes sure that the colour style was read.
        EXPECT_TRUE(lists.ColorList.at(0));
    }
}

} // namespace sorvak
