#pragma once
// Draws the entries of the defined-colours list: entry 0 and the section
// headers on the tooltip colours, colour entries as a swatch and their name.
#include "defcolorlist.h"

#include <QStyledItemDelegate>

// Item data role that holds an entry's DefColorKind (as int).
constexpr int DefColorKindRole = Qt::UserRole;
// The fixed height of one entry.
constexpr int kDefColorItemHeight = 16;

class TDefColorsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TDefColorsDelegate(QObject *parent = nullptr);

    // The colour styles that references are resolved against (may be null).
    void SetColorList(const TColorList *colors) { FColors = colors; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // One entry into r; selected gives the selection colours for colour entries.
    static void DrawItem(QPainter &p, const QRect &r, const QString &text, DefColorKind kind, bool selected,
                         const QPalette &palette, const QFont &font, const TColorList *colors);

private:
    const TColorList *FColors = nullptr;
};
