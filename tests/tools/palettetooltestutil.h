#pragma once
// Style files of the palette tests, and their commands run in the process
// (styletoolrun.h).
#include "base/codec.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"
#include "styletoolrun.h"

#include <QRandomGenerator>

namespace sorvak::palettetest {

inline StyleLists ReadStyleBytes(const QByteArray &bytes)
{
    StyleLists lists;
    ReadStyleText(DecodeCp1250(bytes), &lists.ColorList, &lists.FontList, &lists.ParList);
    return lists;
}

// The colour sections alone, as the writer writes them.
inline QByteArray ColourSections(const StyleLists &lists)
{
    return WriteStyleBytes(&lists.ColorList, nullptr, nullptr).value_or("<not in the code page>");
}

// The largest style file: colour styles 0 to 31998 with names of the code
// page (some twice, some with the characters a token name may not hold),
// and with plainRgb false also references, references in a circle, system
// colours and values with bits above RGB; 100 font and 100 paragraph styles
// that refer to them.
inline QByteArray LargeStyleFile(bool plainRgb)
{
    QRandomGenerator random(20261225);
    const QString names[] = {QStringLiteral("Piros"), QStringLiteral("Zöld ő"), QStringLiteral("Kék – ű"),
                             QStringLiteral("a.b{c}"), QStringLiteral("$ár"), QStringLiteral("Sárga")};
    StyleLists lists;
    for (int k = 0; k <= kMaxStyleNumber; ++k) {
        TColorRec &c = *lists.ColorList.place(k, std::make_unique<TColorRec>());
        c.SName = names[k % 6] + (k % 5 == 0 ? QString() : u' ' + QString::number(k));
        const quint32 kind = plainRgb ? 9 : random.bounded(10);
        if (kind == 0)
            c.Color = -qint32(random.bounded(kMaxStyleNumber + 1)) - 1;
        else if (kind == 1)
            c.Color = qint32(0x80000000u + random.bounded(31));
        else if (kind == 2)
            c.Color = qint32(random.bounded(0x7FFFFFFF));
        else
            c.Color = qint32(random.bounded(0x1000000));
    }
    for (int k = 0; k < 100; ++k) {
        TFontRec &f = *lists.FontList.place(k, std::make_unique<TFontRec>());
        f.SName = QStringLiteral("Betű %1").arg(k % 50);
        f.Name = k % 2 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
        f.Charset = quint8(k * 7);
        f.Size = k - 10;
        f.Style = FontStyleFlags(k % 16);
        f.RefStyle = FontStyleFlags((k * 3) % 16);
        f.Color = -(k * 300) - 1;
        f.RefColor = qint32(0x80000000u + quint32(k % 31));
        f.BkColor = qint32(random.bounded(0x1000000));
        f.ShdwColor = -(k * 7) - 1;
        f.ShdwOffsX = k % 7 - 3;
        f.ShdwOffsY = -(k % 5);
    }
    for (int k = 0; k < 100; ++k) {
        TParStyle &p = *lists.ParList.place(k * 2, std::make_unique<TParStyle>());
        p.SName = QStringLiteral("Bekezdés %1").arg(k);
        p.Font = k % 10 == 0 ? 500 : k;
        p.Align = ParAlign(k % 6);
        p.CharGap = k / 8.0;
        p.LineGap = k - 50;
        p.SpBefore = k;
        p.SpAfter = 2 * k;
        p.MargLeft = 3 * k;
        p.MargRight = -k;
        p.FirstLeft = 10 - k;
        p.Tabs = k % 3 ? QStringLiteral("%1,%2").arg(k).arg(2 * k) : QString();
    }
    if (plainRgb) {
        lists.FontList.clear();
        lists.ParList.clear();
    }
    return *WriteStyleBytes(&lists.ColorList, &lists.FontList, &lists.ParList);
}

} // namespace sorvak::palettetest
