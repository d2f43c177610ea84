#pragma once
// A palette as short lines of text, so that tables of cases can say what a
// reader gives: "Red=#ff0000", "Link->red" (a reference), "Link->x,y|#0000ff"
// (references with a value when none is found), "C5:Red=#ff0000" (with the
// number a file recorded).
#include "style/palette.h"
#include "style/stylewriter.h"

#include <QStringList>

namespace sorvak {

inline QString DescribeColor(const TPaletteColor &c)
{
    const auto value = [](ColorValue v) {
        return v >= 0 && v <= 0xFFFFFF ? QStringLiteral("#%1").arg(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF), 6, 16, QChar(u'0'))
                                       : FormatColorHex(v);
    };
    if (c.Refs.isEmpty())
        return value(c.Value);
    return QStringLiteral("->") + c.Refs.join(u',') + (c.HasValue ? u'|' + value(c.Value) : QString());
}

inline QStringList DescribeColors(const TPalette &palette)
{
    QStringList lines;
    for (const TPaletteEntry &e : palette.Colors)
        lines << (e.Number ? QStringLiteral("C%1:").arg(*e.Number) : QString()) + e.Name + u'=' + DescribeColor(e.Color);
    return lines;
}

} // namespace sorvak
