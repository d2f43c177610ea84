// Design token files: colour tokens anywhere, typography tokens as font
// styles, and the font and paragraph groups of the writer's layout
// (style/palettedtcg.h).
#include "base/intparse.h"
#include "style/csscolor.h"
#include "style/palettedtcg.h"
#include "style/paletteformats.h"
#include "style/palettetext.h"
#include "style/stylereader.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace sorvak {

using namespace palette_detail;

namespace {
// Turns the JSON of a design token file into the colours, fonts and paragraph styles of a palette.
// ReadDtcgPalette parses the bytes and hands the root object to TDtcgReader, which files the
// tokens by path, works out their types, and only then reads values, since an alias may point
// forward. Colours pass through colorOf, and aliases go on from there to referenceTo. What cannot
// be read throws TFail with the token's path, caught in ReadDtcgPalette, so one bad colour fails
// the whole file, while a dropped alpha or a clamped component leaves only a note.
const QString kExtension = QString::fromLatin1(kDtcgExtension);

// A failure on the way down: the token's path and why.
struct TFail {
    QString Path, Message;
};

// A step that is missing or of another type turns into an empty object, so a node without the
// extension simply has no fields and callers need no test.
QJsonObject ourFields(const QJsonObject &node)
{
    return node.value(QStringLiteral("$extensions")).toObject().value(kExtension).toObject();
}

// An alias "{a.b.c}": its path, else nothing.
std::optional<QString> aliasPath(const QJsonValue &value)
{
    const QString text = value.toString();
    // The size test keeps "{}" from counting as an alias with an empty path.
    if (value.isString() && text.size() > 2 && text.front() == u'{' && text.back() == u'}')
        return text.mid(1, text.size() - 2);
    return std::nullopt;
}

// A style number the extension records: a whole number from 0 to the highest.
std::optional<int> recordedNumber(const QJsonObject &fields, const QString &key, const QString &path)
{
    // A number that is not recorded is no error. One that is there but wrong, such as 2.5, -1 or
    // "3" as a string, fails the file.
    const QJsonValue v = fields.value(key);
    if (v.isUndefined())
        return std::nullopt;
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d != std::floor(d) || d < 0 || d > kMaxStyleNumber)
        throw TFail{path, QStringLiteral("the recorded %1 number is no style number from 0 to %2")
                              .arg(key, QString::number(kMaxStyleNumber))};
    return int(d);
}

// The pixels of a dimension, {"value": 16, "unit": "px"} or the older
// "16px"; "rem" is taken as 16 pixels.
double dimensionOf(const QJsonValue &value, const QString &path, const QString &what)
{
    double number = 0;
    QString unit;
    bool ok = false;
    // Both forms fill number, unit and ok, and the one test after them decides for both.
    if (value.isObject()) {
        const QJsonValue v = value.toObject().value(QStringLiteral("value"));
        ok = v.isDouble();
        number = v.toDouble();
        unit = value.toObject().value(QStringLiteral("unit")).toString();
    } else if (value.isString()) {
        QString text = value.toString().trimmed();
        for (const char *u : {"px", "rem"})
            if (text.endsWith(QLatin1String(u))) {
                unit = QLatin1String(u);
                text.chop(unit.size());
                break;
            }
        number = text.toDouble(&ok);
    }
    // The unit is required even for zero: "0" and "12pt" both fail, while "1.5rem" gives 24.
    if (!ok || !std::isfinite(number) || (unit != u"px" && unit != u"rem"))
        throw TFail{path, QStringLiteral("%1 is no dimension in px or rem").arg(what)};
    return unit == u"rem" ? number * 16 : number;
}

// A whole number of the style text, rounded and held to 32 bits.
qint32 wholeOf(double value)
{
    // Halves are rounded away from zero, 2.5 to 3 and -2.5 to -3. The clamp has to come before the
    // cast, as converting a double outside the range of the integer type is undefined.
    return qint32(std::clamp(std::round(value), -2147483648.0, 2147483647.0));
}

qint32 pixelsOf(const QJsonValue &value, const QString &path, const QString &what)
{
    return wholeOf(dimensionOf(value, path, what));
}

// The CSS text of a colour object's colour space and components, for the
// CSS reader's colour science.
QString cssOfSpace(const QString &space, const QJsonArray &components)
{
    QStringList c;
    // Seventeen significant digits carry a double through text and back without loss.
    for (const QJsonValue &v : components)
        c << (v.isString() && v.toString() == u"none" ? QStringLiteral("none") : QString::number(v.toDouble(), 'g', 17));
    // Empty text tells colorOf that no CSS can be made of the components, and it turns to the
    // token's "hex" instead.
    if (c.size() != 3)
        return {};
    // These two take their second and third components as percentages: hsl with 120, 100 and 50
    // becomes "hsl(120 100% 50%)".
    if (space == u"hsl" || space == u"hwb")
        return QStringLiteral("%1(%2 %3% %4%)").arg(space, c[0], c[1], c[2]);
    if (space == u"lab" || space == u"lch" || space == u"oklab" || space == u"oklch")
        return QStringLiteral("%1(%2 %3 %4)").arg(space, c[0], c[1], c[2]);
    // Any other space goes through color() under its own name, such as "color(display-p3 1 0 0)";
    // whether the name is known is left to ParseCssColor.
    return QStringLiteral("color(%1 %2 %3 %4)").arg(space, c[0], c[1], c[2]);
}

// Holds the tables for one file. Read() is meant to run once per object, as nothing empties them,
// and the palette is held by reference and must outlive the reader.
class TDtcgReader
{
public:
    explicit TDtcgReader(TPalette &palette) : m_palette(palette) {}

    void Read(const QJsonObject &root)
    {
        // Files every token before a value is looked at. The root has an empty path, which also
        // keeps it from being taken for a font or paragraph group.
        collect(root, QString(), QString());
        // Which tokens become colour styles is known before any alias is
        // followed, so that an alias of a later one stays a reference.
        for (TToken &t : m_tokens) {
            // A token with neither a type of its own nor one from its groups may still be a colour
            // through its alias, and has to be in m_colorKeys before references to it are read.
            if (t.Type.isEmpty())
                t.Type = typeOf(t.Path);
            if (t.Type == u"color")
                m_colorKeys.insert(t.Path);
        }
        for (const TToken &t : m_tokens)
            readToken(t);
        // Standalone typography tokens are already in the palette by now, so the fonts of the
        // groups follow them.
        for (const auto &[path, node] : m_fontGroups)
            readFontGroup(path, node);
        for (const auto &[path, node] : m_parGroups)
            readParGroup(path, node);
        if (m_passed > 0)
            m_palette.Notes << QStringLiteral("%1 tokens of other types than colour and typography passed over").arg(m_passed);
    }

private:
    struct TToken {
        QString Path;
        QJsonObject Node;
        QString Type; // its own $type or its group's
    };

    // Every token, with the type it has or inherits; the writer's font and
    // paragraph groups aside.
    void collect(const QJsonObject &group, const QString &path, const QString &inherited)
    {
        // The nearest $type wins: a group's own replaces the one from above, and a token's own
        // replaces the group's in turn.
        const QString type = group.value(QStringLiteral("$type")).toString(inherited);
        const QJsonObject fields = ourFields(group);
        // The recorded number marks the group as the writer's. It is not walked like other groups:
        // its direct parts are filed for aliases, and readFontGroup builds one font from the
        // whole.
        if (!path.isEmpty() && fields.contains(QStringLiteral("font"))) {
            m_fontGroups.emplace_back(path, group);
            collectParts(group, path, type);
            return;
        }
        if (!path.isEmpty() && fields.contains(QStringLiteral("paragraph"))) {
            m_parGroups.emplace_back(path, group);
            // Nothing below a paragraph group is filed, so its parts are neither palette entries
            // of their own nor found by an alias.
            return;
        }
        // QJsonObject keeps its keys sorted, so tokens are collected in key order and not in the
        // order of the file.
        for (auto it = group.begin(); it != group.end(); ++it) {
            // Keys with a "$" are properties of the group itself, such as $type and $extensions,
            // not children.
            if (it.key().startsWith(u'$'))
                continue;
            const QString childPath = path.isEmpty() ? it.key() : path + u'.' + it.key();
            if (!it.value().isObject())
                throw TFail{childPath, QStringLiteral("is neither a token nor a group")};
            const QJsonObject child = it.value().toObject();
            // A $value makes a child a token, and nothing inside it is searched for further
            // tokens.
            if (child.contains(QStringLiteral("$value")))
                addToken(childPath, child, child.value(QStringLiteral("$type")).toString(type), true);
            else
                collect(child, childPath, type);
        }
    }

    // The tokens of a font group are its parts, which aliases may name.
    void collectParts(const QJsonObject &group, const QString &path, const QString &type)
    {
        for (auto it = group.begin(); it != group.end(); ++it)
            if (!it.key().startsWith(u'$') && it.value().toObject().contains(QStringLiteral("$value")))
                addToken(path + u'.' + it.key(), it.value().toObject(),
                         it.value().toObject().value(QStringLiteral("$type")).toString(type), false);
    }

    void addToken(const QString &path, const QJsonObject &node, const QString &type, bool standalone)
    {
        // Each token is found by its path, but only standalone ones enter m_tokens. A part of a
        // font group thus can be the target of an alias without becoming a style of its own.
        m_byPath.insert(path, node);
        m_types.insert(path, type);
        if (standalone)
            m_tokens.push_back({path, node, type});
    }

    // A token's type: its own, or that of the token its alias names.
    QString typeOf(const QString &path) const
    {
        // Follows the aliases until a token has a type: if a is "{b}" without a type and b is a
        // colour, a is a colour too. The limit of 64 steps ends a circle with no type, as does a
        // path that names no token.
        QString at = path;
        for (int depth = 0; depth < 64; ++depth) {
            const QString type = m_types.value(at);
            if (!type.isEmpty())
                return type;
            const std::optional<QString> next = aliasPath(m_byPath.value(at).value(QStringLiteral("$value")));
            if (!next)
                return {};
            at = *next;
        }
        return {};
    }

    void readToken(const TToken &t)
    {
        if (t.Type == u"color")
            readColorToken(t);
        else if (t.Type == u"typography")
            readTypography(t);
        else
            ++m_passed;
    }

    void readColorToken(const TToken &t)
    {
        const QJsonObject fields = ourFields(t.Node);
        TPaletteEntry entry;
        entry.Key = t.Path;
        // Without a recorded name the path serves, with slashes for dots: "brand.blue.500" becomes
        // "brand/blue/500". The Key keeps the dots, since aliases are written that way.
        entry.Name = TextOfExtension(fields.value(QStringLiteral("name")), QString(t.Path).replace(u'.', u'/'));
        entry.Number = recordedNumber(fields, QStringLiteral("color"), t.Path);
        entry.Color = colorOf(t.Node.value(QStringLiteral("$value")), fields, t.Path);
        entry.Where = QStringLiteral("token ") + t.Path;
        m_palette.Colors.push_back(std::move(entry));
    }

    // A typography token outside the writer's font groups: a font style of
    // its face, size, weight and slant, with the record's defaults besides.
    void readTypography(const TToken &t)
    {
        TPaletteFont font;
        font.Key = t.Path;
        font.Rec.SName = QString(t.Path).replace(u'.', u'/');
        readText(font.Rec, t.Node, t.Path);
        font.Where = QStringLiteral("token ") + t.Path;
        m_palette.Fonts.push_back(std::move(font));
    }

    // Fills in face, size, weight and slant; a face or size that is missing leaves the record's
    // own. A fontSize of 16px gives 12 points, and 15px gives 11.25, rounded to 11.
    void readText(TFontRec &rec, const QJsonObject &node, const QString &path)
    {
        QJsonValue value = node.value(QStringLiteral("$value"));
        // A circle of aliases still holds an alias string after 64 steps, and an unknown path
        // yields no value at all, so both end in the failure below.
        for (int depth = 0; depth < 64 && aliasPath(value); ++depth)
            value = m_byPath.value(*aliasPath(value)).value(QStringLiteral("$value"));
        if (!value.isObject())
            throw TFail{path, QStringLiteral("the value of a typography token is no object")};
        const QJsonObject text = value.toObject();
        const QJsonValue family = text.value(QStringLiteral("fontFamily"));
        if (family.isString())
            rec.Name = family.toString();
        else if (family.isArray() && !family.toArray().isEmpty())
            rec.Name = family.toArray().first().toString();
        // A style's size is whole points; the pixels of a size are rounded to them.
        if (text.contains(QStringLiteral("fontSize")))
            rec.Size = wholeOf(dimensionOf(text.value(QStringLiteral("fontSize")), path, QStringLiteral("fontSize")) * 0.75);
        // Clears the record's default flags, as the token alone decides on bold and italic. Flags
        // from elsewhere must be added after this call, as readFontGroup does with the decoration.
        rec.Style = 0;
        const QJsonValue weight = text.value(QStringLiteral("fontWeight"));
        // The names for weights of 600 and above, so that words and numbers draw the line in the
        // same place.
        static const QStringList boldWords{"semi-bold", "demi-bold", "bold", "extra-bold", "ultra-bold",
                                           "black",     "heavy",     "extra-black", "ultra-black"};
        if ((weight.isDouble() && weight.toDouble() >= 600) || (weight.isString() && boldWords.contains(weight.toString())))
            rec.Style |= fsBold;
        if (text.value(QStringLiteral("fontStyle")).toString() == u"italic"
            || text.value(QStringLiteral("fontStyle")).toString() == u"oblique")
            rec.Style |= fsItalic;
    }

    void readFontGroup(const QString &path, const QJsonObject &group)
    {
        const QJsonObject fields = ourFields(group);
        TPaletteFont font;
        // The key names the text part and not the group, because a paragraph's "font" alias points
        // there, as in "{font.body.text}".
        font.Key = path + u'.' + kFontText;
        font.Number = recordedNumber(fields, QStringLiteral("font"), path);
        font.Rec.SName = TextOfExtension(fields.value(QStringLiteral("name")), QString(path).replace(u'.', u'/'));
        font.Where = QStringLiteral("token ") + path;
        const QJsonObject text = group.value(kFontText).toObject();
        if (!text.isEmpty())
            readText(font.Rec, text, font.Key);
        // The face as it is, where fontFamily could not hold its braces (and still holds it).
        const QString face = TextOfExtension(fields.value(QStringLiteral("face")));
        // The recorded face counts only while fontFamily is still its plain form. With "A{b}"
        // recorded, a fontFamily of "A(b)" gives back "A{b}", but one since changed to "Arial"
        // stays Arial.
        if (!face.isEmpty() && PlainFace(face) == font.Rec.Name)
            font.Rec.Name = face;
        const int charset = fields.value(QStringLiteral("charset")).toInt(1);
        font.Rec.Charset = quint8(charset & 0xFF);
        // Must follow readText, which resets Style. The mask lets only underline and strike-out
        // through, so the decoration cannot add bold or italic to what the text token says.
        font.Rec.Style |= ParseFontStyle(u'[' + fields.value(QStringLiteral("decoration")).toString() + u']')
                          & (fsUnderline | fsStrikeOut);
        font.Rec.RefStyle = ParseFontStyle(u'[' + fields.value(QStringLiteral("activeStyle")).toString() + u']');
        // Pairs each part with the field it fills. A part that is not in the group leaves the
        // field at its default.
        const std::pair<QLatin1StringView, TPaletteColor *> colors[] = {
            {kFontColor, &font.Color}, {kFontActiveColor, &font.RefColor}, {kFontBackground, &font.BkColor}};
        for (const auto &[key, into] : colors) {
            const QJsonObject token = group.value(key).toObject();
            if (!token.isEmpty())
                *into = colorOf(token.value(QStringLiteral("$value")), ourFields(token), path + u'.' + key);
        }
        const QJsonObject shadowToken = group.value(kFontShadow).toObject();
        if (!shadowToken.isEmpty()) {
            const QString shadowPath = path + u'.' + kFontShadow;
            const QJsonObject shadow = shadowToken.value(QStringLiteral("$value")).toObject();
            // The extension fields come from the shadow token itself, so a recorded value there
            // stands for the colour inside the shadow.
            if (shadow.contains(QStringLiteral("color")))
                font.ShdwColor = colorOf(shadow.value(QStringLiteral("color")), ourFields(shadowToken), shadowPath);
            if (shadow.contains(QStringLiteral("offsetX")))
                font.Rec.ShdwOffsX = pixelsOf(shadow.value(QStringLiteral("offsetX")), shadowPath, QStringLiteral("offsetX"));
            if (shadow.contains(QStringLiteral("offsetY")))
                font.Rec.ShdwOffsY = pixelsOf(shadow.value(QStringLiteral("offsetY")), shadowPath, QStringLiteral("offsetY"));
        }
        m_palette.Fonts.push_back(std::move(font));
    }

    void readParGroup(const QString &path, const QJsonObject &group)
    {
        const QJsonObject fields = ourFields(group);
        TPalettePar par;
        par.Number = recordedNumber(fields, QStringLiteral("paragraph"), path);
        par.Rec.SName = TextOfExtension(fields.value(QStringLiteral("name")), QString(path).replace(u'.', u'/'));
        par.Rec.Align = ParseAlign(fields.value(QStringLiteral("align")).toString());
        par.Rec.CharGap = fields.value(QStringLiteral("charGap")).toDouble(1.0);
        par.Rec.Tabs = TextOfExtension(fields.value(QStringLiteral("tabs")));
        // The number of the paragraph's font style, recorded for when no font token can name it; 0
        // if it is missing.
        par.Rec.Font = fields.value(QStringLiteral("fontStyle")).toInt(0);
        // The alias is kept as a path and not followed here. It has the same form as the Key of a
        // font, so the two can be matched later.
        if (const std::optional<QString> font = aliasPath(group.value(kParFont).toObject().value(QStringLiteral("$value"))))
            par.FontKey = *font;
        const std::pair<QLatin1StringView, qint32 *> distances[] = {
            {kParSpaceBefore, &par.Rec.SpBefore}, {kParSpaceAfter, &par.Rec.SpAfter},
            {kParMarginLeft, &par.Rec.MargLeft},  {kParMarginRight, &par.Rec.MargRight},
            {kParFirstLine, &par.Rec.FirstLeft},  {kParLineGap, &par.Rec.LineGap}};
        // A missing distance leaves the record's default. One that is there goes through pixelsOf,
        // so it is rounded to whole pixels and a wrong unit fails the file.
        for (const auto &[key, into] : distances) {
            const QJsonObject token = group.value(key).toObject();
            if (!token.isEmpty())
                *into = pixelsOf(token.value(QStringLiteral("$value")), path + u'.' + key, key);
        }
        par.Where = QStringLiteral("token ") + path;
        m_palette.Pars.push_back(std::move(par));
    }

    // A colour as a token's $value (or a shadow's color) gives it: the style
    // text's value the extension records, an alias, or a colour.
    TPaletteColor colorOf(const QJsonValue &value, const QJsonObject &fields, const QString &path)
    {
        // Comes before any look at $value, which in these cases cannot say the colour in full. A
        // recorded value that does not parse is an error; there is no falling back to $value.
        if (fields.contains(QStringLiteral("value"))) {
            const std::optional<qint32> v = ParseInt(fields.value(QStringLiteral("value")).toString());
            if (!v)
                throw TFail{path, QStringLiteral("the recorded value %1 is no colour value of the style text")
                                      .arg(Quoted(fields.value(QStringLiteral("value")).toString()))};
            return TPaletteColor::Rgb(*v);
        }
        // Has to come before the string test, since an alias is a string too and would be refused
        // as a colour.
        if (const std::optional<QString> alias = aliasPath(value))
            return referenceTo(*alias, path);
        if (value.isString())
            return TPaletteColor::Rgb(cssColor(value.toString(), path));
        if (!value.isObject())
            throw TFail{path, QStringLiteral("a colour is a colour object, a hex string or an alias")};
        const QJsonObject object = value.toObject();
        const QString space = object.value(QStringLiteral("colorSpace")).toString();
        const QJsonArray components = object.value(QStringLiteral("components")).toArray();
        const double alpha = object.value(QStringLiteral("alpha")).toDouble(1);
        // A palette colour has no alpha, so the part that is lost is told in a note. A missing
        // alpha counts as 1 and leaves none.
        if (alpha < 1)
            m_palette.Notes << QStringLiteral("token %1: alpha %2 dropped").arg(path, QString::number(alpha));
        // Plain sRGB is computed directly, without the way through CSS text, and each component
        // taken out of range can be noted by itself.
        if (space == u"srgb" && components.size() == 3) {
            double c[3];
            for (int i = 0; i < 3; ++i) {
                const QJsonValue v = components[i];
                if (v.isString() && v.toString() == u"none") {
                    c[i] = 0;
                    continue;
                }
                if (!v.isDouble())
                    throw TFail{path, QStringLiteral("an sRGB component is a number or \"none\"")};
                // A component of 1.2 is taken as 1 and one of -0.1 as 0, each with a note; the
                // comparison after the clamp tells whether anything changed.
                c[i] = std::clamp(v.toDouble(), 0.0, 1.0);
                if (c[i] != v.toDouble())
                    m_palette.Notes << QStringLiteral("token %1: the sRGB component %2 taken as %3")
                                           .arg(path, QString::number(v.toDouble()), QString::number(c[i]));
            }
            return TPaletteColor::Rgb(RgbOfUnit(c[0], c[1], c[2]));
        }
        const QString css = cssOfSpace(space, components);
        // A failure here is not reported at once, as the token may carry a "hex" for readers that
        // do not know its colour space.
        if (!css.isEmpty())
            if (std::optional<TCssColor> color = ParseCssColor(css)) {
                if (color->GamutMapped)
                    m_palette.Notes << QStringLiteral("token %1: the %2 colour mapped into sRGB").arg(path, space);
                return TPaletteColor::Rgb(color->Value);
            }
        // The last resort, reached only when the space and components gave no colour. A hex that
        // cannot be read fails through cssColor.
        if (object.value(QStringLiteral("hex")).isString())
            return TPaletteColor::Rgb(cssColor(object.value(QStringLiteral("hex")).toString(), path));
        throw TFail{path, QStringLiteral("colorSpace %1 with %2 components is no colour this reader knows")
                              .arg(Quoted(space), QString::number(components.size()))};
    }

    // Serves both string values and the "hex" of a colour object. It returns a colour or throws,
    // so callers have nothing to check.
    ColorValue cssColor(const QString &text, const QString &path)
    {
        QString why;
        const std::optional<TCssColor> color = ParseCssColor(text, &why);
        if (!color)
            throw TFail{path, QStringLiteral("%1 is no colour: %2").arg(Quoted(text), why)};
        if (color->AlphaDropped)
            m_palette.Notes << QStringLiteral("token %1: the alpha of %2 dropped").arg(path, Quoted(text));
        if (color->GamutMapped)
            m_palette.Notes << QStringLiteral("token %1: %2 mapped into sRGB").arg(path, Quoted(text));
        return color->Value;
    }

    // An alias: a reference when it names a colour token the import places
    // as a colour style; the colour of a font's colour token, which is none;
    // else a reference for the import to look for among the styles' names.
    TPaletteColor referenceTo(const QString &alias, const QString &path)
    {
        QString at = alias;
        for (int depth = 0; depth < 64; ++depth) {
            // Stops at the first path that is a colour style or is not known at all. Two colour
            // tokens that name each other therefore both become references, and the circle is not
            // followed here.
            if (m_colorKeys.contains(at) || !m_byPath.contains(at))
                return TPaletteColor::Ref(at);
            const QJsonObject node = m_byPath.value(at);
            const QJsonValue value = node.value(QStringLiteral("$value"));
            const std::optional<QString> next = aliasPath(value);
            // For an alias "font.body.color", a part whose own $value is a colour gives that
            // colour, while one that says "{color.red}" gives a reference to color.red, so the
            // link to the style is kept.
            if (!next || m_colorKeys.contains(*next))
                return next ? TPaletteColor::Ref(*next) : colorOf(value, ourFields(node), at);
            at = *next;
        }
        // Only reached through tokens that are not colour styles, when 64 steps have found no end.
        throw TFail{path, QStringLiteral("the alias %1 goes round in a circle").arg(Quoted(alias))};
    }

    TPalette &m_palette;
    std::vector<TToken> m_tokens;
    // Holds font group parts besides the standalone tokens, so a path found here need not be a
    // style.
    QHash<QString, QJsonObject> m_byPath;
    QHash<QString, QString> m_types;
    // Only standalone tokens of type colour, so membership means that the path is the Key of an
    // entry in m_palette.Colors once Read() is done.
    QSet<QString> m_colorKeys;
    std::vector<std::pair<QString, QJsonObject>> m_fontGroups, m_parGroups;
    int m_passed = 0;
};

// The 1-based line of a byte offset.
qint64 lineOf(QByteArrayView bytes, qint64 offset)
{
    return 1 + std::count(bytes.begin(), bytes.begin() + std::min<qint64>(offset, bytes.size()), '\n');
}
} // namespace

std::optional<TPalette> ReadDtcgPalette(QByteArrayView bytes, TPaletteError *error)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &parse);
    // The parser's offset counts from the bytes without the byte order mark, and lineOf is given
    // the same bytes.
    if (parse.error != QJsonParseError::NoError) {
        *error = LineError(lineOf(bytes, parse.offset), QStringLiteral("JSON: %1").arg(parse.errorString()));
        return std::nullopt;
    }
    // A file whose top level is an array is valid JSON but has no paths to name tokens by.
    if (!doc.isObject()) {
        *error = LineError(1, QStringLiteral("a design token file is one JSON object"));
        return std::nullopt;
    }
    TPalette palette;
    palette.Title = doc.object().value(QStringLiteral("$description")).toString();
    TDtcgReader reader(palette);
    // The exception ends here and callers see only an error and no palette; what was read before
    // the failure is dropped with it.
    try {
        reader.Read(doc.object());
    } catch (const TFail &fail) {
        *error = TokenError(fail.Path, fail.Message);
        return std::nullopt;
    }
    return palette;
}

} // namespace sorvak
