// The text palettes: GIMP, LibreOffice and CSS.
#include "style/paletteformats.h"

#include "palettetestutil.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace sorvak {

namespace {
struct ReadCase {
    const char *what;
    QByteArray input;
    // The expected colours in the notation of DescribeColors, in the order of the input.
    QStringList colors;
};

struct ErrorCase {
    const char *what;
    QByteArray input;
    qint64 line;
    const char *message; // what the message holds
};

// The GIMP, LibreOffice and CSS readers have the same signature, so one helper serves them all
// through a function pointer. A failed read is reported and gives an empty palette, which keeps a
// loop over several cases going.
TPalette readOk(std::optional<TPalette> (*reader)(QByteArrayView, TPaletteError *), const QByteArray &input)
{
    TPaletteError error;
    const std::optional<TPalette> palette = reader(input, &error);
    EXPECT_TRUE(palette) << error.Text("x").toStdString();
    return palette.value_or(TPalette());
}

// Text formats place their errors by line, counted from 1, so Place must be Line whatever the
// fault is.
void expectError(std::optional<TPalette> (*reader)(QByteArrayView, TPaletteError *), const ErrorCase &c)
{
    TPaletteError error;
    EXPECT_FALSE(reader(c.input, &error)) << c.what;
    EXPECT_EQ(error.Place, TPaletteError::TPlace::Line) << c.what;
    EXPECT_EQ(error.At, c.line) << c.what;
    EXPECT_TRUE(error.Message.contains(QString::fromUtf8(c.message))) << c.what << ": " << error.Message.toStdString();
}

// Builds a palette in the order given. The values hold red in the lowest byte, the reverse of
// '#rrggbb': 0x102030 is #302010.
TPalette palette(std::initializer_list<std::pair<const char *, ColorValue>> colors, const char *title = "")
{
    TPalette p;
    p.Title = QString::fromUtf8(title);
    for (const auto &[name, value] : colors) {
        TPaletteEntry e;
        e.Name = QString::fromUtf8(name);
        e.Color = TPaletteColor::Rgb(value);
        p.Colors.push_back(e);
    }
    return p;
}
} // namespace

TEST(GplPalette, reads)
{
    // Any run of blanks may separate the three numbers, and what follows them is the name, its
    // outer blanks cut off and its inner ones kept.
    const ReadCase cases[] = {
        {"headers, comments, tabs and blanks", "GIMP Palette\nName: Mine\nColumns: 4\n# note\n\n255 0 0\tRed\n  0 128   7 Dark green\n",
         {"Red=#ff0000", "Dark green=#008007"}},
        {"CR LF, a byte order mark, UTF-8 names", "\xEF\xBB\xBFGIMP Palette\r\n1 2 3\tCímsor – ő\r\n", {"Címsor – ő=#010203"}},
        {"no name, no line end at the end", "GIMP Palette\n10 20 30", {"=#0a141e"}},
        {"a name's inner blanks stay", "GIMP Palette\n0 0 0 \t a  b \n", {"a  b=#000000"}},
        {"no colours", "GIMP Palette\nName: Empty\n", {}},
    };
    for (const ReadCase &c : cases)
        EXPECT_EQ(DescribeColors(readOk(ReadGplPalette, c.input)), c.colors) << c.what;
    // This leans on the first case being the one with a Name line, so a new case must not be put
    // before it.
    EXPECT_EQ(readOk(ReadGplPalette, cases[0].input).Title, "Mine");
    // Bytes that are not UTF-8 read as U+FFFD, and the palette says so.
    const TPalette latin = readOk(ReadGplPalette, "GIMP Palette\n1 2 3 caf\xe9\n");
    EXPECT_EQ(DescribeColors(latin), QStringList{QString::fromUtf8("caf\uFFFD=#010203")});
    // The note's wording is left open; that there is exactly one is what counts.
    ASSERT_EQ(latin.Notes.size(), 1);
}

TEST(GplPalette, errorsNameTheLine)
{
    const ErrorCase cases[] = {
        {"not a GIMP palette", "JASC-PAL\n0100\n", 1, "'JASC-PAL'"},
        {"a channel beyond 255", "GIMP Palette\n# c\n256 0 0 Red\n", 3, "'256' is no channel value from 0 to 255"},
        {"a negative channel", "GIMP Palette\n-1 0 0 Red\n", 2, "'-1'"},
        {"two numbers", "GIMP Palette\n\n\n1 2\n", 4, "three numbers"},
        {"a word for a number", "GIMP Palette\n1 2 x3 Red\n", 2, "'x3'"},
        {"columns", "GIMP Palette\nColumns: many\n", 2, "'many' is no number of columns"},
    };
    for (const ErrorCase &c : cases)
        expectError(ReadGplPalette, c);
}

TEST(GplPalette, writesGimpsLayoutAndReadsItBack)
{
    // The second colour shows the byte order: 0x102030 is red 48, green 32, blue 16, and the row
    // has to list them in that order, each padded to three places.
    const TPalette p = palette({{"Red", 0x0000FF}, {"Line\nbreak", 0x102030}, {"", 0xFFFFFF}}, "Book");
    const QByteArray text = WriteGplPalette(p);
    // A line break in a name would end the line: it becomes a blank.
    EXPECT_EQ(text, "GIMP Palette\nName: Book\n#\n255   0   0\tRed\n 48  32  16\tLine break\n255 255 255\t\n");
    EXPECT_EQ(DescribeColors(readOk(ReadGplPalette, text)), QStringList({"Red=#ff0000", "Line break=#302010", "=#ffffff"}));
}

TEST(SocPalette, reads)
{
    // The two colours give their attributes in opposite orders, and one value has capital hex
    // digits. Neither may matter to the reader.
    const QByteArray odf = "<?xml version=\"1.0\"?>\n<ooo:color-table xmlns:ooo=\"http://openoffice.org/2004/office\" "
                           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">\n"
                           "  <!-- a comment -->\n  <draw:color draw:name=\"Dark &amp; red\" draw:color=\"#8B0000\"/>\n"
                           "  <draw:color draw:color=\"#00ff00\" draw:name=\"Zöld\"/>\n</ooo:color-table>\n";
    // The older format uses other namespaces for the same elements. The element in 'urn:other' has
    // the right local name but a foreign namespace, so it must not become a colour.
    const QByteArray old = "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\" "
                           "xmlns:draw=\"http://openoffice.org/2000/drawing\" xmlns:x=\"urn:other\">"
                           "<draw:color draw:name=\"Blue\" draw:color=\"#0000ff\"/>"
                           "<x:color x:name=\"not a palette colour\" x:color=\"#ffffff\"/></office:color-table>";
    // Prefixes are free to choose in XML. With 't' and 'd' in place of the usual ones, the reader
    // finds the elements only if it goes by the namespace.
    const QByteArray prefixes = "<t:color-table xmlns:t=\"http://openoffice.org/2004/office\" "
                                "xmlns:d=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">"
                                "<d:color d:name=\"Other prefix\" d:color=\"#010203\"/></t:color-table>";
    EXPECT_EQ(DescribeColors(readOk(ReadSocPalette, odf)), QStringList({"Dark & red=#8b0000", "Zöld=#00ff00"}));
    EXPECT_EQ(DescribeColors(readOk(ReadSocPalette, old)), QStringList({"Blue=#0000ff"}));
    EXPECT_EQ(DescribeColors(readOk(ReadSocPalette, prefixes)), QStringList({"Other prefix=#010203"}));
}

TEST(SocPalette, errorsNameTheLine)
{
    const QByteArray head = "<ooo:color-table xmlns:ooo=\"http://openoffice.org/2004/office\" "
                            "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">\n";
    const ErrorCase cases[] = {
        {"a short colour", head + "<draw:color draw:name=\"a\" draw:color=\"#fff\"/>\n</ooo:color-table>", 2,
         "'#fff' is no colour '#rrggbb'"},
        {"no colour", head + "\n<draw:color draw:name=\"a\"/></ooo:color-table>", 3, "without its draw:color"},
        {"a hex prefix", head + "<draw:color draw:name=\"a\" draw:color=\"#0x1234\"/></ooo:color-table>", 2, "'#0x1234'"},
        {"broken XML", head + "<draw:color draw:name=\"a\" draw:color=\"#ffffff\">\n</ooo:color-table>", 3, ""},
        {"a DTD and its entities", "<?xml version=\"1.0\"?>\n<!DOCTYPE t [<!ENTITY a \"aaaa\">]>\n<t/>", 2,
         "document type declaration"},
        {"another document", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", 1, "'svg', not a colour table"},
    };
    for (const ErrorCase &c : cases)
        expectError(ReadSocPalette, c);
}

TEST(SocPalette, writesWellFormedXmlAndReadsItBack)
{
    // The names and the title hold what XML cannot take as it is: markup characters, a control
    // character that XML 1.0 forbids even as an escape, and a '--', which may not occur inside a
    // comment.
    const TPalette p = palette({{"Red & <blue>", 0xFF00FF}, {"Tab\tand \x01", 0x123456}, {"Ő", 0}}, "A -- title");
    const QByteArray xml = WriteSocPalette(p);
    // Read by the toolkit's XML reader alone: every element and attribute as LibreOffice writes them.
    QXmlStreamReader reader(xml);
    QStringList seen;
    // A parse error also ends this loop, as atEnd() is true after one. That is why hasError() has
    // to be asked afterwards; a broken file would otherwise just look short.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"color")
            seen << reader.attributes().value("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0", "name").toString() + u'='
                        + reader.attributes().value("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0", "color").toString();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // The tab and the control character each turn into a blank, so two blanks end the second name.
    // Its value 0x123456 has red in the low byte and is written as #563412.
    EXPECT_EQ(seen, QStringList({"Red & <blue>=#ff00ff", "Tab and  =#563412", "Ő=#000000"}));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(xml.contains("<!-- A - - title -->"));
    // Both readings must agree: the one made by the plain XML reader above and the one made by the
    // palette's own reader.
    EXPECT_EQ(DescribeColors(readOk(ReadSocPalette, xml)), seen);
}

TEST(CssPalette, reads)
{
    // Declarations count with or without a rule around them, and the last one needs no semicolon.
    // In the expected text '->' starts a reference, commas part the names tried in turn, and '|'
    // precedes the colour to use if none of them exists. So 'var(--z,var(--y,red))' flattens to
    // 'z,y|#ff0000'. In '--\31 x' the escape is the character 1, and the blank after it merely
    // ends the escape.
    const ReadCase cases[] = {
        {"declarations in rules, any colour syntax",
         ":root {\n  --red: #ff0000;\n  --green: rgb(0 128 0);\n}\n.dark { --ink: hsl(240 100% 50%) !important }",
         {"red=#ff0000", "green=#008000", "ink=#0000ff"}},
        {"references, with fallbacks",
         "--a: var(--b); --b: var(--none, #010203); --c: var( --x , var(--a) ); --d: VAR(--z,var(--y,red))",
         {"a=->b", "b=->none|#010203", "c=->x,a", "d=->z,y|#ff0000"}},
        {"comments and strings are no declarations",
         "/* --no: red; */ a::after { content: \"--nor: red;\"; --yes: /* inside */ #fff }",
         {"yes=#ffffff"}},
        {"the css command's names keep their numbers", ":root { --sorvak-c7: #000001; --sorvak-cx: #000002; }",
         {"C7:sorvak-c7=#000001", "sorvak-cx=#000002"}},
        {"escapes in a name", "--a\\.b: red; --\\31 x: blue;", {"a.b=#ff0000", "1x=#0000ff"}},
        {"system colour keywords", "--face: ButtonFace;", {"face=$8000000F"}},
        {"no custom properties", "body { color: red; margin: 0 }", {}},
    };
    for (const ReadCase &c : cases)
        EXPECT_EQ(DescribeColors(readOk(ReadCssPalette, c.input)), c.colors) << c.what;
}

TEST(CssPalette, notesWhatItPassesOverOrChanges)
{
    // Four lines, four notes, but two colours: the gap is no colour, and the second --a yields to
    // the first, which loses its alpha.
    const TPalette p = readOk(ReadCssPalette, "--gap: 4px;\n--a: rgb(255 0 0 / 50%);\n--a: blue;\n--wide: color(display-p3 0 1 0);\n");
    // P3's green lies beyond sRGB: what it becomes is the CSS reader's mapping.
    ASSERT_EQ(p.Colors.size(), 2u);
    EXPECT_EQ(DescribeColors(p).first(), "a=#ff0000");
    EXPECT_EQ(p.Colors[1].Name, "wide");
    // The checks below index the notes up to 3, so the count has to stop the test first.
    ASSERT_EQ(p.Notes.size(), 4) << p.Notes.join('\n').toStdString();
    EXPECT_TRUE(p.Notes[0].startsWith("line 1: --gap: '4px' is no colour")) << p.Notes[0].toStdString();
    EXPECT_TRUE(p.Notes[1].startsWith("line 2: the alpha")) << p.Notes[1].toStdString();
    EXPECT_EQ(p.Notes[2], "line 3: --a was declared on line 2 already; the first one is taken");
    EXPECT_TRUE(p.Notes[3].startsWith("line 4:") && p.Notes[3].contains("mapped into sRGB")) << p.Notes[3].toStdString();
}

TEST(CssPalette, anUnclosedCommentNamesItsLine)
{
    expectError(ReadCssPalette, {"comment", "--a: red;\r\n\r\n--b: /* blue;\r\n--c: green;", 3, "a comment that does not end"});
}

} // namespace sorvak
