// Placing a palette into the style lists.
#include "base/codec.h"
#include "style/paletteimport.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include "qtprinters.h"
#include "stylelisttestutil.h"

#include <gtest/gtest.h>

namespace sorvak {

namespace {
TPaletteEntry entry(const char *name, TPaletteColor color, std::optional<int> number = std::nullopt, const char *key = nullptr)
{
    TPaletteEntry e;
    e.Name = QString::fromUtf8(name);
    e.Key = key ? QString::fromUtf8(key) : e.Name;
    e.Color = std::move(color);
    e.Number = number;
    e.Where = QStringLiteral("line 1");
    return e;
}

TPalette colours(std::vector<TPaletteEntry> entries)
{
    // Fonts and Pars stay empty; a test that needs them adds them to the result.
    TPalette p;
    p.Colors = std::move(entries);
    return p;
}

// "C3 Red $FF" for each colour style.
QStringList colourLines(const StyleLists &lists)
{
    QStringList lines;
    // An empty slot gives no line, so a gap shows as a jump in the numbers: the book alone goes
    // from C1 to C4. The texts go into one arg call, which fills the place holders in a single
    // pass, so a name that held "%3" would stay as it is.
    for (int k = 0; k < lists.ColorList.count(); ++k)
        if (const TColorRec *rec = lists.ColorList.at(k))
            lines << QStringLiteral("C%1 %2 %3").arg(QString::number(k), rec->SName, FormatColorHex(rec->Color));
    return lines;
}

// C2, C3 and the numbers from C5 on are free, so a test can tell filling the gaps from running on
// in sequence. The text ends with an empty line, which lets a test append further sections.
const QString kBook = "[C0]\nSNAME=Ink\nCOLOR=$0\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n\n[C4]\nSNAME=Accent\nCOLOR=$FF\n\n";
} // namespace

// Without options A and B fill C2 and C3, and C passes over the defined C4 to C5. Recorded numbers
// are reserved before the free ones are handed out: B comes before C in the palette, yet gets C3
// because C recorded 2. A start number overrules the record, so A goes to C10 and not to C9. With
// replacing from 0 the numbers run on over defined styles, and C4, outside that run, survives.
TEST(ImportPalette, numbers)
{
    const TPalette three = colours({entry("A", TPaletteColor::Rgb(1)), entry("B", TPaletteColor::Rgb(2)),
                                    entry("C", TPaletteColor::Rgb(3))});
    const struct {
        const char *what;
        TPalette palette;
        TImportOptions options;
        QStringList colours;
    } cases[] = {
        {"the free numbers from the first free one", three, {},
         {"C0 Ink $0", "C1 Paper $FFFFFF", "C2 A $1", "C3 B $2", "C4 Accent $FF", "C5 C $3"}},
        {"from --at on", three, {5, false},
         {"C0 Ink $0", "C1 Paper $FFFFFF", "C4 Accent $FF", "C5 A $1", "C6 B $2", "C7 C $3"}},
        {"the numbers a file recorded, the others free",
         colours({entry("A", TPaletteColor::Rgb(1), 9), entry("B", TPaletteColor::Rgb(2)), entry("C", TPaletteColor::Rgb(3), 2)}),
         {},
         {"C0 Ink $0", "C1 Paper $FFFFFF", "C2 C $3", "C3 B $2", "C4 Accent $FF", "C9 A $1"}},
        {"--at before the recorded numbers", colours({entry("A", TPaletteColor::Rgb(1), 9)}), {10, false},
         {"C0 Ink $0", "C1 Paper $FFFFFF", "C4 Accent $FF", "C10 A $1"}},
        {"--replace overwrites", three, {0, true}, {"C0 A $1", "C1 B $2", "C2 C $3", "C4 Accent $FF"}},
    };
    for (const auto &c : cases) {
        // The import changes the lists, so each case needs a freshly read book.
        StyleLists lists = ReadLists(kBook);
        EXPECT_FALSE(ImportPalette(c.palette, lists, c.options, nullptr)) << c.what;
        EXPECT_EQ(colourLines(lists), c.colours) << c.what;
    }
}

// From a given start the numbers must be consecutive: from 3, A would get C3 and B meets the
// defined C4, which is an error here and not a reason to move on to C5.
TEST(ImportPalette, failuresLeaveTheListsAsTheyWere)
{
    // Started at the highest number, A takes 31998 and B is the one style left without a number,
    // hence "1 more" in the message.
    TPalette lastSlot = colours({entry("A", TPaletteColor::Rgb(1)), entry("B", TPaletteColor::Rgb(2))});
    const struct {
        const char *what;
        TPalette palette;
        TImportOptions options;
        const char *message;
        // The defined style that stands in the way, for the failures that replacing would get
        // past; empty for the others.
        const char *overwritten;
    } cases[] = {
        {"a defined style in the way", colours({entry("A", TPaletteColor::Rgb(1)), entry("B", TPaletteColor::Rgb(2))}),
         {3, false}, "C4 'Accent' is defined already", "C4"},
        {"a recorded number that is defined", colours({entry("A", TPaletteColor::Rgb(1), 1)}), {}, "C1 'Paper' is defined already",
         "C1"},
        {"two styles of one number", colours({entry("A", TPaletteColor::Rgb(1), 7), entry("B", TPaletteColor::Rgb(2), 7)}), {},
         "line 1: a second style numbered C7 in the file", ""},
        {"beyond the last number", lastSlot, {kMaxStyleNumber, false}, "no room for 1 more styles: the numbers end at 31998", ""},
        {"a reference to nothing",
         colours({entry("A", TPaletteColor::Rgb(1)), entry("B", TPaletteColor::Ref("nowhere"))}), {},
         "line 1: 'nowhere' is neither a colour of the file nor the name of a colour style", ""},
    };
    for (const auto &c : cases) {
        StyleLists lists = ReadLists(kBook);
        const std::optional<TImportFailure> failure = ImportPalette(c.palette, lists, c.options, nullptr);
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->Message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(failure->Overwritten, QString::fromUtf8(c.overwritten)) << c.what;
        // In the first case A had a free number, yet C3 is missing here as well: nothing may be
        // placed until the whole palette has passed.
        EXPECT_EQ(colourLines(lists), QStringList({"C0 Ink $0", "C1 Paper $FFFFFF", "C4 Accent $FF"})) << c.what;
    }
}

// A reference to colour style k is stored as -(k + 1), so that C0 differs from the colour 0. Link
// names Base, which comes after it, so the numbers must be given out before references are
// resolved: Base gets C11, and Link holds -12, which is $FFFFFFF4. PAPER is found in the book as
// C1 and gives -2, or $FFFFFFFE.
TEST(ImportPalette, referencesStayReferences)
{
    // The value counts when none of the references is found, so Fallback becomes a plain colour.
    TPaletteColor fallback = TPaletteColor::Ref("missing");
    fallback.Value = 0x123456;
    fallback.HasValue = true;
    // References are tried in order: "missing" is passed over and "base" gives C11.
    TPaletteColor second = TPaletteColor::Ref("missing");
    second.Refs << "base";
    const TPalette p = colours({entry("Link", TPaletteColor::Ref("base"), std::nullopt, "link"),
                                entry("Base", TPaletteColor::Rgb(0xFF), std::nullopt, "base"),
                                entry("To the book", TPaletteColor::Ref("PAPER")), // a colour style's name, any case
                                entry("Fallback", fallback), entry("Second", second)});
    StyleLists lists = ReadLists(kBook);
    ASSERT_FALSE(ImportPalette(p, lists, {10, false}, nullptr));
    EXPECT_EQ(colourLines(lists), QStringList({"C0 Ink $0", "C1 Paper $FFFFFF", "C4 Accent $FF", "C10 Link $FFFFFFF4",
                                               "C11 Base $FF", "C12 To the book $FFFFFFFE", "C13 Fallback $123456",
                                               "C14 Second $FFFFFFF4"}));
}

TEST(ImportPalette, fontAndParagraphStylesFollowTheirColoursAndFonts)
{
    // The recorded 3 gives way to the start number 20. The book has an Ink of its own at C0, so a
    // font colour of -1 below would mean that the wrong one was found.
    TPalette p = colours({entry("Ink", TPaletteColor::Rgb(0x10), 3, "color.ink")});
    TPaletteFont font;
    font.Key = "font.body.text";
    font.Rec.SName = "Body";
    font.Rec.Size = 12;
    font.Color = TPaletteColor::Ref("color.ink");
    font.BkColor = TPaletteColor::Ref("Paper");
    p.Fonts.push_back(font);
    TPalettePar par;
    par.Rec.SName = "Para";
    par.Rec.Tabs = "10,20,30,40,50,60,70,80,90,100,110";
    par.FontKey = "font.body.text";
    p.Pars.push_back(par);
    StyleLists lists = ReadLists(kBook + "[F0]\nSNAME=Old\n\n[P0]\nSNAME=Old\n\n");
    ASSERT_FALSE(ImportPalette(p, lists, {20, false}, nullptr));
    // The start number counts for colours alone: fonts and paragraphs take the first free slot,
    // which is 1 after the old style in slot 0. The check also keeps the lines below from reading
    // through null.
    ASSERT_TRUE(lists.FontList.at(1) && lists.ParList.at(1));
    EXPECT_EQ(lists.FontList.at(1)->Color, -21);  // C20, where --at put the colour
    EXPECT_EQ(lists.FontList.at(1)->BkColor, -2); // C1 of the book
    // Just Size was set above, so the height has to be worked out on import: 12 points at 96 dots
    // per inch are 12 * 96 / 72 = 16, stored as negative.
    EXPECT_EQ(lists.FontList.at(1)->Height, -16);
    EXPECT_EQ(lists.ParList.at(1)->Font, 1);
    EXPECT_EQ(lists.ParList.at(1)->Tabs, "10,20,30,40,50,60,70,80,90,100"); // the 30 characters a style keeps
}

TEST(NameForCodePage, keepsWhatFitsAndTransliteratesTheRest)
{
    // Characters of the code page stay, such as ö, while ñ and Å lose their marks. A ligature is
    // spelled out, and ½ comes apart into 1, a fraction slash and 2, of which the slash has no
    // place and turns into "?". The emoji is two UTF-16 units but gives one "?". Line breaks and
    // tabs become blanks, and those at the ends are dropped.
    const struct {
        const char *name, *held;
    } cases[] = {
        {"Címsor – őű ÁÉ", "Címsor – őű ÁÉ"},
        {"Señor Ångström", "Senor Angström"},
        {"Øresund, Æble, œuvre", "Oresund, AEble, oeuvre"},
        {"ﬁne ½", "fine 1?2"},
        {"日本 🎨 x", "?? ? x"},
        {"  Line\nbreak\ttab\x01  ", "Line break tab"},
        {"Hà Nội", "Ha Noi"},
    };
    for (const auto &c : cases) {
        const QString held = NameForCodePage(QString::fromUtf8(c.name));
        EXPECT_EQ(held, QString::fromUtf8(c.held)) << c.name;
        EXPECT_TRUE(EncodeCp1250(held)) << c.name;
    }
    // Names are cut to the 255 characters that the reader keeps of a value.
    EXPECT_EQ(NameForCodePage(QString(300, u'x')).size(), 255);
    // Cut where blanks stand, it ends without them, as the reader would read it.
    EXPECT_EQ(NameForCodePage(QString(250, u'x') + QString(10, u' ') + u'y' + QString(5, u'\t')), QString(250, u'x'));
}

TEST(ImportPalette, notesNamesItChanges)
{
    // Empty lists, so the numbering starts at C0.
    StyleLists lists;
    QStringList notes;
    ASSERT_FALSE(ImportPalette(colours({entry("Hà Nội", TPaletteColor::Rgb(1)), entry("Plain", TPaletteColor::Rgb(2))}), lists,
                               {}, &notes));
    // "Plain" comes through unchanged and gives no note.
    EXPECT_EQ(notes, QStringList({"line 1: the name 'Hà Nội' is written 'Ha Noi' in the Windows-1250 code page of style files"}));
    EXPECT_EQ(colourLines(lists), QStringList({"C0 Ha Noi $1", "C1 Plain $2"}));
}

} // namespace sorvak
