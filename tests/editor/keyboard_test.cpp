// Keyboard access: where the focus starts, the Tab order of each page, the
// labels' access keys and Enter on the right-hand panel's buttons.
#include "editortestutil.h"

#include <vector>

namespace {
class KeyboardTest : public EditorTest
{
protected:
    TFormStyleEditor &OpenActive()
    {
        const QString path = StyleFile(QStringLiteral("k.sty"), QString::fromUtf8(kSampleStyles));
        TFormStyleEditor &w = Open({path});
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    static QString FocusName()
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }
};
}

TEST_F(KeyboardTest, start_focusInShownPagesNumberBox)
{
    OpenActive();
    EXPECT_EQ(FocusName(), QStringLiteral("fsID"));
}

// Tab from the number box reaches every control of the page in reading order,
// then the panel's buttons; the colour panel's own controls are passed over here.
TEST_F(KeyboardTest, tab_reachesEveryControlOfEachPageInOrder)
{
    TFormStyleEditor &w = OpenActive();
    const struct {
        int page;
        QStringList order;
    } cases[] = {
        {0, {"csID", "csSName", "btnDelete", "btnOk", "btnCancel"}},
        {1, {"fsID", "fsSName", "fsName", "coCharset", "fsSize", "rbFontCol1", "cbBold", "cbItalic", "cbUnderline",
             "ieOffX", "ieOffY", "btnOk", "btnCancel"}},
        {2, {"psID", "pssName", "psSpBefore", "psSpAfter", "psMargLeft", "psMargRight", "psLineGap", "psFirstLeft",
             "psAlign", "coFontSName", "psTabs", "btnOk", "btnCancel"}},
    };
    for (const auto &c : cases) {
        ShowPage(c.page);
        QWidget *start = w.findChild<QWidget *>(c.order.first());
        start->setFocus();
        QStringList seen;
        for (int i = 0; i < 40; ++i) {
            if (w.findChild<QWidget *>(FocusName()) && !w.ColorSet()->PanelColorSet->isAncestorOf(QApplication::focusWidget()))
                seen << FocusName();
            if (FocusName() == QStringLiteral("btnCancel"))
                break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(seen, c.order) << c.page;
    }
}

TEST_F(KeyboardTest, accessKeys_focusTheirBoxes)
{
    TFormStyleEditor &w = OpenActive();
    ShowPage(2);
    w.psID->setFocus();
    const struct {
        Qt::Key key;
        const char *focus;
    } cases[] = {{Qt::Key_E, "psSpBefore"}, {Qt::Key_U, "psSpAfter"}, {Qt::Key_J, "psMargRight"},
                 {Qt::Key_I, "psAlign"},    {Qt::Key_B, "psMargLeft"}, {Qt::Key_B, "psFirstLeft"}};
    for (const auto &c : cases) {
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        EXPECT_EQ(FocusName(), QLatin1String(c.focus)) << char(c.key);
    }
}

TEST_F(KeyboardTest, enterOnFocusedPanelButton_clicksIt)
{
    TFormStyleEditor &w = OpenActive();
    w.fsID->SetValue(1);
    ASSERT_TRUE(w.btnNewStyle->isEnabled());
    w.btnNewStyle->setFocus();
    QTest::keyClick(w.btnNewStyle, Qt::Key_Return);
    EXPECT_NE(w.FontList.at(1), nullptr);
    EXPECT_EQ(FocusName(), QStringLiteral("fsSName"));
    w.btnOk->setFocus();
    QTest::keyClick(w.btnOk, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ReadCp1250(dir.path() + QStringLiteral("/k.sty")).contains(QStringLiteral("[F1]")));
}
