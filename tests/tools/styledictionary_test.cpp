// The design tokens of `sorvak-style export --to dtcg` built by Style
// Dictionary, a design token tool of others, installed from the npm registry
// into a temporary folder: its CSS must hold the styles' colours. Skipped,
// with the reason, where node, npm or the registry cannot be had.
#include "palettetooltestutil.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace sorvak {

using namespace palettetest;

namespace {
// The version whose colour transforms read the colour module's objects.
constexpr char kPackage[] = "style-dictionary@5.8.0";

const char kBuild[] = R"js(import StyleDictionary from 'style-dictionary';
const sd = new StyleDictionary({
  source: ['tokens/*.tokens.json'],
  usesDtcg: true,
  log: { verbosity: 'silent', warnings: 'disabled' },
  platforms: { css: { transformGroup: 'css', buildPath: 'out/',
                      files: [{ destination: 'vars.css', format: 'css/variables' }] } },
});
await sd.buildAllPlatforms();
)js";

// Colour styles of every kind, a font style on them, a paragraph style.
const char kStyles[] = "[C0]\r\nSNAME=Piros\r\nCOLOR=$3020F0\r\n\r\n"
                           "[C1]\r\nSNAME=Hivatkozás\r\nCOLOR=$FFFFFFFF\r\n\r\n"
                           "[C2]\r\nSNAME=Gomb\r\nCOLOR=$8000000F\r\n\r\n"
                           "[C3]\r\nSNAME=a.b{c}\r\nCOLOR=$FFFFFFFC\r\n\r\n"
                           "[C5]\r\nSNAME=Kék\r\nCOLOR=$FF0000\r\n\r\n"
                           "[F0]\r\nSNAME=Cím\r\nNAME=Liberation Sans\r\nCHARSET=238\r\nSIZE=12\r\nCOLOR=$FFFFFFFA\r\n"
                           "REFCOLOR=$FFFFFFFE\r\nSTYLE=[BOLD,ITALIC]\r\nREFSTYLE=[]\r\nBKCOLOR=$FFFFFF\r\n"
                           "SHDWCOLOR=$FFFFFFFF\r\nSHDWOFFSX=2\r\nSHDWOFFSY=3\r\n\r\n"
                           "[P0]\r\nSNAME=Alap\r\nFONT=0\r\nALIGN=LEFT\r\nLINEGAP=0\r\nCHARGAP=1\r\nSPBEFORE=4\r\nSPAFTER=6\r\n"
                           "MARGLEFT=0\r\nMARGRIGHT=0\r\nFIRSTLEFT=10\r\nTABL=\r\n\r\n";

class StyleDictionary : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        const QString npm = QStandardPaths::findExecutable(QStringLiteral("npm"));
        if (npm.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
            s_skip = QStringLiteral("node and npm are not on PATH");
            return;
        }
        QProcess install;
        install.setWorkingDirectory(s_dir->path());
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(npm, {"install", "--no-audit", "--no-fund", "--no-save", "--fetch-retries=1",
                            "--fetch-timeout=60000", "--prefix", s_dir->path(), kPackage});
        if (!install.waitForFinished(240000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0) {
            install.kill();
            s_skip = QStringLiteral("npm could not install %1 from the registry: %2")
                         .arg(QLatin1String(kPackage), QString::fromUtf8(install.readAll().right(600)));
        }
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        if (!s_skip.isEmpty())
            GTEST_SKIP() << s_skip.toStdString();
    }

    // The tokens built into CSS: its custom properties by name.
    static QMap<QString, QString> build(const QByteArray &tokens)
    {
        QDir root(s_dir->path());
        root.mkpath("tokens");
        root.remove("out/vars.css");
        QFile file(root.filePath("tokens/styles.tokens.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tokens);
        file.close();
        QFile script(root.filePath("build.mjs"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kBuild);
        script.close();
        QProcess node;
        node.setWorkingDirectory(root.path());
        node.start(QStandardPaths::findExecutable(QStringLiteral("node")), {"build.mjs"});
        EXPECT_TRUE(node.waitForFinished(120000));
        EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
        QMap<QString, QString> properties;
        static const QRegularExpression property(QStringLiteral(R"(^\s*(--[^:]+):\s*(.*);\s*$)"),
                                                 QRegularExpression::MultilineOption);
        const QString css = QString::fromUtf8(FileBytes(root.filePath("out/vars.css")));
        for (QRegularExpressionMatchIterator it = property.globalMatch(css); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            properties.insert(m.captured(1), m.captured(2));
        }
        EXPECT_FALSE(properties.isEmpty()) << css.toStdString();
        return properties;
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline QString s_skip;
};

QStringList withPrefix(const QMap<QString, QString> &properties, const QString &prefix)
{
    QStringList values;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        if (it.key().startsWith(prefix))
            values << it.value();
    return values;
}
} // namespace

TEST_F(StyleDictionary, buildsOurTokensIntoCssWithOurColours_theLargestFileToo)
{
    const StyleToolResult exported = RunTool({"export", "--to", "dtcg", "-"}, *EncodeCp1250(QString::fromUtf8(kStyles)));
    ASSERT_EQ(exported.code, kExitOk) << exported.err.toStdString();
    const QMap<QString, QString> css = build(exported.out);

    // Every colour style as the colour it paints: C1 refers to C0, C2 is the
    // button face, C3 refers to itself (and paints as the system colour of
    // its low byte, 252, which is none: black).
    QStringList colours = withPrefix(css, "--color-");
    colours.sort();
    EXPECT_EQ(colours, QStringList({"#000000", "#0000ff", "#c0c0c0", "#f02030", "#f02030"})) << css.keys().join(' ').toStdString();
    // The font's text as a font shorthand, its colours followed through the aliases.
    const QStringList fonts = withPrefix(css, "--font-");
    EXPECT_TRUE(fonts.contains("italic 700 16px 'Liberation Sans'")) << fonts.join(" | ").toStdString();
    EXPECT_TRUE(fonts.contains("#0000ff")) << fonts.join(" | ").toStdString();  // normal text: C5
    EXPECT_TRUE(fonts.contains("#f02030")) << fonts.join(" | ").toStdString();  // active text: C1, through C0
    EXPECT_TRUE(fonts.contains("#ffffff")) << fonts.join(" | ").toStdString();
    EXPECT_TRUE(fonts.contains("2px 3px 0px 0px #f02030")) << fonts.join(" | ").toStdString(); // the shadow
    // The paragraph's distances, its font an alias of the font's text.
    const QStringList pars = withPrefix(css, "--paragraph-");
    EXPECT_TRUE(pars.contains("4px") && pars.contains("6px") && pars.contains("10px")) << pars.join(" | ").toStdString();
    EXPECT_TRUE(pars.contains("italic 700 16px 'Liberation Sans'")) << pars.join(" | ").toStdString();

    // The largest file: every colour style in the CSS. (One test, so that
    // ctest, which runs each test in a process of its own, installs once.)
    const StyleToolResult large = RunTool({"export", "--to", "dtcg", "-"}, LargeStyleFile(true));
    ASSERT_EQ(large.code, kExitOk);
    const StyleLists lists = ReadStyleBytes(LargeStyleFile(true));
    QStringList expected;
    for (int k = 0; k < lists.ColorList.count(); ++k) {
        const ColorValue v = lists.ColorList.at(k)->Color;
        expected << QStringLiteral("#%1").arg(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF), 6, 16, QChar(u'0'));
    }
    QStringList built = withPrefix(build(large.out), "--color-");
    expected.sort();
    built.sort();
    EXPECT_EQ(built, expected);
}

} // namespace sorvak
