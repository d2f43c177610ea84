// Adobe Swatch Exchange: the reader on files made from the published layout,
// the writer read back by the layout alone.
#include "style/paletteformats.h"

#include "asetestutil.h"
#include "palettetestutil.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sorvak {

using namespace asetest;

namespace {
// On a failed read this hands back an empty palette, so the calling test goes on to its own
// comparisons instead of reaching into an empty optional. EXPECT is needed because ASSERT works in
// void functions only.
TPalette readOk(const QByteArray &bytes)
{
    TPaletteError error;
    const std::optional<TPalette> palette = ReadAsePalette(bytes, &error);
    EXPECT_TRUE(palette) << error.Text("x.ase").toStdString();
    return palette.value_or(TPalette());
}
} // namespace

TEST(AsePalette, readsEveryModelAndKeepsGroupsAsPrefixes)
{
    // Both greys come from 0.5: 0.5 * 255 is 127.5, rounded to 128, which is 80 in hex. LAB stores
    // lightness as a share of one, so 1 is L 100 and 0.5 is L 50, while a and b stand as they are.
    // White follows the group's end and so gets no prefix.
    const QByteArray file = File({
        Color("Red", "RGB ", {1, 0, 0}, 0),
        GroupStart("Brand"),
        Color("Cyan", "CMYK", {1, 0, 0, 0}, 1),
        Color("Half black", "CMYK", {0, 0, 0, 0.5f}),
        Color("Grey", "Gray", {0.5f}),
        GroupEnd(),
        Color("White", "LAB ", {1, 0, 0}),
        Color("Lab red", "LAB ", {0.5f, 60, 40}),
        Color("", "RGB ", {0.2f, 0.4f, 0.6f}),
    });
    const TPalette p = readOk(file);
    // CMYK: (1 - C)(1 - K) and so on. LAB (D50) through XYZ into sRGB.
    // The colour types (global, spot, normal) are not kept.
    EXPECT_EQ(DescribeColors(p), QStringList({"Red=#ff0000", "Brand/Cyan=#00ffff", "Brand/Half black=#808080",
                                              "Brand/Grey=#808080", "White=#ffffff", "Lab red=#d63c37", "=#336699"}));
    EXPECT_TRUE(p.Notes.isEmpty()) << p.Notes.join('\n').toStdString();
}

TEST(AsePalette, notesWhatItChanges)
{
    // The trailing 7 is the block count put into the header, against three blocks really there.
    const TPalette p = readOk(File({Color("Too bright", "RGB ", {1.5f, 0, -0.25f}), Color("Vivid", "LAB ", {0.5f, 127, 0}),
                                    GroupStart("Open")},
                                   7));
    EXPECT_EQ(DescribeColors(p).first(), "Too bright=#ff0000");
    // The offsets of the values: after the header (12), the block's type and
    // length (6), the name's length (2) and units (22) and the model (4).
    EXPECT_EQ(p.Notes, QStringList({"byte 46: red 1.5 taken as 1", "byte 54: blue -0.25 taken as 0",
                                    "byte 80: the LAB colour 50, 127, 0 mapped into sRGB",
                                    "the header counts 7 blocks, the file holds 3",
                                    "the group 'Open' does not end before the file does"}))
        << p.Notes.join('\n').toStdString();
}

TEST(AsePalette, errorsNameTheByte)
{
    // The content is 28 bytes: 2 for the name's length, 8 for 'Red' and its zero, 4 for the model,
    // 12 for three floats and 2 for the type. With the header's 12 and the block's own 6, a file
    // of this block alone ends at byte 46.
    const QByteArray red = Color("Red", "RGB ", {1, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *what;
        QByteArray bytes;
        // A fault of a whole block is placed at the block's start, one inside it at the field
        // concerned. For the NaN the second block starts at 46, its floats at 46 + 6 + 2 + 4 + 4 =
        // 62, and green is one float on, at 66.
        qint64 offset;
        const char *message;
    } cases[] = {
        {"another file", "GIMP Palette\n0 0 0\n", 0, "begins with 'ASEF'"},
        {"version 2", Builder().raw("ASEF").u16(2).u16(0).u32(0).bytes(), 4, "version 2.0"},
        {"a block cut short", File({red}).chopped(3), 12, "a block of 28 bytes, where the file holds 25 more"},
        {"bytes after the last block", File({red}) + "xy", 46, "2 bytes after the last block"},
        {"a model of its own", File({Color("X", "HSB ", {1, 0, 0})}), 24, "'HSB ' is none of the colour models"},
        {"not a number", File({red, Color("X", "RGB ", {0, nan, 0})}), 66, "the green value is not a finite number"},
        {"a group ending twice", File({GroupStart("G"), GroupEnd(), GroupEnd()}), 30, "a group ends that did not begin"},
        {"a name without its zero", File({Block(1, Builder().u16(1).u16('A').raw("RGB ").bytes())}), 20,
         "the name 'A' does not end with a zero"},
        {"a name longer than its block", File({Block(1, Builder().u16(9).u16('A').bytes())}), 20, "the block ends before its name"},
        {"no colour type", File({Block(1, Builder().name("A").raw("Gray").f32(0).bytes())}), 28,
         "the block ends before its colour values and type"},
        {"a block of another type", File({Block(0x0002, {})}), 12, "block type 0x0002"},
    };
    for (const auto &c : cases) {
        TPaletteError error;
        EXPECT_FALSE(ReadAsePalette(c.bytes, &error)) << c.what;
        EXPECT_EQ(error.Place, TPaletteError::TPlace::Offset) << c.what;
        EXPECT_EQ(error.At, c.offset) << c.what << ": " << error.Message.toStdString();
        EXPECT_TRUE(error.Message.contains(QLatin1String(c.message))) << c.what << ": " << error.Message.toStdString();
    }
}

TEST(AsePalette, writerFollowsTheLayout_groupsFromTheNames)
{
    TPalette p;
    // A ColorValue keeps red in its lowest byte: 0x0000FF is red, 0x800000 a dark blue.
    const std::pair<const char *, ColorValue> colors[] = {
        {"Loose", 0x0000FF}, {"Brand/Red", 0x0000FF}, {"Brand/Dark/Blue", 0x800000},
        {"Other/Ő", 0x00FF00}, {"Plain", 0x808080}, {"/No group name", 0x010203}};
    for (const auto &[name, value] : colors) {
        TPaletteEntry e;
        e.Name = QString::fromUtf8(name);
        e.Color = TPaletteColor::Rgb(value);
        p.Colors.push_back(e);
    }
    const QByteArray bytes = WriteAsePalette(p);
    const std::optional<Parsed> parsed = Parse(bytes);
    ASSERT_TRUE(parsed) << bytes.toHex(' ').toStdString();
    EXPECT_EQ(parsed->Count, parsed->Blocks);
    EXPECT_EQ(parsed->Groups, QStringList({"Brand", "Other", ""}));
    ASSERT_EQ(parsed->Entries.size(), 6u);
    // Only the first slash splits a name, so 'Brand/Dark/Blue' keeps 'Dark/Blue' inside Brand.
    // Neighbours with the same prefix share one group, which is why Brand is listed once above.
    const char *const groups[] = {"", "Brand", "Brand", "Other", "", ""};
    const char *const names[] = {"Loose", "Red", "Dark/Blue", "Ő", "Plain", "No group name"};
    for (size_t i = 0; i < 6; ++i) {
        const Entry &e = parsed->Entries[i];
        EXPECT_EQ(e.Group, QString::fromUtf8(groups[i])) << i;
        EXPECT_EQ(e.Name, QString::fromUtf8(names[i])) << i;
        EXPECT_EQ(e.Model, "RGB ") << i;
        EXPECT_EQ(e.Type, 2) << i; // normal
        const ColorValue v = colors[i].second;
        // Channel c sits 8 * c bits up. For 0x800000 the third float must be 128 / 255, about
        // 0.502, and the other two 0.
        for (int c = 0; c < 3; ++c)
            EXPECT_FLOAT_EQ(e.Values[size_t(c)], float(((v >> (8 * c)) & 0xFF) / 255.0)) << i;
    }
    // Read back: every name and colour as it was.
    EXPECT_EQ(DescribeColors(readOk(bytes)), DescribeColors(p));
}

TEST(AsePalette, everyChannelValueSurvivesTheFloats)
{
    TPalette p;
    for (int v = 0; v < 256; ++v) {
        TPaletteEntry e;
        // Red runs up, green runs down, and blue steps by 7, which has no factor in common with
        // 256, so each channel passes through all 256 values once. For v = 37 the channels are 37,
        // 218 and 259 % 256 = 3.
        e.Color = TPaletteColor::Rgb(v | (255 - v) << 8 | (v * 7 % 256) << 16);
        p.Colors.push_back(e);
    }
    EXPECT_EQ(DescribeColors(readOk(WriteAsePalette(p))), DescribeColors(p));
}

} // namespace sorvak
