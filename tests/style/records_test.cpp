/*
 * Checks the parts the style code is built on: record defaults, the list that owns records by
 * number, the rounding division behind font heights, and the resolving of colour values. Records
 * are tested both freshly built and after an Init call on a used one, since both must give the
 * same defaults. The list tests count destructions through a small helper record. The colour tests
 * depend on the list too, because a negative value names a slot there before it falls back to a
 * system colour.
 */
#include "style/stylerecords.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <climits>

namespace sorvak {

TEST(StyleRecords, newRecords_haveEveryDefault)
{
    const TFontRec f;
    EXPECT_EQ(f.SName, "");
    EXPECT_EQ(f.Name, "Times New Roman");
    EXPECT_EQ(f.Charset, 1);
    EXPECT_EQ(f.Size, 10);
    // The height belongs to the size: -10 * 4 / 3 is -13.33, rounded to -13. Changing one default
    // without the other breaks the pair.
    EXPECT_EQ(f.Height, -13);
    EXPECT_EQ(f.Style, 0);
    EXPECT_EQ(f.Color, 0);
    EXPECT_EQ(f.RefColor, 0xFF0000);
    EXPECT_EQ(f.RefStyle, 0);
    EXPECT_EQ(f.BkColor, 0xFFFFFF);
    EXPECT_EQ(f.ShdwColor, 0x808080);
    EXPECT_EQ(f.ShdwOffsX, 0);
    EXPECT_EQ(f.ShdwOffsY, 0);

    const TParStyle p;
    EXPECT_EQ(p.SName, "");
    EXPECT_EQ(p.Align, paLeft);
    EXPECT_EQ(p.CharGap, 1.0);
    EXPECT_EQ(p.FirstLeft, 10);
    for (qint32 v : {p.LineGap, p.SpBefore, p.SpAfter, p.Font, p.MargLeft, p.MargRight})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(p.Tabs, "");

    const TColorRec c;
    EXPECT_EQ(c.SName, "");
    EXPECT_EQ(c.Color, 0);
}

TEST(StyleRecords, init_resetsUsedRecords)
{
    TFontRec f;
    f.SName = "x";
    f.Name = "Arial";
    f.Size = 20;
    f.Height = -27;
    f.Style = fsBold;
    InitFontRec(f);
    EXPECT_EQ(f.SName, "");
    EXPECT_EQ(f.Name, "Times New Roman");
    EXPECT_EQ(f.Size, 10);
    EXPECT_EQ(f.Height, -13);
    EXPECT_EQ(f.Style, 0);

    TParStyle p;
    p.SName = "7";
    p.Tabs = "1";
    p.FirstLeft = 0;
    p.CharGap = 3;
    InitParStyle(p);
    EXPECT_EQ(p.SName, "");
    EXPECT_EQ(p.Tabs, "");
    EXPECT_EQ(p.FirstLeft, 10);
    EXPECT_EQ(p.CharGap, 1.0);

    TColorRec c{"n", 5};
    InitColorRec(c);
    EXPECT_EQ(c.SName, "");
    EXPECT_EQ(c.Color, 0);
}

namespace {
// A record that counts its destructions, to see that the list owns it.
struct Tracked {
    explicit Tracked(int *deaths, int id = 0) : deaths(deaths), id(id) {}
    ~Tracked() { ++*deaths; }
    // The counter must outlive the list, because the destructor writes through this pointer.
    int *deaths;
    int id;
};
}

TEST(StyleList, place_growsWithEmptySlotsAndReplaces)
{
    int deaths = 0;
    {
        StyleList<Tracked> list;
        list.place(4, std::make_unique<Tracked>(&deaths, 1));
        EXPECT_EQ(list.count(), 5);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(list.at(n), nullptr);
        list.place(4, std::make_unique<Tracked>(&deaths, 2));
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(list.at(4)->id, 2);
        // Slot 1 was empty, so nothing is destroyed here. Records 2 and 3 die with the list and
        // bring the count from 1 to 3.
        list.place(1, std::make_unique<Tracked>(&deaths, 3));
        EXPECT_EQ(list.count(), 5); // placing below the length does not shrink
        EXPECT_EQ(list.at(-1), nullptr);
        EXPECT_EQ(list.at(5), nullptr);
    }
    EXPECT_EQ(deaths, 3); // the list destroys what it holds
}

TEST(StyleList, growClearRemove)
{
    int deaths = 0;
    StyleList<Tracked> list;
    list.growTo(3);
    EXPECT_EQ(list.count(), 3);
    // Growing to less than the current length does nothing.
    list.growTo(1);
    EXPECT_EQ(list.count(), 3);
    list.place(0, std::make_unique<Tracked>(&deaths, 10));
    list.place(2, std::make_unique<Tracked>(&deaths, 12));
    list.clearAt(0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0), nullptr);
    // Slot 1 is empty, so its removal destroys nothing but moves record 12 from slot 2 to slot 1.
    list.removeAt(1);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1)->id, 12); // later entries move down
    list.removeAt(1);
    EXPECT_EQ(deaths, 2);
    // Indexes outside the list, above or below, are ignored.
    list.clearAt(7);
    list.removeAt(-1);
    EXPECT_EQ(list.count(), 1);
}

TEST(MulDiv, roundsHalfAwayFromZeroAndFailsWithMinusOne)
{
    // Halves round away from zero: 6 / 4 is 1.5 and gives 2. The product may exceed 32 bits, as in
    // INT_MIN * 2 / 2, as long as the quotient fits. A zero divisor or a quotient that does not
    // fit gives -1, which can also be a true result, as for -1 / 2.
    struct Case {
        qint32 a, b, c, result;
    } cases[] = {
        {-10, 4, 3, -13}, {-11, 4, 3, -15}, {-12, 4, 3, -16}, {-14, 4, 3, -19}, {10, 4, 3, 13},
        {1, 1, 2, 1},     {-1, 1, 2, -1},   {1, -1, 2, -1},   {3, 1, -2, -2},   {-3, 1, -2, 2},
        {5, 1, 4, 1},     {6, 1, 4, 2},     {7, 1, 5, 1},     {0, 7, 3, 0},     {5, 1, 0, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, 2, 1, -1}, {INT_MIN, -1, 1, -1},
        {INT_MIN, 2, 2, INT_MIN},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
    // Four thirds of either extreme does not fit 32 bits, so the failure value comes out as the
    // height.
    EXPECT_EQ(FontHeightForSize(INT_MIN), -1);
    EXPECT_EQ(FontHeightForSize(INT_MAX), -1);
}

TEST(ResolveColor, rgbReferencesAndSystemColours)
{
    TColorList colors;
    colors.place(0, std::make_unique<TColorRec>(TColorRec{"", 0x00FF00}));
    colors.place(1, std::make_unique<TColorRec>(TColorRec{"", -1}));
    colors.growTo(3); // slot 2 empty
    // A negative value v names slot -1 - v, so -2 is slot 1. Past the end of the list its low byte
    // is a system colour index: -241 is $FFFFFF0F, hence 15.
    struct Case {
        ColorValue value;
        const TColorList *list;
        ColorValue rgb;
    } cases[] = {
        {0x123456, &colors, 0x123456},
        {0x7F000000, &colors, 0x7F000000}, // non-negative values are returned unchanged
        {-1, &colors, 0x00FF00},
        {-2, &colors, -1}, // one level only
        {-3, &colors, 0},  // empty slot
        {-5, &colors, 0},  // beyond the list: system colour 251, unknown
        {-241, &colors, SystemColorRGB(15)},
        {qint32(0x8000000F), &colors, 0xC0C0C0},
        {qint32(0x80000005), nullptr, 0xFFFFFF},
        {-1, nullptr, 0}, // without a list, $FFFFFFFF is system colour 255
        {INT_MIN, nullptr, SystemColorRGB(0)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolveColor(c.value, c.list), c.rgb) << c.value;
}

TEST(SystemColorRGB, fixedTableAndUnknownIndices)
{
    EXPECT_EQ(SystemColorRGB(15), 0xC0C0C0); // button face
    EXPECT_EQ(SystemColorRGB(5), 0xFFFFFF);  // window
    EXPECT_EQ(SystemColorRGB(8), 0);         // window text
    EXPECT_EQ(SystemColorRGB(13), 0x800000); // selection (0, 0, 128)
    // A system colour stays within 24 bits, so it is never negative and cannot be taken for a
    // reference.
    for (int index = 0; index <= 30; ++index)
        EXPECT_EQ(SystemColorRGB(index) & ~0xFFFFFF, 0) << index;
    for (int index : {-1, 31, 251, 255, 1000})
        EXPECT_EQ(SystemColorRGB(index), 0) << index;
}

} // namespace sorvak
