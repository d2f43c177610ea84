#pragma once
// The three style records, their defaults and the numbered lists that own them.
#include "style/colorvalue.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace sorvak {

// bit 0 BOLD, bit 1 ITALIC, bit 2 UNDERLINE, bit 3 STRIKEOUT
using FontStyleFlags = quint8;
enum : FontStyleFlags {
    fsBold = 0x01,
    fsItalic = 0x02,
    fsUnderline = 0x04,
    fsStrikeOut = 0x08,
};

// 0 LEFT, 1 CENTER, 2 RIGHT, 3 JUSTIFY, 4 FJUSTIFY, 5 INLINE
using ParAlign = quint8;
enum : ParAlign {
    paLeft = 0,
    paCenter = 1,
    paRight = 2,
    paJustify = 3,
    paFJustify = 4,
    paInline = 5,
};

// The highest style number the style text may use: the largest colour style
// that a colour reference (-1 to -31999) can name.
constexpr int kMaxStyleNumber = 31998;

// The colour style a colour value refers to (-1 - v, 0 to kMaxStyleNumber),
// whether or not the list holds it; none for RGB and system colours.
constexpr std::optional<int> ReferencedColorStyle(ColorValue v)
{
    const qint64 k = -qint64(v) - 1;
    if (v < 0 && k <= kMaxStyleNumber)
        return int(k);
    return std::nullopt;
}

// The longest tab text a paragraph style keeps.
constexpr int kMaxTabsLength = 30;

struct TColorRec {
    QString SName;
    ColorValue Color = 0;
};

struct TFontRec {
    QString SName;
    QString Name = QStringLiteral("Times New Roman");
    quint8 Charset = 1;
    qint32 Size = 10;
    qint32 Height = -13; // pixels at 96 dpi, always MulDiv(-Size, 4, 3) when read
    FontStyleFlags Style = 0;
    ColorValue Color = 0;
    ColorValue RefColor = 0xFF0000;
    FontStyleFlags RefStyle = 0;
    ColorValue BkColor = 0xFFFFFF;
    ColorValue ShdwColor = 0x808080;
    qint32 ShdwOffsX = 0;
    qint32 ShdwOffsY = 0;
};

struct TParStyle {
    QString SName;
    ParAlign Align = paLeft;
    double CharGap = 1.0;
    qint32 LineGap = 0;
    qint32 SpBefore = 0;
    qint32 SpAfter = 0;
    qint32 Font = 0;
    qint32 MargLeft = 0;
    qint32 MargRight = 0;
    qint32 FirstLeft = 10;
    QString Tabs; // at most kMaxTabsLength characters
};

// Give a record every default (text fields emptied first).
void InitColorRec(TColorRec &rec);
void InitFontRec(TFontRec &rec);
void InitParStyle(TParStyle &rec);

// An ordered list of slots, each holding one owned record or empty. A style's
// number is its slot. The list may be longer than its last filled slot.
template <class Rec>
class StyleList
{
public:
    int count() const { return int(m_slots.size()); }
    bool isEmpty() const { return m_slots.empty(); }
    // How many slots hold a record.
    int filledCount() const
    {
        return int(std::count_if(m_slots.begin(), m_slots.end(), [](const auto &rec) { return rec != nullptr; }));
    }

    // The record at n, or nullptr for an empty slot or a number out of range.
    Rec *at(int n) const
    {
        return (n >= 0 && n < count()) ? m_slots[size_t(n)].get() : nullptr;
    }

    // Places rec at n (n >= 0): appends empty slots until the list has n+1,
    // then puts rec into slot n; a record already there is destroyed.
    Rec *place(int n, std::unique_ptr<Rec> rec)
    {
        Q_ASSERT(n >= 0);
        if (n == count()) { // the reader's common case: the next number
            m_slots.push_back(std::move(rec));
            return m_slots.back().get();
        }
        if (n > count())
            m_slots.resize(size_t(n) + 1);
        m_slots[size_t(n)] = std::move(rec);
        return m_slots[size_t(n)].get();
    }

    // Appends empty slots until the list has at least n entries.
    void growTo(int n)
    {
        if (n > count())
            m_slots.resize(size_t(n));
    }

    // Destroys the record at n and leaves the slot empty.
    void clearAt(int n)
    {
        if (n >= 0 && n < count())
            m_slots[size_t(n)].reset();
    }

    // Removes entry n; every later entry moves one number down.
    void removeAt(int n)
    {
        if (n >= 0 && n < count())
            m_slots.erase(m_slots.begin() + n);
    }

    void clear() { m_slots.clear(); }

private:
    std::vector<std::unique_ptr<Rec>> m_slots;
};

using TColorList = StyleList<TColorRec>;
using TFontList = StyleList<TFontRec>;
using TParList = StyleList<TParStyle>;

// The three lists of one style definition.
struct StyleLists {
    TColorList ColorList;
    TFontList FontList;
    TParList ParList;
};

// a * b / c as Win32 computes it: 64-bit product, rounded half away from
// zero; -1 when c is 0 or the result does not fit into 32 bits. Inline: the
// reader computes every font's height with it, by a divisor the compiler
// then knows.
constexpr qint32 MulDiv(qint32 a, qint32 b, qint32 c)
{
    if (c == 0)
        return -1;
    const qint64 product = qint64(a) * qint64(b);
    qint64 quotient = product / c;
    const qint64 remainder = product % c;
    // Round half away from zero: compare twice the remainder with the divisor.
    if (remainder != 0 && 2 * (remainder < 0 ? -remainder : remainder) >= (c < 0 ? -qint64(c) : qint64(c)))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    if (quotient < std::numeric_limits<qint32>::min() || quotient > std::numeric_limits<qint32>::max())
        return -1;
    return qint32(quotient);
}

// The character height at 96 dpi for a size in points.
// (-size * 4 / 3, computed so that no size overflows on negation)
inline qint32 FontHeightForSize(qint32 size) { return MulDiv(size, -4, 3); }

// The RGB of a system colour index: a fixed table of the classic Windows
// default scheme for indices 0 to 30; any other index gives 0 (black).
ColorValue SystemColorRGB(int index);

// The RGB colour to paint for a colour value. A reference is followed one
// level (an empty slot gives black); a system colour is looked up by its low
// byte. colors may be null (no colour styles).
ColorValue ResolveColor(ColorValue value, const TColorList *colors);

// The RGB to show and convert for any colour value: ResolveColor, and where
// that still gives a negative value (a colour style holding a system colour or
// another reference) the window-system colour of its low byte, the way the
// painting of system colours reads any negative value.
inline ColorValue DisplayRGB(ColorValue v, const TColorList *colors)
{
    const ColorValue c = ResolveColor(v, colors);
    return c < 0 ? SystemColorRGB(c & 0xFF) : c;
}

} // namespace sorvak
