// Design token files: the reader on token files of other tools, and the
// writer's file read back into the very styles it came from.
#include "base/codec.h"
#include "style/paletteformats.h"
#include "style/paletteimport.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include "palettetestutil.h"
#include "qtprinters.h"
#include "stylelisttestutil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace sorvak {

namespace {
// A failed read is reported here and yields an empty palette, so the comparisons in the calling
// test still run and fail in their own right.
TPalette readOk(const QByteArray &json)
{
    TPaletteError error;
    const std::optional<TPalette> palette = ReadDtcgPalette(json, &error);
    EXPECT_TRUE(palette) << error.Text("x.tokens.json").toStdString();
    return palette.value_or(TPalette());
}

// The style text serves as the measure of equality: two sets of lists count as the same when they
// are written out alike, numbers and gaps included.
QString text(const StyleLists &lists) { return WriteStyleText(&lists.ColorList, &lists.FontList, &lists.ParList); }

// How many strings hold "{" before a "}", each a $value (else a failure).
int bracedStrings(const QJsonValue &value, bool isValue)
{
    if (value.isString()) {
        const QString s = value.toString();
        const qsizetype open = s.indexOf(u'{');
        // At least one character must stand between the braces: in 'a{b}' the '{' is at 1 and the
        // '}' at 3, beyond 2, so it counts, while '{}' does not. A '}' before the first '{' is
        // ignored.
        const bool braced = open >= 0 && s.indexOf(u'}', open) > open + 1;
        EXPECT_TRUE(!braced || isValue) << s.toStdString();
        return braced ? 1 : 0;
    }
    int n = 0;
    // Elements of an array are passed on as no $value, even when the array itself is one, so a
    // braced string in a list of font families is a failure.
    if (value.isArray())
        for (const QJsonValue &v : value.toArray())
            n += bracedStrings(v, false);
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        // A member is judged by its own key alone. A string deeper inside a $value object, such as
        // its fontFamily, is therefore no alias position and may not hold braces. The keys
        // themselves are not looked at.
        for (auto it = o.begin(); it != o.end(); ++it)
            n += bracedStrings(it.value(), it.key() == u"$value");
    }
    return n;
}

// The styles written as tokens, read back and imported into empty lists.
QString throughTokens(const StyleLists &lists)
{
    // Going through the JSON bytes, not the document in memory, puts the reader's parsing into the
    // round trip as well.
    const QByteArray json = WriteDtcgTokens(lists).toJson();
    TPaletteError error;
    const std::optional<TPalette> palette = ReadDtcgPalette(json, &error);
    EXPECT_TRUE(palette) << error.Text("x").toStdString();
    StyleLists back;
    QStringList notes;
    // The result is a failure if there is one, so an empty optional means success. The lists start
    // out empty, so whatever ends up in them came from the tokens.
    const std::optional<TImportFailure> failure = ImportPalette(palette.value_or(TPalette()), back, {}, &notes);
    EXPECT_FALSE(failure) << failure->Message.toStdString();
    // A file of the writer's own must come back without a single remark; a note would mean that
    // something was changed or passed over.
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    return text(back);
}
} // namespace

TEST(DtcgPalette, readsTheColoursOfOtherTools)
{
    // Tokens inside 'brand' take their type from the group, down to 'deep.nested'. 'alias' and
    // 'chain' have no type of their own or from a group and count as colours through their target;
    // 'spaceAlias' leads to a dimension and is passed over together with 'space', hence the two in
    // the note.
    const QByteArray json = R"j({
      "brand": {
        "$type": "color",
        "primary": {"$value": "#3366CC"},
        "short": {"$value": "#f00"},
        "object": {"$value": {"colorSpace": "srgb", "components": [0, 0.5, 1], "hex": "#0080ff"}},
        "none": {"$value": {"colorSpace": "srgb", "components": ["none", 1, 0]}},
        "oklch": {"$value": {"colorSpace": "oklch", "components": [0.628, 0.2577, 29.23]}},
        "fallback": {"$value": {"colorSpace": "made-up", "components": [1, 2, 3], "hex": "#102030"}},
        "deep": {"nested": {"$value": "rgb(1 2 3)"}}
      },
      "alias": {"$value": "{brand.primary}"},
      "chain": {"$value": "{alias}"},
      "typed": {"$type": "color", "$value": "{brand.short}"},
      "space": {"$type": "dimension", "$value": {"value": 4, "unit": "px"}},
      "spaceAlias": {"$value": "{space}"}
    })j";
    const TPalette p = readOk(json);
    // An object keeps no order of its members: the tokens come by their names.
    EXPECT_EQ(DescribeColors(p), QStringList({"alias=->brand.primary", "brand/deep/nested=#010203", "brand/fallback=#102030",
                                              "brand/none=#00ff00", "brand/object=#0080ff", "brand/oklch=#ff0000",
                                              "brand/primary=#3366cc", "brand/short=#ff0000", "chain=->alias",
                                              "typed=->brand.short"}));
    // CSS's red in OKLCH as rounded lies a trifle beyond sRGB.
    EXPECT_EQ(p.Notes, QStringList({"token brand.oklch: the oklch colour mapped into sRGB",
                                    "2 tokens of other types than colour and typography passed over"}));
    // Number is for a style number recorded in a token's extensions. These tokens record none, so
    // it has to stay unset.
    for (const TPaletteEntry &e : p.Colors)
        EXPECT_FALSE(e.Number) << e.Name.toStdString();
}

TEST(DtcgPalette, notesAlphaAndColoursBeyondSrgb)
{
    const TPalette p = readOk(R"j({"c": {"$type": "color",
        "a": {"$value": {"colorSpace": "srgb", "components": [1, 0, 0], "alpha": 0.5}},
        "b": {"$value": "#ff000080"},
        "p3": {"$value": {"colorSpace": "display-p3", "components": [0.5, 0.5, 0.5]}},
        "over": {"$value": {"colorSpace": "srgb", "components": [1.2, 0, 0]}}}})j");
    // Display P3 shares its white point and transfer curve with sRGB, so equal components give the
    // same grey in both: 0.5 becomes 80 in hex, and no note is due for it.
    EXPECT_EQ(DescribeColors(p), QStringList({"c/a=#ff0000", "c/b=#ff0000", "c/over=#ff0000", "c/p3=#808080"}));
    EXPECT_EQ(p.Notes, QStringList({"token c.a: alpha 0.5 dropped", "token c.b: the alpha of '#ff000080' dropped",
                                    "token c.over: the sRGB component 1.2 taken as 1"}));
}

TEST(DtcgPalette, typographyTokensAreFontStyles)
{
    // The sizes reach points in three ways: 24px * 3/4 = 18, 1rem = 16px = 12, and 11px = 8.25,
    // rounded to 8. Of several font families the first is taken.
    const TPalette p = readOk(R"j({"type": {"$type": "typography",
        "heading": {"$value": {"fontFamily": ["Noto Serif", "serif"], "fontSize": {"value": 24, "unit": "px"},
                               "fontWeight": 700, "fontStyle": "italic", "lineHeight": 1.2}},
        "body": {"$value": {"fontFamily": "Arial", "fontSize": "1rem", "fontWeight": "semi-bold"}},
        "small": {"$value": {"fontFamily": "Arial", "fontSize": "11px", "fontWeight": 300}}}})j");
    // The loop below indexes three fonts, so a wrong count has to stop the test here.
    ASSERT_EQ(p.Fonts.size(), 3u);
    const struct {
        const char *name, *face;
        qint32 size;
        // Weight becomes a plain bold flag: 700 and 'semi-bold' set it, 300 does not.
        FontStyleFlags style;
    } expected[] = {{"type/body", "Arial", 12, fsBold}, {"type/heading", "Noto Serif", 18, fsBold | fsItalic},
                    {"type/small", "Arial", 8, 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.Fonts[i].Rec.SName, expected[i].name);
        EXPECT_EQ(p.Fonts[i].Rec.Name, expected[i].face);
        EXPECT_EQ(p.Fonts[i].Rec.Size, expected[i].size) << expected[i].name; // pixels at 96 per inch, 3/4 of a point
        EXPECT_EQ(p.Fonts[i].Rec.Style, expected[i].style) << expected[i].name;
    }
}

TEST(DtcgPalette, errorsNameTheLineOrTheToken)
{
    const struct {
        const char *what;
        QByteArray json;
        // Faults of the JSON as a whole are placed by line, faults of its content by token. In the
        // second kind the line is 0 and the token's dotted path says where.
        TPaletteError::TPlace place;
        qint64 line;
        const char *token, *message;
    } cases[] = {
        {"broken JSON", "{\n  \"a\": {\n    \"$value\": #fff\n  }\n}", TPaletteError::TPlace::Line, 3, "", "JSON: "},
        {"an array", "[1, 2]", TPaletteError::TPlace::Line, 1, "", "one JSON object"},
        {"no colour", R"j({"c": {"$type": "color", "x": {"$value": "nocolour"}}})j", TPaletteError::TPlace::Token, 0, "c.x",
         "'nocolour' is no colour"},
        {"a number for a colour", R"j({"c": {"$type": "color", "x": {"$value": 5}}})j", TPaletteError::TPlace::Token, 0, "c.x",
         "a colour is a colour object"},
        {"a space nobody knows", R"j({"x": {"$type": "color", "$value": {"colorSpace": "cmyk", "components": [1, 0, 0, 0]}}})j",
         TPaletteError::TPlace::Token, 0, "x", "colorSpace 'cmyk' with 4 components"},
        {"a size without unit", R"j({"f": {"$type": "typography", "$value": {"fontSize": "12pt"}}})j",
         TPaletteError::TPlace::Token, 0, "f", "fontSize is no dimension in px or rem"},
        {"a member that is no object", R"j({"g": {"a": 1}})j", TPaletteError::TPlace::Token, 0, "g.a",
         "neither a token nor a group"},
        {"a recorded number too large",
         R"j({"c": {"$type": "color", "x": {"$value": "#fff", "$extensions": {"sorvak.invalid": {"color": 32000}}}}})j",
         TPaletteError::TPlace::Token, 0, "c.x", "the recorded color number is no style number from 0 to 31998"},
        {"aliases in a circle", R"j({"a": {"$type": "color", "$value": "{b}"}, "b": {"$value": "{a}"},
             "f": {"$extensions": {"sorvak.invalid": {"font": 0}}, "color": {"$value": "{f.background}"},
                   "background": {"$value": "{f.color}"}}})j",
         TPaletteError::TPlace::Token, 0, "f.color", "goes round in a circle"},
    };
    // EXPECT lets the remaining cases run after one fails. In the last case two circles exist, and
    // the one expected in the error is that of 'f.color' and 'f.background', in the group with a
    // recorded font number, not that of 'a' and 'b'.
    for (const auto &c : cases) {
        TPaletteError error;
        EXPECT_FALSE(ReadDtcgPalette(c.json, &error)) << c.what;
        EXPECT_EQ(error.Place, c.place) << c.what;
        EXPECT_EQ(error.At, c.line) << c.what;
        EXPECT_EQ(error.Token, QString::fromUtf8(c.token)) << c.what;
        EXPECT_TRUE(error.Message.contains(QString::fromUtf8(c.message))) << c.what << ": " << error.Message.toStdString();
    }
}

TEST(DtcgPalette, writerAndReaderGiveTheStylesBack)
{
    // Every kind of colour value, names the format cannot take as they are,
    // names twice, a paragraph on a font style that does not exist.
    const QString styles = QString::fromUtf8(
        "[C0]\nSNAME=Red\nCOLOR=$FF\n\n"
        "[C1]\nSNAME=red\nCOLOR=$FFFFFFFF\n\n"            // a reference to C0; a name taken in another case
        "[C2]\nSNAME=Button face\nCOLOR=$8000000F\n\n"    // a system colour
        "[C3]\nSNAME=Self\nCOLOR=$FFFFFFFC\n\n"           // a reference to itself
        "[C4]\nSNAME=a.b{c}\nCOLOR=$FFFFFFFA\n\n"         // to C5, which refers back: a circle
        "[C5]\nSNAME=$dollar\nCOLOR=$FFFFFFFB\n\n"
        "[C6]\nSNAME=\nCOLOR=$FFFFFF00\n\n"               // to C255, which does not exist
        "[C7]\nSNAME=High bits\nCOLOR=$7F123456\n\n"
        "[C9]\nSNAME=Ő – ű\nCOLOR=$FFFFFFF8\n\n"          // to C7
        "[F0]\nSNAME=Normál\nNAME=Times New Roman\nCHARSET=238\nSIZE=11\nCOLOR=$FFFFFFFE\nREFCOLOR=$8000000D\n"
        "STYLE=[BOLD,ITALIC,UNDERLINE,STRIKEOUT]\nREFSTYLE=[UNDERLINE]\nBKCOLOR=$FFFFFFFF\nSHDWCOLOR=$FFFFFFF5\n"
        "SHDWOFFSX=-3\nSHDWOFFSY=2\n\n"
        "[F3]\nSNAME=Normál\nNAME=Fancy {Bold}\nCHARSET=0\nSIZE=-7\nCOLOR=$7F000000\nREFCOLOR=$FFFFFF00\nSTYLE=[]\nREFSTYLE=[]\n"
        "BKCOLOR=$FFFFFF\nSHDWCOLOR=$80000008\nSHDWOFFSX=0\nSHDWOFFSY=0\n\n"
        "[P0]\nSNAME=Alap\nFONT=3\nALIGN=FJUSTIFY\nLINEGAP=-1\nCHARGAP=0,1\nSPBEFORE=1\nSPAFTER=2\nMARGLEFT=3\n"
        "MARGRIGHT=4\nFIRSTLEFT=5\nTABL={10},{20}\n\n"
        "[P2]\nSNAME=Orphan\nFONT=77\nALIGN=INLINE\nLINEGAP=0\nCHARGAP=1E-7\nSPBEFORE=2147483647\nSPAFTER=-2147483648\n"
        "MARGLEFT=0\nMARGRIGHT=0\nFIRSTLEFT=0\nTABL=\n\n");
    // A reference to colour n is stored as the bitwise complement of n: $FFFFFFFC is C3 and
    // $FFFFFF00 is C255. F0's shadow, $FFFFFFF5, thus names C10, which does not exist and so
    // cannot be an alias.
    const StyleLists lists = ReadLists(styles);
    // The lists have gaps (no C8, F1, F2 or P1), and two fonts bear one name. Equal text therefore
    // needs the style numbers to survive, not just names and order.
    EXPECT_EQ(throughTokens(lists), text(lists));
    // Token tools take any "{...}" in a token's strings for an alias: only
    // the five aliases have one (C1, C9, F0's text and background, P0's font).
    const QJsonDocument tokens = WriteDtcgTokens(lists);
    // The name of C4 and the face 'Fancy {Bold}' hold braces too. The round trip above keeps both,
    // so the writer has to store them in a form without a '{...}' in its strings.
    EXPECT_EQ(bracedStrings(tokens.object(), false), 5) << tokens.toJson().toStdString();
    // The references stay aliases where a tool can follow them.
    const QJsonObject colors = tokens.object().value("color").toObject();
    // Names that differ only in case would collide for some tools, so the second one carries its
    // style number in the key.
    EXPECT_EQ(colors.value("red-C1").toObject().value("$value").toString(), "{color.Red}");
    EXPECT_EQ(colors.value("Ő – ű").toObject().value("$value").toString(), "{color.High bits}");
    // A colour that leads back to itself, directly or through another, cannot be an alias, so it
    // is written as a colour object.
    EXPECT_TRUE(colors.value("Self").toObject().value("$value").isObject());
    // Dots separate the steps of an alias path, braces enclose it, and a leading '$' marks the
    // format's own members. The key replaces the first two with '_' and puts a '_' before the '$'.
    EXPECT_TRUE(colors.value("a_b_c_").toObject().value("$value").isObject());
    EXPECT_TRUE(colors.value("_$dollar").toObject().value("$value").isObject());
    EXPECT_TRUE(colors.contains("C6"));
}

TEST(DtcgPalette, writerAndReaderGiveTheExampleBack)
{
    QFile example(SORVAK_EXAMPLES_DIR "/example.sty");
    // Without the file there would be nothing to compare, and the round trip would prove nothing.
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const StyleLists lists = ReadLists(DecodeCp1250(example.readAll()));
    EXPECT_EQ(throughTokens(lists), text(lists));
}

TEST(DtcgPalette, editsOfTheStandardFieldsWin)
{
    // Another tool changed the colour, the size, the weight and a distance.
    QJsonObject root = WriteDtcgTokens(ReadLists("[C0]\nSNAME=Ink\nCOLOR=$0\n\n[F0]\nSNAME=Body\nSIZE=12\nSTYLE=[UNDERLINE]\n\n"
                                            "[P0]\nSNAME=P\nFONT=0\n\n"))
                           .object();
    // QJsonObject has value semantics: toObject() gives a copy. Each changed level must be
    // assigned back to the one above it, or the edit never reaches root.
    QJsonObject colors = root["color"].toObject();
    QJsonObject ink = colors["Ink"].toObject();
    ink["$value"] = "#336699";
    colors["Ink"] = ink;
    root["color"] = colors;
    QJsonObject fonts = root["font"].toObject();
    QJsonObject body = fonts["Body"].toObject();
    // The whole text token is replaced, so whatever it held beside these fields is gone. The
    // underline expected below can come only from what the writer stored elsewhere.
    body["text"] = QJsonObject{{"$type", "typography"},
                               {"$value", QJsonObject{{"fontFamily", "Arial"}, {"fontSize", "20px"}, {"fontWeight", 700}}}};
    fonts["Body"] = body;
    root["font"] = fonts;
    QJsonObject pars = root["paragraph"].toObject();
    QJsonObject par = pars["P"].toObject();
    // Half a rem is 8px, and the paragraph's distance is expected as 8: it counts in pixels, not
    // in points like a font size.
    par["spaceAfter"] = QJsonObject{{"$type", "dimension"}, {"$value", QJsonObject{{"value", 0.5}, {"unit", "rem"}}}};
    pars["P"] = par;
    root["paragraph"] = pars;
    StyleLists back;
    // ASSERT_FALSE means that the import reported no failure. The null pointer says that its notes
    // are not wanted here.
    ASSERT_FALSE(ImportPalette(readOk(QJsonDocument(root).toJson()), back, {}, nullptr));
    ASSERT_TRUE(back.ColorList.at(0) && back.FontList.at(0) && back.ParList.at(0));
    // The hex string has red first, the stored value has it last: #336699 turns into 0x996633.
    EXPECT_EQ(back.ColorList.at(0)->Color, 0x996633);
    EXPECT_EQ(back.FontList.at(0)->Name, "Arial");
    // 20px * 3/4 = 15 points, in place of the 12 that the style was written with.
    EXPECT_EQ(back.FontList.at(0)->Size, 15);
    EXPECT_EQ(back.FontList.at(0)->Style, fsBold | fsUnderline); // the decoration is the extension's
    EXPECT_EQ(back.ParList.at(0)->SpAfter, 8);
}

} // namespace sorvak
