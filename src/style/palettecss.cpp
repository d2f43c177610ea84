// CSS custom properties as a palette: "--name: <colour>;" wherever a
// declaration may stand, "var(--other)" as a reference.
#include "base/intparse.h"
#include "style/csscolor.h"
#include "style/paletteformats.h"
#include "style/palettetext.h"

#include <QHash>

namespace sorvak {

using namespace palette_detail;

namespace {
// Reads CSS text into a palette, one entry for each custom property whose value is a colour or a
// var() reference. ReadCssPalette decodes the bytes and walks them once through TCssText, which
// holds the position and the line count. The walk tracks only whether a declaration may begin, so
// selectors and the nesting of blocks play no part. Each value goes to colorOfValue, which calls
// itself for the fallback of a var(). A value that is no colour becomes a note and reading goes
// on, while a comment that does not end fails the whole read.
bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_'
           || u >= 0x80;
}

// Walks CSS text a character at a time, counting lines, passing over
// comments and strings where asked.
class TCssText
{
public:
    // Keeps a view, not a copy: the text must outlive the walker.
    explicit TCssText(QStringView text) : m_text(text) {}
    bool AtEnd() const { return m_pos >= m_text.size(); }
    QChar Peek(qsizetype ahead = 0) const
    {
        // Past the end this gives a null character, so a test for a given character simply fails
        // there and callers can look ahead without a bounds check.
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : QChar();
    }
    qint64 Line() const { return m_line; }
    QChar Take()
    {
        // There is no bounds check here: the caller makes sure that a character is left, by
        // AtEnd() or by a Peek() that matched one.
        const QChar c = m_text[m_pos++];
        // CR LF, CR and LF each end a line.
        if (c == u'\n' || (c == u'\r' && Peek() != u'\n') || c == u'\f')
            ++m_line;
        return c;
    }
    // A comment at the position is passed over; false if it does not close.
    bool SkipComment(TPaletteError *error)
    {
        const qint64 from = m_line;
        Take();
        Take();
        while (!AtEnd()) {
            if (Peek() == u'*' && Peek(1) == u'/') {
                Take();
                Take();
                return true;
            }
            Take();
        }
        *error = LineError(from, QStringLiteral("a comment that does not end"));
        return false;
    }
    // A string at the position, its quotes with it, as it stands.
    QString TakeString()
    {
        const QChar quote = Take();
        QString s = quote;
        // A line feed stops the string and stays untaken, so a quote left open does not swallow
        // the rest of the text.
        while (!AtEnd() && Peek() != quote && Peek() != u'\n') {
            // The backslash and the character after it are taken together, so an escaped quote
            // does not close the string.
            if (Peek() == u'\\' && m_pos + 1 < m_text.size())
                s += Take();
            s += Take();
        }
        if (!AtEnd() && Peek() == quote)
            s += Take();
        return s;
    }
    // A name after "--": its characters, escapes read ("\31 " is "1", "\." is ".").
    QString TakeName()
    {
        QString name;
        while (!AtEnd()) {
            if (Peek() == u'\\' && m_pos + 1 < m_text.size() && Peek(1) != u'\n') {
                Take();
                QString hex;
                // At most six digits belong to one escape. In "\31 0" the digits are 31, the one
                // blank after them is dropped as their end, and the 0 is read as a plain
                // character: the name is "10".
                while (hex.size() < 6 && intparse_detail::hexDigit(Peek()) >= 0)
                    hex += Take();
                if (hex.isEmpty()) {
                    name += Take();
                    continue;
                }
                if (Peek() == u' ' || Peek() == u'\t' || Peek() == u'\n')
                    Take();
                const char32_t point = hex.toUInt(nullptr, 16);
                // Six digits reach FFFFFF, past the last code point 10FFFF. Such a value, and
                // zero, become the replacement character.
                name += point == 0 || point > 0x10FFFF ? QString(QChar(0xFFFD)) : QString::fromUcs4(&point, 1);
                continue;
            }
            if (!isNameChar(Peek()))
                break;
            name += Take();
        }
        return name;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    qint64 m_line = 1;
};

// A value's top-level parts split at its first comma outside parentheses.
std::pair<QString, QString> splitFallback(QStringView inner)
{
    // Commas inside parentheses belong to a nested function: "--a, rgb(1, 2, 3)" gives "--a" and
    // "rgb(1, 2, 3)". Without a comma at depth 0 the second part is empty, which the caller treats
    // as no fallback.
    int depth = 0;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == u'(')
            ++depth;
        else if (inner[i] == u')')
            --depth;
        else if (inner[i] == u',' && depth == 0)
            return {inner.first(i).trimmed().toString(), inner.sliced(i + 1).trimmed().toString()};
    }
    return {inner.trimmed().toString(), QString()};
}

// The colour of a property's value: var(--name[, fallback]) or a CSS colour;
// nothing, with why, for a value that is neither.
std::optional<TPaletteColor> colorOfValue(const QString &value, const QString &where, TPalette &palette, QString *why,
                                          int depth = 0)
{
    // The depth limit bounds the recursion through nested fallbacks; from the 32nd level on, the
    // text goes to ParseCssColor like any other value.
    if (value.startsWith(QLatin1String("var("), Qt::CaseInsensitive) && value.endsWith(u')') && depth < 32) {
        const auto [name, fallback] = splitFallback(QStringView(value).sliced(4, value.size() - 5));
        if (!name.startsWith(QLatin1String("--")) || name.size() < 3) {
            *why = QStringLiteral("var() names no custom property");
            return std::nullopt;
        }
        // The two dashes are cut off so that the reference is written like an entry's Key, which
        // has none either.
        TPaletteColor color = TPaletteColor::Ref(name.mid(2));
        if (!fallback.isEmpty()) {
            const std::optional<TPaletteColor> other = colorOfValue(fallback, where, palette, why, depth + 1);
            if (!other)
                return std::nullopt;
            // The references line up in the order they are to be tried: "var(--a, var(--b, red))"
            // ends with a, then b, and red as the value. If the innermost fallback is itself a
            // bare var(), HasValue is taken over from it as well.
            color.Refs << other->Refs;
            color.Value = other->Value;
            color.HasValue = other->HasValue;
        }
        return color;
    }
    const std::optional<TCssColor> css = ParseCssColor(value, why);
    if (!css)
        return std::nullopt;
    if (css->AlphaDropped)
        palette.Notes << QStringLiteral("%1: the alpha of %2 dropped").arg(where, Quoted(value));
    if (css->GamutMapped)
        palette.Notes << QStringLiteral("%1: %2 mapped into sRGB").arg(where, Quoted(value));
    return TPaletteColor::Rgb(css->Value);
}

// --sorvak-c<k>, as the css command names colour style k.
std::optional<int> ourNumber(QStringView name)
{
    // The prefix is eight characters long, so a name of exactly that size has no number behind it.
    if (!name.startsWith(u"sorvak-c") || name.size() == 8)
        return std::nullopt;
    // Only plain digits pass: "sorvak-c12" gives 12, while "sorvak-c2-old" or a signed number
    // gives nothing and stays an ordinary named colour.
    for (QChar c : name.sliced(8))
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const std::optional<qint32> k = ParseInt(name.sliced(8));
    return k && *k <= kMaxStyleNumber ? std::optional<int>(*k) : std::nullopt;
}
} // namespace

std::optional<TPalette> ReadCssPalette(QByteArrayView bytes, TPaletteError *error)
{
    TPalette palette;
    const QString text = DecodeUtf8(bytes, palette);
    TCssText css(text);
    QHash<QString, qint64> seen; // name -> the line it was first declared on
    // Where a declaration may begin: at the start, after "{" or ";".
    bool declarationStart = true;
    while (!css.AtEnd()) {
        const QChar c = css.Peek();
        if (c == u'/' && css.Peek(1) == u'*') {
            if (!css.SkipComment(error))
                return std::nullopt;
            // declarationStart is left as it was, so a comment between ";" and "--name" does not
            // hide the declaration.
            continue;
        }
        // Strings are taken whole, so that a ";" or "{" inside one does not seem to open a place
        // for a declaration.
        if (c == u'"' || c == u'\'') {
            css.TakeString();
            declarationStart = false;
            continue;
        }
        if (c == u'{' || c == u';' || c == u'}') {
            css.Take();
            declarationStart = true;
            continue;
        }
        if (c.isSpace()) {
            css.Take();
            continue;
        }
        // Any other character means that something else has begun, so the "--x" in "color:
        // var(--x)" is not taken for a declaration.
        if (!(declarationStart && c == u'-' && css.Peek(1) == u'-')) {
            css.Take();
            declarationStart = false;
            continue;
        }
        // Noted before the name and value are taken, since a value may run over several lines and
        // the notes should point to its start.
        const qint64 line = css.Line();
        css.Take();
        css.Take();
        const QString name = css.TakeName();
        while (!css.AtEnd() && css.Peek().isSpace())
            css.Take();
        // Without a colon this is no declaration. The character found stays untaken, and the main
        // loop deals with it.
        if (name.isEmpty() || css.Peek() != u':') {
            declarationStart = false;
            continue;
        }
        css.Take();
        // The value runs to the ";" or "}" outside parentheses; comments in it go.
        QString value;
        // Counts open parentheses so that a ";" inside them, as in "url(a;b)", does not end the
        // value. The ending ";" or "}" is left for the main loop, which sets declarationStart on
        // it.
        int depth = 0;
        while (!css.AtEnd()) {
            const QChar v = css.Peek();
            if (v == u'/' && css.Peek(1) == u'*') {
                if (!css.SkipComment(error))
                    return std::nullopt;
                // A blank stands in for the comment, so that the words on either side of it do not
                // run together.
                value += u' ';
                continue;
            }
            if (v == u'"' || v == u'\'') {
                value += css.TakeString();
                continue;
            }
            if (depth == 0 && (v == u';' || v == u'}'))
                break;
            depth += v == u'(' ? 1 : v == u')' ? -1 : 0;
            value += css.Take();
        }
        value = value.trimmed();
        // The mark is ten characters long. It has no meaning for a palette, and the colour parser
        // should see only the colour.
        if (value.endsWith(QLatin1String("!important"), Qt::CaseInsensitive))
            value = value.chopped(10).trimmed();
        const QString where = QStringLiteral("line %1").arg(line);
        // Blocks are not told apart: with ":root{--a:#fff} .dark{--a:#000}" the entry a is #fff,
        // and the second declaration leaves only a note.
        if (const auto first = seen.constFind(name); first != seen.constEnd()) {
            palette.Notes << QStringLiteral("%1: --%2 was declared on line %3 already; the first one is taken")
                                 .arg(where, name, QString::number(*first));
            continue;
        }
        QString why;
        const std::optional<TPaletteColor> color = colorOfValue(value, where, palette, &why);
        if (!color) {
            palette.Notes << QStringLiteral("%1: --%2: %3 is no colour (%4); passed over").arg(where, name, Quoted(value), why);
            continue;
        }
        // Recorded only once the value has proved to be a colour, so a first "--a: 4px" does not
        // keep a later "--a: red" out.
        seen.insert(name, line);
        TPaletteEntry entry;
        entry.Key = name;
        entry.Name = name;
        entry.Color = *color;
        entry.Number = ourNumber(name);
        entry.Where = where;
        palette.Colors.push_back(std::move(entry));
    }
    return palette;
}

} // namespace sorvak
