#include "style/stylereader.h"

#include "base/codec.h"
#include "base/intparse.h"
#include "base/lines.h"
#include "base/textutil.h"
#include "style/colornameindex.h"
#include "style/csscolor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>

namespace sorvak {

namespace {

constexpr qsizetype kMaxValueLength = 255;

struct ColorName {
    const char16_t *name;
    ColorValue value;
};

constexpr std::array<ColorName, 15> kColorNames = {{
    {u"MAROON", 0x000080}, {u"GREEN", 0x008000}, {u"OLIVE", 0x008080},   {u"NAVY", 0x800000},
    {u"PURPLE", 0x800080}, {u"TEAL", 0x808000},  {u"GRAY", 0x808080},    {u"SILVER", 0xC0C0C0},
    {u"LIME", 0x00FF00},   {u"YELLOW", 0x00FFFF}, {u"BLUE", 0xFF0000},   {u"FUCHSIA", 0xFF00FF},
    {u"AQUA", 0xFFFF00},   {u"WHITE", 0xFFFFFF}, {u"RED", 0x0000FF},
}};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Out of line and cold: the parsers that call it stay small enough to be
// inlined, without the set-up of an exception's text on their way.
[[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void throwConversion(ConversionError::Kind kind, QStringView text,
                                                                     int line)
{
    throw ConversionError(kind, text.toString(), line);
}

inline qint32 intValue(QStringView value, int line)
{
    if (auto v = ParseInt(value))
        return *v;
    throwConversion(ConversionError::Kind::Integer, value, line);
}

ColorValue styleColor(QStringView value, const TColorList *colors, const ColorNameIndex *names, int line);

// The keys of style text; each section kind applies its own and skips the rest.
enum class Key : quint8 {
    None, SName, Color, Name, Charset, Size, Style, RefColor, RefStyle, BkColor, ShdwColor, ShdwOffsX, ShdwOffsY,
    Font, Align, LineGap, CharGap, SpBefore, SpAfter, MargLeft, MargRight, FirstLeft, Tabl,
};

struct KeyWord {
    QStringView word;
    Key key;
};

constexpr KeyWord kKeyWords[] = {
    {u"SNAME", Key::SName},         {u"COLOR", Key::Color},         {u"NAME", Key::Name},
    {u"CHARSET", Key::Charset},     {u"SIZE", Key::Size},           {u"STYLE", Key::Style},
    {u"REFCOLOR", Key::RefColor},   {u"REFSTYLE", Key::RefStyle},   {u"BKCOLOR", Key::BkColor},
    {u"SHDWCOLOR", Key::ShdwColor}, {u"SHDWOFFSX", Key::ShdwOffsX}, {u"SHDWOFFSY", Key::ShdwOffsY},
    {u"FONT", Key::Font},           {u"ALIGN", Key::Align},         {u"LINEGAP", Key::LineGap},
    {u"CHARGAP", Key::CharGap},     {u"SPBEFORE", Key::SpBefore},   {u"SPAFTER", Key::SpAfter},
    {u"MARGLEFT", Key::MargLeft},   {u"MARGRIGHT", Key::MargRight}, {u"FIRSTLEFT", Key::FirstLeft},
    {u"TABL", Key::Tabl},
};

// A key's word, as messages name it.
QStringView keyWord(Key key)
{
    for (const KeyWord &k : kKeyWords)
        if (k.key == key)
            return k.word;
    return {};
}

// A key line is matched four characters at a time: four UTF-16 units taken
// as one number (as memcpy loads them), each with bit 5 set. That lowers an
// ASCII capital and keeps a small letter, and turns no other unit into a
// small letter, so the number equals that of four letters of a key word
// exactly when the units are those letters in either case. Every key word
// has four to nine letters: its first four find it among the few that begin
// alike, its last four (and the fifth of nine) tell them apart.
constexpr quint64 kLowerBits = 0x0020002000200020ull;

constexpr int laneShift(int k)
{
    return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 16 * k : 48 - 16 * k;
}

constexpr quint64 wordQuad(QStringView word, qsizetype at)
{
    quint64 quad = 0;
    for (int k = 0; k < 4; ++k)
        quad |= quint64(word[at + k].unicode() | 0x20) << laneShift(k);
    return quad;
}

inline quint64 loweredQuad(const char16_t *units)
{
    quint64 quad;
    std::memcpy(&quad, units, sizeof quad);
    return quad | kLowerBits;
}

constexpr bool isKeyLetter(char16_t c)
{
    return unsigned(c | 0x20) - u'a' < 26;
}

// The key words by their first four letters in a small open-addressed
// table; a slot lists the words that begin with them. The multiplier puts
// every first four in a slot of its own (on little-endian processors, where
// the check below holds it to that; elsewhere a look-up may probe on), and a
// slot fills one cache line.
struct KeyTable {
    static constexpr int kBits = 5;
    static constexpr qsizetype kShortest = 4, kLongest = 9;
    static constexpr int kAlike = 3; // SHDWCOLOR, SHDWOFFSX, SHDWOFFSY
    struct Form {
        quint64 last = 0;
        quint8 length = 0;
        Key key = Key::None;
        char16_t fifth = 0; // of nine letters, lowered
    };
    struct alignas(64) Slot {
        quint64 first = 0; // none is 0: a lowered quad never is
        std::array<Form, kAlike> words{};
    };
    std::array<Slot, 1 << kBits> entries{};
    bool ownSlots = true; // every first four found at its first probe
    static constexpr size_t slotOf(quint64 quad) { return size_t((quad * 0xAC153076CDC98667ull) >> (64 - kBits)); }
    constexpr KeyTable()
    {
        for (const KeyWord &k : kKeyWords) {
            const qsizetype length = k.word.size();
            if (length < kShortest || length > kLongest)
                throw "a key word the table cannot hold"; // stops the compilation
            const quint64 first = wordQuad(k.word, 0);
            size_t at = slotOf(first);
            while (entries[at].first != 0 && entries[at].first != first) {
                at = (at + 1) % entries.size();
                ownSlots = false;
            }
            Slot &slot = entries[at];
            slot.first = first;
            int w = 0;
            while (slot.words[w].length != 0)
                ++w; // past kAlike stops the compilation
            slot.words[w] = {wordQuad(k.word, length - 4), quint8(length), k.key,
                             char16_t(length == kLongest ? k.word[4].unicode() | 0x20 : 0)};
        }
    }
    const Slot *find(quint64 first) const
    {
        for (size_t at = slotOf(first);; at = (at + 1) % entries.size()) {
            if (entries[at].first == first)
                return &entries[at];
            if (entries[at].first == 0)
                return nullptr;
        }
    }
};
static_assert(std::size(kKeyWords) < (1 << KeyTable::kBits), "the table has room");
constexpr KeyTable kKeyTable;
static_assert(Q_BYTE_ORDER != Q_LITTLE_ENDIAN || kKeyTable.ownSlots, "each first four in a slot of its own");

// The key of a key line (a key word, "=", the value; blanks about the key
// allowed) and where its value begins, or Key::None for any other line.
Q_ALWAYS_INLINE Key keyLine(QStringView line, qsizetype &valueAt)
{
    const char16_t *units = line.utf16();
    const qsizetype n = line.size();
    qsizetype b = 0;
    while (b < n && units[b] <= 0x20)
        ++b;
    const char16_t *key = units + b;
    const qsizetype room = n - b;
    if (room <= KeyTable::kShortest)
        return Key::None; // no room for a key word and "="
    const KeyTable::Slot *slot = kKeyTable.find(loweredQuad(key));
    if (!slot)
        return Key::None;
    for (const KeyTable::Form &form : slot->words) {
        const qsizetype length = form.length;
        if (length == 0)
            break;
        if (room <= length || loweredQuad(key + length - 4) != form.last ||
            (length == KeyTable::kLongest && (key[4] | 0x20) != form.fifth))
            continue;
        qsizetype i = length;
        if (key[i] != u'=') {
            if (isKeyLetter(key[i]))
                continue; // the letters go on: a longer word
            while (i < room && key[i] <= 0x20)
                ++i;
            if (i == room || key[i] != u'=')
                return Key::None;
        }
        valueAt = b + i + 1;
        return form.key;
    }
    return Key::None;
}

void applyColorKey(TColorRec &rec, Key key, QStringView value, int line)
{
    switch (key) {
    case Key::SName: rec.SName = value.toString(); break;
    case Key::Color: rec.Color = styleColor(value, nullptr, nullptr, line); break;
    default: break;
    }
}

// A book uses a few font names and tab stops over and over: the reader
// keeps the last few of each and lets the records share their text.
struct TSharedTexts {
    struct TKept {
        std::array<QString, 8> Texts;
        size_t Next = 0; // the one to give up for a new text
    };
    TKept FontNames, Tabs;
    static const QString &Take(TKept &kept, QStringView value)
    {
        for (const QString &text : kept.Texts)
            if (text.size() == value.size() && !text.isNull() && QStringView(text) == value)
                return text;
        QString &text = kept.Texts[kept.Next];
        kept.Next = (kept.Next + 1) % kept.Texts.size();
        text = value.toString();
        return text;
    }
};

void applyFontKey(TFontRec &rec, Key key, QStringView value, const TColorList *colors, const ColorNameIndex *names,
                  TSharedTexts &shared, int line)
{
    switch (key) {
    case Key::Name: rec.Name = shared.Take(shared.FontNames, value); break;
    case Key::Charset: rec.Charset = quint8(intValue(value, line) & 0xFF); break;
    case Key::SName: rec.SName = value.toString(); break;
    case Key::Size:
        rec.Size = intValue(value, line);
        rec.Height = FontHeightForSize(rec.Size);
        break;
    case Key::Style: rec.Style = ParseFontStyle(value); break;
    case Key::Color: rec.Color = styleColor(value, colors, names, line); break;
    case Key::RefColor: rec.RefColor = styleColor(value, colors, names, line); break;
    case Key::RefStyle: rec.RefStyle = ParseFontStyle(value); break;
    case Key::BkColor: rec.BkColor = styleColor(value, colors, names, line); break;
    case Key::ShdwColor: rec.ShdwColor = styleColor(value, colors, names, line); break;
    case Key::ShdwOffsX: rec.ShdwOffsX = intValue(value, line); break;
    case Key::ShdwOffsY: rec.ShdwOffsY = intValue(value, line); break;
    default: break;
    }
}

void applyParKey(TParStyle &rec, Key key, QStringView value, TSharedTexts &shared, int line)
{
    switch (key) {
    case Key::SName: rec.SName = value.toString(); break;
    case Key::Font: rec.Font = intValue(value, line); break;
    case Key::Align: rec.Align = ParseAlign(value); break;
    case Key::LineGap: rec.LineGap = intValue(value, line); break;
    case Key::CharGap: {
        const auto gap = ParseCharGap(value);
        if (!gap)
            throwConversion(ConversionError::Kind::Float, value, line);
        rec.CharGap = *gap;
        break;
    }
    case Key::SpBefore: rec.SpBefore = intValue(value, line); break;
    case Key::SpAfter: rec.SpAfter = intValue(value, line); break;
    case Key::MargLeft: rec.MargLeft = intValue(value, line); break;
    case Key::MargRight: rec.MargRight = intValue(value, line); break;
    case Key::FirstLeft: rec.FirstLeft = intValue(value, line); break;
    case Key::Tabl: rec.Tabs = shared.Take(shared.Tabs, value.left(kMaxTabsLength)); break;
    default: break;
    }
}

// The lines the reader walks: in place in one text, or in code-page bytes
// decoded a piece at a time. Next gives the following line, Back gives it
// once more to the next Next, Line is the 1-based number of the line Next
// gave last.
class TTextLines
{
public:
    explicit TTextLines(QStringView text) : m_reader(text) {}
    explicit TTextLines(QByteArrayView bytes) : m_bytes(bytes), m_reader(QStringView()) {}
    bool Next(QStringView &line)
    {
        if (m_back) {
            m_back = false;
            line = m_last;
        } else if (!NextLine(m_last)) {
            return false;
        } else {
            line = m_last;
        }
        ++m_line;
        return true;
    }
    void Back()
    {
        m_back = true;
        --m_line;
    }
    int Line() const { return m_line; }

private:
    bool NextLine(QStringView &line)
    {
        while (!m_reader.Next(line)) {
            if (m_at >= m_bytes.size())
                return false;
            DecodePiece();
        }
        return true;
    }
    // The next piece ends just after a line end (CR LF kept together), so
    // its lines are those of the whole text. The line given last lies in
    // the piece before only once it has been read past, never while Back
    // may give it again.
    void DecodePiece()
    {
        const qsizetype size = m_bytes.size();
        qsizetype end = std::min(m_at + kStyleBytesPiece, size);
        const char *data = m_bytes.data();
        qsizetype j = end - 1;
        while (j < size && data[j] != '\r' && data[j] != '\n')
            ++j;
        if (j >= size)
            end = size;
        else
            end = j + 1 + ((data[j] == '\r' && j + 1 < size && data[j + 1] == '\n') ? 1 : 0);
        m_piece = DecodeCp1250(m_bytes.sliced(m_at, end - m_at));
        m_reader = TLineReader(m_piece);
        m_at = end;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    QString m_piece;
    TLineReader m_reader;
    QStringView m_last;
    bool m_back = false;
    int m_line = 0;
};

// Reads the body of a section from the next line on, handing every key line
// to apply(key, value, line). Stops after an empty line (consumed) or before
// a line that begins with "[" (given back to the header loop).
template <class Apply>
void readBody(TTextLines &lines, Apply apply)
{
    QStringView line;
    while (lines.Next(line)) {
        if (line.isEmpty())
            return;
        if (line.front() == u'[') {
            lines.Back();
            return;
        }
        qsizetype valueAt = 0;
        const Key key = keyLine(line, valueAt);
        if (key == Key::None)
            continue;
        const QStringView value = TrimBlanks(line.sliced(valueAt).left(kMaxValueLength));
        try {
            apply(key, value, lines.Line());
        } catch (ConversionError &e) {
            // The message can name the key it stands under.
            e.setKey(keyWord(key).toString());
            throw;
        }
    }
}

void readAll(TTextLines &lines, TColorList *colors, TFontList *fonts, TParList *pars, TSectionLines *sections)
{
    const auto note = [sections](QList<int> TSectionLines::*kind, qint32 number, int line) {
        if (!sections)
            return;
        QList<int> &at = sections->*kind;
        if (at.size() <= number)
            at.resize(number + 1);
        at[number] = line;
    };
    std::optional<ColorNameIndex> names;
    if (colors && fonts)
        names.emplace(*colors);
    TSharedTexts shared;
    // A line outside the sections: a blank one is nothing lost.
    const auto ignore = [sections](QStringView line, int at) {
        if (!sections || TrimBlanks(line).isEmpty())
            return;
        ++sections->IgnoredLines;
        if (!sections->Ignored.isEmpty() && sections->Ignored.back().Last == at - 1)
            sections->Ignored.back().Last = at;
        else
            sections->Ignored.append({at, at});
    };
    QStringView line;
    while (lines.Next(line)) {
        const int headerLine = lines.Line();
        if (line.size() < 3 || line.front() != u'[' || line.back() != u']') {
            ignore(line, headerLine);
            continue;
        }
        const char16_t kind = AsciiUpperChar(line[1].unicode());
        if (kind != u'C' && kind != u'F' && kind != u'P') {
            ignore(line, headerLine);
            continue;
        }
        if (sections)
            sections->AnySection = true;
        if (!((kind == u'C' && colors) || (kind == u'F' && fonts) || (kind == u'P' && pars))) {
            // A kind the caller does not want: its body is passed over whole.
            readBody(lines, [](Key, QStringView, int) {});
            continue;
        }

        // Messages quote the number as it stands in the file.
        const QStringView numberText = line.mid(2, line.size() - 3);
        const std::optional<qint32> parsed = ParseInt(numberText);
        if (!parsed)
            throwConversion(ConversionError::Kind::Integer, numberText, headerLine);
        const qint32 number = *parsed;
        if (number < 0 || number > kMaxStyleNumber)
            throwConversion(ConversionError::Kind::StyleNumber, numberText, headerLine);

        if (kind == u'C') {
            auto rec = std::make_unique<TColorRec>();
            readBody(lines, [&](Key key, QStringView value, int ln) { applyColorKey(*rec, key, value, ln); });
            if (names) {
                if (const TColorRec *old = colors->at(number))
                    names->remove(old->SName, number);
                names->add(rec->SName, number);
            }
            colors->place(number, std::move(rec));
            note(&TSectionLines::Colors, number, headerLine);
        } else if (kind == u'F') {
            auto rec = std::make_unique<TFontRec>();
            readBody(lines, [&](Key key, QStringView value, int ln) {
                applyFontKey(*rec, key, value, colors, names ? &*names : nullptr, shared, ln);
            });
            fonts->place(number, std::move(rec));
            note(&TSectionLines::Fonts, number, headerLine);
        } else {
            auto rec = std::make_unique<TParStyle>();
            bool named = false;
            readBody(lines, [&](Key key, QStringView value, int ln) {
                named = named || key == Key::SName;
                applyParKey(*rec, key, value, shared, ln);
            });
            // A paragraph style without a name is called by its number.
            if (!named)
                rec->SName = QString::number(number);
            pars->place(number, std::move(rec));
            note(&TSectionLines::Pars, number, headerLine);
        }
    }
}

} // namespace

void ReadStyles(const QStringList &lines, TColorList *colors, TFontList *fonts, TParList *pars)
{
    ReadStyles(lines, colors, fonts, pars, nullptr);
}

void ReadStyles(const QStringList &lines, TColorList *colors, TFontList *fonts, TParList *pars,
                TSectionLines *sections)
{
    // The lines joined read as the one text they came from: SplitLines gives
    // no line with a line end inside, so the numbers stay those of lines.
    ReadStyleText(JoinLines(lines), colors, fonts, pars, sections);
}

void ReadStyleText(QStringView text, TColorList *colors, TFontList *fonts, TParList *pars, TSectionLines *sections)
{
    TTextLines source(text);
    readAll(source, colors, fonts, pars, sections);
}

void ReadStyleBytes(QByteArrayView bytes, TColorList *colors, TFontList *fonts, TParList *pars,
                    TSectionLines *sections)
{
    TTextLines source(bytes);
    readAll(source, colors, fonts, pars, sections);
}

namespace {
// The reader's colour syntax; names, when given, finds colour styles by name
// (it must describe colors), otherwise colors is scanned.
ColorValue styleColor(QStringView value, const TColorList *colors, const ColorNameIndex *names, int line)
{
    if (value.isEmpty())
        return 0;
    if (colors) {
        if ((value[0] == u'C' || value[0] == u'c') && value.size() >= 2 && isDigit(value[1])) {
            const qint32 k = intValue(value.mid(1), line);
            if (k >= colors->count())
                throwConversion(ConversionError::Kind::ColorStyleRef, value, line);
            if (const TColorRec *rec = colors->at(k))
                return rec->Color;
        }
        if (names) {
            if (const TColorRec *rec = names->find(value))
                return rec->Color;
        } else {
            for (int n = 0; n < colors->count(); ++n) {
                const TColorRec *rec = colors->at(n);
                if (rec && rec->SName.compare(value, Qt::CaseInsensitive) == 0)
                    return rec->Color;
            }
        }
    }
    if (auto v = ParseInt(value))
        return *v;
    if (auto v = ColorNameValue(value))
        return *v;
    return 0;
}
} // namespace

ColorValue ParseStyleColor(QStringView value, const TColorList *colors, int line)
{
    return styleColor(value, colors, nullptr, line);
}

namespace {
// A word of a font style list; the words differ in length but for two.
FontStyleFlags fontStyleFlag(QStringView word)
{
    switch (word.size()) {
    case 4: return AsciiEqualsIgnoreCase(word, u"BOLD") ? fsBold : 0;
    case 6: return AsciiEqualsIgnoreCase(word, u"ITALIC") ? fsItalic : 0;
    case 9:
        if (AsciiEqualsIgnoreCase(word, u"UNDERLINE"))
            return fsUnderline;
        return AsciiEqualsIgnoreCase(word, u"STRIKEOUT") ? fsStrikeOut : 0;
    default: return 0;
    }
}
} // namespace

FontStyleFlags ParseFontStyle(QStringView value)
{
    if (value.size() < 3)
        return 0;
    const char16_t *word = value.utf16() + 1;
    const char16_t *const end = value.utf16() + value.size() - 1;
    FontStyleFlags flags = 0;
    for (;;) {
        const char16_t *comma = word;
        while (comma != end && *comma != u',')
            ++comma;
        flags |= fontStyleFlag(TrimBlanks(QStringView(word, comma)));
        if (comma == end)
            return flags;
        word = comma + 1;
    }
}

ParAlign ParseAlign(QStringView value)
{
    switch (value.size()) {
    case 5: return AsciiEqualsIgnoreCase(value, u"RIGHT") ? paRight : paLeft;
    case 6:
        if (AsciiEqualsIgnoreCase(value, u"CENTER"))
            return paCenter;
        return AsciiEqualsIgnoreCase(value, u"INLINE") ? paInline : paLeft;
    case 7: return AsciiEqualsIgnoreCase(value, u"JUSTIFY") ? paJustify : paLeft;
    case 8: return AsciiEqualsIgnoreCase(value, u"FJUSTIFY") ? paFJustify : paLeft;
    default: return paLeft;
    }
}

std::optional<double> ParseCharGap(QStringView value)
{
    // A whole number (a sign and up to 15 digits, nearly every value)
    // converts exactly through an integer.
    {
        const char16_t *p = value.utf16();
        const char16_t *const end = p + value.size();
        const bool negative = p != end && *p == u'-';
        if (p != end && (*p == u'-' || *p == u'+'))
            ++p;
        if (p != end && end - p <= 15) {
            qint64 whole = 0;
            for (; p != end && unsigned(*p - u'0') <= 9; ++p)
                whole = whole * 10 + (*p - u'0');
            if (p == end)
                return negative ? -double(whole) : double(whole);
        }
    }
    // Checked by hand so that only this syntax passes (no "inf", no "0x"),
    // then converted independently of any locale.
    std::string s;
    qsizetype i = 0;
    const qsizetype n = value.size();
    bool negative = false;
    if (i < n && (value[i] == u'+' || value[i] == u'-')) {
        negative = value[i] == u'-';
        if (negative)
            s += '-';
        ++i;
    }
    // Where the first significant digit stands (its power of ten, plus one),
    // to tell an underflow from an overflow below.
    int digits = 0;
    qint64 magnitude = 0;
    bool significant = false;
    for (; i < n && isDigit(value[i]); ++i, ++digits) {
        significant = significant || value[i] != u'0';
        magnitude += significant;
        s += char(value[i].unicode());
    }
    if (i < n && (value[i] == u'.' || value[i] == u',')) {
        s += '.';
        for (++i; i < n && isDigit(value[i]); ++i, ++digits) {
            if (!significant && value[i] == u'0')
                --magnitude;
            significant = significant || value[i] != u'0';
            s += char(value[i].unicode());
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (value[i] == u'e' || value[i] == u'E')) {
        s += 'e';
        ++i;
        bool expNegative = false;
        if (i < n && (value[i] == u'+' || value[i] == u'-')) {
            expNegative = value[i] == u'-';
            s += char(value[i++].unicode());
        }
        int expDigits = 0;
        qint64 exponent = 0;
        for (; i < n && isDigit(value[i]); ++i, ++expDigits) {
            exponent = std::min<qint64>(exponent * 10 + (value[i].unicode() - u'0'), 1000000);
            s += char(value[i].unicode());
        }
        if (expDigits == 0)
            return std::nullopt;
        magnitude += expNegative ? -exponent : exponent;
    }
    if (i != n)
        return std::nullopt;
    double result = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), result);
    if (ec == std::errc::result_out_of_range && magnitude <= 0)
        return negative ? -0.0 : 0.0; // too small to hold: it reads as zero
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return result;
}

std::optional<ColorValue> ColorNameValue(QStringView name)
{
    for (const ColorName &entry : kColorNames)
        if (AsciiEqualsIgnoreCase(name, QStringView(entry.name)))
            return entry.value;
    return std::nullopt;
}

namespace {
// The program's own colour texts.
std::optional<ColorValue> ownColorText(QStringView text)
{
    if (auto v = ColorNameValue(text))
        return *v;
    if (text.isEmpty())
        return std::nullopt;
    if (text[0] == u'C' || text[0] == u'c') {
        if (auto k = ParseInt(text.mid(1)))
            return ColorValue(-qint64(*k) - 1);
        return std::nullopt;
    }
    if (text[0] == u'#') {
        // Three digits are CSS's short form (#abc is #aabbcc), read below.
        if (text.size() == 4)
            return std::nullopt;
        // #RRGGBB reassembled as $BBGGRR; missing characters are simply absent.
        const QString hex = u'$' + text.mid(5, 2).toString() + text.mid(3, 2).toString() + text.mid(1, 2).toString();
        return ParseInt(hex);
    }
    return ParseInt(text);
}
} // namespace

std::optional<ColorValue> ReadColorText(QStringView text)
{
    if (const std::optional<ColorValue> v = ownColorText(text))
        return v;
    // Anything else as CSS writes colours: rgb(), hsl(), #abc, coral, ...
    if (const std::optional<TCssColor> css = ParseCssColor(text))
        return css->Value;
    return std::nullopt;
}

ColorValue ParseColorText(QStringView text)
{
    return ReadColorText(text).value_or(0);
}

} // namespace sorvak
