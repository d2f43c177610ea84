// LibreOffice palettes (.soc): an XML colour table of draw:color elements.
#include "base/intparse.h"
#include "style/paletteformats.h"
#include "style/palettetext.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace sorvak {

using namespace palette_detail;

namespace {
// The drawing namespace of the old office format and of ODF; palettes use either.
constexpr QStringView kDrawOld = u"http://openoffice.org/2000/drawing";
// The writer declares this one; the reader takes a colour element in either.
constexpr QStringView kDrawOdf = u"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";

// "#rrggbb" (either case) as an RGB colour value.
std::optional<ColorValue> hexColor(QStringView text)
{
    // The size test comes first, so text[0] is not read from an empty text, which is also what an
    // element without draw:color hands in.
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    quint32 rgb = 0;
    for (QChar c : text.sliced(1)) {
        const int d = intparse_detail::hexDigit(c);
        if (d < 0)
            return std::nullopt;
        // Each digit moves the earlier ones up four bits, so "#1A2B3C" gathers to 0x1A2B3C.
        rgb = rgb << 4 | quint32(d);
    }
    // A ColorValue has red in its low byte and blue in its third, so the two change places and
    // green stays: 0x1A2B3C becomes 0x3C2B1A.
    return ColorValue((rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}
} // namespace

// Pulls tokens one by one and adds an entry for each drawing colour, in document order. The first
// fault ends the reading: *error is set and the entries gathered so far are dropped. On success
// *error is left untouched.
std::optional<TPalette> ReadSocPalette(QByteArrayView bytes, TPaletteError *error)
{
    TPalette palette;
    QXmlStreamReader xml(bytes.toByteArray());
    bool rooted = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const qint64 line = xml.lineNumber();
        // This test must stand before the one for start elements, which would pass over the DTD
        // token unseen.
        if (token == QXmlStreamReader::DTD) {
            // Entities are where XML's dangers lie; a palette has no use for a DTD.
            *error = LineError(line, QStringLiteral("a document type declaration is not read in a palette"));
            return std::nullopt;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The first start element is the root. Its local name alone is compared, so the table may
        // stand in any namespace.
        if (!rooted) {
            if (xml.name() != u"color-table") {
                *error = LineError(line, QStringLiteral("the document is %1, not a colour table")
                                             .arg(Quoted(xml.qualifiedName())));
                return std::nullopt;
            }
            rooted = true;
            continue;
        }
        const QStringView ns = xml.namespaceUri();
        // Other elements are passed over, but not their content: a colour nested deeper is still
        // found.
        if (xml.name() != u"color" || (ns != kDrawOld && ns != kDrawOdf))
            continue;
        QStringView name, color;
        // Tells a missing attribute from an empty one, since both leave color empty; it selects
        // the message.
        bool hasColor = false;
        for (const QXmlStreamAttribute &a : xml.attributes()) {
            // An attribute without a prefix has no namespace in XML, so a plain name="..." does
            // not count as the colour's name.
            if (a.namespaceUri() != ns)
                continue;
            if (a.name() == u"name")
                name = a.value();
            else if (a.name() == u"color") {
                color = a.value();
                hasColor = true;
            }
        }
        const std::optional<ColorValue> value = hexColor(color);
        if (!value) {
            *error = LineError(line, hasColor ? QStringLiteral("draw:color %1 is no colour '#rrggbb'").arg(Quoted(color))
                                              : QStringLiteral("a draw:color element without its draw:color"));
            return std::nullopt;
        }
        TPaletteEntry entry;
        entry.Name = name.toString();
        // Colours that share a name, or have none, all stay and get equal keys.
        entry.Key = entry.Name;
        entry.Color = TPaletteColor::Rgb(*value);
        entry.Where = QStringLiteral("line %1").arg(line);
        palette.Colors.push_back(std::move(entry));
    }
    // The loop also ends at a parse error, so a file broken off halfway is told from a whole one
    // here. A document without any element is such an error too.
    if (xml.hasError()) {
        *error = LineError(xml.lineNumber(), xml.errorString());
        return std::nullopt;
    }
    return palette;
}

QByteArray WriteSocPalette(const TPalette &palette)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    const QString draw = kDrawOdf.toString();
    // Declarations written before a start element go onto that element, so the root carries them
    // and the colours need none of their own.
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"), QStringLiteral("office"));
    xml.writeNamespace(draw, QStringLiteral("draw"));
    xml.writeNamespace(QStringLiteral("http://openoffice.org/2004/office"), QStringLiteral("ooo"));
    xml.writeStartElement(QStringLiteral("http://openoffice.org/2004/office"), QStringLiteral("color-table"));
    if (!palette.Title.isEmpty())
        xml.writeComment(u' ' + PlainName(palette.Title).replace(QStringLiteral("--"), QStringLiteral("- -")) + u' ');
    for (const TPaletteEntry &entry : palette.Colors) {
        xml.writeEmptyElement(draw, QStringLiteral("color"));
        xml.writeAttribute(draw, QStringLiteral("name"), PlainName(entry.Name));
        // HexOf reads the value as RGB, so the entry's colour must hold one by now.
        xml.writeAttribute(draw, QStringLiteral("color"), HexOf(entry.Color.Value));
    }
    // This also closes the root element, which has no end call of its own.
    xml.writeEndDocument();
    return bytes;
}

} // namespace sorvak
