// The defined-colours list: its entries, the user's choice of one, the
// matching rule that selects an entry for a colour, and the drawing.
#include "widget_colortestutil.h"

#include "colour/defcolorlist.h"
#include "colour/defcolormodel.h"
#include "colour/qcolorvalue.h"
#include "lang/langtable.h"

#include <QPainter>
#include <QSignalSpy>

namespace sorvak {

namespace {

using DefColors = ColorSetFixture;

// With colour styles in slots 0, 2 and 3, and slot 1 empty.
class DefColorsStyles : public ColorSetFixture
{
protected:
    void SetUp() override
    {
        // The base part comes first: it puts the panel in the window, connects the recording of
        // changes and waits until the window is exposed, which the mouse clicks of the tests rely
        // on.
        ColorSetFixture::SetUp();
        // RGB keeps red in the lowest byte, so this value is 0x0080FF and its entry's text begins
        // with $80FF.
        AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
        AddStyle(2, QStringLiteral("Green"), RGB(0, 128, 0));
        // A style may hold a system colour instead of an RGB value. Its entry then carries the
        // same number as a system colour's entry further down, which the matching tests depend on.
        AddStyle(3, QStringLiteral("Face"), ColorValue(0x8000000F));
        colors.growTo(4);
        UseColorList();
        // Whatever the filling reported is dropped, so a test counts only the changes it causes
        // itself.
        changes.clear();
    }
    // The whole text must match, number and name included, and -1 comes back when no entry has it.
    // The button face's system entry is therefore not mistaken for the C3 style that holds the
    // same colour.
    int Find(const QString &text) { return dlg.DefColorsPage().coDefColors->findText(text); }
};

TEST(DefColorList, emptyColorList_ownWindowsHeaderAndSystemColors)
{
    TColorList empty;
    // The element type is spelled out because nullptr and a list's address have no common type to
    // deduce. No list and a list without slots must give the same entries, with the style section
    // and its header left out.
    for (const TColorList *list : std::initializer_list<const TColorList *>{nullptr, &empty}) {
        const std::vector<DefColorEntry> e = DefinedColorEntries(list);
        // One own colour, one header and 25 system colours.
        ASSERT_EQ(e.size(), 27u);
        EXPECT_EQ(e[0].text, QStringLiteral("Egyedi szín"));
        EXPECT_EQ(e[0].kind, DefColorKind::Own);
        EXPECT_EQ(e[1].text, QStringLiteral("** Windows alapszínek **"));
        EXPECT_EQ(e[1].kind, DefColorKind::Header);
        EXPECT_EQ(e[2].text, QStringLiteral("$80000005#Ablak alap"));
        // The system colours do not stand in the order of their numbers: number 15 ($F) is at 14,
        // number 0 at 16 and number 22 ($16) at the end. A position cannot be worked out from the
        // number.
        EXPECT_EQ(e[14].text, QStringLiteral("$8000000F#Gomb felület"));
        EXPECT_EQ(e[16].text, QStringLiteral("$80000000#Gördítősáv"));
        EXPECT_EQ(e[26].text, QStringLiteral("$80000016#3D fény"));
        for (size_t i = 2; i < e.size(); ++i)
            EXPECT_EQ(e[i].kind, DefColorKind::System) << i;
    }
}

TEST_F(DefColorsStyles, styleSection_oneEntryPerSlotEmptySlotDashes)
{
    // Own colour, styles' header, four slots, Windows header and 25 system colours: 32 entries,
    // the last at index 31.
    ASSERT_EQ(dlg.DefColorsPage().coDefColors->count(), 1 + 1 + 4 + 1 + 25);
    // The number is the value in hexadecimal without leading zeros, so 0x008000 reads $8000. Slot
    // n stands at position n + 2, and the empty slot 1 keeps its place with $0 and dashes so that
    // the slots after it do not shift.
    const QString texts[] = {QStringLiteral("Egyedi szín"),         QStringLiteral("** Könyv alapszínek *****"),
                             QStringLiteral("$80FF#C0: Title"),     QStringLiteral("$0#C1: ------"),
                             QStringLiteral("$8000#C2: Green"),     QStringLiteral("$8000000F#C3: Face"),
                             QStringLiteral("** Windows alapszínek **")};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dlg.DefColorsPage().coDefColors->itemText(i), texts[i]) << i;
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->EntryKind(1), DefColorKind::Header);
    // The empty slot is still a style entry and can be chosen like the others.
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->EntryKind(3), DefColorKind::Style);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->EntryKind(7), DefColorKind::System);
}

TEST_F(DefColorsStyles, fill_selectsNothingUntilMatched)
{
    dlg.FillDefinedColors();
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), -1);
    EXPECT_TRUE(changes.empty());
    // A reference to slot n is the value -(n + 1). Here -3 means slot 2, which stands at entry 2 +
    // 2 = 4.
    dlg.SetColorValue(-3);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 4);
}

TEST_F(DefColorsStyles, chooseStyle_becomesReferenceAndLocksValueControls)
{
    ClickTab(2);
    ChooseEntry(4);
    EXPECT_EQ(dlg.GetColorValue(), -3);
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 2);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 4);
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("C2 = -3"));
    // Exactly one notification, carrying the reference and not the colour it stands for.
    EXPECT_EQ(changes, (std::vector<ColorValue>{-3}));
    EXPECT_FALSE(dlg.CustomColor());
    // While a reference is chosen, the controls that would edit its number are off. The list
    // itself stays on, as it is the way back to an own colour.
    EXPECT_FALSE(dlg.ieRHVal->isEnabled());
    EXPECT_FALSE(dlg.DefColorsPage().BaseColors[3]->isEnabled());
    EXPECT_FALSE(dlg.ImgPicker->isEnabled());
    EXPECT_TRUE(dlg.DefColorsPage().coDefColors->isEnabled());
    // The strip shows the colour the reference resolves to, here that of slot 2.
    EXPECT_EQ(SamplePixel(), qRgb(0, 128, 0));
}

TEST_F(DefColorsStyles, chooseEmptySlot_referenceShowsBlack)
{
    // White first, so that the black expected below cannot be left over from an earlier state.
    dlg.SetColorValue(RGB(255, 255, 255));
    ClickTab(2);
    changes.clear();
    ChooseEntry(3);
    EXPECT_EQ(dlg.GetColorValue(), -2);
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("C1 = -2"));
    EXPECT_EQ(SamplePixel(), qRgb(0, 0, 0));
    EXPECT_EQ(changes, (std::vector<ColorValue>{-2}));
}

TEST_F(DefColorsStyles, chooseHeader_choosesFirstEntryBelow)
{
    ClickTab(2);
    // The Windows header stands at 6 and leads to entry 7. The styles' header at 1 leads to entry
    // 2, which is C0 and so the value -1.
    const struct {
        int header;
        ColorValue value;
        int selected;
    } cases[] = {{Find(QStringLiteral("** Windows alapszínek **")), ColorValue(0x80000005), 7},
                 {1, -1, 2}};
    for (const auto &c : cases) {
        changes.clear();
        ChooseEntry(c.header);
        EXPECT_EQ(dlg.GetColorValue(), c.value) << c.header;
        EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), c.selected) << c.header;
        EXPECT_EQ(changes, (std::vector<ColorValue>{c.value}));
        EXPECT_FALSE(dlg.CustomColor());
    }
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->itemText(7), QStringLiteral("$80000005#Ablak alap"));
}

// Entries: 0 own colour, 1 header, 2..5 C0..C3, 6 header, 7..31 system colours.
// Steps on the closed list pass over the headers, one notification each.
TEST_F(DefColorsStyles, keyAndWheelSteps_passOverHeaders_oneNotificationEach)
{
    ClickTab(2);
    ChooseEntry(6);   // the system colours' header: "Ablak alap" below it
    ASSERT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 7);
    dlg.DefColorsPage().coDefColors->setFocus();
    // Each step starts where the one before it ended. From 7, Up skips the header at 6 and lands
    // on 5, which is C3 and so -4; from 2 it skips the header at 1 and lands on 0. Entry 0 has no
    // value of its own and takes the resolved colour of the entry just left: C0's RGB after Up,
    // the RGB of system colour $16 after Home.
    const struct {
        int key;
        int selected;
        ColorValue value;
    } steps[] = {
        {Qt::Key_Up, 5, -4}, {Qt::Key_Up, 4, -3}, {Qt::Key_Up, 3, -2}, {Qt::Key_Up, 2, -1},
        {Qt::Key_Up, 0, RGB(255, 128, 0)},   // entry 0: the own colour, resolved
        {Qt::Key_Up, 0, RGB(255, 128, 0)},   // nothing above: no step, no notification
        {Qt::Key_Down, 2, -1}, {Qt::Key_End, 31, ColorValue(0x80000016)},
        {Qt::Key_Home, 0, RGB(223, 223, 223)},   // the own colour: the system colour resolved
    };
    for (const auto &s : steps) {
        const int before = dlg.DefColorsPage().coDefColors->currentIndex();
        changes.clear();
        QTest::keyClick(dlg.DefColorsPage().coDefColors, Qt::Key(s.key));
        EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), s.selected) << "key " << s.key << " from " << before;
        EXPECT_EQ(dlg.GetColorValue(), s.value) << "key " << s.key << " from " << before;
        // A key that leaves the selection where it was must notify nobody; a key that moves it
        // notifies once, even when it passed over a header.
        EXPECT_EQ(changes.size(), before == s.selected ? 0u : 1u) << "key " << s.key << " from " << before;
    }
    // The wheel: down from C3 over the header to "Ablak alap", and back up.
    dlg.DefColorsPage().coDefColors->setCurrentIndex(5);
    for (const auto &[delta, selected] : {std::pair{-120, 7}, std::pair{120, 5}}) {
        // This also drops anything reported by setting the index above, or by the turn before.
        changes.clear();
        // An angle of 120 is one notch of a usual wheel, and a negative one turns it down the
        // list. The event is built by hand and sent straight to the combo, so it has been handled
        // by the time the checks run.
        QWheelEvent wheel(QPointF(5, 5), dlg.DefColorsPage().coDefColors->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dlg.DefColorsPage().coDefColors, &wheel);
        EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), selected) << delta;
        EXPECT_EQ(changes.size(), 1u) << delta;
    }
}

TEST_F(DefColorsStyles, chooseEntry0_makesResolvedOwnColorEditable)
{
    ClickTab(2);
    ChooseEntry(4);
    ASSERT_EQ(dlg.GetColorValue(), -3);
    changes.clear();
    ChooseEntry(0);
    // The reference is replaced by the colour it stood for: slot 2's RGB(0, 128, 0), which is
    // 0x008000.
    EXPECT_EQ(dlg.GetColorValue(), 0x008000);
    EXPECT_TRUE(dlg.CustomColor());
    EXPECT_TRUE(dlg.ieRHVal->isEnabled());
    EXPECT_TRUE(dlg.DefColorsPage().BaseColors[0]->isEnabled());
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 0);
    EXPECT_EQ(changes, (std::vector<ColorValue>{0x008000}));

    // A style that holds a system colour gives that colour's RGB.
    ChooseEntry(5);
    // Entry 5 is C3, which holds $8000000F. Resolving goes two steps, from the style to the system
    // colour and from there to the RGB of number 15, so no system value is left in an own colour.
    ChooseEntry(0);
    EXPECT_EQ(dlg.GetColorValue(), SystemColorRGB(15));
}

TEST_F(DefColorsStyles, chooseSystemColor_setsSystemValue)
{
    ClickTab(2);
    const int gomb = Find(QStringLiteral("$8000000F#Gomb felület"));
    // Entry 7 is the first system colour, so this rules out both a missing text (-1) and the style
    // at 5 that holds the same value.
    ASSERT_GT(gomb, 7);
    ChooseEntry(gomb);
    EXPECT_EQ(dlg.GetColorValue(), ColorValue(0x8000000F));
    // The style holding $8000000F comes first in the list, so it is the match.
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 5);
    // The hint names the system value itself although the list shows C3: the choice is not turned
    // into a reference to that style.
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$8000000F = -2147483633"));
}

TEST_F(DefColorsStyles, matchingRule_table)
{
    // A reference v belongs at entry 1 - v, so -1 gives 2 and -4 gives 5, but only while the slot
    // exists. Values down to -31999 count as references even without a slot; -32000 does not and
    // falls to entry 0 with an empty hint. The same happens to $80000019, a system number that the
    // list does not hold.
    const struct {
        ColorValue v;
        int index;
        int tab;
        const char *hint;
    } cases[] = {
        {-1, 2, 2, "C0 = -1"},
        {-4, 5, 2, "C3 = -4"},
        // Beyond the styles: the header and the first system colour at
        // positions 6 and 7 are not the style's entries, so nothing is selected.
        {-5, -1, 2, "C4 = -5"},
        {-6, -1, 2, "C5 = -6"},
        {-31999, -1, 2, "C31998 = -31999"},
        {ColorValue(0x8000000F), 5, 2, "$8000000F = -2147483633"},
        {ColorValue(0x80000016), 31, 2, "$80000016 = -2147483626"},
        {ColorValue(0x80000019), 0, 0, ""},
        {-32000, 0, 0, ""},
        {0x0080FF, 0, 0, "$80FF = 33023"},
        {0, 0, 0, "$0 = 0"},
    };
    for (const auto &c : cases) {
        // Back to the first tab before each case, so that the tab seen afterwards is the one the
        // value led to. Plain colours stay on 0; references and listed system colours go to 2.
        dlg.TabColorSystem->setCurrentIndex(0);
        dlg.SetColorValue(c.v);
        EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), c.index) << c.v;
        EXPECT_EQ(dlg.TabColorSystem->currentIndex(), c.tab) << c.v;
        EXPECT_EQ(dlg.SampleHint(), QLatin1String(c.hint)) << c.v;
        // The value is kept as it was given, even where no entry matches it or the hint is empty.
        EXPECT_EQ(dlg.GetColorValue(), c.v);
    }
    // Selecting by program never counts as the user's choice.
    EXPECT_TRUE(dlg.CustomColor());
}

// A translated system colour name beginning with "C" stays a system colour.
TEST_F(DefColors, translatedNameStartingWithC_isNoStyleReference)
{
    // The name must be loaded before the list is filled, since the filling puts it into the
    // entry's text.
    LoadLanguageText(QStringLiteral("129=C5: Canvas\r\n"));
    AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
    UseColorList();
    // The entry keeps its translated name after this. Freeing before the first ASSERT also
    // matters: a failing one leaves the test at once, and the language would stay loaded for the
    // tests that follow.
    FreeLanguage();
    const int i = dlg.DefColorsPage().coDefColors->findText(QStringLiteral("$80000005#C5: Canvas"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->EntryKind(i), DefColorKind::System);
    ClickTab(2);
    ChooseEntry(i);
    // Read as a style, "C5" would have given -6.
    EXPECT_EQ(dlg.GetColorValue(), ColorValue(0x80000005));
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), i);
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$80000005 = -2147483643"));
}

TEST(DefColorModel, entriesMatchTheFullListAndValuesMatchTheirTexts)
{
    TColorList colors;
    colors.place(0, std::make_unique<TColorRec>())->SName = QStringLiteral("Title");
    colors.at(0)->Color = RGB(255, 128, 0);
    // Slot 1 stays empty, and slot 2 has no name and holds -2, a reference to that empty slot. The
    // model and the full list must agree on such entries too.
    colors.place(2, std::make_unique<TColorRec>())->Color = -2;
    TColorList empty;
    for (const TColorList *list : std::initializer_list<const TColorList *>{&colors, &empty, nullptr}) {
        TDefColorModel model;
        // A model has no rows before its first Refill.
        EXPECT_EQ(model.rowCount(), 0);
        model.SetColorList(list);
        model.Refill();
        const std::vector<DefColorEntry> full = DefinedColorEntries(list);
        // The loop uses the row as an index into the full list, so a difference in size has to end
        // the test here.
        ASSERT_EQ(model.rowCount(), int(full.size()));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            EXPECT_EQ(model.data(index).toString(), full[size_t(row)].text) << row;
            EXPECT_EQ(model.EntryKind(row), full[size_t(row)].kind) << row;
            EXPECT_EQ(model.data(index, DefColorKindRole).toInt(), int(full[size_t(row)].kind)) << row;
            // The value the model gives for a row must be the one read back from that row's text.
            EXPECT_EQ(model.EntryValue(row), EntryColorValue(full[size_t(row)].text)) << row;
        }
        // One row past the end gives no value instead of failing.
        EXPECT_EQ(model.EntryValue(model.rowCount()), std::nullopt);
    }
}

TEST(DefColorModel, styleNamesLiveRowCountUntilRefill)
{
    TColorList colors;
    colors.place(0, std::make_unique<TColorRec>())->SName = QStringLiteral("Old");
    TDefColorModel model;
    model.SetColorList(&colors);
    model.Refill();
    ASSERT_EQ(model.rowCount(), 1 + 1 + 1 + 1 + 25);
    // Both changes are made behind the model's back, without a Refill. The new name shows at once,
    // but the added slot does not: row 3 stays the Windows header until the model is refilled.
    colors.at(0)->SName = QStringLiteral("New");
    colors.place(1, std::make_unique<TColorRec>());
    EXPECT_EQ(model.data(model.index(2)).toString(), QStringLiteral("$0#C0: New"));
    EXPECT_EQ(model.rowCount(), 1 + 1 + 1 + 1 + 25);
    EXPECT_EQ(model.EntryKind(3), DefColorKind::Header);
    // The spy has to exist before the Refill, whose single reset tells attached views that the
    // rows have changed.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.Refill();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 1 + 1 + 2 + 1 + 25);
    // A record without a name shows an empty name; the dashes are kept for slots that have no
    // record.
    EXPECT_EQ(model.data(model.index(3)).toString(), QStringLiteral("$0#C1: "));
}

TEST(DefColorList, chosenEntryValue_byKind)
{
    // The kind decides which part of the text counts. A style takes the number after the C and
    // ignores the one before the #: "$80FF#C2: Title" gives -(2 + 1) = -3, and blanks around the
    // number do no harm. A system colour takes the number before the # and ignores its name. An
    // unreadable number gives no value, and neither does the own colour.
    const struct {
        const char *text;
        DefColorKind kind;
        std::optional<ColorValue> value;
    } cases[] = {
        {"$80FF#C2: Title", DefColorKind::Style, -3},
        {"$0#C17: ------", DefColorKind::Style, -18},
        {"$0#C 4 : x", DefColorKind::Style, -5},
        {"$80000005#C5: Canvas", DefColorKind::System, ColorValue(0x80000005)},
        {"$80000005#Ablak alap", DefColorKind::System, ColorValue(0x80000005)},
        {"$ZZ#Broken", DefColorKind::System, std::nullopt},
        {"$0#Cx: bad", DefColorKind::Style, std::nullopt},
        {"Egyedi szín", DefColorKind::Own, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChosenEntryValue(QString::fromUtf8(c.text), c.kind), c.value) << c.text;
}

// Entry 0 and headers on the tooltip colours; colour entries as a swatch of
// the resolved colour beside their name.
TEST_F(DefColorsStyles, drawItem_headersOnTooltipColorsSwatchResolved)
{
    QImage img(150, 16, QImage::Format_RGB32);
    auto draw = [&](int index, bool selected) {
        // Magenta is none of the expected colours, so a pixel that the drawing leaves out shows up
        // in the checks.
        img.fill(Qt::magenta);
        QPainter p(&img);
        DrawDefColorEntry(p, img.rect(), dlg.DefColorsPage().coDefColors->itemText(index), dlg.DefColorsPage().coDefColors->EntryKind(index), selected,
                          dlg.DefColorsPage().coDefColors->palette(), dlg.DefColorsPage().coDefColors->font(), &colors);
    };
    // Drawn as selected on purpose: a header keeps the tooltip colours and never takes the
    // highlight.
    draw(1, true);
    EXPECT_EQ(QColor(img.pixel(1, 1)), SystemQColor(COLOR_INFOBK));
    EXPECT_EQ(QColor(img.pixel(149, 15)), SystemQColor(COLOR_INFOBK));

    draw(4, false);   // $8000#C2: Green
    // The square runs from 2 to 13 both ways, outline included. The pixels at (1, 1) and (14, 14)
    // lie just outside it and must show the plain background.
    EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 0));      // swatch outline
    EXPECT_EQ(img.pixel(13, 13), qRgb(0, 0, 0));    // 12 x 12 square
    EXPECT_EQ(img.pixel(7, 7), qRgb(0, 128, 0));
    EXPECT_EQ(QColor(img.pixel(1, 1)), dlg.DefColorsPage().coDefColors->palette().color(QPalette::Base));
    EXPECT_EQ(QColor(img.pixel(14, 14)), dlg.DefColorsPage().coDefColors->palette().color(QPalette::Base));

    draw(5, true);   // a style holding a system colour shows that colour
    EXPECT_EQ(QColor(img.pixel(7, 7)), SystemQColor(15));
    EXPECT_EQ(QColor(img.pixel(1, 1)), dlg.DefColorsPage().coDefColors->palette().color(QPalette::Highlight));

    const QSize hint = dlg.DefColorsPage().coDefColors->ListDelegate()->sizeHint(QStyleOptionViewItem(), dlg.DefColorsPage().coDefColors->model()->index(3, 0));
    EXPECT_EQ(hint.height(), 16);
}

// Each entry's text is written with its top at the entry's top: at left 6 for
// entry 0 and the headers, at 6 + 12 beside the swatch for colour entries.
TEST_F(DefColorsStyles, drawItem_textWrittenAtEntryTop)
{
    const QFont font = dlg.DefColorsPage().coDefColors->font();
    const QPalette pal = dlg.DefColorsPage().coDefColors->palette();
    // With text as tall as the entry, writing at the top and writing in the middle would look the
    // same, and the comparison would prove nothing.
    ASSERT_LT(QFontMetrics(font).height(), 16) << "the text must not fill the entry for this check";
    // The texts start at 6 and at 6 + 12 = 18. A colour entry shows only what follows the #, so
    // "$8000#C2: Green" is written as "C2: Green".
    const struct {
        int index;
        int textLeft;
        QColor back;
        QColor ink;
        QString shown;
    } cases[] = {
        {1, 6, SystemQColor(COLOR_INFOBK), SystemQColor(COLOR_INFOTEXT), dlg.DefColorsPage().coDefColors->itemText(1)},
        {4, 18, pal.color(QPalette::Base), pal.color(QPalette::Text), QStringLiteral("C2: Green")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        QImage drawn(150, 16, QImage::Format_RGB32);
        drawn.fill(Qt::magenta);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is read.
            QPainter p(&drawn);
            DrawDefColorEntry(p, drawn.rect(), dlg.DefColorsPage().coDefColors->itemText(c.index), dlg.DefColorsPage().coDefColors->EntryKind(c.index),
                              false, pal, font, &colors);
        }
        // Qt writes the same text with the same font into a second image, so the check does not
        // depend on the fonts of the machine it runs on.
        QImage expected(150, 16, QImage::Format_RGB32);
        expected.fill(c.back);
        {
            QPainter p(&expected);
            p.setFont(font);
            p.setPen(c.ink);
            p.drawText(QRect(c.textLeft, 0, 150 - c.textLeft, 16), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       c.shown);
        }
        // Only the part from the text's left edge on is compared, as the second image has no
        // swatch.
        EXPECT_EQ(drawn.copy(c.textLeft, 0, 150 - c.textLeft, 16), expected.copy(c.textLeft, 0, 150 - c.textLeft, 16));
    }
}

}

} // namespace sorvak

namespace sorvak {

namespace {
// What a control of the defined-colours page shows, for comparing one page
// with another.
QStringList Described(QWidget *page)
{
    QStringList out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // Visibility is asked relative to the page, so the answer does not depend on whether the
        // page or its window is shown at the moment.
        QString d = QStringLiteral("%1 %2 %3,%4 %5x%6 enabled=%7 visible=%8 name=%9 focus=%10")
                        .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                        .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                        .arg(w->isEnabled()).arg(w->isVisibleTo(page)).arg(w->accessibleName())
                        .arg(int(w->focusPolicy()));
        // The buddy is given by name because its address would differ between two choosers that
        // are otherwise alike.
        if (auto *label = qobject_cast<QLabel *>(w))
            d += QStringLiteral(" text=%1 buddy=%2").arg(label->text(), label->buddy() ? label->buddy()->objectName() : QString());
        if (auto *shape = qobject_cast<TmShape *>(w))
            d += QStringLiteral(" brush=%1").arg(shape->BrushColor(), 0, 16);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            d += QStringLiteral(" index=%1 text=%2 count=%3").arg(combo->currentIndex()).arg(combo->currentText()).arg(combo->count());
        out << d;
    }
    return out;
}

// The controls the Tab key meets in the panel's window, in order.
QStringList TabChain(QWidget *window)
{
    QStringList out;
    // The focus chain is a ring, so the walk ends when it is back at the window. Hidden and
    // disabled controls are listed too; only the focus policy counts.
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            out << w->objectName();
    return out;
}
}

// The defined-colours page is built when it is first needed, and then shows
// what it would have shown had it been built with the panel: each case runs
// on a chooser whose page is built at once and on one whose page is built
// only when its tab is chosen at the end.
TEST(DefColorsPage, builtWhenNeeded_lateEqualsEarly)
{
    // The cases capture nothing, which lets them be plain function pointers, and each is run on
    // both choosers with a colour list of its own.
    const struct {
        const char *name;
        void (*run)(TFormColorSet &, TColorList &);
    } cases[] = {
        {"untouched", [](TFormColorSet &, TColorList &) {}},
        {"style reference",
         [](TFormColorSet &d, TColorList &colors) {
             auto rec = std::make_unique<TColorRec>();
             rec->SName = QStringLiteral("Green");
             rec->Color = RGB(0, 128, 0);
             colors.place(1, std::move(rec));
             d.SetColorList(&colors);
             d.FillDefinedColors();
             d.SetColorValue(ColorValue(0x40000001));
             d.TabColorSystem->setCurrentIndex(0);
         }},
        {"system colour, not editable",
         [](TFormColorSet &d, TColorList &) {
             d.SetEditable(false);
             d.SetColorValue(ColorValue(0x8000000F));
             d.TabColorSystem->setCurrentIndex(1);
         }},
        {"colour page's entry", [](TFormColorSet &d, TColorList &) {
             d.SetColorValue(RGB(1, 2, 3));
             d.SetDefinedColorsEnabled(false);
             d.SelectDefinedEntry(-1);
         }},
        {"own colour chosen", [](TFormColorSet &d, TColorList &) {
             d.SetColorValue(RGB(10, 20, 30));
             d.SelectDefinedEntry(0);
             d.coDefColorsClick();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Locals go in reverse order: the loans first, then the choosers, then the windows, and
        // last the colour lists that the choosers were given by address.
        TColorList earlyColors, lateColors;
        QWidget earlyWindow, lateWindow;
        TFormColorSet early, late;
        // Asking for the page builds it. The late chooser must not be asked before its tab is
        // shown.
        early.DefColorsPage();
        TPanelLoan earlyLoan = early.LendPanel(&earlyWindow, 10);
        TPanelLoan lateLoan = late.LendPanel(&lateWindow, 10);
        bool tabShown = false;
        // The bar also signals changes made by the program, so this notes whether a case went
        // through tab 2, even if it left it again.
        QObject::connect(late.TabColorSystem, &QTabBar::currentChanged, [&tabShown](int i) { tabShown |= i == 2; });
        c.run(early, earlyColors);
        c.run(late, lateColors);
        // Reading the state does not build the page.
        EXPECT_EQ(late.DefinedIndex(), early.DefinedIndex());
        EXPECT_EQ(late.GetColorValue(), early.GetColorValue());
        // The page exists only if tab 2 was shown during the case, as when SetColorValue turned to
        // it for a reference or a system colour.
        EXPECT_EQ(late.DefColorsPageBuilt(), tabShown);
        EXPECT_EQ(late.PanelColorSet->findChild<QComboBox *>(QStringLiteral("coDefColors")) != nullptr, tabShown);
        for (TFormColorSet *d : {&early, &late})
            d->TabColorSystem->setCurrentIndex(2);
        ASSERT_TRUE(late.DefColorsPageBuilt());
        // Tab 2 shows page 1 of the notebook.
        EXPECT_EQ(Described(late.NoteBook->widget(1)), Described(early.NoteBook->widget(1)));
        // Qt appends a new widget to the end of its window's focus chain, so a page built late has
        // to be put into its proper place in the Tab order.
        EXPECT_EQ(TabChain(&lateWindow), TabChain(&earlyWindow));
        EXPECT_EQ(late.PanelColorSet->grab().toImage(), early.PanelColorSet->grab().toImage());
    }
}

// Shown without its tab (a test, another window's code), the page builds
// itself and its controls show.
TEST(DefColorsPage, shownDirectly_buildsWithControlsShown)
{
    QWidget window;
    TFormColorSet d;
    TPanelLoan loan = d.LendPanel(&window, 0);
    window.show();
    // isVisible, used below, is true only when the window and all the parents in between are
    // shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_FALSE(d.DefColorsPageBuilt());
    // The notebook is switched directly and the tab bar is left alone, so the building cannot hang
    // on the tab's signal.
    d.NoteBook->setCurrentIndex(1);
    // This must be checked before DefColorsPage is called below, because that call would build the
    // page itself and hide a failure.
    ASSERT_TRUE(d.DefColorsPageBuilt());
    EXPECT_TRUE(d.DefColorsPage().coDefColors->isVisible());
    for (TmShape *shape : d.DefColorsPage().BaseColors)
        EXPECT_TRUE(shape->isVisible()) << shape->objectName().toStdString();
}

} // namespace sorvak
