/*
 * Compares two records field by field, packs the differences into a bit mask and turns a mask into
 * the wording of an undo step. A field's place in its ChangedFields list is its bit, and the table
 * of groups counts on the same numbers. TRecordEdit uses the mask for its text, to let only steps
 * with equal masks merge, and to drop a merged step whose mask has become 0.
 */
#include "editor/stylecommands.h"

#include <bit>
#include <initializer_list>

namespace sorvak {

namespace {
template <class T>
bool Differs(const T &a, const T &b)
{
    return a != b;
}

// Bit for bit: a gap read as NaN is no change of its own at every step.
bool Differs(double a, double b)
{
    // By their bits 0.0 and -0.0 differ, though they compare equal.
    return std::bit_cast<quint64>(a) != std::bit_cast<quint64>(b);
}

quint32 Mask(std::initializer_list<bool> changed)
{
    quint32 mask = 0;
    // The bit moves on for an unchanged field too: false, true, true gives 2 + 4 = 6.
    quint32 bit = 1;
    for (bool c : changed) {
        if (c)
            mask |= bit;
        bit <<= 1;
    }
    return mask;
}

// Takes bit numbers, not flags, each below 32: 5 and 8 give 32 + 256 = 288.
constexpr quint32 Bits(std::initializer_list<int> fields)
{
    quint32 mask = 0;
    for (int f : fields)
        mask |= quint32(1) << f;
    return mask;
}

// The fields of each page that one name covers, first match wins.
struct TFieldGroup {
    TPageKind page;
    quint32 fields;
    Txt text;
};
constexpr quint32 kName = 1;
const TFieldGroup kGroups[] = {
    {TPageKind::Color, kName, Txt::ChangeOfName},
    {TPageKind::Color, Bits({1}), Txt::ChangeOfColour},
    {TPageKind::Font, kName, Txt::ChangeOfName},
    // Name, Charset, Size, Height.
    {TPageKind::Font, Bits({1, 2, 3, 4}), Txt::ChangeOfFont},
    // Style, RefStyle.
    {TPageKind::Font, Bits({5, 8}), Txt::ChangeOfFontStyle},
    // Color, RefColor, BkColor, ShdwColor.
    {TPageKind::Font, Bits({6, 7, 9, 10}), Txt::ChangeOfColour},
    // ShdwOffsX, ShdwOffsY.
    {TPageKind::Font, Bits({11, 12}), Txt::ChangeOfShadow},
    {TPageKind::Par, kName, Txt::ChangeOfName},
    {TPageKind::Par, Bits({1}), Txt::ChangeOfAlign},
    // CharGap, LineGap, SpBefore, SpAfter.
    {TPageKind::Par, Bits({2, 3, 4, 5}), Txt::ChangeOfSpacing},
    {TPageKind::Par, Bits({6}), Txt::ChangeOfFont},
    // MargLeft, MargRight, FirstLeft.
    {TPageKind::Par, Bits({7, 8, 9}), Txt::ChangeOfMargins},
    {TPageKind::Par, Bits({10}), Txt::ChangeOfTabs},
};
}

QChar PageLetter(TPageKind page)
{
    switch (page) {
    case TPageKind::Color:
        return u'C';
    case TPageKind::Font:
        return u'F';
    default:
        return u'P';
    }
}

QString StyleLabel(TPageKind page, int n)
{
    return PageLetter(page) + QString::number(n);
}

quint32 ChangedFields(const TColorRec &a, const TColorRec &b)
{
    return Mask({Differs(a.SName, b.SName), Differs(a.Color, b.Color)});
}

quint32 ChangedFields(const TFontRec &a, const TFontRec &b)
{
    // The order fixes bits 0 to 12; a field put in between shifts the later ones, and kGroups must
    // shift with them.
    return Mask({Differs(a.SName, b.SName), Differs(a.Name, b.Name), Differs(a.Charset, b.Charset),
                 Differs(a.Size, b.Size), Differs(a.Height, b.Height), Differs(a.Style, b.Style),
                 Differs(a.Color, b.Color), Differs(a.RefColor, b.RefColor), Differs(a.RefStyle, b.RefStyle),
                 Differs(a.BkColor, b.BkColor), Differs(a.ShdwColor, b.ShdwColor),
                 Differs(a.ShdwOffsX, b.ShdwOffsX), Differs(a.ShdwOffsY, b.ShdwOffsY)});
}

quint32 ChangedFields(const TParStyle &a, const TParStyle &b)
{
    return Mask({Differs(a.SName, b.SName), Differs(a.Align, b.Align), Differs(a.CharGap, b.CharGap),
                 Differs(a.LineGap, b.LineGap), Differs(a.SpBefore, b.SpBefore), Differs(a.SpAfter, b.SpAfter),
                 Differs(a.Font, b.Font), Differs(a.MargLeft, b.MargLeft), Differs(a.MargRight, b.MargRight),
                 Differs(a.FirstLeft, b.FirstLeft), Differs(a.Tabs, b.Tabs)});
}

Txt EditText(TPageKind page, quint32 fields)
{
    // A group fits only if it covers every changed bit. Font size and height, 8 + 16 = 24, lie
    // within 30 and read as a font change; with the colour's 64 added no group covers them all and
    // the general text is left. A mask of 0 would fit any group, so it is kept out.
    for (const TFieldGroup &group : kGroups)
        if (group.page == page && fields != 0 && (fields & ~group.fields) == 0)
            return group.text;
    return Txt::ChangeOf;
}

} // namespace sorvak
