// The page of `sorvak-style html` in a real browser: headless Chromium loads
// the page of a small style text, a script in it writes the computed styles
// of chosen elements into the document, and the DOM it dumps is compared
// with the style text and the linter's measures. The page's own policy lets
// it load nothing; the probe is let in by a nonce, and a listener before
// everything else records whatever the policy blocked.
#include "tools/sorvak-style/stylecommands.h"

#include "base/codec.h"
#include "colour/colorarith.h"
#include "qtprinters.h"
#include "style/stylereader.h"
#include "tools/sorvak-style/proofsheet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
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
    "<pre id=\"computed\"></pre><script nonce=\"probe\">\n"
    "const s = (q) => getComputedStyle(document.querySelector(q));\n"
    "const f = s('#F0 .sample'), a = s('#F0 .sample a'), p = s('#P0 .sample');\n"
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

// The page of the style text, extraBody and the probe put before its end,
// loaded in headless Chromium: the object the probe wrote into its
// <pre id="computed">. Empty, with a failure, when something on the way failed.
QJsonObject ProbeInChromium(const QString &chromium, const QByteArray &styles, const char *probe,
                            const QByteArray &extraBody = {})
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
    page.replace("</body>", extraBody + QByteArray(probe) + "</body>");
    // The probe's scripts, and nothing else, may run; the listener comes
    // right after the policy, before anything it could block.
    const QByteArray policy = "default-src 'none'; style-src 'unsafe-inline'\"/>\n";
    EXPECT_TRUE(page.contains(policy)) << "the page's policy";
    page.replace(policy, "default-src 'none'; style-src 'unsafe-inline'; script-src 'nonce-probe'\"/>\n"
                         "<script nonce=\"probe\">window.blocked = [];\n"
                         "document.addEventListener('securitypolicyviolation',\n"
                         "  (e) => window.blocked.push(e.violatedDirective + ' ' + e.blockedURI));</script>\n");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("styles.html"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(page);
    f.close();

    QStringList args{QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                     QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                     QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
                     // Should anything get past the page's policy, it reaches no host.
                     QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
                     QStringLiteral("--proxy-server=127.0.0.1:9")};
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
    const char probe[] = "<pre id=\"computed\"></pre><script nonce=\"probe\">\n"
                         "document.getElementById('computed').textContent = JSON.stringify({\n"
                         "  injected: String(window.injected), title: document.title,\n"
                         "  scripts: document.scripts.length, images: document.images.length,\n"
                         "  back: getComputedStyle(document.body).backgroundColor,\n"
                         "  family: getComputedStyle(document.querySelector('#F1 .sample')).fontFamily});\n"
                         "</script>\n";
    const QJsonObject c = ProbeInChromium(chromium, styles, probe);
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.value("injected").toString(), QStringLiteral("undefined"));
    EXPECT_EQ(c.value("title").toString(), QStringLiteral("<stdin>"));
    EXPECT_EQ(c.value("scripts").toInt(), 2); // the probe's own: its listener and itself
    EXPECT_EQ(c.value("images").toInt(), 0);
    EXPECT_EQ(c.value("back").toString(), QStringLiteral("rgba(0, 0, 0, 0)"));
    // The escapes give the browser the name as the style text holds it.
    EXPECT_EQ(c.value("family").toString(),
              QStringLiteral("\"</style><script>window.injected='style';document.title='pwned'</script>\", sans-serif"));
}

} // namespace sorvak

namespace sorvak {

namespace {
// Text on the white page and on colours of its own, black ink among them,
// a reference, large text, text too weak to read, and a paragraph without
// its font.
const char kProofStyles[] = "[C0]\r\nCOLOR=$2A2AA5\r\n\r\n[C1]\r\nCOLOR=$202020\r\n\r\n"
                            "[F0]\r\nSIZE=12\r\nCOLOR=$0\r\nREFCOLOR=$0\r\n\r\n"
                            "[F1]\r\nSIZE=16\r\nSTYLE=[BOLD]\r\nCOLOR=$FFFFFFFF\r\nREFCOLOR=$FF0000\r\n\r\n"
                            "[F2]\r\nCOLOR=$FFFFFF\r\nBKCOLOR=$FFFFFFFE\r\nREFCOLOR=$80FFFF\r\n\r\n"
                            "[F3]\r\nCOLOR=$0\r\nBKCOLOR=$CCFFFF\r\n\r\n"
                            "[F4]\r\nSIZE=10\r\nCOLOR=$C0C0C0\r\n\r\n"
                            "[P0]\r\nFONT=1\r\n\r\n[P1]\r\nFONT=3\r\n\r\n[P2]\r\nFONT=9\r\n";

// For each reading mode the probe checks its radio button and measures
// every sample's text (and a font's active text) as the page paints it:
// the computed colour, the background it stands on (the nearest one that is
// not transparent), their WCAG ratio and the sample's filter. It reads each
// ratio badge too.
const char kModesProbe[] =
    "<pre id=\"computed\"></pre><script nonce=\"probe\">\n"
    "const lum = (c) => { const [r, g, b] = c.match(/[\\d.]+/g).slice(0, 3).map((v) => {\n"
    "  v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });\n"
    "  return 0.2126 * r + 0.7152 * g + 0.0722 * b; };\n"
    "const ratio = (a, b) => { const x = lum(a), y = lum(b);\n"
    "  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05); };\n"
    "const back = (el) => { for (; el; el = el.parentElement) { const b = getComputedStyle(el).backgroundColor;\n"
    "  if (!/^rgba\\(.*, 0\\)$/.test(b)) return b; } return 'none'; };\n"
    "const measure = () => { const out = {};\n"
    "  for (const s of document.querySelectorAll('.sample')) {\n"
    "    const id = s.closest('.style').id;\n"
    "    for (const [key, el] of [[id, s], [id + ' active', s.querySelector('a')]]) {\n"
    "      if (!el) continue;\n"
    "      const c = getComputedStyle(el).color, b = back(el);\n"
    "      out[key] = {color: c, back: b, ratio: ratio(c, b).toFixed(2), filter: getComputedStyle(s).filter}; } }\n"
    "  return out; };\n"
    "const result = {badges: {}, modes: {}};\n"
    "for (const b of document.querySelectorAll('.badges'))\n"
    "  result.badges[b.closest('.style').id + (b.classList.contains('active') ? ' active' : '')] =\n"
    "    b.querySelector('.ratio').textContent;\n"
    "for (const m of ['white', 'sepia', 'night', 'eink']) {\n"
    "  document.getElementById('mode-' + m).click(); result.modes[m] = measure(); }\n"
    "document.getElementById('computed').textContent = JSON.stringify(result);\n"
    "</script>\n";

QString CssRgb(ColorValue c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c));
}
} // namespace

// Each sample's contrast as the page paints it is the linter's, to the two
// places of its badge; a reading mode repaints the white page and black ink
// on it and keeps every other colour, so that text on the page measures as
// the linter measures it in that mode; e-ink shows every sample in grey.
TEST(StylesPage, proofSheetInChromium_contrastOfEachSampleIsLintsInEachMode)
{
    const QString chromium = ChromiumProgram();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium on PATH (scripts/test.sh installs Debian's)";
    const QJsonObject c = ProbeInChromium(chromium, kProofStyles, kModesProbe);
    ASSERT_FALSE(c.isEmpty());

    StyleLists lists;
    ReadStyleText(DecodeCp1250(kProofStyles), &lists.ColorList, &lists.FontList, &lists.ParList);
    const QJsonObject badges = c.value("badges").toObject();
    const QJsonObject modes = c.value("modes").toObject();
    // Each text of a sample: its key in the probe, its font, active or not.
    struct TSampleText {
        QString key;
        const TFontRec *font;
        bool active;
    };
    std::vector<TSampleText> texts;
    for (int k = 0; k < lists.FontList.count(); ++k)
        if (const TFontRec *f = lists.FontList.at(k))
            for (const bool active : {false, true})
                texts.push_back({QStringLiteral("F%1%2").arg(k).arg(active ? " active" : ""), f, active});
    for (int k = 0; k < lists.ParList.count(); ++k)
        if (const TFontRec *f = lists.FontList.at(lists.ParList.at(k)->Font))
            texts.push_back({QStringLiteral("P%1").arg(k), f, false});
    ASSERT_EQ(texts.size(), 12u);

    for (const TSampleText &t : texts) {
        const TTextContrast lint = FontTextContrast(*t.font, t.active, lists.ColorList);
        const QString lintRatio = QString::number(lint.Ratio, 'f', 2);
        EXPECT_EQ(badges.value(t.key).toString(), lintRatio + QStringLiteral(":1")) << t.key.toStdString();
        const bool paper = lint.Background == RGB(255, 255, 255);
        for (const TReadingMode &m : ReadingModes()) {
            const QJsonObject got = modes.value(QLatin1String(m.Id)).toObject().value(t.key).toObject();
            const ColorValue back = paper ? m.Page : lint.Background;
            const ColorValue text = paper && lint.Text == RGB(0, 0, 0) ? m.Ink : lint.Text;
            const std::string where = (t.key + u' ' + QLatin1String(m.Id)).toStdString();
            EXPECT_EQ(got.value("back").toString(), CssRgb(back)) << where;
            EXPECT_EQ(got.value("color").toString(), CssRgb(text)) << where;
            EXPECT_EQ(got.value("ratio").toString(), QString::number(ColorContrast(text, back), 'f', 2)) << where;
            EXPECT_EQ(got.value("filter").toString(), m.Grey ? QStringLiteral("url(\"#cvd-achroma\")") : "none")
                << where;
        }
        // On the white page the page's measure is the linter's own.
        EXPECT_EQ(modes.value("white").toObject().value(t.key).toObject().value("ratio").toString(), lintRatio)
            << t.key.toStdString();
    }
}

// Each colour vision's switch puts every sample through its filter, which
// the page holds and Chromium takes on linear sRGB.
TEST(StylesPage, proofSheetInChromium_visionSwitchFiltersEverySample)
{
    const QString chromium = ChromiumProgram();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium on PATH (scripts/test.sh installs Debian's)";
    const char probe[] =
        "<pre id=\"computed\"></pre><script nonce=\"probe\">\n"
        "const result = {};\n"
        "for (const v of ['protan', 'deutan', 'tritan', 'achroma', 'normal']) {\n"
        "  document.getElementById('vision-' + v).click();\n"
        "  const filters = [...document.querySelectorAll('.sample')].map((s) => getComputedStyle(s).filter);\n"
        "  const f = document.getElementById('cvd-' + v);\n"
        "  result[v] = {filters: [...new Set(filters)], count: filters.length,\n"
        "    space: f ? getComputedStyle(f).colorInterpolationFilters : 'none'}; }\n"
        "document.getElementById('computed').textContent = JSON.stringify(result);\n"
        "</script>\n";
    const QJsonObject c = ProbeInChromium(chromium, kProofStyles, probe);
    ASSERT_FALSE(c.isEmpty());
    for (const char *vision : {"protan", "deutan", "tritan", "achroma"}) {
        const QJsonObject v = c.value(QLatin1String(vision)).toObject();
        EXPECT_EQ(v.value("count").toInt(), 8) << vision; // five fonts, three paragraphs
        EXPECT_EQ(v.value("filters").toArray(), QJsonArray({QStringLiteral("url(\"#cvd-%1\")").arg(vision)})) << vision;
        EXPECT_EQ(v.value("space").toString(), QStringLiteral("linearrgb")) << vision;
    }
    EXPECT_EQ(c.value("normal").toObject().value("filters").toArray(), QJsonArray({"none"}));
}

// The page asks for nothing outside itself: once it has loaded, its policy
// has blocked nothing, no resource was asked for (blocked or not), and
// every link leads to a place in it. The same probe on the page with an
// outside picture added finds that picture each way.
TEST(StylesPage, proofSheetInChromium_loadsNothing_table)
{
    const QString chromium = ChromiumProgram();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium on PATH (scripts/test.sh installs Debian's)";
    const char probe[] =
        "<pre id=\"computed\"></pre><script nonce=\"probe\">\n"
        "window.addEventListener('load', () => {\n"
        "const refs = [...document.querySelectorAll('*')].flatMap((el) => [...el.attributes])\n"
        "  .filter((a) => /^(src|href|srcset|action|formaction|poster|data|xlink:href)$/i.test(a.name));\n"
        "document.getElementById('computed').textContent = JSON.stringify({\n"
        "  blocked: window.blocked, asked: performance.getEntriesByType('resource').map((e) => e.name),\n"
        "  outside: refs.filter((a) => !a.value.startsWith('#')).map((a) => a.value),\n"
        "  nowhere: refs.filter((a) => a.value.startsWith('#') && !document.getElementById(a.value.slice(1)))\n"
        "    .map((a) => a.value),\n"
        "  links: refs.length}); });\n"
        "</script>\n";
    const struct {
        const char *what;
        QByteArray extraBody;
        QJsonArray blocked, asked, outside;
    } cases[] = {
        {"the page", {}, {}, {}, {}},
        {"with an outside picture", "<img src=\"http://example.invalid/x.png\"/>",
         {"img-src http://example.invalid/x.png"}, {"http://example.invalid/x.png"}, {"http://example.invalid/x.png"}},
    };
    for (const auto &k : cases) {
        const QJsonObject c = ProbeInChromium(chromium, kProofStyles, probe, k.extraBody);
        ASSERT_FALSE(c.isEmpty()) << k.what;
        EXPECT_EQ(c.value("blocked").toArray(), k.blocked) << k.what;
        EXPECT_EQ(c.value("asked").toArray(), k.asked) << k.what;
        EXPECT_EQ(c.value("outside").toArray(), k.outside) << k.what;
        EXPECT_EQ(c.value("nowhere").toArray(), QJsonArray()) << k.what;
        // The links were there to be checked: the contents' alone are 13.
        EXPECT_GE(c.value("links").toInt(), 13) << k.what;
    }
}

} // namespace sorvak
