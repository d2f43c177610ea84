// The design token file of the styles (the layout is in style/palettedtcg.h).
#include "style/palettedtcg.h"
#include "style/paletteformats.h"
#include "style/palettetext.h"
#include "style/stylewriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace sorvak {

using namespace palette_detail;

namespace {
// QJsonObject takes its keys as QString, so the char array of the header is converted once here.
const QString kExtension = QString::fromLatin1(kDtcgExtension);

// Gives an object whose one key is $extensions, with the fields under our own key inside it. A
// font group starts from it, and its tokens are added beside that key.
QJsonObject extension(const QJsonObject &fields) { return {{QStringLiteral("$extensions"), QJsonObject{{kExtension, fields}}}}; }

QJsonObject pixels(double value) { return {{QStringLiteral("value"), value}, {QStringLiteral("unit"), QStringLiteral("px")}}; }

// A ColorValue holds red in its lowest byte, then green, then blue.
QJsonObject srgb(ColorValue rgb)
{
    QJsonArray components;
    // Red comes first, as the components must stand in the order red, green, blue. 0x0080FF gives
    // 1, 128/255 (about 0.502) and 0.
    for (int shift : {0, 8, 16})
        components.append(((rgb >> shift) & 0xFF) / 255.0);
    return {{QStringLiteral("colorSpace"), QStringLiteral("srgb")},
            {QStringLiteral("components"), components},
            {QStringLiteral("hex"), HexOf(rgb)}};
}

// Token names: the style's name where the format allows it ("{", "}" and "."
// make aliases, "$" begins the format's own keys), unique in its group letter
// case aside, since many tools make names of one case of them.
class TTokenNames
{
public:
    // The styles are named in rising number, so among equal names the lowest number keeps the
    // plain one. The fallback name is the kind and the number: an unnamed colour style 5 becomes
    // "C5".
    QString Make(const QString &styleName, char kind, int number)
    {
        QString name = styleName;
        for (QChar &c : name)
            if (c == u'{' || c == u'}' || c == u'.')
                c = u'_';
        // Besides being the format's rule, this keeps a style named "$type" from overwriting the
        // "$type" key that a group carries itself.
        if (name.startsWith(u'$'))
            name.prepend(u'_');
        // The trimming is for the test alone: a name with blanks around it keeps them in its token
        // name.
        if (name.trimmed().isEmpty())
            name = QStringLiteral("%1%2").arg(QLatin1Char(kind)).arg(number);
        // A name taken already gets the style's number: "Red-C5", then "Red-C5-C5".
        while (m_used.contains(name.toCaseFolded()))
            name = QStringLiteral("%1-%2%3").arg(name, QString(QLatin1Char(kind)), QString::number(number));
        // The folded form is what is remembered, while the name goes out in its own letter case.
        // After "Red", a style 7 named "RED" becomes "RED-C7".
        m_used.insert(name.toCaseFolded());
        return name;
    }

private:
    QSet<QString> m_used;
};

// The tokens as one group. An object keeps its keys in order, so they are
// put in that order: each goes at the end instead of into the middle.
QJsonObject sortedGroup(std::vector<std::pair<QString, QJsonObject>> &tokens, QJsonObject group)
{
    // The names come from one TTokenNames and so differ from each other, which leaves no ties for
    // the sort to order.
    std::sort(tokens.begin(), tokens.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The objects are moved out, so the caller's vector holds nothing of use afterwards.
    for (auto &[name, token] : tokens)
        group.insert(name, std::move(token));
    return group;
}

// Turns the style lists into the groups of the token file. The constructor settles the colour
// token names and the circles first, because any colour, font or shadow may need an alias to any
// colour style. Fonts() leaves its token names behind for Pars(), so these two must run in that
// order. The lists are held by reference and must outlive the writer.
class TDtcgWriter
{
public:
    explicit TDtcgWriter(const StyleLists &lists) : m_lists(lists) { nameColors(); findCircles(); }

    QJsonObject Colors() const
    {
        const TColorList &colors = m_lists.ColorList;
        std::vector<std::pair<QString, QJsonObject>> tokens;
        tokens.reserve(size_t(colors.filledCount()));
        for (int k = 0; k < colors.count(); ++k) {
            const TColorRec *rec = colors.at(k);
            if (!rec)
                continue;
            // These fields are kept for every colour, since the token name may have been changed
            // from the style's name and does not tell the number.
            QJsonObject fields{{QStringLiteral("color"), k}, {QStringLiteral("name"), ExtensionText(rec->SName)}};
            // Value() may add "value" to fields, so the extension is attached only after this
            // line; attached before, it would hold a copy without that entry. A style in a circle
            // is denied its alias and gets the painted colour, with its reference kept in "value".
            QJsonObject token{{QStringLiteral("$value"), Value(rec->Color, !m_inCircle[size_t(k)], fields)}};
            token[QStringLiteral("$extensions")] = QJsonObject{{kExtension, fields}};
            tokens.emplace_back(m_colorTokens[size_t(k)], std::move(token));
        }
        return sortedGroup(tokens, {{QStringLiteral("$type"), QStringLiteral("color")}});
    }

    // Each font style becomes a group: a typography token, three colour tokens and a shadow token.
    // Not const, because it records the token names in m_fontTokens.
    QJsonObject Fonts()
    {
        QJsonObject group;
        TTokenNames names;
        const TFontList &fonts = m_lists.FontList;
        // An empty string marks a number without a font style, which Pars() tests before it makes
        // an alias.
        m_fontTokens.assign(size_t(fonts.count()), QString());
        for (int k = 0; k < fonts.count(); ++k) {
            const TFontRec *f = fonts.at(k);
            if (!f)
                continue;
            const QString name = names.Make(f->SName, 'F', k);
            m_fontTokens[size_t(k)] = name;
            // The typography value below has no place for these. Bold and italic are left out of
            // "decoration" because fontWeight and fontStyle carry them.
            QJsonObject fontFields{{QStringLiteral("font"), k},
                                          {QStringLiteral("name"), ExtensionText(f->SName)},
                                          {QStringLiteral("charset"), int(f->Charset)},
                                          {QStringLiteral("decoration"), FormatFontStyle(f->Style & (fsUnderline | fsStrikeOut))},
                                          {QStringLiteral("activeStyle"), FormatFontStyle(f->RefStyle)}};
            // A "{" in a string value can be read as an alias, so for such a face the name is
            // recorded here besides the fontFamily text.
            if (f->Name.contains(u'{'))
                fontFields[QStringLiteral("face")] = ExtensionText(f->Name);
            QJsonObject font = extension(fontFields);
            const QJsonObject text{
                {QStringLiteral("fontFamily"), PlainFace(f->Name)},
                {QStringLiteral("fontSize"), pixels(PixelsOfPoints(f->Size))},
                {QStringLiteral("fontWeight"), f->Style & fsBold ? 700 : 400},
                {QStringLiteral("fontStyle"), f->Style & fsItalic ? QStringLiteral("italic") : QStringLiteral("normal")}};
            font[kFontText] = QJsonObject{{QStringLiteral("$type"), QStringLiteral("typography")},
                                                     {QStringLiteral("$value"), text}};
            font[kFontColor] = ColorToken(f->Color);
            font[kFontActiveColor] = ColorToken(f->RefColor);
            font[kFontBackground] = ColorToken(f->BkColor);
            // The shadow's colour is a member of its value and not a token of its own, so
            // ColorToken() does not fit: what Value() puts into exact has to hang on the shadow
            // token.
            QJsonObject exact;
            const QJsonObject shadow{{QStringLiteral("color"), Value(f->ShdwColor, true, exact)},
                                     {QStringLiteral("offsetX"), pixels(f->ShdwOffsX)},
                                     {QStringLiteral("offsetY"), pixels(f->ShdwOffsY)},
                                     {QStringLiteral("blur"), pixels(0)},
                                     {QStringLiteral("spread"), pixels(0)}};
            QJsonObject token{{QStringLiteral("$type"), QStringLiteral("shadow")}, {QStringLiteral("$value"), shadow}};
            if (!exact.isEmpty())
                token[QStringLiteral("$extensions")] = QJsonObject{{kExtension, exact}};
            font[kFontShadow] = token;
            group[name] = font;
        }
        return group;
    }

    // After Fonts(), whose token names the paragraphs' aliases take.
    QJsonObject Pars() const
    {
        QJsonObject group;
        // A fresh set of names: a paragraph may share its name with a font or a colour, as they
        // stand in different groups.
        TTokenNames names;
        const TParList &pars = m_lists.ParList;
        for (int k = 0; k < pars.count(); ++k) {
            const TParStyle *p = pars.at(k);
            if (!p)
                continue;
            QJsonObject fields{{QStringLiteral("paragraph"), k},
                               {QStringLiteral("name"), ExtensionText(p->SName)},
                               {QStringLiteral("align"), AlignWord(p->Align)},
                               {QStringLiteral("charGap"), p->CharGap},
                               {QStringLiteral("tabs"), ExtensionText(p->Tabs)}};
            QJsonObject par;
            // The alias is made only for a font style that got a token. Otherwise, as when Fonts()
            // was not run for want of fonts, the bare number goes into "fontStyle" and is not
            // lost. Token names hold no "." or braces, so the alias splits cleanly into group,
            // font and token.
            if (p->Font >= 0 && p->Font < int(m_fontTokens.size()) && !m_fontTokens[size_t(p->Font)].isEmpty())
                par[kParFont] =
                    QJsonObject{{QStringLiteral("$type"), QStringLiteral("typography")},
                                {QStringLiteral("$value"),
                                 QStringLiteral("{%1.%2.%3}").arg(kFontGroup, m_fontTokens[size_t(p->Font)], kFontText)}};
            else
                fields[QStringLiteral("fontStyle")] = p->Font;
            // Set after the branch above, which may still add "fontStyle" to the fields.
            par[QStringLiteral("$extensions")] = QJsonObject{{kExtension, fields}};
            const std::pair<QLatin1StringView, qint32> distances[] = {
                {kParSpaceBefore, p->SpBefore}, {kParSpaceAfter, p->SpAfter}, {kParMarginLeft, p->MargLeft},
                {kParMarginRight, p->MargRight}, {kParFirstLine, p->FirstLeft}, {kParLineGap, p->LineGap}};
            for (const auto &[key, value] : distances)
                par[key] = QJsonObject{{QStringLiteral("$type"), QStringLiteral("dimension")},
                                                  {QStringLiteral("$value"), pixels(value)}};
            group[names.Make(p->SName, 'P', k)] = par;
        }
        return group;
    }

private:
    // All names are made before any token is written, since a colour may refer to a style with a
    // higher number.
    void nameColors()
    {
        TTokenNames names;
        const TColorList &colors = m_lists.ColorList;
        m_colorTokens.assign(size_t(colors.count()), QString());
        for (int k = 0; k < colors.count(); ++k)
            if (const TColorRec *rec = colors.at(k))
                m_colorTokens[size_t(k)] = names.Make(rec->SName, 'C', k);
    }

    // The colour styles that refer around a circle (to themselves, or on
    // through others back to themselves) are written as the colour they
    // paint: aliases in a circle give a token file no tool can resolve.
    void findCircles()
    {
        const TColorList &colors = m_lists.ColorList;
        // OnPath means met on the walk now under way, Done met on a walk that has ended. Only an
        // OnPath style closes a circle.
        enum : char { Unseen, OnPath, Done };
        std::vector<char> state(size_t(colors.count()), Unseen);
        m_inCircle.assign(size_t(colors.count()), false);
        std::vector<int> path;
        // A style refers to at most one other, so each walk is a single chain, and no style is
        // walked twice.
        for (int start = 0; start < colors.count(); ++start) {
            if (!colors.at(start) || state[size_t(start)] != Unseen)
                continue;
            path.clear();
            for (int k = start;;) {
                state[size_t(k)] = OnPath;
                path.push_back(k);
                const std::optional<int> next = ReferencedColorStyle(colors.at(k)->Color);
                // The chain ends at a plain colour, at a missing style or at one already Done,
                // whose circle, if it leads to one, is marked. The style is looked up before state
                // is indexed with its number.
                if (!next || !colors.at(*next) || state[size_t(*next)] == Done)
                    break;
                // Only the part of the path from the style met again is the circle. With 1 to 2, 2
                // to 3 and 3 back to 2, the path is 1, 2, 3: styles 2 and 3 are marked, and 1
                // keeps its alias to 2.
                if (state[size_t(*next)] == OnPath) {
                    for (auto at = std::find(path.begin(), path.end(), *next); at != path.end(); ++at)
                        m_inCircle[size_t(*at)] = true;
                    break;
                }
                k = *next;
            }
            for (int n : path)
                state[size_t(n)] = Done;
        }
    }

    // A colour value's $value: an alias of the colour style it refers to
    // (where alias allows it and the style is there), else the sRGB it
    // paints; where that does not say the value, exact gets {"value": "$..."}.
    QJsonValue Value(ColorValue v, bool alias, QJsonObject &exact) const
    {
        const std::optional<int> k = ReferencedColorStyle(v);
        if (alias && k && m_lists.ColorList.at(*k))
            return QStringLiteral("{%1.%2}").arg(kColorGroup, m_colorTokens[size_t(*k)]);
        // The mask leaves the three channels. A plain colour such as 0x0000FF comes through equal
        // to v and records nothing, while a reference differs and is kept in exact.
        const ColorValue rgb = DisplayRGB(v, &m_lists.ColorList) & 0xFFFFFF;
        if (rgb != v)
            exact[QStringLiteral("value")] = FormatColorHex(v);
        return srgb(rgb);
    }

    // Colour token for a font's field. The alias is always allowed here: a font is no colour
    // style, so it cannot be part of a circle.
    QJsonObject ColorToken(ColorValue v) const
    {
        QJsonObject exact;
        QJsonObject token{{QStringLiteral("$type"), QStringLiteral("color")}, {QStringLiteral("$value"), Value(v, true, exact)}};
        if (!exact.isEmpty())
            token[QStringLiteral("$extensions")] = QJsonObject{{kExtension, exact}};
        return token;
    }

    const StyleLists &m_lists;
    // Indexed by style number, with empty strings where there is no style. m_fontTokens has no
    // elements until Fonts() has run.
    std::vector<QString> m_colorTokens, m_fontTokens;
    std::vector<bool> m_inCircle;
};
} // namespace

QJsonDocument WriteDtcgTokens(const StyleLists &lists)
{
    TDtcgWriter writer(lists);
    QJsonObject root{{QStringLiteral("$description"), QStringLiteral("The styles of a Sorvak style file")}};
    if (lists.ColorList.filledCount() > 0)
        root[kColorGroup] = writer.Colors();
    // Must come before Pars(). A group left out is not missed by any alias, since aliases are
    // written only to styles that are there.
    if (lists.FontList.filledCount() > 0)
        root[kFontGroup] = writer.Fonts();
    if (lists.ParList.filledCount() > 0)
        root[kParGroup] = writer.Pars();
    return QJsonDocument(root);
}

} // namespace sorvak
