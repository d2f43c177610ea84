/*
 * Reads a CSS colour into a ColorValue and translates between CSS keywords and system colour
 * indexes. The tokenizer cuts the whole text into tokens first; the parser then chooses by the
 * first token between a keyword, a hash and a function. For a function, components() sorts the
 * arguments into three parts and an alpha, and the method for its form converts them to sRGB
 * bytes. The parts are pointers into the token array, which must stay unchanged meanwhile.
 * Failures give no value and write a reason where the caller asked for one.
 */
#include "style/csscolor.h"

#include "base/colourspace.h"
#include "base/textutil.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace sorvak {

namespace {

// ---------------------------------------------------------------- tokens
// The part of CSS's tokenizer a colour needs: blanks and comments between
// tokens count for nothing (the commas and the slash separate), a number
// with "%" is a percentage, with a name after it a dimension.

enum class Kind { Ident, Function, Hash, Number, Percentage, Dimension, Comma, Slash, Close, Delim };

// The views point into the text being parsed, which must outlive the tokens. For a percentage,
// value is the number as written, so "50%" holds 50 and not 0.5.
struct Token {
    Kind kind = Kind::Delim;
    QStringView text; // as written, for messages
    QStringView name; // an ident's or function's name, a hash's digits, a dimension's unit
    double value = 0;
};

using Tokens = QVarLengthArray<Token, 16>;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Every unit from 0x80 up counts, surrogate halves included, so a word in another script becomes
// one name that a message can quote whole.
bool isNameStart(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80; }
bool isNameChar(char16_t c) { return isNameStart(c) || isDigit(c) || c == u'-'; }

// Goes through the text once, with m_i at the next unread character. Each branch of run() consumes
// at least one character, so the loop ends.
class Tokenizer
{
public:
    explicit Tokenizer(QStringView text) : m_s(text) {}

    // Every token of the text; false with *why at a character CSS would read
    // as an escape, which this reader does not take.
    bool run(Tokens &out, QString *why)
    {
        // Blanks are skipped before the test for the end, so trailing blanks and comments make no
        // token.
        while (skipBlanks(), m_i < m_s.size()) {
            const qsizetype start = m_i;
            Token t;
            if (startsNumber(m_i)) {
                t.value = number();
                if (at(m_i) == u'%') {
                    ++m_i;
                    t.kind = Kind::Percentage;
                } else if (startsName(m_i)) {
                    // "10px" is one dimension with value 10 and unit "px", but "10 px" is a number
                    // followed by an ident, because the unit must touch the number.
                    t.kind = Kind::Dimension;
                    t.name = name();
                } else {
                    t.kind = Kind::Number;
                }
            } else if (startsName(m_i)) {
                t.name = name();
                t.kind = Kind::Ident;
                // The parenthesis must touch the name. In "rgb (1 2 3)" the first token is the
                // ident "rgb", which the parser then looks up as a colour name and refuses.
                if (at(m_i) == u'(') {
                    ++m_i;
                    t.kind = Kind::Function;
                }
            } else if (at(m_i) == u'#' && isNameChar(at(m_i + 1))) {
                // Stepping over the '#' leaves only the digits in name, while text, cut from start
                // below, keeps it for messages. A '#' with no name character after it becomes a
                // Delim.
                ++m_i;
                t.kind = Kind::Hash;
                t.name = name();
            } else if (at(m_i) == u'\\') {
                if (why)
                    *why = QStringLiteral("'\\' escapes are not read");
                return false;
            } else {
                const char16_t c = at(m_i++);
                t.kind = c == u',' ? Kind::Comma : c == u'/' ? Kind::Slash : c == u')' ? Kind::Close : Kind::Delim;
            }
            t.text = m_s.sliced(start, m_i - start);
            out.append(t);
        }
        return true;
    }

private:
    // Reading past the end gives a NUL, which belongs to none of the character classes. That lets
    // the callers look one or two characters ahead without testing the length.
    char16_t at(qsizetype i) const { return i < m_s.size() ? m_s[i].unicode() : u'\0'; }

    void skipBlanks()
    {
        for (;;) {
            if (isBlank(at(m_i))) {
                ++m_i;
            } else if (at(m_i) == u'/' && at(m_i + 1) == u'*') {
                // A comment; one left open runs to the end, as in CSS.
                const qsizetype end = m_s.indexOf(u"*/", m_i + 2);
                m_i = end < 0 ? m_s.size() : end + 2;
            } else {
                return;
            }
        }
    }

    bool startsNumber(qsizetype i) const
    {
        // Only the local copy of the position moves over the sign. "+.5" and "-3" start a number,
        // while a lone "-" or "." does not.
        if (at(i) == u'+' || at(i) == u'-')
            ++i;
        return isDigit(at(i)) || (at(i) == u'.' && isDigit(at(i + 1)));
    }

    bool startsName(qsizetype i) const
    {
        // A hyphen needs a name character or a second hyphen after it; before a digit it is a
        // sign, which startsNumber() has already claimed.
        if (at(i) == u'-')
            return isNameStart(at(i + 1)) || at(i + 1) == u'-';
        return isNameStart(at(i));
    }

    QStringView name()
    {
        const qsizetype start = m_i;
        while (m_i < m_s.size() && isNameChar(at(m_i)))
            ++m_i;
        return m_s.sliced(start, m_i - start);
    }

    // The number at m_i, which startsNumber() found; converted apart from any
    // locale. One beyond a double's range is the largest double (so that
    // arithmetic stays finite), one too small for it 0.
    double number()
    {
        // The characters are gathered as plain ASCII for std::from_chars, which takes no leading
        // '+'. That is why the plus is skipped and the minus is kept.
        std::string s;
        const auto take = [&] { s += char(at(m_i++)); };
        if (at(m_i) == u'+')
            ++m_i;
        else if (at(m_i) == u'-')
            take();
        // The power of ten of the first significant digit, plus one, to tell
        // an overflow from an underflow.
        qint64 magnitude = 0;
        bool significant = false;
        // Leading zeros do not count: "0012" gives a magnitude of 2, as 12 does.
        while (isDigit(at(m_i))) {
            significant = significant || at(m_i) != u'0';
            magnitude += significant;
            take();
        }
        // A point without a digit after it is not part of the number, so "5." is the number 5
        // followed by a delimiter.
        if (at(m_i) == u'.' && isDigit(at(m_i + 1))) {
            take();
            while (isDigit(at(m_i))) {
                // Zeros between the point and the first significant digit lower the magnitude.
                // "0.005" ends at -2, since its first significant digit stands for 10 to the power
                // -3.
                if (!significant && at(m_i) == u'0')
                    --magnitude;
                significant = significant || at(m_i) != u'0';
                take();
            }
        }
        // An 'e' is an exponent only with a digit after it or after its sign. So "1e3" is 1000,
        // while "1em" is 1 with the unit "em".
        const bool exponent = (at(m_i) == u'e' || at(m_i) == u'E')
                              && (isDigit(at(m_i + 1))
                                  || ((at(m_i + 1) == u'+' || at(m_i + 1) == u'-') && isDigit(at(m_i + 2))));
        if (exponent) {
            take();
            const bool negative = at(m_i) == u'-';
            if (!isDigit(at(m_i)))
                take();
            qint64 e = 0;
            while (isDigit(at(m_i))) {
                // The cap keeps a long exponent from overflowing the integer, and a million is
                // already far outside a double's range. The digits still go to the string in full.
                e = std::min<qint64>(e * 10 + (at(m_i) - u'0'), 1000000);
                take();
            }
            magnitude += negative ? -e : e;
        }
        double v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars reports overflow and underflow with the same code, so the magnitude decides.
        // "1e400" has 401 and becomes the largest double; "1e-400" has -399 and becomes 0.
        if (ec == std::errc::result_out_of_range) {
            v = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
            return s[0] == '-' ? -v : v;
        }
        return v;
    }

    QStringView m_s;
    qsizetype m_i = 0;
};

// ---------------------------------------------------------------- names

struct NamedColor {
    std::u16string_view name;
    quint32 rgb; // 0xRRGGBB, as CSS lists them
};

// The CSS named colours, sorted for a binary search.
constexpr NamedColor kNamedColors[] = {
    {u"aliceblue", 0xf0f8ff}, {u"antiquewhite", 0xfaebd7}, {u"aqua", 0x00ffff}, {u"aquamarine", 0x7fffd4},
    {u"azure", 0xf0ffff}, {u"beige", 0xf5f5dc}, {u"bisque", 0xffe4c4}, {u"black", 0x000000},
    {u"blanchedalmond", 0xffebcd}, {u"blue", 0x0000ff}, {u"blueviolet", 0x8a2be2}, {u"brown", 0xa52a2a},
    {u"burlywood", 0xdeb887}, {u"cadetblue", 0x5f9ea0}, {u"chartreuse", 0x7fff00}, {u"chocolate", 0xd2691e},
    {u"coral", 0xff7f50}, {u"cornflowerblue", 0x6495ed}, {u"cornsilk", 0xfff8dc}, {u"crimson", 0xdc143c},
    {u"cyan", 0x00ffff}, {u"darkblue", 0x00008b}, {u"darkcyan", 0x008b8b}, {u"darkgoldenrod", 0xb8860b},
    {u"darkgray", 0xa9a9a9}, {u"darkgreen", 0x006400}, {u"darkgrey", 0xa9a9a9}, {u"darkkhaki", 0xbdb76b},
    {u"darkmagenta", 0x8b008b}, {u"darkolivegreen", 0x556b2f}, {u"darkorange", 0xff8c00},
    {u"darkorchid", 0x9932cc}, {u"darkred", 0x8b0000}, {u"darksalmon", 0xe9967a}, {u"darkseagreen", 0x8fbc8f},
    {u"darkslateblue", 0x483d8b}, {u"darkslategray", 0x2f4f4f}, {u"darkslategrey", 0x2f4f4f},
    {u"darkturquoise", 0x00ced1}, {u"darkviolet", 0x9400d3}, {u"deeppink", 0xff1493},
    {u"deepskyblue", 0x00bfff}, {u"dimgray", 0x696969}, {u"dimgrey", 0x696969}, {u"dodgerblue", 0x1e90ff},
    {u"firebrick", 0xb22222}, {u"floralwhite", 0xfffaf0}, {u"forestgreen", 0x228b22}, {u"fuchsia", 0xff00ff},
    {u"gainsboro", 0xdcdcdc}, {u"ghostwhite", 0xf8f8ff}, {u"gold", 0xffd700}, {u"goldenrod", 0xdaa520},
    {u"gray", 0x808080}, {u"green", 0x008000}, {u"greenyellow", 0xadff2f}, {u"grey", 0x808080},
    {u"honeydew", 0xf0fff0}, {u"hotpink", 0xff69b4}, {u"indianred", 0xcd5c5c}, {u"indigo", 0x4b0082},
    {u"ivory", 0xfffff0}, {u"khaki", 0xf0e68c}, {u"lavender", 0xe6e6fa}, {u"lavenderblush", 0xfff0f5},
    {u"lawngreen", 0x7cfc00}, {u"lemonchiffon", 0xfffacd}, {u"lightblue", 0xadd8e6}, {u"lightcoral", 0xf08080},
    {u"lightcyan", 0xe0ffff}, {u"lightgoldenrodyellow", 0xfafad2}, {u"lightgray", 0xd3d3d3},
    {u"lightgreen", 0x90ee90}, {u"lightgrey", 0xd3d3d3}, {u"lightpink", 0xffb6c1}, {u"lightsalmon", 0xffa07a},
    {u"lightseagreen", 0x20b2aa}, {u"lightskyblue", 0x87cefa}, {u"lightslategray", 0x778899},
    {u"lightslategrey", 0x778899}, {u"lightsteelblue", 0xb0c4de}, {u"lightyellow", 0xffffe0},
    {u"lime", 0x00ff00}, {u"limegreen", 0x32cd32}, {u"linen", 0xfaf0e6}, {u"magenta", 0xff00ff},
    {u"maroon", 0x800000}, {u"mediumaquamarine", 0x66cdaa}, {u"mediumblue", 0x0000cd},
    {u"mediumorchid", 0xba55d3}, {u"mediumpurple", 0x9370db}, {u"mediumseagreen", 0x3cb371},
    {u"mediumslateblue", 0x7b68ee}, {u"mediumspringgreen", 0x00fa9a}, {u"mediumturquoise", 0x48d1cc},
    {u"mediumvioletred", 0xc71585}, {u"midnightblue", 0x191970}, {u"mintcream", 0xf5fffa},
    {u"mistyrose", 0xffe4e1}, {u"moccasin", 0xffe4b5}, {u"navajowhite", 0xffdead}, {u"navy", 0x000080},
    {u"oldlace", 0xfdf5e6}, {u"olive", 0x808000}, {u"olivedrab", 0x6b8e23}, {u"orange", 0xffa500},
    {u"orangered", 0xff4500}, {u"orchid", 0xda70d6}, {u"palegoldenrod", 0xeee8aa}, {u"palegreen", 0x98fb98},
    {u"paleturquoise", 0xafeeee}, {u"palevioletred", 0xdb7093}, {u"papayawhip", 0xffefd5},
    {u"peachpuff", 0xffdab9}, {u"peru", 0xcd853f}, {u"pink", 0xffc0cb}, {u"plum", 0xdda0dd},
    {u"powderblue", 0xb0e0e6}, {u"purple", 0x800080}, {u"rebeccapurple", 0x663399}, {u"red", 0xff0000},
    {u"rosybrown", 0xbc8f8f}, {u"royalblue", 0x4169e1}, {u"saddlebrown", 0x8b4513}, {u"salmon", 0xfa8072},
    {u"sandybrown", 0xf4a460}, {u"seagreen", 0x2e8b57}, {u"seashell", 0xfff5ee}, {u"sienna", 0xa0522d},
    {u"silver", 0xc0c0c0}, {u"skyblue", 0x87ceeb}, {u"slateblue", 0x6a5acd}, {u"slategray", 0x708090},
    {u"slategrey", 0x708090}, {u"snow", 0xfffafa}, {u"springgreen", 0x00ff7f}, {u"steelblue", 0x4682b4},
    {u"tan", 0xd2b48c}, {u"teal", 0x008080}, {u"thistle", 0xd8bfd8}, {u"tomato", 0xff6347},
    {u"turquoise", 0x40e0d0}, {u"violet", 0xee82ee}, {u"wheat", 0xf5deb3}, {u"white", 0xffffff},
    {u"whitesmoke", 0xf5f5f5}, {u"yellow", 0xffff00}, {u"yellowgreen", 0x9acd32},
};

// Red goes into the lowest byte, the reverse of CSS notation: 255, 128, 0 gives 0x0080FF. Each
// channel must be 0 to 255, or it would spill into its neighbour.
ColorValue fromRgb(int r, int g, int b) { return ColorValue(r | (g << 8) | (b << 16)); }

std::optional<ColorValue> namedColor(QStringView word)
{
    // Longer than any name, or not ASCII: no name.
    std::array<char16_t, 24> lower{};
    // The longest name in the table has 20 letters, so the buffer holds them all. The test must
    // come before the copying loop, which does not check the array's size.
    if (word.size() > qsizetype(lower.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        // Only ASCII capitals are lowered. Other characters are copied as they are and match no
        // entry, whatever their case forms may be.
        lower[size_t(i)] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }
    const std::u16string_view key(lower.data(), size_t(word.size()));
    // The search relies on the table being in ascending order of code units; a name added out of
    // order could be missed, or hide others.
    const auto it = std::lower_bound(std::begin(kNamedColors), std::end(kNamedColors), key,
                                     [](const NamedColor &n, std::u16string_view k) { return n.name < k; });
    if (it == std::end(kNamedColors) || it->name != key)
        return std::nullopt;
    // The table's 0xRRGGBB is taken apart and packed the other way round: orange, 0xffa500,
    // becomes 255, 165, 0 and then 0x00a5ff.
    return fromRgb(int(it->rgb >> 16), int((it->rgb >> 8) & 0xFF), int(it->rgb & 0xFF));
}

// ---------------------------------------------------------------- system colours

// Writes: the keyword the CSS output gives each index. Reads: each keyword's
// index, the window-system colour it names best; CSS's older keywords are the
// window system's own names, each read as its colour.
constexpr TCssSystemColor kSystemColors[] = {
    {u"ButtonFace", 0, true, false}, {u"Scrollbar", 0, false, true},           //  0 scroll bar
    {u"Canvas", 1, true, false}, {u"Background", 1, false, true},              //  1 desktop
    {u"Highlight", 2, true, false}, {u"ActiveCaption", 2, false, true},        //  2 active caption
    {u"ButtonFace", 3, true, false}, {u"InactiveCaption", 3, false, true},     //  3 inactive caption
    {u"Canvas", 4, true, false}, {u"Menu", 4, false, true},                    //  4 menu
    {u"Canvas", 5, true, true}, {u"Window", 5, false, true}, {u"Field", 5, false, true}, //  5 window
    {u"ButtonBorder", 6, true, false}, {u"WindowFrame", 6, false, true},       //  6 window frame
    {u"CanvasText", 7, true, false}, {u"MenuText", 7, false, true},            //  7 menu text
    {u"CanvasText", 8, true, true}, {u"WindowText", 8, false, true}, {u"FieldText", 8, false, true}, //  8 window text
    {u"HighlightText", 9, true, false}, {u"CaptionText", 9, false, true},      //  9 caption text
    {u"ButtonBorder", 10, true, false}, {u"ActiveBorder", 10, false, true},    // 10 active border
    {u"ButtonBorder", 11, true, false}, {u"InactiveBorder", 11, false, true},  // 11 inactive border
    {u"Canvas", 12, true, false}, {u"AppWorkspace", 12, false, true},          // 12 application workspace
    {u"Highlight", 13, true, true}, {u"SelectedItem", 13, false, true},        // 13 highlight
    {u"HighlightText", 14, true, true}, {u"SelectedItemText", 14, false, true}, // 14 highlighted text
    {u"ButtonFace", 15, true, true}, {u"ThreeDFace", 15, false, true},         // 15 button face
    {u"ButtonBorder", 16, true, true}, {u"ButtonShadow", 16, false, true},     // 16 button shadow
    {u"ThreeDShadow", 16, false, true},
    {u"GrayText", 17, true, true},                                             // 17 grey text
    {u"ButtonText", 18, true, true},                                           // 18 button text
    {u"GrayText", 19, true, false}, {u"InactiveCaptionText", 19, false, true}, // 19 inactive caption text
    {u"ButtonFace", 20, true, false}, {u"ButtonHighlight", 20, false, true},   // 20 button highlight
    {u"ThreeDHighlight", 20, false, true},
    {u"ButtonBorder", 21, true, false}, {u"ThreeDDarkShadow", 21, false, true}, // 21 3D dark shadow
    {u"ButtonFace", 22, true, false}, {u"ThreeDLightShadow", 22, false, true}, // 22 3D light
    {u"CanvasText", 23, true, false}, {u"InfoText", 23, false, true},          // 23 tooltip text
    {u"Canvas", 24, true, false}, {u"InfoBackground", 24, false, true},        // 24 tooltip background
    {u"LinkText", 26, false, true},                                            // 26 hot-tracked item, as links show
};

// CSS system colours the window system has nothing for.
constexpr QStringView kUnmatchedSystemColors[] = {u"AccentColor", u"AccentColorText", u"ActiveText", u"Mark",
                                                   u"MarkText", u"VisitedText"};

} // namespace

std::span<const TCssSystemColor> CssSystemColors() { return kSystemColors; }

// Several indexes share a written keyword, so writing and reading back may change the index: 0, 3,
// 20 and 22 are written as ButtonFace, which reads as 15.
QStringView CssSystemColorKeyword(int index)
{
    for (const TCssSystemColor &row : kSystemColors)
        if (row.Writes && row.Index == index)
            return row.Keyword;
    // Indexes without a written keyword end here, such as 25, which has no row, and 26, whose
    // LinkText is only read.
    return u"CanvasText";
}

std::optional<int> CssSystemColorIndex(QStringView keyword)
{
    // Rows that are only written are passed over. Without the Reads test "ButtonFace" would match
    // the row of index 0 before that of 15.
    for (const TCssSystemColor &row : kSystemColors)
        if (row.Reads && AsciiEqualsIgnoreCase(row.Keyword, keyword))
            return row.Index;
    return std::nullopt;
}

// ---------------------------------------------------------------- parser

namespace {

// The forms of the colour functions.
enum class Form { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

struct Function {
    QStringView name;
    Form form;
    bool commas; // the comma syntax of CSS's first colour functions
};

// Names with and without the "a" share a form, so rgb() takes an alpha and rgba() may leave it
// out.
constexpr Function kFunctions[] = {
    {u"rgb", Form::Rgb, true},     {u"rgba", Form::Rgb, true},      {u"hsl", Form::Hsl, true},
    {u"hsla", Form::Hsl, true},    {u"hwb", Form::Hwb, false},      {u"lab", Form::Lab, false},
    {u"lch", Form::Lch, false},    {u"oklab", Form::Oklab, false},  {u"oklch", Form::Oklch, false},
    {u"color", Form::Color, false},
};

// The spaces of color().
enum class Space { Srgb, SrgbLinear, DisplayP3, XyzD65, XyzD50 };

struct SpaceName {
    QStringView name;
    Space space;
};

// "xyz" and "xyz-d65" are two names of the same space.
constexpr SpaceName kSpaces[] = {
    {u"srgb", Space::Srgb},       {u"srgb-linear", Space::SrgbLinear}, {u"display-p3", Space::DisplayP3},
    {u"xyz", Space::XyzD65},      {u"xyz-d65", Space::XyzD65},         {u"xyz-d50", Space::XyzD50},
};

// Beyond a million every component has long left every gamut; holding them
// there keeps the arithmetic finite.
constexpr double kLargest = 1e6;

// Serves one parse. The methods pass their state through members: function() must set m_name and
// m_parts before components() runs, because the messages use them, and components() must succeed
// before amount(), hue() or alpha() look at the arguments.
class Parser
{
public:
    Parser(QStringView text, QString *why) : m_text(text), m_why(why) {}

    std::optional<TCssColor> parse()
    {
        if (!Tokenizer(m_text).run(m_tokens, m_why))
            return std::nullopt;
        // Text made up of blanks and comments alone has no token either.
        if (m_tokens.isEmpty())
            return fail(QStringLiteral("no colour text"));
        const Token &first = m_tokens[0];
        std::optional<TCssColor> color;
        // The index of the token after the colour. A keyword or hash is one token long; function()
        // moves this past its closing parenthesis.
        qsizetype next = 1;
        if (first.kind == Kind::Ident)
            color = keyword(first);
        else if (first.kind == Kind::Hash)
            color = hash(first);
        else if (first.kind == Kind::Function)
            color = function(first, next);
        else
            return fail(QStringLiteral("'%1' is no CSS colour").arg(shown(first.text)));
        if (!color)
            return std::nullopt;
        if (next < m_tokens.size()) {
            // Token texts are slices of m_text, so the difference of the pointers is the token's
            // offset. The message can then quote everything from there on, with the blanks between
            // the tokens.
            const QStringView rest = m_text.sliced(m_tokens[next].text.data() - m_text.data());
            return fail(QStringLiteral("'%1' after the colour").arg(shown(rest)));
        }
        return color;
    }

private:
    // A part of the text as a message quotes it: cut short when long.
    static QString shown(QStringView part)
    {
        constexpr qsizetype kLongest = 40;
        return part.size() > kLongest ? part.first(kLongest).toString() + QStringLiteral("...") : part.toString();
    }

    // Returns nullopt so that a caller can report and leave in one statement, whatever its
    // optional holds. Callers that return bool ignore the result and return false themselves.
    std::nullopt_t fail(const QString &message)
    {
        if (m_why)
            *m_why = message;
        return std::nullopt;
    }

    std::optional<TCssColor> keyword(const Token &t)
    {
        if (const std::optional<ColorValue> v = namedColor(t.name))
            return TCssColor{*v, false, false};
        // A style colour has no alpha, so this becomes black with the alpha marked as dropped.
        if (AsciiEqualsIgnoreCase(t.name, u"transparent"))
            return TCssColor{0, true, false};
        // The sum is made unsigned and then read as signed, which gives the negative system
        // colour. Highlight, index 13, becomes 0x8000000D, that is -2147483635.
        if (const std::optional<int> index = CssSystemColorIndex(t.name))
            return TCssColor{ColorValue(0x80000000u + quint32(*index)), false, false};
        // These are valid CSS, so they get a message of their own instead of being called unknown.
        for (QStringView unmatched : kUnmatchedSystemColors)
            if (AsciiEqualsIgnoreCase(unmatched, t.name))
                return fail(QStringLiteral("'%1' is a CSS system colour that no system colour here matches")
                                .arg(shown(t.name)));
        if (AsciiEqualsIgnoreCase(t.name, u"currentcolor"))
            return fail(QStringLiteral("'%1' is the colour of the text around it, which a style colour has not")
                            .arg(shown(t.name)));
        return fail(QStringLiteral("'%1' is no CSS colour name").arg(shown(t.name)));
    }

    std::optional<TCssColor> hash(const Token &t)
    {
        const QStringView d = t.name;
        int digits[8] = {};
        // Every character is checked, even beyond the eighth, so a wrong digit is reported before
        // a wrong length. Only the first eight are stored, which is all the array holds.
        for (qsizetype i = 0; i < d.size(); ++i) {
            const char16_t c = d[i].unicode();
            // Setting this bit turns 'A' to 'F' into 'a' to 'f' and brings no character other than
            // those letters into that range.
            const char16_t lower = c | 0x20;
            const int digit = isDigit(c) ? c - u'0' : lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
            if (digit < 0)
                return fail(QStringLiteral("'%1' holds '%2', which is no hexadecimal digit")
                                .arg(shown(t.text), QString(d[i])));
            if (i < 8)
                digits[i] = digit;
        }
        // A single digit stands for itself doubled, which is a multiplication by 17: in "#f80", f
        // gives 255, 8 gives 136 and 0 stays 0. A missing alpha counts as 15, fully opaque.
        if (d.size() == 3 || d.size() == 4) {
            const int alpha = d.size() == 4 ? digits[3] : 15;
            return TCssColor{fromRgb(digits[0] * 17, digits[1] * 17, digits[2] * 17), alpha < 15, false};
        }
        if (d.size() == 6 || d.size() == 8) {
            // The last two digits serve only to tell whether the colour is opaque: "#ff000080" has
            // alpha 128 and gives plain red with the alpha marked as dropped.
            const int alpha = d.size() == 8 ? digits[6] * 16 + digits[7] : 255;
            return TCssColor{fromRgb(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]),
                             alpha < 255, false};
        }
        return fail(QStringLiteral("'%1' has %2 digits; a colour has 3, 4, 6 or 8").arg(shown(t.text)).arg(d.size()));
    }

    // On entry next is the first token after the function's name. On success it is the one after
    // the closing parenthesis; on failure its value does not matter, as parse() returns at once.
    std::optional<TCssColor> function(const Token &f, qsizetype &next)
    {
        const Function *fn = nullptr;
        for (const Function &candidate : kFunctions)
            if (AsciiEqualsIgnoreCase(candidate.name, f.name))
                fn = &candidate;
        // The token's text ends with the opening parenthesis, so the message adds only the closing
        // one.
        if (!fn)
            return fail(QStringLiteral("'%1)' is no CSS colour function").arg(shown(f.text)));
        m_name = f.name.toString().toLower() + QStringLiteral("()");
        // The tokens up to the closing parenthesis.
        qsizetype close = next;
        // The search stops at the first closing parenthesis, which is the right one only because a
        // nested function such as calc() is refused on the way.
        while (close < m_tokens.size() && m_tokens[close].kind != Kind::Close) {
            if (m_tokens[close].kind == Kind::Function)
                return problem(QStringLiteral("'%1' inside a colour is not read").arg(shown(m_tokens[close].text)));
            ++close;
        }
        if (close == m_tokens.size())
            return problem(QStringLiteral("')' is missing at the end"));
        const qsizetype first = next;
        next = close + 1;
        // The arguments without the parentheses, viewed in place in m_tokens. Nothing may be
        // appended to that array while the span or m_args are in use.
        std::span<const Token> inner(m_tokens.data() + first, size_t(close - first));
        // Only color() names a space; for the other forms this value is passed along but not read.
        Space space = Space::Srgb;
        if (fn->form == Form::Color) {
            if (inner.empty() || inner[0].kind != Kind::Ident)
                return problem(QStringLiteral("the colour space is missing"));
            const SpaceName *s = nullptr;
            for (const SpaceName &candidate : kSpaces)
                if (AsciiEqualsIgnoreCase(candidate.name, inner[0].name))
                    s = &candidate;
            if (!s)
                return problem(QStringLiteral("'%1' is no colour space read here (srgb, srgb-linear, display-p3, "
                                              "xyz, xyz-d65, xyz-d50)")
                                   .arg(shown(inner[0].name)));
            space = s->space;
            // With the name of the space removed, the rest has the same shape as the arguments of
            // the other functions, so components() can split it.
            inner = inner.subspan(1);
        }
        m_parts = partNames(fn->form, space);
        if (!components(inner, fn->commas))
            return std::nullopt;
        return color(fn->form, space);
    }

    std::nullopt_t problem(const QString &message) { return fail(m_name + QStringLiteral(": ") + message); }

    // Gives the names of the components in the order they are written. They serve messages only,
    // so that "rgb(1 2)" can be told that its blue component is missing.
    static std::array<const char *, 3> partNames(Form form, Space space)
    {
        switch (form) {
        case Form::Rgb: return {"red", "green", "blue"};
        case Form::Hsl: return {"hue", "saturation", "lightness"};
        case Form::Hwb: return {"hue", "whiteness", "blackness"};
        case Form::Lab:
        case Form::Oklab: return {"lightness", "a", "b"};
        case Form::Lch:
        case Form::Oklch: return {"lightness", "chroma", "hue"};
        case Form::Color: break;
        }
        if (space == Space::XyzD65 || space == Space::XyzD50)
            return {"x", "y", "z"};
        return {"red", "green", "blue"};
    }

    static bool isValue(const Token &t)
    {
        // Decides only whether a token can be an argument at all. Whether its kind fits the place,
        // such as an angle where a percentage belongs, is left to amount(), hue() and alpha().
        return t.kind == Kind::Number || t.kind == Kind::Percentage || t.kind == Kind::Dimension
               || (t.kind == Kind::Ident && AsciiEqualsIgnoreCase(t.name, u"none"));
    }

    // Splits the arguments into three components and the alpha, in the comma
    // syntax (where the function has it and a comma stands) or the blank one.
    bool components(std::span<const Token> inner, bool commas)
    {
        // One comma anywhere makes the whole list comma syntax. So "rgb(1 2, 3)" is told that a
        // comma is missing before '2', rather than that the comma is out of place.
        m_legacy = std::any_of(inner.begin(), inner.end(), [](const Token &t) { return t.kind == Kind::Comma; });
        m_count = 0;
        m_alpha = nullptr;
        if (m_legacy && !commas) {
            problem(QStringLiteral("',' where the components stand apart by blanks only"));
            return false;
        }
        bool slash = false;
        // Tracks the alternation of values and commas. Only the comma syntax consults it.
        bool expectValue = true;
        for (const Token &t : inner) {
            if (m_legacy && t.kind == Kind::Slash) {
                problem(QStringLiteral("'/' in the comma syntax, where the alpha follows a comma"));
                return false;
            }
            if (m_legacy && !expectValue) {
                if (t.kind != Kind::Comma) {
                    problem(QStringLiteral("a comma is missing before '%1'").arg(shown(t.text)));
                    return false;
                }
                expectValue = true;
                continue;
            }
            if (!m_legacy && t.kind == Kind::Slash) {
                if (slash || m_alpha) {
                    problem(QStringLiteral("a second '/'"));
                    return false;
                }
                // The slash may come only after three components: "rgb(1 2 / 3)" stops here and
                // names blue as missing.
                if (m_count < 3) {
                    problem(missing());
                    return false;
                }
                slash = true;
                continue;
            }
            // In the comma syntax a comma gets this far only where a value was due, as in
            // "rgb(1,,2)".
            if (!isValue(t)) {
                if (t.kind == Kind::Comma)
                    problem(QStringLiteral("a component is missing before ','"));
                else
                    problem(QStringLiteral("'%1' is no component").arg(shown(t.text)));
                return false;
            }
            if (m_legacy && t.kind == Kind::Ident) {
                problem(QStringLiteral("'%1' is not allowed in the comma syntax").arg(shown(t.text)));
                return false;
            }
            if (m_alpha) {
                problem(QStringLiteral("'%1' after the alpha").arg(shown(t.text)));
                return false;
            }
            // The first three values are components; a fourth is the alpha if a slash came before
            // it or the list has commas. So "rgb(1, 2, 3, 0.5)" and "rgb(1 2 3 / 0.5)" have an
            // alpha, while "rgb(1 2 3 0.5)" has one component too many.
            if (m_count < 3 && !slash) {
                // t refers to the element in m_tokens itself, so its address stays good after the
                // loop.
                m_args[size_t(m_count++)] = &t;
            } else if (slash || m_legacy) {
                m_alpha = &t;
            } else {
                problem(QStringLiteral("'%1' is one component too many").arg(shown(t.text)));
                return false;
            }
            expectValue = false;
        }
        // Catches "rgb(1, 2, 3,)", where the loop ended just after a comma. An empty list has no
        // comma and fails the next test instead, with red as the missing component.
        if (m_legacy && expectValue) {
            problem(QStringLiteral("a component is missing after the last ','"));
            return false;
        }
        if (m_count < 3) {
            problem(missing());
            return false;
        }
        if (slash && !m_alpha) {
            problem(QStringLiteral("the alpha is missing after '/'"));
            return false;
        }
        return true;
    }

    // m_count is also the index of the first component not filled, so this may be called only
    // while it is below 3.
    QString missing() const
    {
        return QStringLiteral("the %1 component is missing").arg(QLatin1String(m_parts[size_t(m_count)]));
    }

    // A component that is a number or percentage; 100% is hundred, and
    // none 0. Nothing (with the problem said) for any other.
    std::optional<double> amount(int i, double hundred, bool percentOnly = false)
    {
        const Token &t = *m_args[size_t(i)];
        // The only ident that isValue() lets through is "none".
        if (t.kind == Kind::Ident)
            return 0.0;
        if (t.kind == Kind::Number && !percentOnly)
            return std::clamp(t.value, -kLargest, kLargest);
        // The percentage is held to the limit before it is scaled. For a channel of rgb(), 50%
        // with hundred at 255 gives 127.5.
        if (t.kind == Kind::Percentage)
            return std::clamp(t.value, -kLargest, kLargest) * hundred / 100;
        if (percentOnly)
            problem(QStringLiteral("the %1 '%2' needs a '%' in the comma syntax")
                        .arg(QLatin1String(m_parts[size_t(i)]), shown(t.text)));
        else
            problem(QStringLiteral("the %1 '%2' is no number or percentage")
                        .arg(QLatin1String(m_parts[size_t(i)]), shown(t.text)));
        return std::nullopt;
    }

    // A hue: a number of degrees or an angle, in degrees from 0 to 360.
    std::optional<double> hue(int i)
    {
        const Token &t = *m_args[size_t(i)];
        if (t.kind == Kind::Ident)
            return 0.0;
        if (t.kind == Kind::Number)
            return NormalHue(t.value);
        if (t.kind == Kind::Dimension) {
            // Brought into one turn in the angle's own unit first, so that no
            // huge angle overflows on the way to degrees.
            if (AsciiEqualsIgnoreCase(t.name, u"deg"))
                return NormalHue(t.value);
            // There are 400 gradians in a turn, so 100grad becomes 90 degrees. std::fmod keeps the
            // sign, and a negative rest is left to NormalHue().
            if (AsciiEqualsIgnoreCase(t.name, u"grad"))
                return NormalHue(std::fmod(t.value, 400.0) * 0.9);
            if (AsciiEqualsIgnoreCase(t.name, u"rad"))
                return NormalHue(std::fmod(t.value, 2 * std::numbers::pi) * 180 / std::numbers::pi);
            // 1.25turn leaves a quarter turn, which is 90 degrees.
            if (AsciiEqualsIgnoreCase(t.name, u"turn"))
                return NormalHue(std::fmod(t.value, 1.0) * 360);
        }
        problem(QStringLiteral("the hue '%1' is no number or angle (deg, rad, grad, turn)").arg(shown(t.text)));
        return std::nullopt;
    }

    // The alpha, 0 to 1; 1 when none was given.
    std::optional<double> alpha()
    {
        // Without an alpha the colour is opaque, so nothing is marked as dropped. "none" counts as
        // 0 and is marked.
        if (!m_alpha)
            return 1.0;
        const Token &t = *m_alpha;
        if (t.kind == Kind::Ident)
            return 0.0;
        if (t.kind == Kind::Number)
            return std::clamp(t.value, 0.0, 1.0);
        if (t.kind == Kind::Percentage)
            return std::clamp(t.value / 100, 0.0, 1.0);
        problem(QStringLiteral("the alpha '%1' is no number or percentage").arg(shown(t.text)));
        return std::nullopt;
    }

    std::optional<TCssColor> color(Form form, Space space)
    {
        // The alpha is read before the components, so a mistake in it is reported first.
        const std::optional<double> a = alpha();
        if (!a)
            return std::nullopt;
        std::optional<TCssColor> c;
        switch (form) {
        case Form::Rgb: c = rgb(); break;
        case Form::Hsl:
        case Form::Hwb: c = cylinder(form); break;
        case Form::Lab:
        case Form::Lch: c = cieLab(form); break;
        case Form::Oklab:
        case Form::Oklch: c = okLab(form); break;
        case Form::Color: c = predefined(space); break;
        }
        // The alpha leaves no trace but this flag; the colour is not blended with anything. An
        // alpha above 1 was clamped to 1 and does not set it.
        if (c)
            c->AlphaDropped = *a < 1;
        return c;
    }

    // rgb(): each channel clamped to 0 to 255 and rounded as it stands, so
    // that 127.5 is 128 exactly. The comma syntax takes three numbers or three
    // percentages, not a mix.
    std::optional<TCssColor> rgb()
    {
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            const Token &t = *m_args[size_t(i)];
            // Each later argument is compared with the first. A dimension is let through so that
            // amount() reports it as no number or percentage, which fits better than a complaint
            // about mixing. The blank syntax may mix freely.
            if (m_legacy && i > 0 && t.kind != m_args[0]->kind && t.kind != Kind::Dimension) {
                problem(QStringLiteral("'%1' mixes numbers and percentages, which the comma syntax does not allow")
                            .arg(shown(t.text)));
                return std::nullopt;
            }
            const std::optional<double> v = amount(i, 255);
            if (!v)
                return std::nullopt;
            // Clamping comes before the conversion to int, which would be undefined for a value
            // too large for it. 50% arrives as 127.5, becomes 128 after the addition and stays
            // 128.
            channels[i] = int(std::floor(std::clamp(*v, 0.0, 255.0) + 0.5));
        }
        return TCssColor{fromRgb(channels[0], channels[1], channels[2]), false, false};
    }

    // hsl() and hwb(): sRGB by definition. Saturation and lightness, and
    // whiteness and blackness, are held to 0% to 100% as the browsers hold
    // them; the channels then lie in sRGB.
    std::optional<TCssColor> cylinder(Form form)
    {
        const std::optional<double> h = hue(0);
        if (!h)
            return std::nullopt;
        // In the comma syntax "hsl(120, 50, 50)" is refused for want of '%', while "hsl(120 50
        // 50)" is read as if the signs were there.
        const bool percentOnly = form == Form::Hsl && m_legacy;
        const std::optional<double> x = amount(1, 100, percentOnly);
        if (!x)
            return std::nullopt;
        const std::optional<double> y = amount(2, 100, percentOnly);
        if (!y)
            return std::nullopt;
        // Both values arrive on a scale of 0 to 100 and are turned into the fractions that the
        // conversions are given.
        const double first = std::clamp(*x, 0.0, 100.0) / 100, second = std::clamp(*y, 0.0, 100.0) / 100;
        const TRgb srgb = form == Form::Hsl ? HslToSrgb(*h, first, second) : HwbToSrgb(*h, first, second);
        // The clamped inputs already describe a colour inside sRGB, so it is not reported as
        // mapped.
        return bytes(ClipToSrgb(srgb), false);
    }

    // lab() and lch(): lightness 0 to 100 (100% is 100); a and b 100% at 125,
    // chroma at 150 and never below 0.
    std::optional<TCssColor> cieLab(Form form)
    {
        const std::optional<double> l = amount(0, 100);
        if (!l)
            return std::nullopt;
        // 40% is 50 for the a of lab() and 60 for the chroma of lch(). The a and b axes run both
        // ways from 0, so they are not cut off there as chroma is.
        const std::optional<double> x = amount(1, form == Form::Lab ? 125 : 150);
        if (!x)
            return std::nullopt;
        TLab lab;
        if (form == Form::Lab) {
            const std::optional<double> b = amount(2, 125);
            if (!b)
                return std::nullopt;
            lab = {std::clamp(*l, 0.0, 100.0), *x, *b};
        } else {
            const std::optional<double> h = hue(2);
            if (!h)
                return std::nullopt;
            lab = LchToLab({std::clamp(*l, 0.0, 100.0), std::max(*x, 0.0), *h});
        }
        // CSS defines lab() and lch() against the D50 white, while sRGB uses D65. The white must
        // therefore be adapted while the colour is still XYZ, before it becomes linear sRGB and is
        // then encoded.
        return mapped(LinearToSrgb(XyzToLinearSrgb(XyzD50ToD65(LabToXyzD50(lab)))));
    }

    // oklab() and oklch(): lightness 0 to 1 (100% is 1); a and b, and chroma
    // (never below 0), 100% at 0.4.
    std::optional<TCssColor> okLab(Form form)
    {
        const std::optional<double> l = amount(0, 1);
        if (!l)
            return std::nullopt;
        const std::optional<double> x = amount(1, 0.4);
        if (!x)
            return std::nullopt;
        TLch lch;
        if (form == Form::Oklab) {
            const std::optional<double> b = amount(2, 0.4);
            if (!b)
                return std::nullopt;
            // Both forms are brought to lightness, chroma and hue, which is what the gamut mapping
            // below takes. No detour through XYZ is needed here.
            lch = LabToLch({std::clamp(*l, 0.0, 1.0), *x, *b});
        } else {
            const std::optional<double> h = hue(2);
            if (!h)
                return std::nullopt;
            lch = {std::clamp(*l, 0.0, 1.0), std::max(*x, 0.0), *h};
        }
        bool wasMapped = false;
        const TRgb srgb = MapIntoSrgb(lch, &wasMapped);
        return bytes(srgb, wasMapped);
    }

    // color(): the three channels as they are (100% is 1), any gamut.
    std::optional<TCssColor> predefined(Space space)
    {
        // Channels below 0 or above 1 are kept, since they describe colours outside the named
        // space. Only the limit of a million in amount() holds them; mapped() brings the result
        // into sRGB.
        double v[3];
        for (int i = 0; i < 3; ++i) {
            const std::optional<double> x = amount(i, 1);
            if (!x)
                return std::nullopt;
            v[i] = *x;
        }
        switch (space) {
        // These channels are already encoded as sRGB, so they go straight to the mapping. The
        // linear ones below must be encoded first.
        case Space::Srgb: return mapped({v[0], v[1], v[2]});
        case Space::SrgbLinear: return mapped(LinearToSrgb(TRgb{v[0], v[1], v[2]}));
        case Space::DisplayP3:
            // Display P3 uses the same transfer curve as sRGB, so SrgbToLinear() decodes it as
            // well. The primaries differ, which is why the colour goes through XYZ; the white is
            // D65 in both, so no adaptation is needed.
            return mapped(LinearToSrgb(XyzToLinearSrgb(LinearDisplayP3ToXyz(SrgbToLinear(TRgb{v[0], v[1], v[2]})))));
        case Space::XyzD65: return mapped(LinearToSrgb(XyzToLinearSrgb({v[0], v[1], v[2]})));
        case Space::XyzD50: return mapped(LinearToSrgb(XyzToLinearSrgb(XyzD50ToD65({v[0], v[1], v[2]}))));
        }
        return std::nullopt;
    }

    // Takes encoded sRGB channels of any size and brings them into the gamut, keeping note of
    // whether the colour had to change for it.
    static TCssColor mapped(const TRgb &srgb)
    {
        bool wasMapped = false;
        const TRgb inGamut = MapIntoSrgb(srgb, &wasMapped);
        return bytes(inGamut, wasMapped);
    }

    // The alpha flag is left false here; color() sets it once the conversion has succeeded.
    static TCssColor bytes(const TRgb &srgb, bool wasMapped)
    {
        return TCssColor{fromRgb(SrgbByte(srgb.R), SrgbByte(srgb.G), SrgbByte(srgb.B)), false, wasMapped};
    }

    QStringView m_text;
    QString *m_why;
    Tokens m_tokens;
    QString m_name; // the function as messages name it, "rgb()"
    std::array<const char *, 3> m_parts{};
    // The components as written (numbers, percentages, dimensions, none)
    // and the alpha, if any.
    std::array<const Token *, 3> m_args{};
    // How many entries of m_args are filled. The conversions read all three, which is why
    // components() fails unless this reaches 3.
    qsizetype m_count = 0;
    const Token *m_alpha = nullptr;
    // Whether the arguments use commas. Set by components() and read again by rgb() and
    // cylinder(), whose rules are stricter in that syntax.
    bool m_legacy = false;
};

} // namespace

// The parser lives only for this call, and the result holds no view of the text. *why is written
// only on failure, so on success it keeps what the caller had in it.
std::optional<TCssColor> ParseCssColor(QStringView text, QString *why)
{
    return Parser(text, why).parse();
}

} // namespace sorvak
