/*
 * Brings the colours, fonts and paragraphs of a palette into the style lists. Each item first gets
 * a style number, taken from the file, from a given start or from the free ones. Those numbers
 * then let references between items be turned into style numbers, while names are fitted to the
 * code page of style files. The finished records are moved into the lists only at the end, after
 * the last point where the import can fail.
 */
#include "style/paletteimport.h"

#include "base/codec.h"
#include "base/textutil.h"
#include "style/palettetext.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace sorvak {

using namespace palette_detail;

namespace {
// What the reader keeps of a value (and so of a name).
constexpr qsizetype kMaxNameLength = 255;

// Letters that have no decomposition, and their nearest in the code page.
struct TNear {
    char16_t letter;
    const char *nearest;
};
// Looked up before the decomposition is tried, so an entry here wins. One letter may become two,
// as "æ" does, so a name can grow.
constexpr TNear kNearLetters[] = {
    {u'ø', "o"},  {u'Ø', "O"},  {u'æ', "ae"}, {u'Æ', "AE"}, {u'œ', "oe"}, {u'Œ', "OE"}, {u'ħ', "h"},
    {u'Ħ', "H"},  {u'ı', "i"},  {u'ŀ', "l"},  {u'Ŀ', "L"},  {u'ĸ', "k"},  {u'þ', "th"}, {u'Þ', "Th"},
    {u'ð', "d"},  {u'ŧ', "t"},  {u'Ŧ', "T"},  {u'ŋ', "n"},  {u'Ŋ', "N"},  {u'ſ', "s"},
};

// Asked apart from encodable(), because the code page has bytes for controls such as the tab,
// which a name must not keep.
bool isControl(char32_t c) { return c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f); }

bool encodable(QStringView text) { return EncodeCp1250(text).has_value(); }

// The nearest text in the code page of one character it lacks.
QString nearest(char32_t c)
{
    for (const TNear &n : kNearLetters)
        if (n.letter == c)
            return QString::fromLatin1(n.nearest);
    // The compatibility decomposition splits a letter from its accents: "ñ" becomes "n" and a
    // combining tilde, the tilde is skipped, and "n" is left. A ligature such as "ﬁ" comes apart
    // into "fi".
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString out;
    for (const uint piece : decomposed.toUcs4()) {
        if (QChar::isMark(piece))
            continue;
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&piece), 1);
        out += encodable(one) && !isControl(piece) ? one : QStringLiteral("?");
    }
    // Nothing is left when the character was itself a mark; a "?" then holds its place.
    return out.isEmpty() ? QStringLiteral("?") : out;
}
} // namespace

// Gives a name without controls or outer blanks, at most kMaxNameLength UTF-16 units long. A name
// of blanks alone comes out empty.
QString NameForCodePage(QStringView name)
{
    // Most names fit as they are.
    const bool plain = std::none_of(name.begin(), name.end(), [](QChar c) { return isControl(c.unicode()); });
    // A name goes through unchanged only if it passes all four tests; failing one sends it through
    // the full conversion.
    if (plain && name.size() <= kMaxNameLength && TrimBlanks(name).size() == name.size() && encodable(name))
        return name.toString();
    QString out;
    out.reserve(name.size());
    // Taken by code points, not by QChars, so that a character stored as a surrogate pair is
    // replaced once and not as two halves.
    const QList<uint> points = name.toUcs4();
    for (const uint c : points) {
        // A blank rather than nothing, so that words stay apart: "Sky", tab, "Blue" gives "Sky
        // Blue".
        if (isControl(c)) {
            out += u' ';
            continue;
        }
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        out += encodable(one) ? one : nearest(c);
    }
    // Cut, then trimmed again: the cut may leave blanks at the end.
    return TrimBlanks(TrimBlanks(out).left(kMaxNameLength)).toString();
}

namespace {
QString styleId(char kind, int number) { return QStringLiteral("%1%2").arg(QLatin1Char(kind)).arg(number); }

// The name as the code page holds it, with a note where it differs.
QString namedForFile(const QString &name, const QString &where, QStringList *notes)
{
    const QString held = NameForCodePage(name);
    // notes may be null, and the name is converted all the same. Controls are escaped in the
    // message because they may be the very difference.
    if (held != name && notes)
        notes->append(QStringLiteral("%1: the name %2 is written %3 in the Windows-1250 code page of style files")
                          .arg(where, Quoted(EscapeControls(name)), Quoted(held)));
    return held;
}

// Numbers for the items of one kind: those a file of ours recorded, unless
// from is given (then from, from + 1, ...); else the free ones from the
// first free one on, passing over those that are defined or recorded.
template <class Rec, class Item>
std::optional<TImportFailure> numberItems(const std::vector<Item> &items, const StyleList<Rec> &list, char kind,
                                          std::optional<int> from, bool replace, std::vector<int> &numbers)
{
    // -1 marks an item still without a number, which the second pass tests.
    numbers.assign(items.size(), -1);
    QSet<int> taken;
    if (!from) {
        // The recorded numbers are gathered over all items first, so that an unnumbered item does
        // not take a number recorded further down. If three items record nothing, 0 and nothing,
        // and style 1 is defined, they get 2, 0 and 3.
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].Number)
                continue;
            const int n = *items[i].Number;
            if (taken.contains(n))
                return TImportFailure{QStringLiteral("%1: a second style numbered %2 in the file")
                                          .arg(items[i].Where, styleId(kind, n)), {}};
            taken.insert(n);
            numbers[i] = n;
        }
    }
    int next = from.value_or(0);
    for (size_t i = 0; i < items.size(); ++i) {
        if (numbers[i] >= 0)
            continue;
        // With from given nothing is passed over: from 10, three items get 10, 11 and 12, and a
        // defined style among them is left to the check below.
        if (!from)
            while (next <= kMaxStyleNumber && (list.at(next) || taken.contains(next)))
                ++next;
        if (next > kMaxStyleNumber)
            return TImportFailure{QStringLiteral("no room for %1 more styles: the numbers end at %2")
                                      .arg(qsizetype(items.size() - i)).arg(kMaxStyleNumber), {}};
        numbers[i] = next++;
    }
    if (replace)
        return std::nullopt;
    // Only recorded numbers and those counted from from can meet a defined style here, as the free
    // ones were chosen around them. This failure also carries the style's id, which the others
    // leave empty.
    for (size_t i = 0; i < items.size(); ++i)
        if (const Rec *old = list.at(numbers[i]))
            return TImportFailure{QStringLiteral("%1 %2 is defined already").arg(styleId(kind, numbers[i]), Quoted(old->SName)),
                                  styleId(kind, numbers[i])};
    return std::nullopt;
}

// The colour values of the palette's colours, their references followed.
class TResolver
{
public:
    // numbers runs parallel to palette.Colors, so numberItems must have filled it. Of several
    // colours with one key the first is kept, and colours without a key cannot be referred to.
    TResolver(const TPalette &palette, const std::vector<int> &numbers, const TColorList &colors) : m_colors(colors)
    {
        for (size_t i = 0; i < palette.Colors.size(); ++i)
            if (!palette.Colors[i].Key.isEmpty() && !m_keys.contains(palette.Colors[i].Key))
                m_keys.insert(palette.Colors[i].Key, numbers[i]);
    }

    // Tries the references in order, each first among the file's colours and then among the styles
    // already defined; the first one found wins. The literal value serves only when none is found.
    std::optional<ColorValue> Value(const TPaletteColor &color, const QString &where, TImportFailure &failure) const
    {
        for (const QString &ref : color.Refs) {
            // Style k is written as -k - 1, so style 0 becomes -1 and stays apart from the plain
            // colour 0, and style 4 becomes -5. Keys of the file are compared with their letter
            // case, unlike style names.
            if (const auto at = m_keys.constFind(ref); at != m_keys.constEnd())
                return ColorValue(-*at - 1);
            if (const std::optional<int> k = Named(ref))
                return ColorValue(-*k - 1);
        }
        if (color.HasValue)
            return color.Value;
        failure.Message = QStringLiteral("%1: %2 is neither a colour of the file nor the name of a colour style")
                              .arg(where, Quoted(color.Refs.join(QStringLiteral("', '"))));
        return std::nullopt;
    }

private:
    // The lowest colour style of the lists with the name, letter case aside;
    // the names are gathered the first time a reference needs them.
    std::optional<int> Named(const QString &name) const
    {
        if (!m_namesBuilt) {
            // Counting down lets the lowest number overwrite the others: with "Red" at 7 and "red"
            // at 2, the name finds 2.
            for (int k = m_colors.count() - 1; k >= 0; --k)
                if (const TColorRec *rec = m_colors.at(k))
                    m_names.insert(rec->SName.toCaseFolded(), k);
            m_namesBuilt = true;
        }
        const auto at = m_names.constFind(name.toCaseFolded());
        return at == m_names.constEnd() ? std::nullopt : std::optional<int>(*at);
    }

    const TColorList &m_colors;
    QHash<QString, int> m_keys;
    // A cache filled from within const methods. It is not refreshed, so the lists must not change
    // while the resolver is in use.
    mutable QHash<QString, int> m_names;
    mutable bool m_namesBuilt = false;
};

template <class Rec>
void placeAll(StyleList<Rec> &list, std::vector<std::unique_ptr<Rec>> &recs, const std::vector<int> &numbers)
{
    for (size_t i = 0; i < recs.size(); ++i)
        list.place(numbers[i], std::move(recs[i]));
}
} // namespace

// Returns nothing on success, else the failure, with the lists unchanged. Notes may have been
// added before a failure.
std::optional<TImportFailure> ImportPalette(const TPalette &palette, StyleLists &lists, const TImportOptions &options,
                                            QStringList *notes)
{
    std::vector<int> colorNumbers, fontNumbers, parNumbers;
    if (auto failure = numberItems(palette.Colors, lists.ColorList, 'C', options.At, options.Replace, colorNumbers))
        return failure;
    // options.At is for the colours alone; fonts and paragraphs keep their recorded numbers or
    // take free ones.
    if (auto failure = numberItems(palette.Fonts, lists.FontList, 'F', std::nullopt, options.Replace, fontNumbers))
        return failure;
    if (auto failure = numberItems(palette.Pars, lists.ParList, 'P', std::nullopt, options.Replace, parNumbers))
        return failure;

    // Every record is made before one is placed, so that a failure leaves the lists whole.
    const TResolver resolver(palette, colorNumbers, lists.ColorList);
    TImportFailure failure;
    std::vector<std::unique_ptr<TColorRec>> colors;
    for (const TPaletteEntry &entry : palette.Colors) {
        auto rec = std::make_unique<TColorRec>();
        rec->SName = namedForFile(entry.Name, entry.Where, notes);
        const std::optional<ColorValue> value = resolver.Value(entry.Color, entry.Where, failure);
        if (!value)
            return failure;
        rec->Color = *value;
        colors.push_back(std::move(rec));
    }
    QHash<QString, int> fontKeys;
    std::vector<std::unique_ptr<TFontRec>> fonts;
    for (size_t i = 0; i < palette.Fonts.size(); ++i) {
        const TPaletteFont &font = palette.Fonts[i];
        auto rec = std::make_unique<TFontRec>(font.Rec);
        rec->SName = namedForFile(font.Rec.SName, font.Where, notes);
        rec->Name = namedForFile(font.Rec.Name, font.Where, notes);
        // Worked out anew from the size, so the height does not depend on what the palette's
        // record held.
        rec->Height = FontHeightForSize(rec->Size);
        const std::pair<const TPaletteColor *, ColorValue *> fields[] = {
            {&font.Color, &rec->Color}, {&font.RefColor, &rec->RefColor},
            {&font.BkColor, &rec->BkColor}, {&font.ShdwColor, &rec->ShdwColor}};
        for (const auto &[color, into] : fields) {
            const std::optional<ColorValue> value = resolver.Value(*color, font.Where, failure);
            if (!value)
                return failure;
            *into = *value;
        }
        // Here the last font with a key wins, as insert overwrites.
        if (!font.Key.isEmpty())
            fontKeys.insert(font.Key, fontNumbers[i]);
        fonts.push_back(std::move(rec));
    }
    std::vector<std::unique_ptr<TParStyle>> pars;
    for (const TPalettePar &par : palette.Pars) {
        auto rec = std::make_unique<TParStyle>(par.Rec);
        rec->SName = namedForFile(par.Rec.SName, par.Where, notes);
        // Cut to the tabs' own limit as well, and changed without a note.
        rec->Tabs = NameForCodePage(par.Rec.Tabs).left(kMaxTabsLength);
        // A key that no font of the file has leaves the number the record came with.
        if (!par.FontKey.isEmpty())
            rec->Font = fontKeys.value(par.FontKey, rec->Font);
        pars.push_back(std::move(rec));
    }
    // No step from here on returns a failure. The records pass into the lists, and recs holds null
    // pointers afterwards.
    placeAll(lists.ColorList, colors, colorNumbers);
    placeAll(lists.FontList, fonts, fontNumbers);
    placeAll(lists.ParList, pars, parNumbers);
    return std::nullopt;
}

} // namespace sorvak
