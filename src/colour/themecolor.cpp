/*
 * Turns a classic colour index into a palette role, but only when IsDarkPalette holds for the
 * palette; otherwise the palette's own colours are not used.
 */
#include "colour/qcolorvalue.h"
#include "controls/contrast.h"

namespace sorvak {

QColor ThemeColor(int index, const QPalette &palette)
{
    if (!IsDarkPalette(palette))
        return SystemQColor(index);
    switch (index) {
    case COLOR_WINDOW:
        return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::Text);
    case COLOR_GRAYTEXT:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_INFOBK:
        return palette.color(QPalette::ToolTipBase);
    case COLOR_INFOTEXT:
        return palette.color(QPalette::ToolTipText);
    default:
        // COLOR_BTNSHADOW, for one, has no case above and keeps its classic colour on a dark
        // palette.
        return SystemQColor(index);
    }
}

} // namespace sorvak
