// The proof sheet of `sorvak-style html` as text: which styles use which,
// the language of its texts and findings, and the filters of its
// colour-vision previews.
#include "qtprinters.h"
#include "stylespagecheck.h"
#include "styletoolrun.h"
#include "base/codec.h"
#include "base/colourvision.h"
#include "lang/langtable.h"
#include "style/stylereader.h"
#include "tools/sorvak-style/proofsheet.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sorvak {

namespace {
StyleLists ListsOf(const char *text, TSectionLines *sections = nullptr)
{
    StyleLists lists;
    ReadStyleText(QString::fromUtf8(text), &lists.ColorList, &lists.FontList, &lists.ParList, sections);
    return lists;
}

// The table set up from a language file's text for one test, and the
// built-in texts again after it.
struct ScopedLanguageText {
    explicit ScopedLanguageText(const QString &text)
    {
        FreeLanguage();
        if (!text.isNull())
            LoadLanguageText(text);
    }
    ~ScopedLanguageText() { FreeLanguage(); }
};

QString EnglishFile()
{
    return DecodeCp1250(FileBytes(QStringLiteral(SORVAK_ENGLISH_LNG)));
}

// C0 and C1 are used by colour C2 and by fonts (F0 twice over: its text and
// its background), C3 by nobody; F1's shadow and P1's font refer to styles
// that do not exist, P2 leans on F0 like P0.
const char kUsedStyles[] = "[C0]\nCOLOR=$FF\n\n[C1]\nCOLOR=$FF00\n\n[C2]\nCOLOR=$FFFFFFFF\n\n[C3]\nCOLOR=$0\n\n"
                           "[F0]\nCOLOR=$FFFFFFFF\nBKCOLOR=$FFFFFFFF\nREFCOLOR=$FFFFFFFE\n\n"
                           "[F1]\nCOLOR=$FFFFFFFE\nSHDWCOLOR=$FFFFFFF0\n\n"
                           "[P0]\nFONT=0\n\n[P1]\nFONT=5\n\n[P2]\nFONT=0\n";
} // namespace

TEST(ProofSheetWhereUsed, eachStylesUsers_table)
{
    const TWhereUsed w = WhereUsed(ListsOf(kUsedStyles));
    const struct {
        const char *what;
        const std::map<int, std::vector<TStyleUser>> &got;
        std::map<int, std::vector<TStyleUser>> expected;
    } cases[] = {
        {"colour styles",
         w.Colours,
         {{0, {{"C2", cuColour}, {"F0", cuText | cuBackground}}}, {1, {{"F0", cuActive}, {"F1", cuText}}}}},
        {"font styles", w.Fonts, {{0, {{"P0", 0}, {"P2", 0}}}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.got.size(), c.expected.size()) << c.what;
        for (const auto &[number, users] : c.expected) {
            const auto at = c.got.find(number);
            ASSERT_NE(at, c.got.end()) << c.what << " " << number;
            EXPECT_EQ(at->second, users) << c.what << " " << number;
        }
    }
}

// The page links each use both ways: to the users, and from a paragraph to
// its font; a style nobody uses says so, a missing font is no link.
TEST(ProofSheetWhereUsed, pageLinksTheUsers)
{
    const ScopedLanguageText hungarian{QString()};
    const QString page = StylesToHtml(ListsOf(kUsedStyles), {}, QStringLiteral("t"), TCssUnit::Px);
    for (const char *part : {
             "<p class=\"uses\">Használja: <a href=\"#C2\">C2</a> (szín), <a href=\"#F0\">F0</a> (szöveg, háttér)</p>",
             "<p class=\"uses\">Használja: <a href=\"#F0\">F0</a> (aktív szöveg), <a href=\"#F1\">F1</a> (szöveg)</p>",
             "var(--sorvak-c3)\"></span> <code>$0</code> <code>#000000</code></p>\n<p class=\"uses\">Egy stílus sem "
             "használja.</p>",
             "<p class=\"uses\">Használja: <a href=\"#P0\">P0</a>, <a href=\"#P2\">P2</a></p>",
             "<p class=\"uses\">Betűstílusa: <a href=\"#F0\">F0</a></p>",
             "<p class=\"uses\">Betűstílusa: F5</p>",
         })
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
    // Every link leads to a place in the page.
    EXPECT_EQ(CheckStylesPage(page.toUtf8()).Problem, QString());
}

// The page's texts are the table's: Hungarian without a language file,
// English with the bundled one. The lang attribute is the table's too, and
// text there that is no language tag gives way to Hungarian's.
TEST(ProofSheetLanguage, headingsAndLangOfTheTable_table)
{
    const struct {
        const char *what;
        QString file;
        const char *lang;
        std::vector<const char *> parts;
    } cases[] = {
        {"built-in",
         QString(),
         "hu",
         {"<h2>Tartalom</h2>", "<section class=\"kind\" id=\"colours\"><h2>Színstílusok</h2>", "<h2>Betűstílusok</h2>",
          "<h2>Bekezdésstílusok</h2>", "<p class=\"subtitle\">A stílusok próbanyomata</p>",
          "<label for=\"mode-night\">éjszakai</label>", "<label for=\"vision-deutan\">zöldvak (deuteranópia)</label>",
          "Normál és <a>aktív</a> szöveg – Árvíztűrő tükörfúrógép", ">A víz a Föld felszínének",
          "<span class=\"level\">hiba</span>", "<p>A fájlban nincs ilyen stílus.</p>"}},
        {"English",
         EnglishFile(),
         "en",
         {"<h2>Contents</h2>", "<section class=\"kind\" id=\"colours\"><h2>Colour styles</h2>",
          "<h2>Font styles</h2>", "<h2>Paragraph styles</h2>", "<p class=\"subtitle\">Proof sheet of the styles</p>",
          "<label for=\"mode-night\">night</label>", "<label for=\"vision-deutan\">no green (deuteranopia)</label>",
          "Normal and <a>active</a> text – The quick brown fox", ">Water covers more than two thirds",
          "<span class=\"level\">error</span>", "<p>The file holds no style of this kind.</p>"}},
        {"a lang that is no tag", QStringLiteral("3660=en\" onclick=\"x\n3662=Inhalt\n"), "hu", {"<h2>Inhalt</h2>"}},
    };
    // No colour styles, a font and a paragraph on a font that is not there.
    const StyleLists lists = ListsOf("[F0]\nCOLOR=$0\n\n[P0]\nFONT=4\n");
    TSectionLines sections;
    const std::vector<TLintFinding> findings = LintStyles(lists, sections);
    for (const auto &c : cases) {
        const ScopedLanguageText language{c.file};
        const QString page = StylesToHtml(lists, findings, QStringLiteral("t"), TCssUnit::Px);
        EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(c.lang)))) << c.what;
        for (const char *part : c.parts)
            EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << c.what << ": " << part;
    }
}

// The findings are worded in the page's language while the sheet lints,
// where the program has an application object for the translator; the
// core's messages stay in English once the page is made.
TEST(ProofSheetLanguage, findingsInThePagesLanguage_table)
{
    int argc = 1;
    char name[] = "proofsheet_test";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const StyleLists lists = ListsOf("[P0]\nFONT=4\n");
    const struct {
        const char *what;
        QString file;
        const char *finding;
    } cases[] = {
        {"built-in", QString(), "<span class=\"level\">hiba</span> a FONT az F4 betűstílust nevezi meg, amely nem létezik"},
        {"English", EnglishFile(), "<span class=\"level\">error</span> FONT names font style F4, which does not exist"},
    };
    for (const auto &c : cases) {
        const ScopedLanguageText language{c.file};
        const QString page = ProofSheet(lists, TSectionLines{}, QStringLiteral("t"), TCssUnit::Px);
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.finding))) << c.what;
        EXPECT_EQ(LintStyles(lists, TSectionLines{}).at(0).Message,
                  QStringLiteral("FONT names font style F4, which does not exist"))
            << c.what;
    }
}

// The previews' filters hold the core's matrices, row by row, with the
// alpha kept, on linear sRGB.
TEST(ProofSheetVision, filtersHoldTheCoresMatrices_table)
{
    const QString page = StylesToHtml(ListsOf("[F0]\n"), {}, QStringLiteral("t"), TCssUnit::Px);
    const struct {
        const char *id;
        TVision vision;
    } cases[] = {{"protan", TVision::Protan}, {"deutan", TVision::Deutan}, {"tritan", TVision::Tritan},
                 {"achroma", TVision::Achroma}};
    for (const auto &c : cases) {
        const QRegularExpression filter(
            QStringLiteral("<filter id=\"cvd-%1\" color-interpolation-filters=\"linearRGB\"><feColorMatrix "
                           "type=\"matrix\" values=\"([^\"]*)\"/></filter>")
                .arg(QLatin1String(c.id)));
        const QRegularExpressionMatch m = filter.match(page);
        ASSERT_TRUE(m.hasMatch()) << c.id;
        const QStringList values = m.captured(1).split(u' ');
        ASSERT_EQ(values.size(), 20) << c.id;
        const std::array<double, 9> &matrix = VisionMatrix(c.vision);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                const double expected = row < 3 && col < 3 ? matrix[std::size_t(row * 3 + col)]
                                                           : (row == 3 && col == 3 ? 1.0 : 0.0);
                EXPECT_EQ(values[row * 5 + col].toDouble(), expected) << c.id << " " << row << "," << col;
            }
        // The switch applies it to every sample.
        EXPECT_TRUE(page.contains(QStringLiteral("#vision-%1:checked ~ .sheet .sample { filter: url(#cvd-%1); }")
                                      .arg(QLatin1String(c.id))))
            << c.id;
    }
}

// The program takes the language of the editor's settings for its page,
// from the language file beside it, and keeps every other output in English.
TEST(ProofSheetLanguage, programFollowsTheSettings_table)
{
    QTemporaryDir dir;
    const QString style = dir.filePath(QStringLiteral("book.sty"));
    {
        QFile f(style);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[P0]\r\nFONT=4\r\n");
    }
    const QString english = dir.filePath(QStringLiteral("english"));
    QDir().mkpath(english + QStringLiteral("/Kestrane"));
    {
        QFile f(english + QStringLiteral("/Kestrane/Sorvak.conf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Software\\Kestrane\\Sorvak]\nLanguageID=ENG\n");
    }
    const struct {
        const char *what;
        QString configHome;
        const char *lang;
        const char *finding;
    } cases[] = {
        {"no settings", dir.filePath(QStringLiteral("none")), "hu", "a FONT az F4 betűstílust nevezi meg"},
        {"LanguageID=ENG", english, "en", "FONT names font style F4"},
    };
    for (const auto &c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), c.configHome);
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.filePath(QStringLiteral("none")));
        const auto run = [&env](const QStringList &args) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(SORVAK_STYLE_PROGRAM), args);
            EXPECT_TRUE(p.waitForFinished(30000));
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        const QString page = run({QStringLiteral("html"), style});
        EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(c.lang)))) << c.what;
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.finding))) << c.what;
        EXPECT_TRUE(run({QStringLiteral("lint"), style}).contains(QStringLiteral("FONT names font style F4")))
            << c.what;
    }
}

} // namespace sorvak
