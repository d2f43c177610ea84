#include "tools/sorvak-style/stylecss.h"

#include "base/textutil.h"
#include "colour/colorarith.h"
#include "style/csscolor.h"
#include "style/stylewriter.h"

#include <QHash>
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

// Text for the page's text and attribute values: the markup characters as
// references, the control characters a page may not hold in their visible
// form (a numeric reference would not do: HTML reads &#x85; as "…").
QString Escaped(QStringView text)
{
    return EscapeControls(text).toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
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

QString StylesToHtml(const StyleLists &lists, const std::vector<TLintFinding> &findings, const QString &title,
                     TCssUnit unit)
{
    // Each style's findings as list items, gathered once; those of no style
    // (text outside the sections) stand under the page's heading. Every
    // template takes its texts in one arg(), so that a "%1" in a name is
    // never taken for a marker.
    QHash<QString, QString> items;
    for (const TLintFinding &f : findings)
        items[f.Style] += QStringLiteral("<li class=\"finding %1\">%2</li>").arg(Escaped(f.Check), Escaped(f.Message));
    const auto findingsOf = [&items](const QString &style) {
        const auto at = items.constFind(style);
        return at == items.constEnd() ? QString() : QStringLiteral("<ul class=\"findings\">") + *at + QStringLiteral("</ul>");
    };
    QString body = findingsOf(QString());
    if (!body.isEmpty())
        body += u'\n';
    body += QStringLiteral("<h2>Színstílusok</h2>\n");
    for (int k = 0; k < lists.ColorList.count(); ++k) {
        const TColorRec *c = lists.ColorList.at(k);
        if (!c)
            continue;
        const QString id = QStringLiteral("C%1").arg(k);
        body += QStringLiteral("<div class=\"style colour\" id=\"%1\"><span class=\"swatch\" style=\"background: "
                               "var(--sorvak-c%2)\"></span> <b>%1</b> %3 <code>%4</code> <code>%5</code>%6</div>\n")
                    .arg(id, QString::number(k), Escaped(c->SName), FormatColorHex(c->Color),
                         Hex(DisplayRGB(c->Color, &lists.ColorList)), findingsOf(id));
    }
    body += QStringLiteral("<h2>Betűstílusok</h2>\n");
    for (int k = 0; k < lists.FontList.count(); ++k) {
        const TFontRec *f = lists.FontList.at(k);
        if (!f)
            continue;
        const QString id = QStringLiteral("F%1").arg(k);
        body += QStringLiteral("<div class=\"style font\"><b>%1</b> %2<p class=\"sorvak-f%3\" id=\"%1\">Normál és "
                               "<a>aktív</a> szöveg</p>%4</div>\n")
                    .arg(id, Escaped(f->SName), QString::number(k), findingsOf(id));
    }
    body += QStringLiteral("<h2>Bekezdésstílusok</h2>\n");
    for (int k = 0; k < lists.ParList.count(); ++k) {
        const TParStyle *p = lists.ParList.at(k);
        if (!p)
            continue;
        const QString id = QStringLiteral("P%1").arg(k);
        body += QStringLiteral("<div class=\"style paragraph\"><b>%1</b> %2<p class=\"sorvak-p%3\" id=\"%1\">Ez a "
                               "bekezdés a(z) %1 stílusban áll: a betűje, az igazítása, a margói és az első sor "
                               "behúzása mind a stílusé. A szöveg elég hosszú ahhoz, hogy több sorba törjön, így "
                               "látszik a sorkizárás és a margók hatása is.</p>%4</div>\n")
                    .arg(id, Escaped(p->SName), QString::number(k), findingsOf(id));
    }
    // Well-formed XML as well as HTML (the void meta element closed), so an
    // XML reader sees the page as a browser does. The style sheet holds no
    // text that could end its element: CssString escapes '<' and '&'.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
                          "<style>\n%2\n"
                          "body { font-family: sans-serif; margin: 1em 2em; }\n"
                          ".style { margin: 0.8em 0; }\n"
                          ".swatch { display: inline-block; width: 2em; height: 1em; border: 1px solid #000; "
                          "vertical-align: middle; }\n"
                          ".findings { color: #a00000; margin: 0.2em 0; }\n"
                          "</style>\n</head>\n<body>\n<h1>%1</h1>\n%3</body>\n</html>\n")
        .arg(Escaped(title), StylesToCss(lists, unit), body);
}

} // namespace sorvak
