// The linter's colour checks through sorvak-style lint: colour-only and
// reading-mode at their thresholds, the level and APCA Lc of the JSON, the
// readable colours of --suggest, and color --vision.
#include "styletoolrun.h"
#include "tools/sorvak-style/stylelint.h"

#include "base/contrast.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace sorvak {

namespace {
// A colour as CSS writes it, #RRGGBB, as the style text writes it: $BBGGRR.
QByteArray styleColour(const char *css)
{
    const QByteArray hex(css + 1);
    return "$" + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

// A font style section with its text colour and more keys.
QByteArray font(int n, const char *css, const char *more = "")
{
    return "[F" + QByteArray::number(n) + "]\nCOLOR=" + styleColour(css) + "\n" + more + "\n";
}

// The findings lint --json gives for the text, those of one check only
// when check is given.
QJsonArray findings(const QByteArray &text, const char *check = nullptr, const QStringList &more = {})
{
    const StyleToolResult r = RunTool(QStringList{"lint", "--json"} + more + QStringList{"-"}, text);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    const QJsonArray all = QJsonDocument::fromJson(r.out).array();
    QJsonArray some;
    for (const QJsonValue &f : all)
        if (!check || f["check"].toString() == QLatin1String(check))
            some.append(f);
    return some;
}

QString messages(const QJsonArray &found)
{
    QStringList all;
    for (const QJsonValue &f : found)
        all << f["style"].toString() + QStringLiteral(": ") + f["message"].toString();
    return all.join(u'\n');
}
} // namespace

// Pairs of colours whose closest simulation lies just below or just above
// 0.04 (worked apart from this code, to four places: deutan 0.0395 and
// 0.0413, protan 0.0389 and 0.0401, tritan 0.0387 and 0.0411, grey 0.0395
// and 0.0410), on a black background; the distance is shown cut to three
// places, so that one below the line never reads 0.040.
TEST(StyleLintColourOnly, firesBelowTheLineAndNamesTheReaders_table)
{
    const struct {
        const char *what, *a, *b, *moreA, *moreB;
        const char *found;
    } cases[] = {
        {"deutan, below", "#B38950", "#82AD3E", "", "",
         "F1: F0 and F1 differ only by colour, and look alike to deuteranopes (ΔE OK 0.039)"},
        {"deutan, above", "#A24C8E", "#6E7E9F", "", "", ""},
        {"protan, below", "#764D49", "#B13C61", "", "",
         "F1: F0 and F1 differ only by colour, and look alike to protanopes (ΔE OK 0.038)"},
        {"protan, above", "#692190", "#9A2494", "", "", ""},
        {"tritan, below", "#185C6C", "#2B6F33", "", "",
         "F1: F0 and F1 differ only by colour, and look alike to tritanopes (ΔE OK 0.038)"},
        {"tritan, above", "#BB6A8B", "#C18155", "", "", ""},
        {"grey, below", "#7265C4", "#4E4FF0", "", "",
         "F1: F0 and F1 differ only by colour, and look alike in grey (ΔE OK 0.039)"},
        {"grey, above", "#7C137E", "#4A354B", "", "", ""},
        {"alike to everyone", "#606060", "#616161", "", "",
         "F1: F0 and F1 differ only by colour, and look alike to every reader (ΔE OK 0.003)"},
        {"the face's letter case does not count", "#B38950", "#82AD3E", "NAME=Arial\n", "NAME=ARIAL\nBKCOLOR=0\n",
         "F1: F0 and F1 differ only by colour, and look alike to deuteranopes (ΔE OK 0.039)"},
        {"one colour: not told apart by colour", "#B38950", "#B38950", "", "", ""},
        {"another face", "#B38950", "#82AD3E", "NAME=Arial\n", "", ""},
        {"a background that paints the same", "#B38950", "#82AD3E", "", "BKCOLOR=$FFFFFFFE\n",
         "F1: F0 and F1 differ only by colour, and look alike to deuteranopes (ΔE OK 0.039)"},
        {"another size", "#B38950", "#82AD3E", "SIZE=12\n", "", ""},
        {"another style", "#B38950", "#82AD3E", "STYLE=[BOLD]\n", "", ""},
        {"another background", "#B38950", "#82AD3E", "", "BKCOLOR=$10\n", ""},
    };
    for (const auto &c : cases) {
        const QByteArray text = font(0, c.a, QByteArray("BKCOLOR=0\n") + c.moreA)
                                + font(1, c.b, *c.moreB ? c.moreB : "BKCOLOR=0\n");
        const QJsonArray found = findings(text, "colour-only");
        EXPECT_EQ(messages(found), QString::fromUtf8(c.found)) << c.what;
        for (const QJsonValue &f : found) {
            EXPECT_EQ(f["level"].toString(), QStringLiteral("warning")) << c.what;
            EXPECT_EQ(f["line"].toInt(), text.left(text.indexOf("[F1]")).count('\n') + 1) << c.what; // the later style's header
        }
    }
    // Every pair of a group, each named once by the later style.
    const QJsonArray three = findings(font(0, "#606060") + font(1, "#616161") + font(2, "#626262"), "colour-only");
    EXPECT_EQ(messages(three), QStringLiteral("F1: F0 and F1 differ only by colour, and look alike to every reader (ΔE OK 0.003)\n"
                                              "F2: F0 and F2 differ only by colour, and look alike to every reader (ΔE OK 0.007)\n"
                                              "F2: F1 and F2 differ only by colour, and look alike to every reader (ΔE OK 0.003)"));
}

// #606060 stands 2.98:1 on the night page, #616161 3.01:1; on the sepia page
// #8E8E8E 2.90:1, readable as large text on white (3.28:1).
TEST(StyleLintReadingMode, firesBelowThreeToOneOnTheWhitePageOnly_table)
{
    const struct {
        const char *what;
        QByteArray text;
        const char *found;
    } cases[] = {
        {"night, below", font(0, "#606060"),
         "F0: the normal text #606060 has a contrast of 2.98:1 in night mode (on #121212), below 3.0:1"},
        {"night, above", font(0, "#616161"), ""},
        {"sepia, large text", font(0, "#8E8E8E", "SIZE=18\n"),
         "F0: the normal text #8E8E8E has a contrast of 2.90:1 in sepia mode (on #FBF0D9), below 3.0:1"},
        {"black follows the page", font(0, "#000000"), ""},
        {"a background of its own", font(0, "#333333", "BKCOLOR=$EEEEEE\n"), ""},
        {"too weak on white already: the contrast finding says it", font(0, "#C0C0C0"), ""},
        {"the window's system colour is the page", font(0, "#333333", "BKCOLOR=$80000005\n"),
         "F0: the normal text #333333 has a contrast of 1.48:1 in night mode (on #121212), below 3.0:1"},
        {"a white colour style is the page", "[C1]\nCOLOR=$FFFFFF\n\n" + font(0, "#333333", "BKCOLOR=$FFFFFFFE\n"),
         "F0: the normal text #333333 has a contrast of 1.48:1 in night mode (on #121212), below 3.0:1"},
        {"the active text keeps the page's link colour", font(0, "#000000", "REFCOLOR=$333333\n"), ""},
    };
    for (const auto &c : cases) {
        const QJsonArray found = findings(c.text, "reading-mode");
        EXPECT_EQ(messages(found), QString::fromUtf8(c.found)) << c.what;
        for (const QJsonValue &f : found) {
            EXPECT_EQ(f["level"].toString(), QStringLiteral("info")) << c.what;
            EXPECT_TRUE(f["apca"].isDouble()) << c.what;
        }
    }
}

TEST(StyleLintJson, everyFindingHasItsLevel_table)
{
    const struct {
        const char *text, *check, *level;
    } cases[] = {
        {"[F0]\nCOLOR=$C0C0C0\n", "contrast", "warning"},
        {"[F0]\nCOLOR=$0\nSHDWCOLOR=$0\nSHDWOFFSX=1\n", "shadow", "warning"},
        {"[F0]\nBKCOLOR=$FFFFFFFD\n", "missing-reference", "error"},
        {"[F0]\n\n[P0]\nFONT=3\n", "missing-reference", "error"},
        {"[C150]\n", "beyond-editor", "warning"},
        {"[C0]\nSNAME=a\n\n[C1]\nSNAME=A\n", "duplicate-name", "warning"},
        {"[F0]\n\n[P0]\nTABL=2,1\n", "tabs", "error"},
        {"stray\n[C0]\n", "outside-section", "warning"},
        {"[F0]\nCOLOR=$606060\n\n[F1]\nCOLOR=$616161\n", "colour-only", "warning"},
        {"[F0]\nCOLOR=$606060\n", "reading-mode", "info"},
    };
    for (const auto &c : cases) {
        const QJsonArray found = findings(c.text, c.check);
        ASSERT_FALSE(found.isEmpty()) << c.text;
        for (const QJsonValue &f : found)
            EXPECT_EQ(f["level"].toString(), QLatin1String(c.level)) << c.text;
        // Lc belongs to findings of a text on a background only, and a
        // suggestion to none without --suggest.
        const bool measured = qstrcmp(c.check, "contrast") == 0 || qstrcmp(c.check, "reading-mode") == 0;
        EXPECT_EQ(found[0].toObject().contains("apca"), measured) << c.text;
        EXPECT_FALSE(found[0].toObject().contains("suggestion")) << c.text;
    }
}

TEST(StyleLintJson, apcaOfContrastFindings_publishedValues)
{
    // APCA-W3 0.1.9's test pairs #888 on #fff (Lc 63.06) and #fff on #888
    // (Lc -68.54), to one place.
    const struct {
        const char *text;
        double apca;
    } cases[] = {
        {"[F0]\nCOLOR=$888888\n", 63.1},
        {"[F0]\nCOLOR=$FFFFFF\nBKCOLOR=$888888\nREFCOLOR=$FFFFFF\n", -68.5},
    };
    for (const auto &c : cases) {
        const QJsonArray found = findings(c.text, "contrast");
        ASSERT_FALSE(found.isEmpty()) << c.text;
        EXPECT_DOUBLE_EQ(found[0]["apca"].toDouble(), c.apca) << c.text;
    }
}

TEST(StyleLintSuggest, eachContrastFindingWithTheNearestReadableColour)
{
    // #767676 is the lightest grey that stands 4.5:1 on white.
    const StyleToolResult grey = RunTool({"lint", "--suggest", "-"}, "[F0]\nCOLOR=$999999\nREFCOLOR=$0\n");
    EXPECT_EQ(grey.out, "<stdin>:1: F0: the normal text #999999 on #FFFFFF has a contrast of 2.85:1, below 4.5:1; "
                        "readable in its hue: $767676 (#767676), 4.54:1\n");
    EXPECT_EQ(grey.code, kExitFailed);

    // Coloured text, normal and active, light on dark and dark on light: the
    // suggestion's two codes are one colour, it stands, and the ratio is its own.
    const QByteArray text = font(0, "#FF8000", "REFCOLOR=$30FFFF\n") + font(1, "#3060A0", "BKCOLOR=$202020\nREFCOLOR=$FFFFFF\n")
                            + font(2, "#C09000", "SIZE=20\nREFCOLOR=$0\n");
    const QJsonArray found = findings(text, "contrast", {"--suggest"});
    ASSERT_EQ(found.size(), 4) << messages(found).toStdString();
    for (const QJsonValue &f : found) {
        const QJsonObject s = f["suggestion"].toObject();
        ASSERT_FALSE(s.isEmpty()) << f["message"].toString().toStdString();
        const QString css = s["css"].toString();
        ASSERT_TRUE(css.size() == 7 && css.startsWith(u'#') && css == css.toLower()) << css.toStdString();
        const int r = css.mid(1, 2).toInt(nullptr, 16), g = css.mid(3, 2).toInt(nullptr, 16), b = css.mid(5, 2).toInt(nullptr, 16);
        const QString style = s["style"].toString();
        ASSERT_TRUE(style.startsWith(u'$')) << style.toStdString();
        EXPECT_EQ(style.mid(1).toInt(nullptr, 16), r | g << 8 | b << 16) << style.toStdString();
        // The background as the message names it.
        const QString message = f["message"].toString();
        const QString back = message.mid(message.indexOf(QStringLiteral(" on #")) + 5, 6);
        const double ratio = ContrastRatioOf(RelativeLuminance(r, g, b),
                                             RelativeLuminance(back.mid(0, 2).toInt(nullptr, 16), back.mid(2, 2).toInt(nullptr, 16),
                                                               back.mid(4, 2).toInt(nullptr, 16)));
        const double least = message.endsWith(QStringLiteral("for large text")) ? 3.0 : 4.5;
        EXPECT_GE(ratio, least) << css.toStdString();
        EXPECT_DOUBLE_EQ(s["ratio"].toDouble(), QString::number(ratio, 'f', 2).toDouble()) << css.toStdString();
    }
    // Only contrast findings get one.
    for (const QJsonValue &f : findings("[F0]\nCOLOR=$606060\n\n[F1]\nCOLOR=$616161\n", nullptr, {"--suggest"}))
        EXPECT_FALSE(f.toObject().contains("suggestion")) << f["check"].toString().toStdString();
}

TEST(StyleLintSuggest, aFindingWithoutAReadableColourSaysSo)
{
    // With AA's ratios black or white always reaches: the words for none are
    // those of a search that found nothing.
    TLintFinding f;
    f.Message = QStringLiteral("the normal text #777777 on #808080 has a contrast of 1.12:1, below 7.0:1");
    EXPECT_EQ(LintMessageWithSuggestion(f), f.Message);
    f.Suggested = true;
    EXPECT_EQ(LintMessageWithSuggestion(f), f.Message + QStringLiteral("; no colour of its hue reaches it"));
    f.Suggestion = TLintSuggestion{0x102030, 7.25};
    EXPECT_EQ(LintMessageWithSuggestion(f), f.Message + QStringLiteral("; readable in its hue: $102030 (#302010), 7.25:1"));
}

// The simulated colours worked from the published matrices: protan red is
// linear (0.152286, 0.114503, -0.003882), deutan green (0.860646, 0.672501,
// 0.042940), tritan blue (-0.178779, 0.147602, 0.303900), achroma green the
// grey of luminance 0.7152; each encoded, negatives clipped.
TEST(StyleColorVision, printsTheSimulatedColourInTheColorLine_table)
{
    const struct {
        QStringList args;
        const char *out;
        int code;
    } cases[] = {
        {{"color", "--vision=protan", "red"}, "red\t$5F6D\t24429\trgb\t109,95,0\t35,51,240\n", kExitOk},
        {{"color", "--vision=deutan", "#00FF00"}, "#00FF00\t$3AD6EF\t3856111\trgb\t239,214,58\t34,140,204\n", kExitOk},
        {{"color", "#0000FF", "--vision=tritan"}, "#0000FF\t$966B00\t9857792\trgb\t0,107,150\t131,71,240\n", kExitOk},
        {{"color", "--vision=achroma", "#00FF00", "white"},
         "#00FF00\t$DCDCDC\t14474460\trgb\t220,220,220\t160,207,0\nwhite\t$FFFFFF\t16777215\trgb\t255,255,255\t160,240,0\n",
         kExitOk},
        {{"color", "--vision=normal", "#102030"}, "#102030\t$302010\t3153936\trgb\t16,32,48\t140,30,120\n", kExitOk},
        // A reference paints black without colour styles, and black stays.
        {{"color", "--vision=protan", "C2"}, "C2\t$0\t0\trgb\t0,0,0\t160,0,0\n", kExitOk},
        {{"color", "--vision=bogus", "red"}, "", kExitUsage},
        {{"color", "--vision=", "red"}, "", kExitUsage},
        {{"color", "--vision=protan"}, "", kExitUsage},
    };
    for (const auto &c : cases) {
        const StyleToolResult r = RunTool(c.args);
        EXPECT_EQ(r.out, c.out) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString() << r.err.constData();
    }
    const StyleToolResult bad = RunTool({"color", "--vision=Deutan", "red"});
    EXPECT_TRUE(bad.err.startsWith("sorvak-style color: 'Deutan' is no vision: protan, deutan, tritan or achroma\n"))
        << bad.err.constData();
    // After "--" it is a text, and no colour.
    const StyleToolResult text = RunTool({"color", "--", "--vision=protan"});
    EXPECT_EQ(text.code, kExitFailed);
    EXPECT_TRUE(text.out.startsWith("--vision=protan\t$0\t")) << text.out.constData();
}

} // namespace sorvak
