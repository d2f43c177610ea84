// The page of `sorvak-style html` in a real browser: headless Chromium loads
// the page of a small style text, a script in it writes the computed styles
// of chosen elements into the document, and the DOM it dumps is compared
// with the style text.
#include "tools/sorvak-style/stylecommands.h"

#include "qtprinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sorvak {

namespace {
const char kStyles[] = "[C0]\r\nSNAME=Piros\r\nCOLOR=$0000FF\r\n\r\n"
                       "[F0]\r\nSNAME=Cím\r\nNAME=Liberation Sans\r\nSIZE=12\r\nSTYLE=[BOLD]\r\nCOLOR=$FFFFFFFF\r\n"
                       "BKCOLOR=$FFFFFF\r\nSHDWCOLOR=$808080\r\nSHDWOFFSX=2\r\nSHDWOFFSY=3\r\nREFCOLOR=$FF0000\r\n"
                       "REFSTYLE=[BOLD,ITALIC]\r\n\r\n"
                       "[P0]\r\nSNAME=Közép\r\nFONT=0\r\nALIGN=CENTER\r\nSPBEFORE=3\r\nSPAFTER=6\r\nMARGLEFT=7\r\n"
                       "MARGRIGHT=8\r\nFIRSTLEFT=10\r\n";

const char kProbe[] =
    "<pre id=\"computed\"></pre><script>\n"
    "const s = (q) => getComputedStyle(document.querySelector(q));\n"
    "const f = s('#F0'), a = s('#F0 a'), p = s('#P0');\n"
    "document.getElementById('computed').textContent = JSON.stringify({\n"
    "  fColor: f.color, fSize: f.fontSize, fWeight: f.fontWeight, fShadow: f.textShadow, fBack: f.backgroundColor,\n"
    "  aColor: a.color, aStyle: a.fontStyle, aWeight: a.fontWeight,\n"
    "  pAlign: p.textAlign, pTop: p.marginTop, pBottom: p.marginBottom, pLeft: p.marginLeft, pRight: p.marginRight,\n"
    "  pIndent: p.textIndent, pSize: p.fontSize, pColor: p.color,\n"
    "  root: getComputedStyle(document.documentElement).getPropertyValue('--sorvak-c0').trim()});\n"
    "</script>\n";

// The browser: $SORVAK_CHROMIUM, or chromium on PATH; empty for none.
QString ChromiumProgram()
{
    const QString chromium = qEnvironmentVariable("SORVAK_CHROMIUM");
    return chromium.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("chromium")) : chromium;
}

// The page of the style text, the probe put before its end, loaded in
// headless Chromium: the object the probe wrote into its <pre id="computed">.
// Empty, with a failure, when something on the way failed.
QJsonObject ProbeInChromium(const QString &chromium, const QByteArray &styles, const char *probe)
{
    QByteArray inBytes(styles), outBytes, errBytes;
    QBuffer in(&inBytes), out(&outBytes), err(&errBytes);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int code = RunStyleTool({QStringLiteral("html"), QStringLiteral("-")}, in, out, err);
    EXPECT_EQ(code, 0) << errBytes.constData();
    QByteArray page = outBytes;
    EXPECT_TRUE(page.contains("</body>"));
    page.replace("</body>", QByteArray(probe) + "</body>");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("styles.html"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(page);
    f.close();

    QStringList args{QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                     QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                     QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile"))};
    // Chromium's sandbox does not start as root; the project's users are not root.
    if (geteuid() == 0)
        args << QStringLiteral("--no-sandbox");
    args << QStringLiteral("--dump-dom") << QUrl::fromLocalFile(file).toString();
    QProcess browser;
    browser.start(chromium, args);
    EXPECT_TRUE(browser.waitForFinished(120000)) << "chromium did not end";
    const QByteArray dom = browser.readAllStandardOutput();
    const qsizetype start = dom.indexOf("<pre id=\"computed\">");
    const qsizetype end = dom.indexOf("</pre>", start);
    EXPECT_GE(start, 0) << browser.readAllStandardError().constData();
    if (start < 0)
        return {};
    QByteArray json = dom.mid(start + 19, end - start - 19);
    json.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    const QJsonObject c = QJsonDocument::fromJson(json).object();
    EXPECT_FALSE(c.isEmpty()) << json.constData();
    return c;
}
} // namespace

TEST(StylesPage, computedStylesInChromium_matchTheStyleText)
{
    const QString chromium = ChromiumProgram();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium on PATH (scripts/test.sh installs Debian's)";
    const QJsonObject c = ProbeInChromium(chromium, kStyles, kProbe);
    ASSERT_FALSE(c.isEmpty());

    const struct {
        const char *key;
        const char *value;
    } expected[] = {
        {"root", "#ff0000"},                             // C0, $0000FF
        {"fColor", "rgb(255, 0, 0)"},                    // COLOR=C0 by reference
        {"fSize", "16px"},                               // 12 pt at 96 per inch
        {"fWeight", "700"},                              // [BOLD]
        {"fShadow", "rgb(128, 128, 128) 2px 3px 0px"},   // SHDWCOLOR, SHDWOFFSX/Y
        {"fBack", "rgb(255, 255, 255)"},
        {"aColor", "rgb(0, 0, 255)"},                    // REFCOLOR=$FF0000
        {"aStyle", "italic"},
        {"aWeight", "700"},
        {"pAlign", "center"},
        {"pTop", "3px"},
        {"pBottom", "6px"},
        {"pLeft", "7px"},
        {"pRight", "8px"},
        {"pIndent", "10px"},
        {"pSize", "16px"},                               // the paragraph's font, F0
        {"pColor", "rgb(255, 0, 0)"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(c.value(QLatin1String(e.key)).toString(), QLatin1String(e.value)) << e.key;
}

// Style text made to break out of the page: a font name whose form feed
// would end its CSS string and start a rule of its own, one that closes the
// style element and opens a script, and markup in names and findings.
// No script of theirs runs, and the body keeps the page's own background.
TEST(StylesPage, hostileStyleTextInChromium_runsNoScriptAndAddsNoRule)
{
    const QString chromium = ChromiumProgram();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium on PATH (scripts/test.sh installs Debian's)";
    const QByteArray styles = "[C0]\r\nSNAME=<img src=x onerror=\"window.injected='img'\">\r\nCOLOR=$FF\r\n\r\n"
                              "[F0]\r\nNAME=A\f}body { background-color: rgb(1, 2, 3) }\r\n\r\n"
                              "[F1]\r\nNAME=</style><script>window.injected='style';document.title='pwned'</script>\r\n"
                              "\r\n"
                              "[P0]\r\nTABL=<script>injected=1</script>\r\n";
    const char probe[] = "<pre id=\"computed\"></pre><script>\n"
                         "document.getElementById('computed').textContent = JSON.stringify({\n"
                         "  injected: String(window.injected), title: document.title,\n"
                         "  scripts: document.scripts.length, images: document.images.length,\n"
                         "  back: getComputedStyle(document.body).backgroundColor,\n"
                         "  family: getComputedStyle(document.getElementById('F1')).fontFamily});\n"
                         "</script>\n";
    const QJsonObject c = ProbeInChromium(chromium, styles, probe);
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.value("injected").toString(), QStringLiteral("undefined"));
    EXPECT_EQ(c.value("title").toString(), QStringLiteral("<stdin>"));
    EXPECT_EQ(c.value("scripts").toInt(), 1); // the probe's own
    EXPECT_EQ(c.value("images").toInt(), 0);
    EXPECT_EQ(c.value("back").toString(), QStringLiteral("rgba(0, 0, 0, 0)"));
    // The escapes give the browser the name as the style text holds it.
    EXPECT_EQ(c.value("family").toString(),
              QStringLiteral("\"</style><script>window.injected='style';document.title='pwned'</script>\", sans-serif"));
}

} // namespace sorvak
