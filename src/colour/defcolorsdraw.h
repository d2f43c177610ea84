#pragma once
// How one entry of the defined-colours list is drawn: entry 0 and the section
// headers on the tooltip colours, colour entries as a swatch and their name.
#include "colour/defcolorlist.h"

#include <QFont>
#include <QPalette>
#include <QPainter>

namespace sorvak {

// Item data role that holds an entry's DefColorKind (as int).
constexpr int DefColorKindRole = Qt::UserRole;
// The fixed height of one entry.
constexpr int kDefColorItemHeight = 16;

// One entry into r; selected gives the selection colours for colour entries.
// References are resolved against colors (may be null).
void DrawDefColorEntry(QPainter &p, const QRect &r, const QString &text, DefColorKind kind, bool selected,
                       const QPalette &palette, const QFont &font, const TColorList *colors);

} // namespace sorvak
