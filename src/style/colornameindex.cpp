/*
 * Finds colour styles by name in two stages: a bit set of folded first characters turns away most
 * values, and a hash built at the first lookup that passes it answers the rest. The index refers
 * to the caller's list, which must outlive it, and add() and remove() must follow changes to that
 * list.
 */
#include "style/colornameindex.h"

#include <algorithm>

namespace sorvak {

ColorNameIndex::ColorNameIndex(const TColorList &colors) : m_colors(colors)
{
    for (int n = 0; n < colors.count(); ++n)
        if (const TColorRec *rec = colors.at(n))
            add(rec->SName, n);
}

void ColorNameIndex::build() const
{
    m_built = true;
    for (int n = 0; n < m_colors.count(); ++n)
        if (const TColorRec *rec = m_colors.at(n))
            insert(rec->SName, n);
}

void ColorNameIndex::remove(const QString &name, int slot)
{
    // Before the hash is built there is nothing to take out, since build() reads the list as it
    // stands then.
    if (!m_built)
        return;
    auto it = m_slots.find(name.toCaseFolded());
    if (it == m_slots.end())
        return;
    const auto at = std::find(it->begin(), it->end(), slot);
    if (at != it->end())
        it->erase(at);
    if (it->isEmpty())
        m_slots.erase(it);
}

char16_t ColorNameIndex::foldedFirst(char16_t c)
{
    const QChar ch(c);
    // Half of a surrogate pair cannot be folded alone.
    return ch.isSurrogate() ? c : ch.toCaseFolded().unicode();
}

void ColorNameIndex::add(const QString &name, int slot)
{
    m_firsts.set(firstKey(name));
    if (m_built)
        insert(name, slot);
}

void ColorNameIndex::insert(const QString &name, int slot) const
{
    QVarLengthArray<int, 1> &held = m_slots[name.toCaseFolded()];
    // Slots come mostly in ascending order; the place keeps them sorted.
    const auto at = std::lower_bound(held.begin(), held.end(), slot);
    if (at == held.end() || *at != slot)
        held.insert(at, slot);
}

const TColorRec *ColorNameIndex::lookUp(QStringView name) const
{
    if (!m_built)
        build();
    const auto it = m_slots.constFind(name.toString().toCaseFolded()); // folded in place
    if (it == m_slots.cend())
        return nullptr;
    // Folding equals the comparison without case; the check keeps the result
    // exactly that of comparing the names one by one.
    for (int slot : *it) {
        // Slots are ascending, so the first match has the lowest number.
        const TColorRec *rec = m_colors.at(slot);
        if (rec && rec->SName.compare(name, Qt::CaseInsensitive) == 0)
            return rec;
    }
    return nullptr;
}

} // namespace sorvak
