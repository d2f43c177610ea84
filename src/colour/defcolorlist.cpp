/*
 * Lays out the defined-colours list by arithmetic on the row number: the user's own colour, a
 * header and the colour styles when there are some, then a header and the system colours. PlaceOf
 * turns a row into a kind and an index, and the functions that give an entry, its kind or its
 * value go through it, so they agree on the layout. A colour entry's text carries its value in
 * front of a "#", and the functions further down take such a text apart again.
 */
#include "colour/defcolorlist.h"

#include "base/intparse.h"
#include "base/textutil.h"
#include "lang/langtexts.h"
#include "style/stylewriter.h"

#include <iterator>

namespace sorvak {

// The position here is the index PlaceOf gives for a system row, so reordering the table reorders
// the list.
const SysColorName kSysColorNames[25] = {
    {ColorValue(0x80000005), Txt::SysWindow},
    {ColorValue(0x8000000A), Txt::SysActiveBorder},
    {ColorValue(0x8000000B), Txt::SysInactiveBorder},
    {ColorValue(0x80000006), Txt::SysWindowFrame},
    {ColorValue(0x80000008), Txt::SysWindowText},
    {ColorValue(0x80000001), Txt::SysDesktop},
    {ColorValue(0x80000002), Txt::SysActiveCaption},
    {ColorValue(0x80000003), Txt::SysInactiveCaption},
    {ColorValue(0x80000013), Txt::SysInactiveCaptionText},
    {ColorValue(0x80000009), Txt::SysCaptionText},
    {ColorValue(0x80000010), Txt::SysButtonShadow},
    {ColorValue(0x80000012), Txt::SysButtonText},
    {ColorValue(0x8000000F), Txt::SysButtonFace},
    {ColorValue(0x80000014), Txt::SysButtonHighlight},
    {ColorValue(0x80000000), Txt::SysScrollBar},
    {ColorValue(0x80000018), Txt::SysInfoBackground},
    {ColorValue(0x80000017), Txt::SysInfoText},
    {ColorValue(0x80000011), Txt::SysGrayText},
    {ColorValue(0x8000000D), Txt::SysHighlight},
    {ColorValue(0x8000000E), Txt::SysHighlightText},
    {ColorValue(0x80000004), Txt::SysMenu},
    {ColorValue(0x80000007), Txt::SysMenuText},
    {ColorValue(0x8000000C), Txt::SysAppWorkspace},
    {ColorValue(0x80000015), Txt::Sys3DDarkShadow},
    {ColorValue(0x80000016), Txt::Sys3DLight},
};

// With 3 styles this is 1 + 4 + 1 + 25 = 31 rows; with none it is 27, since the style header goes
// too.
int DefinedColorEntryCount(int styleCount)
{
    const int styleSection = styleCount > 0 ? 1 + styleCount : 0;
    return 1 + styleSection + 1 + int(std::size(kSysColorNames));
}

namespace {
// Where entry row stands: its kind and, for colour entries, the slot or
// the system colour it lists.
struct EntryPlace {
    DefColorKind kind;
    int index = -1;
};

// The row is not checked: one at or past the count would give a system index beyond the table, so
// callers must keep it in range.
EntryPlace PlaceOf(int styleCount, int row)
{
    if (row == 0)
        return {DefColorKind::Own};
    if (styleCount > 0) {
        if (row == 1)
            return {DefColorKind::Header, 0};
        if (row < 2 + styleCount)
            return {DefColorKind::Style, row - 2};
        // Takes out the style header and the styles, so that the rest is numbered as in a list
        // without them: with 3 styles, row 6 becomes 2, the first system colour.
        row -= 1 + styleCount;
    }
    if (row == 1)
        return {DefColorKind::Header, 1};
    return {DefColorKind::System, row - 2};
}
}

DefColorKind DefinedColorEntryKind(int styleCount, int row)
{
    return PlaceOf(styleCount, row).kind;
}

DefColorEntry DefinedColorEntryAt(const TColorList *colors, int styleCount, int row)
{
    const EntryPlace place = PlaceOf(styleCount, row);
    switch (place.kind) {
    case DefColorKind::Own:
        return {LangText(Txt::OwnColor), place.kind};
    case DefColorKind::Header:
        return {LangText(place.index == 0 ? Txt::BookColorsHeader : Txt::SystemColorsHeader), place.kind};
    case DefColorKind::Style: {
        const TColorRec *rec = colors ? colors->at(place.index) : nullptr;
        // Only the literal goes through arg, so a "%1" inside a style's name stays as it is. A
        // null list or slot still gives a well-formed entry, with value 0 and dashes for the name.
        return {rec ? FormatColorHex(rec->Color) + QStringLiteral("#C%1: ").arg(place.index) + rec->SName
                    : FormatColorHex(0) + QStringLiteral("#C%1: ------").arg(place.index),
                place.kind};
    }
    case DefColorKind::System: {
        // Always eight digits: the values all have the top bit set.
        const SysColorName &sys = kSysColorNames[place.index];
        return {FormatColorHex(sys.value) + u'#' + LangText(sys.name), place.kind};
    }
    }
    return {QString(), DefColorKind::Own};
}

std::optional<ColorValue> DefinedColorEntryValue(const TColorList *colors, int styleCount, int row)
{
    const EntryPlace place = PlaceOf(styleCount, row);
    if (place.kind == DefColorKind::Style) {
        const TColorRec *rec = colors ? colors->at(place.index) : nullptr;
        // The same fallback as in the entry's text, so that value and text agree for an empty
        // slot.
        return rec ? rec->Color : ColorValue(0);
    }
    if (place.kind == DefColorKind::System)
        return kSysColorNames[place.index].value;
    return std::nullopt;
}

std::vector<DefColorEntry> DefinedColorEntries(const TColorList *colors)
{
    const int styleCount = colors ? colors->count() : 0;
    const int n = DefinedColorEntryCount(styleCount);
    std::vector<DefColorEntry> entries;
    entries.reserve(size_t(n));
    for (int row = 0; row < n; ++row)
        entries.push_back(DefinedColorEntryAt(colors, styleCount, row));
    return entries;
}

std::optional<ColorValue> EntryColorValue(QStringView text)
{
    if (!text.startsWith(u'$'))
        return std::nullopt;
    const qsizetype hash = text.indexOf(u'#');
    return ParseInt(hash < 0 ? text : text.left(hash));
}

QStringView EntryShownText(QStringView text)
{
    const qsizetype hash = text.indexOf(u'#');
    // Cutting at the first "#" keeps a name that contains one whole. Without any, nothing is shown
    // rather than the raw text.
    return hash < 0 ? QStringView() : text.mid(hash + 1);
}

std::optional<ColorValue> ChosenEntryValue(QStringView text, DefColorKind kind)
{
    const QStringView rest = EntryShownText(text);
    if (kind == DefColorKind::Style && rest.startsWith(u'C')) {
        const qsizetype colon = rest.indexOf(u':');
        // For "C12: Name" the colon is at 3, so two characters from position 1 give "12". Without
        // a colon the length -1 takes all that follows the "C".
        const std::optional<qint32> n = ParseInt(TrimBlanks(rest.mid(1, colon < 0 ? -1 : colon - 1)));
        if (!n || *n < 0)
            return std::nullopt;
        // The shift by one keeps slot 0 apart from the plain value 0: slot 0 gives -1, slot 4
        // gives -5.
        return -1 - *n;
    }
    return EntryColorValue(text);
}

QString HexHint(ColorValue v)
{
    return FormatColorHex(v) + QStringLiteral(" = ") + QString::number(v);
}

QString StyleHint(int style, ColorValue v)
{
    return QStringLiteral("C%1 = %2").arg(style).arg(v);
}

} // namespace sorvak
