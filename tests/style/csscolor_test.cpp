// CSS colour texts: each syntax with the examples CSS gives for it, the
// clamping of values out of range, none, blanks and letter case, and what CSS
// refuses, with the reason named. The sRGB results of lab(), lch(), oklab(),
// oklch() and color() were worked apart from this code.
#include "style/csscolor.h"

#include "style/stylereader.h"

#include <gtest/gtest.h>

namespace sorvak {

namespace {

// One text that must parse. The two flags default to false and are compared even when a case
// leaves them out, so a short entry also asserts that no alpha was dropped and no gamut mapping
// took place.
struct Case {
    const char *text;
    const char *rgb; // #RRGGBB
    bool alphaDropped = false;
    bool gamutMapped = false;
};

// Turns a ColorValue into CSS notation for readable failures. Red sits in the lowest byte and blue
// in the third, so 0x302010 gives #102030. Whatever lies above the third byte is lost here.
QString webCode(ColorValue v)
{
    return QString::asprintf("#%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Parses each text and compares colour and flags. The ASSERT leaves this helper at the first text
// that fails to parse, because got must not be dereferenced then; the cases after it in the list
// go unchecked, but the calling test runs on.
void expectColours(std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        QString why;
        const std::optional<TCssColor> got = ParseCssColor(QString::fromUtf8(c.text), &why);
        ASSERT_TRUE(got) << c.text << ": " << qPrintable(why);
        EXPECT_EQ(webCode(got->Value), QLatin1String(c.rgb)) << c.text;
        // These bounds catch what webCode masks away: a system colour such as 0x80000005 would
        // print as a harmless looking #050000.
        EXPECT_GE(got->Value, 0) << c.text;
        EXPECT_LE(got->Value, 0xFFFFFF) << c.text;
        EXPECT_EQ(got->AlphaDropped, c.alphaDropped) << c.text;
        EXPECT_EQ(got->GamutMapped, c.gamutMapped) << c.text;
    }
}

struct Refusal {
    const char *text;
    const char *why; // a part of the reason
};

// Checks that each text is refused and that the reason contains the given part. Matching a part
// lets one case spell out the whole message and its neighbours quote just what differs. Nothing
// here stops the loop, so one run reports all failing cases.
void expectRefused(std::initializer_list<Refusal> cases)
{
    for (const Refusal &c : cases) {
        QString why;
        const std::optional<TCssColor> got = ParseCssColor(QString::fromUtf8(c.text), &why);
        EXPECT_FALSE(got) << c.text << " read as " << qPrintable(webCode(got ? got->Value : 0));
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << c.text << ": " << qPrintable(why);
    }
}

} // namespace

TEST(CssColor, hex)
{
    // Short forms double each digit, so #123 is 11 22 33. The fourth digit, or the last pair of
    // eight, is alpha: f and ff are opaque and leave the flag clear, while 4 and cc set it and the
    // colour itself stays unblended.
    expectColours({
        {"#0f0", "#00FF00"},
        {"#123", "#112233"},
        {"#ABCDEF", "#ABCDEF"},
        {"#abcdef", "#ABCDEF"},
        {"#0000ffcc", "#0000FF", true}, // rgb(0 0 100% / 80%)
        {"#0000ffff", "#0000FF"},
        {"#1234", "#112233", true},
        {"#123f", "#112233"},
    });
    // The digit count is judged only when the characters are hexadecimal: '#12345-' has six
    // characters, a permitted length, so the '-' is named instead. In '# 123' the blank cuts the
    // '#' off, which is why the reason quotes nothing after it.
    expectRefused({
        {"#12", "'#12' has 2 digits; a colour has 3, 4, 6 or 8"},
        {"#12345", "has 5 digits"},
        {"#1234567", "has 7 digits"},
        {"#123456789", "has 9 digits"},
        {"#12g", "'#12g' holds 'g', which is no hexadecimal digit"},
        {"#12345-", "holds '-'"},
        {"#", "'#' is no CSS colour"},
        {"# 123", "'#' is no CSS colour"},
    });
}

TEST(CssColor, rgb)
{
    // Channels round to the nearest whole with halves going up: 10% of 255 is 25.5 and gives 1A,
    // 30% is 76.5 and gives 4D, while 0.49 falls to 0. Alpha is clamped to 0 to 1 before the flag
    // is decided, so 2 counts as opaque and -1 as transparent; none counts as 0, and even 0.999
    // sets the flag. Exponents beyond the range of a double must end at the clamp, 1e999 as 255
    // and 1e-999 as 0.
    expectColours({
        {"rgb(29 164 192 / 95%)", "#1DA4C0", true},
        {"rgb(29, 164, 192)", "#1DA4C0"},
        {"rgba(29, 164, 192, 0.95)", "#1DA4C0", true},
        {"rgba(29 164 192)", "#1DA4C0"},
        {"rgb(1, 2, 3, 50%)", "#010203", true},
        {"rgb(100% 0% 50%)", "#FF0080"}, // 127.5 rounds up
        {"rgb(10%, 20%, 30%)", "#1A334D"},
        {"rgb(127.5 0.49 254.5)", "#8000FF"},
        {"rgb(100% 50 0)", "#FF3200"}, // the blank syntax may mix
        {"rgb(1e1 2E0 .3e1)", "#0A0203"},
        {"rgb(+5 -0 .5)", "#050001"},
        {"rgb(1.5.5 3)", "#020103"}, // 1.5, .5 and 3, as CSS splits them
        {"rgb(none 20 30)", "#00141E"},
        {"rgb(1 2 3 / none)", "#010203", true},
        {"rgb(1 2 3 / 1)", "#010203"},
        {"rgb(1 2 3 / 100%)", "#010203"},
        {"rgb(1 2 3 / 2)", "#010203"},
        {"rgb(1 2 3 / -1)", "#010203", true},
        {"rgb(1 2 3 / 0.999)", "#010203", true},
        // Out of range: each channel clamps.
        {"rgb(300 -20 255)", "#FF00FF"},
        {"rgb(150% -5% 1e999)", "#FF00FF"},
        {"rgb(1e-999 0 0)", "#000000"},
    });
    // A comma anywhere between the components selects the comma syntax, so 'rgb(1 2, 3)' is
    // faulted for the gap before '2' and not for its comma. The fourth value is the alpha there,
    // which makes the '5' come after the alpha, whereas the blank syntax wants a '/' first and
    // calls '4' a component too many. The first component settles whether numbers or percentages
    // are expected; the first one to differ is quoted.
    expectRefused({
        {"rgb(1, 2 3)", "rgb(): a comma is missing before '3'"},
        {"rgb(1 2, 3)", "a comma is missing before '2'"},
        {"rgb(1, 2, 3 / 0.5)", "'/' in the comma syntax"},
        {"rgb(1, 2)", "rgb(): the blue component is missing"},
        {"rgb(1 2)", "the blue component is missing"},
        {"rgb()", "the red component is missing"},
        {"rgb(/ 1)", "the red component is missing"},
        {"rgb(1 2 / 0.5)", "the blue component is missing"},
        {"rgb(1 2 3 4)", "'4' is one component too many"},
        {"rgb(1, 2, 3, 4, 5)", "'5' after the alpha"},
        {"rgb(1 2 3 /)", "the alpha is missing after '/'"},
        {"rgb(1 2 3 / 1 / 2)", "a second '/'"},
        {"rgb(1 2 3 / 1 2)", "'2' after the alpha"},
        {"rgb(1, 2, 3,)", "a component is missing after the last ','"},
        {"rgb(,1, 2, 3)", "a component is missing before ','"},
        {"rgb(1,,2,3)", "a component is missing before ','"},
        {"rgb(1%, 2, 3)", "'2' mixes numbers and percentages"},
        {"rgb(1, 2%, 3%)", "'2%' mixes numbers and percentages"},
        {"rgb(none, 2, 3)", "'none' is not allowed in the comma syntax"},
        {"rgb(1 2 3", "rgb(): ')' is missing at the end"},
        {"rgb(1 2 3) x", "'x' after the colour"},
        {"rgb(1 2 3));", "');' after the colour"},
        {"rgb(10deg 2 3)", "the red '10deg' is no number or percentage"},
        {"rgb(1 2px 3)", "the green '2px' is no number or percentage"},
        {"rgb(1 2 3 / 10deg)", "the alpha '10deg' is no number or percentage"},
        {"rgb(a 2 3)", "'a' is no component"},
        {"rgb(1 2 3 !)", "'!' is no component"},
        {"rgb(calc(1) 2 3)", "'calc(' inside a colour is not read"},
        {"rgb (1 2 3)", "'rgb' is no CSS colour name"}, // no blank before the parenthesis
        {"rgbx(1 2 3)", "'rgbx()' is no CSS colour function"},
    });
}

TEST(CssColor, hslAndHwb)
{
    // Hues wrap round the circle in whichever unit they come: -120 is 240, 480 is 120, and
    // 720.5turn leaves half a turn, 180 degrees. For hsl(210 50% 40%) the channels run from 0.2 to
    // 0.6 with green midway at 0.4, giving 33, 66 and 99. In hwb the whiteness is the lowest
    // channel and one minus the blackness the highest; when the two exceed 100% together they are
    // scaled down, so 60% and 60% become 60/120, a grey of 127.5 rounded to 80.
    expectColours({
        {"hsl(120deg 100% 50%)", "#00FF00"},
        {"hsl(120deg 100% 25%)", "#008000"},
        {"hsl(120deg 100% 75%)", "#80FF80"},
        {"hsl(120deg 75% 85%)", "#BCF5BC"},
        {"hsl(120, 100%, 25%)", "#008000"},
        {"hsla(120, 100%, 25%, 0.5)", "#008000", true},
        {"hsl(120 100 25)", "#008000"}, // numbers in the blank syntax
        {"hsl(210 50% 40% / 25%)", "#336699", true},
        {"hsl(0.25turn 100% 50%)", "#80FF00"},
        {"hsl(3.14159265rad 100% 50%)", "#00FFFF"},
        {"hsl(200grad 100% 50%)", "#00FFFF"},
        {"hsl(-120 100% 50%)", "#0000FF"},
        {"hsl(480DEG 100% 50%)", "#00FF00"},
        {"hsl(720.5turn 100% 50%)", "#00FFFF"},
        {"hsl(none 100% 50%)", "#FF0000"},
        {"hsl(120 none 50%)", "#808080"},
        // Saturation and lightness beyond 0% to 100% held there.
        {"hsl(120 200% 50%)", "#00FF00"},
        {"hsl(0 200% 25%)", "#800000"},
        {"hsl(120 -10% 50%)", "#808080"},
        {"hsl(120 100% 150%)", "#FFFFFF"},
        {"hsl(120 100% -10%)", "#000000"},
        {"hwb(120 0% 50%)", "#008000"},
        {"hwb(0 25% 25%)", "#BF4040"},
        {"hwb(270deg 20% 10% / 0.5)", "#8C33E6", true},
        {"hwb(200 10 20)", "#1A91CC"},
        {"hwb(90 60% 60%)", "#808080"}, // whiteness and blackness beyond 100% together: grey
        {"hwb(none none none)", "#FF0000"},
        {"hwb(0 -10% 0%)", "#FF0000"},
        {"hwb(0 0% 150%)", "#000000"},
    });
    // The comma syntax insists on '%' for saturation and lightness, though the blank syntax above
    // takes 100 and 25 bare. hwb() has no comma syntax, so there the comma itself is the reason.
    expectRefused({
        {"hsl(120, 100, 25%)", "hsl(): the saturation '100' needs a '%' in the comma syntax"},
        {"hsl(120, 100%, 25)", "the lightness '25' needs a '%'"},
        {"hsl(120%, 100%, 25%)", "the hue '120%' is no number or angle"},
        {"hsl(120px 100% 25%)", "the hue '120px' is no number or angle"},
        {"hsl(120 100% 25% 1)", "'1' is one component too many"},
        {"hwb(120, 0%, 50%)", "hwb(): ',' where the components stand apart by blanks only"},
        {"hwb(120 0%)", "the blackness component is missing"},
    });
}

// Covers the four perceptual forms, first with colours inside sRGB, where the mapped flag must
// stay clear. Percentages scale by each form's own reference: lab(50% 50% -50%) means 50, 62.5,
// -62.5 and oklch(50% 50% 30) means 0.5, 0.2, 30. Holding the lightness does not set the flag by
// itself: oklch(120% 0 0) is plain white, but oklch(1.5 0.1 30) is flagged because it has chroma
// to give up.
TEST(CssColor, labLchOklabOklch)
{
    // Five colours CSS writes in each of the four forms; the last digits of
    // the oklab() form tip one channel of the second colour.
    expectColours({
        {"lab(29.2345% 39.3825 20.0664)", "#7D2329"},
        {"lab(52.2345% 40.1645 59.9971)", "#C65D06"},
        {"lab(60.2345% -5.3654 58.956)", "#9D9318"},
        {"lab(62.2345% -34.9638 47.7721)", "#68A639"},
        {"lab(67.5345% -8.6911 -41.6019)", "#62ACEF"},
        {"lch(29.2345% 44.2 27)", "#7D2329"},
        {"lch(52.2345% 72.2 56.2)", "#C65D06"},
        {"lch(60.2345% 59.2 95.2)", "#9D9318"},
        {"lch(62.2345% 59.2 126.2)", "#68A639"},
        {"lch(67.5345% 42.5 258.2)", "#62ACEF"},
        {"oklab(40.101% 0.1147 0.0453)", "#7D2329"},
        {"oklab(59.686% 0.1009 0.1192)", "#C65D07"},
        {"oklab(0.65125 -0.0320 0.1274)", "#9D9318"},
        {"oklab(0.66016 -0.1084 0.1114)", "#68A639"},
        {"oklab(72.322% -0.0465 -0.1150)", "#62ACEF"},
        {"oklch(40.101% 0.12332 21.555)", "#7D2329"},
        {"oklch(59.686% 0.15619 49.7694)", "#C65D06"},
        {"oklch(0.65125 0.13138 104.097)", "#9D9318"},
        {"oklch(0.66016 0.15546 134.231)", "#68A639"},
        {"oklch(72.322% 0.12403 247.996)", "#62ACEF"},
        // Percentages: lab a and b 100% at 125, oklab 0.4; chroma 150, 0.4.
        {"lab(50% 50% -50%)", "#B043E4"},
        {"oklab(50% 25% -25%)", "#81459A"},
        {"oklch(50% 50% 30)", "#BA0D01"},
        {"lch(52.2345% 72.2 0.15611turn)", "#C65D06"},
        {"oklch(0.627955 0.257683 29.2339)", "#FF0000"}, // sRGB red, within the rounding
        // Lightness held to 0 to 100 (lab, lch) and 0 to 1 (oklab, oklch);
        // chroma never below 0; none is 0.
        {"lab(150 0 0)", "#FFFFFF"},
        {"lab(100 0 0)", "#FFFFFF"},
        {"lab(-10 0 0)", "#000000"},
        {"lch(50 -30 40)", "#777777"},
        {"lab(50 none none)", "#777777"},
        {"lch(40 60 none)", "#B01D61"},
        {"oklch(1.5 0.1 30)", "#FFFFFF", false, true}, // white, the chroma left out
        {"oklch(120% 0 0)", "#FFFFFF"},
        {"oklch(-1 0.1 30)", "#000000", false, true},
        {"oklch(0.6 -0.1 30)", "#808080"},
        {"oklch(0.6 none 30)", "#808080"},
        {"OKLCH(0.6 0 30 / 0.5)", "#808080", true},
        // Outside sRGB: mapped into it.
        {"lab(50 150 0)", "#F80083", false, true},
        {"lab(0 50 0)", "#090002", false, true},
        {"lab(100 50 0)", "#FFFFFF", false, true},
        {"lch(90 120 90)", "#FFE000", false, true},
        {"oklch(0.7 0.4 150)", "#00C248", false, true},
        {"oklch(0.5 0.4 270 / 50%)", "#3425FF", true, true},
        {"oklch(0.4 0.2 none)", "#8B0044", false, true},
    });
    // None of these forms takes commas, and a hue takes no percentage although the other
    // components do. Reasons use the component names of the function at hand, so the missing third
    // part is 'b' in lab() and 'hue' in oklch().
    expectRefused({
        {"lab(50, 20, 30)", "lab(): ',' where the components stand apart by blanks only"},
        {"lab(50 20)", "lab(): the b component is missing"},
        {"lch(50 20 30%)", "lch(): the hue '30%' is no number or angle"},
        {"oklch(0.5 0.1)", "oklch(): the hue component is missing"},
        {"oklab(0.5 0.1deg 0)", "the a '0.1deg' is no number or percentage"},
    });
}

TEST(CssColor, colorFunction)
{
    // Colours outside sRGB are mapped, not clipped channel by channel: clipping srgb 1.2 0 0 would
    // give #FF0000, and the expected result is the lighter #FF6956. The flag records the mapping
    // even where the result looks plain, as with the display-p3 blue. The white points are rounded
    // to five places, so the range check needs enough tolerance to leave them unflagged. Linear
    // values get the sRGB curve: 0.2 becomes about 0.4845, which is 7C.
    expectColours({
        {"color(srgb 1 0 0)", "#FF0000"},
        {"color(srgb 100% 50% 0%)", "#FF8000"},
        {"color(srgb 0.5 0.5 0.5)", "#808080"},
        {"color(srgb none 1 none)", "#00FF00"},
        {"color(srgb-linear 0.2 0.4 0.6)", "#7CAACB"},
        {"color(srgb-linear 1 1 1)", "#FFFFFF"},
        {"color(display-p3 0.2 0.4 0.6)", "#1B689D"},
        {"color(display-p3 0.5 0.5 0.5)", "#808080"},
        {"color(DISPLAY-P3 0.5 0.5 0.5 / 50%)", "#808080", true},
        {"color(xyz-d65 0.95046 1 1.08906)", "#FFFFFF"}, // the white points, to five places
        {"color(xyz-d50 0.96430 1 0.82510)", "#FFFFFF"},
        // Outside sRGB: mapped into it.
        {"color(display-p3 1 0 0)", "#FF0B0C", false, true},
        {"color(display-p3 0 1 0)", "#00FB29", false, true},
        {"color(display-p3 0 0 1)", "#0000FF", false, true},
        {"color(srgb 1.2 0 0)", "#FF6956", false, true},
        {"color(srgb -0.2 0.5 0.5)", "#007F7F", false, true},
        {"color(srgb 2 2 2)", "#FFFFFF", false, true},
        {"color(xyz 0.2 0.3 0.4)", "#00A7A4", false, true},
        {"color(xyz-d50 0.2 0.3 0.4)", "#00A8BC", false, true},
    });
    // The space has to come first, and it decides the names in the reasons: the missing third
    // component is blue for srgb and z for xyz.
    expectRefused({
        {"color(rec2020 1 0 0)", "color(): 'rec2020' is no colour space read here"},
        {"color(1 0 0)", "color(): the colour space is missing"},
        {"color()", "the colour space is missing"},
        {"color(srgb 1 0)", "the blue component is missing"},
        {"color(xyz 1 0)", "the z component is missing"},
        {"color(srgb, 1, 0, 0)", "',' where the components stand apart by blanks only"},
        {"color(srgb 1 0 0 0)", "'0' is one component too many"},
    });
}

TEST(CssColor, namesAndKeywords)
{
    // Names match without regard to letter case, and both spellings of grey are known. transparent
    // is black with no opacity, so it reads as 0 with the alpha flag set.
    expectColours({
        {"red", "#FF0000"},
        {"RED", "#FF0000"},
        {"ReBeccaPurple", "#663399"},
        {"cyan", "#00FFFF"},
        {"grey", "#808080"},
        {"darkslategrey", "#2F4F4F"},
        {"lightgoldenrodyellow", "#FAFAD2"},
        {"aliceblue", "#F0F8FF"},
        {"yellowgreen", "#9ACD32"},
        {"black", "#000000"},
        {"transparent", "#000000", true},
        {"TRANSPARENT", "#000000", true},
    });
    // The escape in the fifth text stands for 'e' and would make 'red', yet it is refused because
    // escapes are not decoded. Reasons quote the word in the letter case it was typed in. A text
    // holding nothing but blanks or comments counts as empty.
    expectRefused({
        {"reds", "'reds' is no CSS colour name"},
        {"re", "'re' is no CSS colour name"},
        {"redredredredredredredredredred", "is no CSS colour name"},
        {"r\u00e9d", "'r\u00e9d' is no CSS colour name"},
        {"r\\65 d", "'\\' escapes are not read"},
        {"currentcolor", "'currentcolor' is the colour of the text around it"},
        {"VisitedText", "'VisitedText' is a CSS system colour that no system colour here matches"},
        {"AccentColor", "no system colour here matches"},
        {"red blue", "'blue' after the colour"},
        {"12", "'12' is no CSS colour"},
        {"", "no colour text"},
        {"   ", "no colour text"},
        {"/* only a comment */", "no colour text"},
    });
    // Our own fifteen names agree with CSS's.
    for (const char *name : {"MAROON", "GREEN", "OLIVE", "NAVY", "PURPLE", "TEAL", "GRAY", "SILVER", "LIME", "YELLOW",
                             "BLUE", "FUCHSIA", "AQUA", "WHITE", "RED"}) {
        // ReadColorText tries the program's own names before CSS's, so a differing value would
        // give one name two colours depending on which function read it.
        const std::optional<TCssColor> css = ParseCssColor(QString::fromLatin1(name));
        ASSERT_TRUE(css) << name;
        EXPECT_EQ(css->Value, ColorNameValue(QString::fromLatin1(name))) << name;
    }
}

TEST(CssColor, blanksCommentsAndCase)
{
    expectColours({
        {"  rgb(1 2 3)  ", "#010203"},
        {"\trgb(\n1\f2\r3 )\n", "#010203"},
        {"RGB( 1 ,2 , 3 )", "#010203"},
        {"rgb(1/**/2/* between */3)", "#010203"},
        {"/* before */ red /* after */", "#FF0000"},
        {"red /* left open", "#FF0000"},
        {"rgb(1 2 3/0.5)", "#010203", true},
        {"HSL(120DEG 100% 25%)", "#008000"},
        {"Color(SRGB 1 0 0)", "#FF0000"},
    });
}

TEST(CssColor, systemColours_readAsTheirIndexAndShareTheWritersTable)
{
    // Hides the Case at the top, since a system colour is checked by index and not by RGB. Several
    // keywords may share an index: Canvas, Field and Window all read as 5.
    struct Case {
        const char *keyword;
        int index;
    } cases[] = {
        {"Canvas", 5},        {"canvastext", 8},    {"ButtonFace", 15},      {"ButtonText", 18},
        {"BUTTONBORDER", 16}, {"Highlight", 13},    {"HighlightText", 14},   {"GrayText", 17},
        {"Field", 5},         {"FieldText", 8},     {"LinkText", 26},        {"SelectedItem", 13},
        {"Window", 5},        {"Menu", 4},          {"InfoBackground", 24},  {"ThreeDDarkShadow", 21},
        {"Scrollbar", 0},     {"ButtonShadow", 16}, {"ThreeDHighlight", 20}, {"InactiveCaptionText", 19},
    };
    for (const Case &c : cases) {
        const std::optional<TCssColor> got = ParseCssColor(QString::fromLatin1(c.keyword));
        ASSERT_TRUE(got) << c.keyword;
        // A system colour is its index with the top bit set, so Canvas is 0x80000005. The sum is
        // formed unsigned because it does not fit a signed 32-bit value.
        EXPECT_EQ(got->Value, ColorValue(0x80000000u + quint32(c.index))) << c.keyword;
        EXPECT_FALSE(got->AlphaDropped || got->GamutMapped) << c.keyword;
    }
    // The writer names each index 0 to 24 once, and every keyword it writes
    // reads back as a colour it writes with that keyword; each keyword reads
    // as one index.
    int written[25] = {};
    for (const TCssSystemColor &row : CssSystemColors()) {
        if (row.Writes) {
            // These have to stop the test, not just report, because the index is used on the 25
            // counters right below.
            ASSERT_GE(row.Index, 0);
            ASSERT_LT(row.Index, 25);
            ++written[row.Index];
            const std::optional<int> back = CssSystemColorIndex(row.Keyword);
            ASSERT_TRUE(back) << qPrintable(row.Keyword.toString());
            // Compares keywords and not indices, since two indices can share one. Index 22 is
            // written as ButtonFace, which reads back as 15, and 15 must again be written as
            // ButtonFace.
            EXPECT_EQ(CssSystemColorKeyword(*back), row.Keyword);
        }
        // Counts the row itself too, so 1 means that no second readable row has the same keyword.
        // Letter case is ignored as it is in reading; otherwise two spellings could compete for
        // one text.
        if (row.Reads) {
            int reads = 0;
            for (const TCssSystemColor &other : CssSystemColors())
                reads += other.Reads && other.Keyword.compare(row.Keyword, Qt::CaseInsensitive) == 0;
            EXPECT_EQ(reads, 1) << qPrintable(row.Keyword.toString());
        }
    }
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(written[i], 1) << i;
    EXPECT_EQ(CssSystemColorKeyword(5), u"Canvas");
    EXPECT_EQ(CssSystemColorKeyword(22), u"ButtonFace");
    // LinkText reads as 26, yet 26 is written as CanvasText, so the round trip holds just for rows
    // the writer uses.
    EXPECT_EQ(CssSystemColorKeyword(26), u"CanvasText"); // beyond what the writer names
    EXPECT_EQ(CssSystemColorKeyword(-1), u"CanvasText");
    EXPECT_FALSE(CssSystemColorIndex(u"Canvass"));
}

TEST(CssColor, whyIsOptionalAndQuotesLongPartsShort)
{
    // Leaves out the second argument, so the refusal has to work with nowhere to put the reason.
    EXPECT_FALSE(ParseCssColor(u"rgb(1 2)"));
    QString why;
    EXPECT_FALSE(ParseCssColor(QStringLiteral("red ") + QString(500, u'x'), &why));
    // The reason shows the first 40 characters of the 500 and then dots, which keeps a long pasted
    // text from filling the message.
    EXPECT_EQ(why, QStringLiteral("'") + QString(40, u'x') + QStringLiteral("...' after the colour"));
}

// The colour panel's paste and the color command read the program's own texts
// first, exactly as before, and CSS's for the rest.
TEST(ReadColorText, ownTextsFirstThenCss)
{
    // An empty optional means the text must be refused, which a plain number could not express
    // because 0 is black. Style references are stored as the negative of the number plus one, so
    // c0 is -1 and C3 is -4. '#FF' fills the lowest byte, red, whereas '#abc' doubles its digits
    // to AA BB CC and is stored with blue highest. '12 ' fails both ways: the program's own number
    // form does not take the blank, and CSS has no bare numbers; ' red' gets through by way of
    // CSS.
    struct Case {
        const char *text;
        std::optional<ColorValue> value;
    } cases[] = {
        {"red", 0x0000FF},
        {"C3", -4},
        {"c0", -1},
        {"$FF", 0xFF},
        {"255", 255},
        {"-5", -5},
        {"#102030", 0x302010},
        {"#FF", 0xFF},              // our short form: the missing digits absent
        {"#1020", 0x2010},          // the same, not CSS's #rgba
        {"#10203040", 0x302010},    // what follows the six digits ignored
        {"#abc", 0xCCBBAA},         // CSS's #rgb
        {"#ABC", 0xCCBBAA},
        {"rgb(16 32 48)", 0x302010},
        {"rgb(29 164 192 / 95%)", 0xC0A41D},
        {"hsl(120deg 100% 25%)", 0x008000},
        {"coral", 0x507FFF},
        {"Cyan", 0xFFFF00},         // C but no style reference
        {"crimson", 0x3C14DC},
        {" red", 0x0000FF},         // blanks CSS allows
        {"Canvas", qint32(0x80000005)},
        {"ButtonFace", qint32(0x8000000F)},
        {"transparent", 0},
        {"color(display-p3 1 0 0)", 0x0C0BFF},
        {"Cx", std::nullopt},
        {"rgb(1 2)", std::nullopt},
        {"#abg", std::nullopt},
        {"12 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ReadColorText(QString::fromLatin1(c.text)), c.value) << c.text;
        // ParseColorText gives 0 for a text it cannot read, the same as for transparent, so a
        // caller that must tell the two apart needs ReadColorText.
        EXPECT_EQ(ParseColorText(QString::fromLatin1(c.text)), c.value.value_or(0)) << c.text;
    }
    // #RRGGBB reads alike both ways.
    for (const char *text : {"#000000", "#FFFFFF", "#102030", "#a0b1c2", "#FfEe0D"}) {
        const std::optional<TCssColor> css = ParseCssColor(QString::fromLatin1(text));
        ASSERT_TRUE(css) << text;
        // The six digit form is accepted by both readers, so the order in which ReadColorText
        // tries them must make no difference to the value, whatever the letter case of the digits.
        EXPECT_EQ(ReadColorText(QString::fromLatin1(text)), css->Value) << text;
    }
}

} // namespace sorvak
