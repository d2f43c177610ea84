// sorvak-style export and import: the commands' arguments, files and
// messages, and style files through every format and back.
#include "tools/sorvak-style/stylecommands.h"

#include "../style/asetestutil.h"
#include "palettetooltestutil.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sorvak {

using namespace palettetest;

namespace {
// The tests rely on this file holding one colour style, C0 "Címsor" in red, and on its base name,
// which the gpl export writes as the palette's name.
const QString kExample = QStringLiteral(SORVAK_EXAMPLES_DIR "/example.sty");

// Spelled exactly as the style writer spells sections: CRLF line ends, a blank line after each
// section, hexadecimal without leading zeros. Tests append further sections to it and compare
// whole files, so any other spelling here would fail them.
const QByteArray kBook = "[C0]\r\nSNAME=Ink\r\nCOLOR=$0\r\n\r\n[C1]\r\nSNAME=Paper\r\nCOLOR=$FFFFFF\r\n\r\n";

// Adds nothing to its base, which supplies the folder `dir` and `write`, which puts bytes into a
// file there and returns its path. It gives these tests a suite name of their own.
class PaletteTool : public StyleToolFilesTest
{
};
} // namespace

TEST_F(PaletteTool, exportWritesEachFormat)
{
    // The tool pads each channel to three columns and puts a tab before the name, so the whole
    // output is compared and not just the colours.
    const StyleToolResult gpl = RunTool({"export", "--to", "gpl", kExample});
    ASSERT_EQ(gpl.code, kExitOk) << gpl.err.toStdString();
    EXPECT_EQ(gpl.out, "GIMP Palette\nName: example\n#\n255   0   0\tCímsor\n");
    EXPECT_TRUE(gpl.err.isEmpty());
    // The css format is the css command's custom properties, and nothing else of it.
    const StyleToolResult css = RunTool({"export", "--to=css", kExample});
    // Text before `:root` is left out of the comparison, but everything after it counts: one more
    // rule at the end would fail the equality.
    const QByteArray root = css.out.mid(css.out.indexOf(":root"));
    EXPECT_EQ(root, ":root {\n  --sorvak-c0: #ff0000;\n}\n");
    EXPECT_TRUE(RunTool({"css", kExample}).out.contains(root));
    // With `-` the style text comes from standard input, here the second argument of RunTool.
    const StyleToolResult soc = RunTool({"export", "--to", "soc", "-"}, FileBytes(kExample));
    EXPECT_TRUE(soc.out.contains("<draw:color draw:name=\"Címsor\" draw:color=\"#ff0000\"/>")) << soc.out.toStdString();
    // The format's name is accepted in capitals too.
    const StyleToolResult dtcg = RunTool({"export", "--to", "DTCG", kExample});
    EXPECT_TRUE(dtcg.out.startsWith("{\n")) << dtcg.out.toStdString();

    // -o saves the same bytes; its name tells the format when --to does not.
    for (const char *format : {"gpl", "ase", "soc", "css", "dtcg"}) {
        // qstrcmp gives 0 for equal strings, so only dtcg takes the second branch: "out.gpl" for
        // gpl, but "out.tokens.json" for dtcg, whose file ending differs from its format name.
        const QString file = dir.filePath(QStringLiteral("out.") + (qstrcmp(format, "dtcg") ? format : "tokens.json"));
        const StyleToolResult saved = RunTool({"export", "-o", file, kExample});
        ASSERT_EQ(saved.code, kExitOk) << format << saved.err.toStdString();
        EXPECT_TRUE(saved.out.isEmpty());
        // Equality with the standard output also shows that the name of the output file does not
        // get into the palette: gpl still says "example", not "out".
        EXPECT_EQ(FileBytes(file), RunTool({"export", "--to", format, kExample}).out) << format;
    }
}

TEST_F(PaletteTool, wrongArgumentsExitWithTwo)
{
    // Each message is a fragment looked for in standard error, so a row states only the part that
    // tells its mistake from the others.
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"export", kExample}, "sorvak-style export: --to names the format\n"},
        {{"export", "--to", "png", kExample}, "'png' is none of gpl, ase, soc, css and dtcg"},
        {{"export", "--to", "gpl", kExample, kExample}, "one style file only"},
        {{"export", "--to", "gpl", "-x", kExample}, "unknown option '-x'"},
        {{"export", "--to", "gpl", "-o"}, "-o needs a value"},
        {{"export", "-o", "out.txt", kExample}, "--to names the format"},
        {{"import"}, "no palette given"},
        {{"import", "a.gpl", "b.gpl"}, "one palette only"},
        {{"import", "a.gpl", "--at", "32000"}, "--at '32000' is no style number from 0 to 31998"},
        {{"import", "a.gpl", "--at", "-1"}, "--at '-1' is no style number"},
        {{"import", "--from", "aco", "a.gpl"}, "'aco' is none of"},
        {{"import", "a.gpl", "--into", "-"}, "--into needs a style file to rewrite"},
        {{"import", "a.gpl", "--force"}, "unknown option '--force'"},
    };
    for (const auto &c : cases) {
        // The test never creates a.gpl or b.gpl. A usage exit instead of a failed one therefore
        // also shows that the arguments are judged before any palette is opened.
        const StyleToolResult r = RunTool(c.args);
        EXPECT_EQ(r.code, kExitUsage) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Try 'sorvak-style ")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Help that was asked for is a success and goes to standard output, unlike the usage hint
    // after a mistake, which goes to standard error.
    const StyleToolResult help = RunTool({"import", "--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_TRUE(help.out.startsWith("Usage: sorvak-style import")) << help.out.toStdString();
    EXPECT_TRUE(RunTool({"--help"}).out.contains("  import PALETTE"));
}

TEST_F(PaletteTool, importGivesTheStyleTextOrRewritesTheFile)
{
    // One name follows a tab and the other a space; both must be read. Red is the lowest byte of a
    // style colour, so 255 0 0 becomes $FF and 0 0 255 becomes $FF0000.
    const QString palette = write("p.gpl", "GIMP Palette\n255 0 0\tRed\n0 0 255 Hà Nội\n");
    const StyleToolResult plain = RunTool({"import", palette});
    ASSERT_EQ(plain.code, kExitOk) << plain.err.toStdString();
    EXPECT_EQ(plain.out, "[C0]\r\nSNAME=Red\r\nCOLOR=$FF\r\n\r\n[C1]\r\nSNAME=Ha Noi\r\nCOLOR=$FF0000\r\n\r\n");
    EXPECT_EQ(plain.err, (palette + ": line 3: the name 'Hà Nội' is written 'Ha Noi' in the Windows-1250 code page of "
                                    "style files\n").toUtf8());

    // Into a style file: its styles stay, the palette takes the free numbers.
    const QString book = write("book.sty", "A note\r\n" + kBook);
    // The book defines C0 and C1, so the two palette colours land on C2 and C3. The note ahead of
    // the first section has no place in a rewritten file, hence the message about the dropped
    // line.
    const StyleToolResult into = RunTool({"import", palette, "--into", book});
    ASSERT_EQ(into.code, kExitOk) << into.err.toStdString();
    EXPECT_TRUE(into.out.isEmpty());
    EXPECT_TRUE(into.err.contains(book.toUtf8() + ": 1 line outside the style sections dropped\n")) << into.err.toStdString();
    EXPECT_EQ(FileBytes(book), kBook + "[C2]\r\nSNAME=Red\r\nCOLOR=$FF\r\n\r\n[C3]\r\nSNAME=Ha Noi\r\nCOLOR=$FF0000\r\n\r\n");

    // --at onto defined styles: nothing is written without --replace.
    const QByteArray before = FileBytes(book);
    // From number 1 the two colours would fall on C1 and C2, both taken by now; the message names
    // the first one met.
    const StyleToolResult refused = RunTool({"import", palette, "--into", book, "--at", "1"});
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_TRUE(refused.err.endsWith(book.toUtf8() + ": C1 'Paper' is defined already; --replace overwrites it\n"))
        << refused.err.toStdString();
    EXPECT_EQ(FileBytes(book), before);
    ASSERT_EQ(RunTool({"import", palette, "--into", book, "--at", "1", "--replace"}).code, kExitOk);
    // Only C1 and C2 are overwritten. C3 keeps the "Ha Noi" of the earlier import, so the name now
    // stands twice, which the import allows.
    EXPECT_EQ(FileBytes(book), "[C0]\r\nSNAME=Ink\r\nCOLOR=$0\r\n\r\n[C1]\r\nSNAME=Red\r\nCOLOR=$FF\r\n\r\n"
                               "[C2]\r\nSNAME=Ha Noi\r\nCOLOR=$FF0000\r\n\r\n[C3]\r\nSNAME=Ha Noi\r\nCOLOR=$FF0000\r\n\r\n");

    // A style file that does not exist yet is made; a file of another kind is not touched.
    const QString fresh = dir.filePath("fresh.sty");
    ASSERT_EQ(RunTool({"import", palette, "--into", fresh}).code, kExitOk);
    EXPECT_EQ(FileBytes(fresh), plain.out);
    const QString notes = write("notes.txt", "Shopping: bread\n");
    const StyleToolResult other = RunTool({"import", palette, "--into", notes});
    // The end of standard error is compared here because the message about the respelled "Hà Nội"
    // may come before it.
    EXPECT_EQ(other.code, kExitFailed);
    EXPECT_TRUE(other.err.endsWith(notes.toUtf8() + ": no style sections; 1 line ignored; not rewritten\n"));
    EXPECT_EQ(FileBytes(notes), "Shopping: bread\n");
    // Nor a style file that does not read, nor a folder.
    const QString bad = write("bad.sty", "[F0]\nSIZE=big\n");
    const StyleToolResult unread = RunTool({"import", palette, "--into", bad});
    EXPECT_EQ(unread.code, kExitFailed);
    // The whole of standard error is compared: a style file that does not read ends the run with
    // its own error alone, without the message about the respelled name.
    EXPECT_EQ(unread.err, (bad + ":2: SIZE: 'big' is not a valid integer value\n").toUtf8());
    EXPECT_EQ(FileBytes(bad), "[F0]\nSIZE=big\n");
    QDir(dir.path()).mkdir("folder.sty");
    const StyleToolResult folder = RunTool({"import", palette, "--into", dir.filePath("folder.sty")});
    EXPECT_EQ(folder.code, kExitFailed);
    EXPECT_TRUE(folder.err.endsWith("folder.sty: no regular file; not rewritten\n")) << folder.err.toStdString();
    // Nothing is left beside the files by the saves.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"bad.sty", "book.sty", "fresh.sty", "notes.txt", "p.gpl"}));
}

TEST_F(PaletteTool, importTellsTheFormatFromBytesOrName)
{
    const QByteArray gpl = "GIMP Palette\n1 2 3 A\n";
    const QByteArray css = ":root { --a: #010203; }";
    // The rows set the order of the clues: the first bytes win over the name, and the name serves
    // when the bytes say nothing, as with css. With neither, --from has to decide, and its absence
    // counts as a usage error.
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList extra;
        int code;
    } cases[] = {
        {"any.txt", gpl, {}, kExitOk},                       // the first bytes
        {"swatches.ase", gpl, {}, kExitOk},                  // the bytes before the name
        {"colours.css", css, {}, kExitOk},                   // the name
        {"colours.txt", css, {"--from", "css"}, kExitOk},    // --from
        {"colours.txt", css, {}, kExitUsage},                // nothing tells
    };
    for (const auto &c : cases) {
        const StyleToolResult r = RunTool(QStringList{"import", write(c.name, c.bytes)} + c.extra);
        EXPECT_EQ(r.code, c.code) << c.name << r.err.toStdString();
        // Channels 1, 2, 3 make 3 << 16 | 2 << 8 | 1, which is $30201 without the leading zero.
        // Both palettes hold this colour, so one check serves every successful row.
        if (c.code == kExitOk)
            EXPECT_TRUE(r.out.contains("COLOR=$30201")) << c.name << r.out.toStdString();
        else
            EXPECT_TRUE(r.err.contains("neither its name nor its first bytes tell the format; --from names it"));
    }
    // Standard input has no file name, so the first bytes alone tell the format here.
    const StyleToolResult stdinPalette = RunTool({"import", "-"}, gpl);
    EXPECT_EQ(stdinPalette.code, kExitOk);
    EXPECT_EQ(stdinPalette.out, "[C0]\r\nSNAME=A\r\nCOLOR=$30201\r\n\r\n");
}

TEST_F(PaletteTool, readErrorsNameTheFileAndThePlace)
{
    const struct {
        const char *name;
        // The ASE row needs QByteArrayLiteral, since a plain literal would end at its first zero
        // byte. Its header takes 12 bytes, 4 for the signature, 4 for the version and 4 for the
        // block count, so the two bytes left over start at byte 12.
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"bad.gpl", "GIMP Palette\n\n1 2 300 Red\n", ":3: '300' is no channel value from 0 to 255\n"},
        {"bad.ase", QByteArrayLiteral("ASEF\0\1\0\0\0\0\0\1\0\1"), ": byte 12: 2 bytes after the last block, too few for another\n"},
        {"bad.soc", "<?xml version=\"1.0\"?>\n<nothing/>\n", ":2: the document is 'nothing', not a colour table\n"},
        {"bad.tokens.json", "{\"c\": {\"$type\": \"color\", \"x\": {\"$value\": \"#ggg\"}}}", ": token c.x: '#ggg' is no colour"},
        {"missing.gpl", {}, ""},
    };
    for (const auto &c : cases) {
        // missing.gpl is never written, so opening it must fail. Its empty message matches any
        // text, which leaves the path at the start of standard error as the real check.
        const QString path = qstrcmp(c.name, "missing.gpl") ? write(c.name, c.bytes) : dir.filePath(c.name);
        const StyleToolResult r = RunTool({"import", path});
        EXPECT_EQ(r.code, kExitFailed) << c.name;
        EXPECT_TRUE(r.err.startsWith(path.toUtf8())) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
    }
    // A palette's references that find nothing are the palette's fault.
    const QString css = write("refs.css", "--a: var(--nowhere);");
    // The arguments are in order and the file is read, so this exits as a failure and not as wrong
    // usage.
    const StyleToolResult r = RunTool({"import", css});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_EQ(r.err, (css + ": line 1: 'nowhere' is neither a colour of the file nor the name of a colour style\n").toUtf8());
}

TEST_F(PaletteTool, aseExportFollowsThePublishedLayout)
{
    // A slash in a name parts the group from the colour. $FFFFFFFF is -1, and a negative value n
    // refers to style -n - 1, here C0. C2 is left out, so the export also has to pass over an
    // undefined number.
    const QString book = write("g.sty", "[C0]\nSNAME=Brand/Red\nCOLOR=$FF\n\n[C1]\nSNAME=Brand/Ink\nCOLOR=$FFFFFFFF\n\n"
                                        "[C3]\nSNAME=Face\nCOLOR=$8000000F\n\n");
    const StyleToolResult r = RunTool({"export", "--to", "ase", book});
    ASSERT_EQ(r.code, kExitOk);
    const std::optional<asetest::Parsed> parsed = asetest::Parse(r.out);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Count, 5u); // group start, two colours, group end, a colour
    EXPECT_EQ(parsed->Groups, QStringList({"Brand"}));
    ASSERT_EQ(parsed->Entries.size(), 3u);
    // A reference and a system colour are the colour they paint: C0's red,
    // and the classic button face, 192, 192, 192.
    const float red[] = {1, 0, 0}, face[] = {192 / 255.0f, 192 / 255.0f, 192 / 255.0f};
    // In the order of the style numbers. C1 is expected in C0's red, and "Face", having no slash,
    // belongs to no group.
    const std::tuple<const char *, const char *, const float *> expected[] = {
        {"Brand", "Red", red}, {"Brand", "Ink", red}, {"", "Face", face}};
    for (size_t i = 0; i < 3; ++i) {
        const auto &[group, name, values] = expected[i];
        EXPECT_EQ(parsed->Entries[i].Group, group);
        EXPECT_EQ(parsed->Entries[i].Name, name);
        // The colour model is a field of four characters, so the space at the end is part of it.
        EXPECT_EQ(parsed->Entries[i].Model, "RGB ");
        for (int c = 0; c < 3; ++c)
            EXPECT_FLOAT_EQ(parsed->Entries[i].Values[size_t(c)], values[c]) << name;
    }
}

// Export and import again: the example and the largest file, every format.
// Design tokens keep every style; the palettes keep the colour styles'
// names and the colours they paint, the css format the numbers.
TEST_F(PaletteTool, exportThenImportGivesTheStylesBack)
{
    // This one has references, system colours, fonts and paragraphs; the other holds only plain
    // RGB colours. Both fill every colour number up to the highest, so the import must manage with
    // no number to spare.
    const QByteArray large = LargeStyleFile(false);
    const QByteArray plainLarge = LargeStyleFile(true);
    for (const QByteArray &styles : {FileBytes(kExample), large, plainLarge}) {
        const QString book = write("book.sty", styles);
        const StyleLists lists = ReadStyleBytes(styles);
        StyleLists painted; // the colours as the palettes hold them
        StyleLists numbered; // the same named as the css command names them
        // The expected colours stay at their number k, while a palette import counts up from 0.
        // The two agree only because these style files define their colours from C0 without gaps;
        // a new input with a gap would fail for the palettes.
        for (int k = 0; k < lists.ColorList.count(); ++k)
            if (const TColorRec *c = lists.ColorList.at(k)) {
                // The list is passed along so that references can be followed to the colour they
                // paint. The mask keeps the low 24 bits, all that a palette's three channels can
                // hold.
                const ColorValue rgb = DisplayRGB(c->Color, &lists.ColorList) & 0xFFFFFF;
                painted.ColorList.place(k, std::make_unique<TColorRec>(TColorRec{c->SName, rgb}));
                // A css property carries the style's number in place of its name, so C7 comes back
                // named "sorvak-c7" whatever it was called before.
                numbered.ColorList.place(k, std::make_unique<TColorRec>(TColorRec{QStringLiteral("sorvak-c%1").arg(k), rgb}));
            }
        for (const char *format : {"gpl", "ase", "soc", "css", "dtcg"}) {
            const StyleToolResult exported = RunTool({"export", "--to", format, book});
            ASSERT_EQ(exported.code, kExitOk) << format << exported.err.toStdString();
            // Standard input offers no name and css has no telling first bytes, so the format is
            // given for every round.
            const StyleToolResult back = RunTool({"import", "--from", format, "-"}, exported.out);
            // Up to 31999 styles could each add a message, so a failure shows only the first 2000
            // bytes.
            ASSERT_EQ(back.code, kExitOk) << format << back.err.left(2000).toStdString();
            // No message may appear, not even about a respelled name: the names came from the code
            // page and must return to it unchanged.
            EXPECT_TRUE(back.err.isEmpty()) << format << back.err.left(2000).toStdString();
            // Design tokens must return the input byte for byte, which also requires each input to
            // be in the writer's own spelling. For the rest, qstrcmp is 0 only for css, which
            // picks `numbered`; gpl, ase and soc are held to `painted`.
            if (qstrcmp(format, "dtcg") == 0)
                EXPECT_EQ(back.out, styles) << "the style text through design tokens";
            else
                EXPECT_EQ(back.out, ColourSections(qstrcmp(format, "css") ? painted : numbered)) << format;
        }
    }
}

} // namespace sorvak
