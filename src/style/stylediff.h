#pragma once
// Two style definitions compared style by style and key by key, on the text
// the writer writes for them: two files that differ only in layout, letter
// case or notation are equal, and a change shows as the written values.
#include "style/stylerecords.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sorvak {

// One style as the writer writes it: the letter of its section ('C', 'F' or
// 'P'; their order is the writer's), its number, and its key lines split at
// the first '=', in the writer's order.
struct TWrittenStyle {
    char16_t Kind = u'C';
    int Number = 0;
    QStringList Keys;
    QStringList Values;

    // "C12".
    QString Id() const;
    // The value of SNAME.
    QString Name() const;
    // The value of key, or a null string for a key the style does not have.
    QString Value(QStringView key) const;
    // The same kind, number, keys and values.
    bool operator==(const TWrittenStyle &other) const;
};

// Every style of the lists, in the writer's order (colour, font, then
// paragraph styles, each by number).
std::vector<TWrittenStyle> WrittenStyles(const StyleLists &lists);

// The section of a written style as the writer writes it: the header, the
// key lines and the empty line after them.
void AppendSection(QStringList &lines, const TWrittenStyle &style);

// How one style differs between two definitions.
struct TStyleChange {
    enum class TWhat { Added, Removed, Changed };
    struct TKey {
        QString Key, Old, New;
    };
    TWhat What = TWhat::Changed;
    char16_t Kind = u'C';
    int Number = 0;
    QString Name;          // the new style's name; the old one's when it was removed
    std::vector<TKey> Keys; // of a changed style: the keys whose written values differ
    QString Id() const;
};

// The styles that differ, in the writer's order; none for equal definitions.
std::vector<TStyleChange> DiffStyles(const StyleLists &oldLists, const StyleLists &newLists);

// The font styles one of whose colours (text, active text, background,
// shadow) refers to colour style colorStyle, by number.
QList<int> FontsReferringTo(const TFontList &fonts, int colorStyle);

} // namespace sorvak
