// Keyboard access: where the focus starts, the Tab order of each page, the
// labels' access keys and Enter on the right-hand panel's buttons.
#include "editortestutil.h"

#include <vector>

namespace sorvak {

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

    static TIntEdit *IdBox(TFormStyleEditor &w, int page)
    {
        return page == 0 ? Child<TIntEdit>(w, "csID") : page == 1 ? Child<TIntEdit>(w, "fsID") : Child<TIntEdit>(w, "psID");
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

// Tab from the number box reaches every control of the page in reading
// order, then the colour panel's (the shown value page, its tabs, the sample
// strip; on the font page then its own sample below the panel), the
// right-hand panel's buttons and the page tabs, and comes back to the number
// box. The pages are visited twice, since the colour panel moves between
// them.
TEST_F(KeyboardTest, tab_visitsEachPagesControlsInReadingOrder_andWraps)
{
    TFormStyleEditor &w = OpenActive();
    // The style buttons are stops while enabled, which depends on the style shown.
    const QStringList colourRows{"ieRHVal", "ieGLVal", "ieBSVal", "TabColorSystem", "ImgSample"};
    const QStringList colourPage = QStringList{"csID", "csSName"} + colourRows;
    const QStringList fontPage = QStringList{"fsID", "fsSName", "fsName", "coCharset", "fsSize", "rbFontCol1", "cbBold",
                                             "cbItalic", "cbUnderline", "ieOffX", "ieOffY"} +
                                 colourRows + QStringList{"ImgSample"};   // the font sample, below the strip
    const QStringList parPage = QStringList{"psID", "pssName", "psSpBefore", "psSpAfter", "psMargLeft", "psMargRight",
                                            "psLineGap", "psFirstLeft", "psAlign", "coFontSName", "psTabs"};
    const struct {
        int page;
        QStringList order;
    } cases[] = {{1, fontPage}, {0, colourPage}, {2, parPage}, {1, fontPage}, {0, colourPage}};
    for (const auto &c : cases) {
        ShowPage(c.page);
        QStringList order = c.order;
        for (QToolButton *button : {Child<QToolButton>(w, "btnDelete"), Child<QToolButton>(w, "btnNewStyle")})
            if (button->isEnabled())
                order << button->objectName();
        order << "btnOk" << "btnCancel" << "qt_tabwidget_tabbar";
        QWidget *start = w.findChild<QWidget *>(order.first());
        start->setFocus();
        QStringList seen{FocusName()};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
            seen << FocusName();
        }
        EXPECT_EQ(seen, order) << c.page;
        EXPECT_EQ(QApplication::focusWidget(), start) << "no wrap on page " << c.page;
        // Shift+Tab goes the same way back.
        QTest::keyClick(start, Qt::Key_Backtab);
        EXPECT_EQ(FocusName(), order.last()) << c.page;
    }
}

// On the defined-colours tab the base colours are one stop, before the list.
TEST_F(KeyboardTest, tab_definedColoursTab_baseColoursThenList)
{
    TFormStyleEditor &w = OpenActive();
    ShowPage(0);
    w.ColorSet()->TabColorSystem->setCurrentIndex(2);
    Child<QLineEdit>(w, "csSName")->setFocus();
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << FocusName();
    }
    EXPECT_EQ(seen, (QStringList{"Shape1", "coDefColors", "TabColorSystem", "ImgSample"}));
}

TEST_F(KeyboardTest, accessKeys_focusTheirBoxes)
{
    TFormStyleEditor &w = OpenActive();
    ShowPage(2);
    Child<TIntEdit>(w, "psID")->setFocus();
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

// The colour panel's rows answer to their letters on both pages that show it.
TEST_F(KeyboardTest, accessKeys_colourRowsOnColourAndFontPages)
{
    TFormStyleEditor &w = OpenActive();
    const struct {
        int page;
        Qt::Key key;
        const char *focus;
    } cases[] = {{0, Qt::Key_G, "ieGLVal"}, {0, Qt::Key_B, "ieBSVal"}, {0, Qt::Key_R, "ieRHVal"},
                 {1, Qt::Key_B, "ieBSVal"}, {1, Qt::Key_R, "ieRHVal"}, {1, Qt::Key_G, "ieGLVal"}};
    for (const auto &c : cases) {
        ShowPage(c.page);
        IdBox(w, c.page)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        EXPECT_EQ(FocusName(), QLatin1String(c.focus)) << c.page << char(c.key);
    }
}

// A language file may give any label an access key: every label leads to
// the control beside it.
TEST_F(KeyboardTest, accessKeys_fromLanguageFile_focusEveryLabelsControl)
{
    InitLanguageWith(QString::fromUtf8("3102=&Azonosító:\r\n3103=&Név:\r\n3302=Né&v:\r\n3303=&Kódlap:\r\n"
                                       "3304=&Méret:\r\n3315=E&ltolás (X,Y) :\r\n3407=E&xtra sortáv:\r\n"
                                       "3411=Be&tűkészlet:\r\n3412=Tabulátor&ok:\r\n124=Alap&színek:\r\n"
                                       "125=Szín s&tílusok:\r\n"));
    TFormStyleEditor &w = OpenActive();
    QList<QLabel *> labels = w.findChildren<QLabel *>();
    labels += w.ColorSet()->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        EXPECT_TRUE(label->text().contains(u'&')) << label->objectName().toStdString();
        EXPECT_NE(label->buddy(), nullptr) << label->objectName().toStdString();
    }
    const struct {
        int page;
        int colourTab;
        Qt::Key key;
        const char *focus;
    } cases[] = {
        {0, 0, Qt::Key_A, "csID"},     {0, 0, Qt::Key_N, "csSName"},    {0, 2, Qt::Key_S, "Shape1"},
        {0, 2, Qt::Key_T, "coDefColors"}, {1, 0, Qt::Key_V, "fsName"},  {1, 0, Qt::Key_K, "coCharset"},
        {1, 0, Qt::Key_M, "fsSize"},   {1, 0, Qt::Key_L, "ieOffX"},     {1, 0, Qt::Key_A, "fsID"},
        {2, 0, Qt::Key_X, "psLineGap"}, {2, 0, Qt::Key_T, "coFontSName"}, {2, 0, Qt::Key_O, "psTabs"},
        {2, 0, Qt::Key_N, "pssName"},
    };
    for (const auto &c : cases) {
        ShowPage(c.page);
        w.ColorSet()->TabColorSystem->setCurrentIndex(c.colourTab);
        IdBox(w, c.page)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        EXPECT_EQ(FocusName(), QLatin1String(c.focus)) << c.page << char(c.key);
    }
}

TEST_F(KeyboardTest, enterOnFocusedPanelButton_clicksIt)
{
    TFormStyleEditor &w = OpenActive();
    Child<TIntEdit>(w, "fsID")->SetValue(1);
    ASSERT_TRUE(Child<QToolButton>(w, "btnNewStyle")->isEnabled());
    Child<QToolButton>(w, "btnNewStyle")->setFocus();
    QTest::keyClick(Child<QToolButton>(w, "btnNewStyle"), Qt::Key_Return);
    EXPECT_NE(w.FontList().at(1), nullptr);
    EXPECT_EQ(FocusName(), QStringLiteral("fsSName"));
    Child<QToolButton>(w, "btnOk")->setFocus();
    QTest::keyClick(Child<QToolButton>(w, "btnOk"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ReadCp1250(dir.path() + QStringLiteral("/k.sty")).contains(QStringLiteral("[F1]")));
}

} // namespace sorvak
