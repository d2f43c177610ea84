#pragma once
// Bridges between the program's RGB colour values (red in the low byte) and
// Qt's colours, and the window-system colours the colour widgets paint with.
#include "colour/colorarith.h"
#include "style/stylerecords.h"

#include <QColor>
#include <QPalette>

namespace sorvak {

// Indices of the classic window-system colour table used by the widgets.
enum SysColorIndex : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
};

// The low 24 bits of an RGB colour value as a Qt colour.
inline QColor QColorFromRGB(ColorValue rgb)
{
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

inline ColorValue RGBFromQColor(const QColor &c)
{
    return RGB(quint8(c.red()), quint8(c.green()), quint8(c.blue()));
}

inline QColor SystemQColor(int index)
{
    return QColorFromRGB(SystemColorRGB(index));
}

// A system colour the windows paint a control with: the fixed classic colour
// on a light palette (as the windows were laid out), the palette's own on a
// dark one (window, window text, grey text, highlight, tooltip).
QColor ThemeColor(int index, const QPalette &palette);

} // namespace sorvak
