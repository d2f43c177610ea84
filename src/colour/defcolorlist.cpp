#include "colour/defcolorlist.h"

#include "base/intparse.h"
#include "base/textutil.h"
#include "lang/langtexts.h"
#include "style/stylewriter.h"

namespace sorvak {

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

std::vector<DefColorEntry> DefinedColorEntries(const TColorList *colors)
{
    std::vector<DefColorEntry> entries;
    entries.push_back({LangText(Txt::OwnColor), DefColorKind::Own});
    if (colors && colors->count() > 0) {
        entries.push_back({LangText(Txt::BookColorsHeader), DefColorKind::Header});
        for (int i = 0; i < colors->count(); ++i) {
            const TColorRec *rec = colors->at(i);
            const QString text = rec ? FormatColorHex(rec->Color) + QStringLiteral("#C%1: ").arg(i) + rec->SName
                                     : FormatColorHex(0) + QStringLiteral("#C%1: ------").arg(i);
            entries.push_back({text, DefColorKind::Style});
        }
    }
    entries.push_back({LangText(Txt::SystemColorsHeader), DefColorKind::Header});
    for (const SysColorName &sys : kSysColorNames) {
        // Always eight digits: the values all have the top bit set.
        entries.push_back({FormatColorHex(sys.value) + u'#' + LangText(sys.name),
                           DefColorKind::System});
    }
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
    return hash < 0 ? QStringView() : text.mid(hash + 1);
}

std::optional<ColorValue> ChosenEntryValue(QStringView text, DefColorKind kind)
{
    const QStringView rest = EntryShownText(text);
    if (kind == DefColorKind::Style && rest.startsWith(u'C')) {
        const qsizetype colon = rest.indexOf(u':');
        const std::optional<qint32> n = ParseInt(TrimBlanks(rest.mid(1, colon < 0 ? -1 : colon - 1)));
        if (!n || *n < 0)
            return std::nullopt;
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
