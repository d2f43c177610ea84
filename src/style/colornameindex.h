#pragma once
// Colour styles by name for the reader: a font section's colour value is
// first looked up among the colour styles' names, and scanning the whole
// colour list for every value would make large style texts slow. The reader
// keeps the index in step with the records it places.
#include "style/stylerecords.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <bitset>

namespace sorvak {

class ColorNameIndex
{
public:
    explicit ColorNameIndex(const TColorList &colors);

    // The slot of a record named name is being emptied or replaced.
    void remove(const QString &name, int slot);
    // A record named name now stands in slot.
    void add(const QString &name, int slot);

    // The colour style with the lowest number whose SName equals name without
    // regard to letter case (Unicode), or nullptr. Inline: most values begin
    // with a character that begins no name, and are answered here.
    const TColorRec *find(QStringView name) const
    {
        return m_firsts[firstKey(name)] ? lookUp(name) : nullptr;
    }

private:
    // The first UTF-16 unit of a name, folded; a surrogate stands for itself,
    // so names outside the BMP are looked up alike.
    static char16_t firstKey(QStringView name)
    {
        if (name.isEmpty())
            return 0;
        const char16_t c = name.front().unicode();
        if (c < 0x80) // folding an ASCII character lowers a capital, nothing more
            return c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c;
        return foldedFirst(c);
    }
    static char16_t foldedFirst(char16_t c);
    const TColorRec *lookUp(QStringView name) const;
    // Folds every name of the list into m_slots (the first lookup that needs
    // them does it: most texts never name a colour style, and folding every
    // name is most of the index's cost).
    void build() const;
    void insert(const QString &name, int slot) const;

    const TColorList &m_colors;
    mutable bool m_built = false;
    // Case-folded name -> the slots of the styles that have it, ascending;
    // nearly every name has one, which the array holds without an allocation.
    mutable QHash<QString, QVarLengthArray<int, 1>> m_slots;
    // The folded first characters of the names added (never cleared: a stale
    // entry only costs a lookup). Most values are numbers, whose "$" or digit
    // begins no name, so they skip the lookup.
    std::bitset<65536> m_firsts;
};

} // namespace sorvak
