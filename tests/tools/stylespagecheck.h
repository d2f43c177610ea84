#pragma once
// What a page of `sorvak-style html` may hold, whatever the style text: the
// page is well-formed XML (polyglot XHTML), so Qt's XML reader takes it
// apart as a browser would, and it holds only the elements and attributes
// its generator writes, with plain text in its style and title elements,
// and links only to places in itself.
// Shared by the unit tests and the fuzz target of the page.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace sorvak {

struct TStylesPageCheck {
    QString Problem;        // empty when the page holds nothing else
    QSet<QString> Elements; // the elements seen
};

inline TStylesPageCheck CheckStylesPage(const QByteArray &page)
{
    static const QSet<QString> kElements{"html", "head", "meta", "title", "style", "body", "header", "nav", "main",
                                         "section", "h1", "h2", "h3", "div", "span", "code", "p", "a", "ul", "li",
                                         "input", "label", "svg", "filter", "feColorMatrix"};
    static const QSet<QString> kAttributes{"lang", "charset", "http-equiv", "content", "class", "id", "style", "href",
                                           "type", "name", "checked", "for", "width", "height", "aria-hidden",
                                           "color-interpolation-filters", "values"};
    TStylesPageCheck check;
    const auto fail = [&check](const QXmlStreamReader &xml, const QString &what) {
        check.Problem = QStringLiteral("line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(what);
        return check;
    };
    // No text a browser would take as a control, in text or attributes.
    const auto controlIn = [](QStringView text) {
        for (QChar c : text)
            if (c.unicode() >= 0x7f && c.unicode() <= 0x9f)
                return true;
        return false;
    };
    QXmlStreamReader xml(page);
    QStringList open;
    QSet<QString> ids, targets;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::DTD:
            break;
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString();
            if (!kElements.contains(name))
                return fail(xml, QStringLiteral("element <%1> is none of the page's own").arg(name));
            // A browser reads the content of these as text up to their end tag.
            if (!open.isEmpty() && (open.back() == u"style" || open.back() == u"title"))
                return fail(xml, QStringLiteral("element <%1> inside <%2>").arg(name, open.back()));
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                if (!kAttributes.contains(a.name().toString()))
                    return fail(xml, QStringLiteral("attribute %1 on <%2>").arg(a.name().toString(), name));
                if (controlIn(a.value()))
                    return fail(xml, QStringLiteral("control character in an attribute of <%1>").arg(name));
                if (a.name() == u"id")
                    ids.insert(a.value().toString());
                // A link leads to a place in the page, never out of it.
                if (a.name() == u"href") {
                    if (!a.value().startsWith(u'#'))
                        return fail(xml, QStringLiteral("link to %1 out of the page").arg(a.value().toString()));
                    targets.insert(a.value().mid(1).toString());
                }
            }
            check.Elements.insert(name);
            open.append(name);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (controlIn(xml.text()))
                return fail(xml, QStringLiteral("control character in the text"));
            // A character reference in a style element would stand there as it
            // is written, not as the character XML makes of it.
            if (!open.isEmpty() && open.back() == u"style"
                && (xml.text().contains(u'<') || xml.text().contains(u'&')))
                return fail(xml, QStringLiteral("'<' or '&' in the style sheet"));
            break;
        default:
            return fail(xml, QStringLiteral("%1 is no part of the page").arg(xml.tokenString()));
        }
    }
    if (xml.hasError())
        return fail(xml, xml.errorString());
    for (const QString &target : targets)
        if (!ids.contains(target))
            return fail(xml, QStringLiteral("link to #%1, which is no place in the page").arg(target));
    return check;
}

} // namespace sorvak
