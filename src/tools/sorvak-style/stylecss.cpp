#include "tools/sorvak-style/stylecss.h"

#include "colour/colorarith.h"
#include "style/csscolor.h"

#include <QStringList>

namespace sorvak {

namespace {
// CSS colours in small letters, as style sheets commonly write them.
QString Hex(ColorValue rgb)
{
    return WebColorCode(rgb).toLower();
}

// A colour value in CSS: a reference to a defined colour style as its
// property, a system colour as its keyword, anything else as the RGB it paints.
QString CssColor(ColorValue v, const TColorList &colors)
{
    if (const std::optional<int> k = ReferencedColorStyle(v)) {
        if (colors.at(*k))
            return QStringLiteral("var(--sorvak-c%1)").arg(*k);
        return Hex(DisplayRGB(v, &colors));
    }
    if (v < 0)
        return CssSystemColorKeyword(v & 0xFF).toString();
    return Hex(v);
}

QString Distance(qint32 pixels, TCssUnit unit)
{
    if (pixels == 0)
        return QStringLiteral("0");
    if (unit == TCssUnit::Pt)
        return QString::number(pixels * 0.75) + QStringLiteral("pt");
    return QString::number(pixels) + QStringLiteral("px");
}

// A CSS string of any text. Every character that could end the string (a
// quote, a backslash, a line break, a form feed), end the page's style
// element or read as markup (<, >, &), and every control character, is
// written as a hexadecimal escape; the blank after it ends the escape.
QString CssString(QStringView text)
{
    QString q = QStringLiteral("\"");
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        const bool safe = (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\'' && c != u'\\' && c != u'<' && c != u'>'
                           && c != u'&')
                          || c >= 0xa0;
        if (safe)
            q += ch;
        else
            q += u'\\' + QString::number(c, 16) + u' ';
    }
    return q + u'"';
}

// A generic family after the face, so a missing face falls back in kind.
QString FontFamily(const QString &name)
{
    const QString lower = name.toLower();
    QString generic = QStringLiteral("sans-serif");
    if (lower.contains(u"mono") || lower.contains(u"courier"))
        generic = QStringLiteral("monospace");
    else if (lower.contains(u"times") || lower.contains(u"serif") || lower.contains(u"roman")
             || lower.contains(u"georgia"))
        generic = QStringLiteral("serif");
    if (lower.contains(u"sans"))
        generic = QStringLiteral("sans-serif");
    return name.isEmpty() ? generic : CssString(name) + QStringLiteral(", ") + generic;
}

QString Decoration(FontStyleFlags flags)
{
    QStringList lines;
    if (flags & fsUnderline)
        lines << QStringLiteral("underline");
    if (flags & fsStrikeOut)
        lines << QStringLiteral("line-through");
    return lines.isEmpty() ? QStringLiteral("none") : lines.join(u' ');
}

// The declarations of a font style's normal text.
QStringList FontDeclarations(const TFontRec &f, const TColorList &colors, TCssUnit unit)
{
    QStringList d;
    d << QStringLiteral("font-family: %1;").arg(FontFamily(f.Name))
      << QStringLiteral("font-size: %1pt;").arg(f.Size)
      << QStringLiteral("font-weight: %1;").arg(f.Style & fsBold ? QStringLiteral("bold") : QStringLiteral("normal"))
      << QStringLiteral("font-style: %1;").arg(f.Style & fsItalic ? QStringLiteral("italic") : QStringLiteral("normal"))
      << QStringLiteral("text-decoration: %1;").arg(Decoration(f.Style))
      << QStringLiteral("color: %1;").arg(CssColor(f.Color, colors))
      << QStringLiteral("background-color: %1;").arg(CssColor(f.BkColor, colors));
    if (f.ShdwOffsX != 0 || f.ShdwOffsY != 0)
        d << QStringLiteral("text-shadow: %1 %2 0 %3;")
                 .arg(Distance(f.ShdwOffsX, unit), Distance(f.ShdwOffsY, unit), CssColor(f.ShdwColor, colors));
    else
        d << QStringLiteral("text-shadow: none;");
    return d;
}

QString Rule(const QString &selector, const QStringList &declarations)
{
    return selector + QStringLiteral(" {\n  ") + declarations.join(QStringLiteral("\n  ")) + QStringLiteral("\n}\n");
}

QString Align(ParAlign align)
{
    switch (align) {
    case paCenter:
        return QStringLiteral("center");
    case paRight:
        return QStringLiteral("right");
    case paJustify:
    case paFJustify:
        return QStringLiteral("justify");
    default:
        return QStringLiteral("left");
    }
}
}

QString StylesToCss(const StyleLists &lists, TCssUnit unit)
{
    QString css = QStringLiteral("/* The styles of a Sorvak style file. */\n");
    QStringList properties;
    for (int k = 0; k < lists.ColorList.count(); ++k)
        if (const TColorRec *c = lists.ColorList.at(k))
            properties << QStringLiteral("--sorvak-c%1: %2;").arg(k).arg(Hex(DisplayRGB(c->Color, &lists.ColorList)));
    css += Rule(QStringLiteral(":root"), properties);
    for (int k = 0; k < lists.FontList.count(); ++k) {
        const TFontRec *f = lists.FontList.at(k);
        if (!f)
            continue;
        const QString cls = QStringLiteral(".sorvak-f%1").arg(k);
        css += Rule(cls, FontDeclarations(*f, lists.ColorList, unit));
        // The active text holds the normal text's style as well.
        css += Rule(cls + QStringLiteral(" a, ") + cls + QStringLiteral(" .active"),
                    {QStringLiteral("color: %1;").arg(CssColor(f->RefColor, lists.ColorList)),
                     QStringLiteral("font-weight: %1;").arg(f->RefStyle & fsBold ? QStringLiteral("bold") : QStringLiteral("normal")),
                     QStringLiteral("font-style: %1;").arg(f->RefStyle & fsItalic ? QStringLiteral("italic") : QStringLiteral("normal")),
                     QStringLiteral("text-decoration: %1;").arg(Decoration(f->RefStyle))});
    }
    for (int k = 0; k < lists.ParList.count(); ++k) {
        const TParStyle *p = lists.ParList.at(k);
        if (!p)
            continue;
        QStringList d;
        if (const TFontRec *f = lists.FontList.at(p->Font))
            d << FontDeclarations(*f, lists.ColorList, unit);
        d << QStringLiteral("text-align: %1;").arg(Align(p->Align));
        if (p->Align == paFJustify)
            d << QStringLiteral("text-align-last: justify;");
        d << QStringLiteral("margin: %1 %2 %3 %4;")
                 .arg(Distance(p->SpBefore, unit), Distance(p->MargRight, unit), Distance(p->SpAfter, unit),
                      Distance(p->MargLeft, unit))
          << QStringLiteral("text-indent: %1;").arg(Distance(p->FirstLeft, unit));
        css += Rule(QStringLiteral(".sorvak-p%1").arg(k), d);
    }
    return css;
}

} // namespace sorvak
