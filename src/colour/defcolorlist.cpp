#include "defcolorlist.h"

#include "intparse.h"
#include "langtable.h"
#include "stylewriter.h"
#include "textutil.h"

const SysColorName kSysColorNames[25] = {
    {ColorValue(0x80000005), "129", "Ablak alap"},
    {ColorValue(0x8000000A), "130", "Ablak határ"},
    {ColorValue(0x8000000B), "131", "Ablak inaktív határ"},
    {ColorValue(0x80000006), "132", "Ablak keret"},
    {ColorValue(0x80000008), "133", "Ablak szöveg"},
    {ColorValue(0x80000001), "134", "Asztal háttér"},
    {ColorValue(0x80000002), "135", "Fejléc aktív"},
    {ColorValue(0x80000003), "136", "Fejléc inaktív"},
    {ColorValue(0x80000013), "137", "Fejléc in. szöveg"},
    {ColorValue(0x80000009), "138", "Fejléc szöveg"},
    {ColorValue(0x80000010), "139", "Gomb árnyék"},
    {ColorValue(0x80000012), "140", "Gomb felirat"},
    {ColorValue(0x8000000F), "141", "Gomb felület"},
    {ColorValue(0x80000014), "142", "Gomb világos él"},
    {ColorValue(0x80000000), "143", "Gördítősáv"},
    {ColorValue(0x80000018), "144", "Infó alap"},
    {ColorValue(0x80000017), "145", "Infó szöveg"},
    {ColorValue(0x80000011), "146", "Inaktív szöveg"},
    {ColorValue(0x8000000D), "147", "Kiemelés alap"},
    {ColorValue(0x8000000E), "148", "Kiemelt szöveg"},
    {ColorValue(0x80000004), "149", "Menü alap"},
    {ColorValue(0x80000007), "150", "Menü felirat"},
    {ColorValue(0x8000000C), "151", "Munkafelület"},
    {ColorValue(0x80000015), "152", "3D árnyék"},
    {ColorValue(0x80000016), "153", "3D fény"},
};

std::vector<DefColorEntry> DefinedColorEntries(const TColorList *colors)
{
    std::vector<DefColorEntry> entries;
    entries.push_back({LangText(QStringLiteral("123"), QStringLiteral("Egyedi szín")), DefColorKind::Own});
    if (colors && colors->count() > 0) {
        entries.push_back({LangText(QStringLiteral("127"), QStringLiteral("** Könyv alapszínek *****")), DefColorKind::Header});
        for (int i = 0; i < colors->count(); ++i) {
            const TColorRec *rec = colors->at(i);
            const QString text = rec ? FormatColorHex(rec->Color) + QStringLiteral("#C%1: ").arg(i) + rec->SName
                                     : FormatColorHex(0) + QStringLiteral("#C%1: ------").arg(i);
            entries.push_back({text, DefColorKind::Style});
        }
    }
    entries.push_back({LangText(QStringLiteral("128"), QStringLiteral("** Windows alapszínek **")), DefColorKind::Header});
    for (const SysColorName &sys : kSysColorNames) {
        // Always eight digits: the values all have the top bit set.
        entries.push_back({FormatColorHex(sys.value) + u'#' + LangText(QString::fromLatin1(sys.id), QString::fromUtf8(sys.def)),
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
