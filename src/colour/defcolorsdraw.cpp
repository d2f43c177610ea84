/*
 * Paints one list entry from its text: the number before the "#" colours the swatch and the rest
 * is the name, while entry 0 and the headers show their text whole.
 */
#include "colour/defcolorsdraw.h"

#include "colour/qcolorvalue.h"

namespace sorvak {

void DrawDefColorEntry(QPainter &p, const QRect &r, const QString &text, DefColorKind kind, bool selected,
                       const QPalette &palette, const QFont &font, const TColorList *colors)
{
    p.save();
    p.setFont(font);
    // In a 16-pixel row w is 12: the swatch spans 2 to 14 and the name starts at 18.
    const int w = r.height() - 4;
    if (kind == DefColorKind::Own || kind == DefColorKind::Header) {
        p.fillRect(r, ThemeColor(COLOR_INFOBK, palette));
        p.setPen(ThemeColor(COLOR_INFOTEXT, palette));
        p.drawText(r.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    } else {
        const std::optional<ColorValue> value = EntryColorValue(text);
        p.fillRect(r, selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
        p.setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
        p.drawText(r.adjusted(6 + w, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   EntryShownText(text).toString());
        if (value) {
            // Swatch (left + 2, top + 2) to (left + 2 + w, bottom - 2), right and bottom exclusive.
            p.setPen(Qt::black);
            p.setBrush(QColorFromRGB(DisplayRGB(*value, colors)));
            // The outline adds a pixel at the right and bottom, so both sizes are one short: 12 -
            // 1 and 16 - 5 give 11, drawn as 12.
            p.drawRect(QRect(r.left() + 2, r.top() + 2, w - 1, r.height() - 5));
        }
    }
    p.restore();
}

} // namespace sorvak
