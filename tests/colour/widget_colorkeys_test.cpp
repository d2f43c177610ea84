// The colour chooser from the keyboard: the base colours as one Tab stop
// with the arrow keys among them, Space and Enter choosing; copy, paste and
// the menu on the focused sample strip; the Tab order of the panel; the
// accessible names a screen reader reads.
#include "widget_colortestutil.h"

#include "colour/colorarith.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace sorvak {

namespace {
class ColorKeys : public ColorSetFixture
{
protected:
    void SetUp() override
    {
        ColorSetFixture::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static QString FocusName()
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }

    static QString Name(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

    // The focus after each Tab from start until it comes back or leaves the panel.
    QStringList TabWalk(QWidget *start)
    {
        start->setFocus();
        QStringList seen{FocusName()};
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (focus == start || !focus || !dlg.PanelColorSet->isAncestorOf(focus))
                break;
            seen << FocusName();
        }
        return seen;
    }
};
}

TEST_F(ColorKeys, tab_goesThroughShownPageThenTabsThenSample)
{
    EXPECT_EQ(TabWalk(dlg.ieRHVal), (QStringList{"ieRHVal", "ieGLVal", "ieBSVal", "TabColorSystem", "ImgSample"}));
    ClickTab(2);
    EXPECT_EQ(TabWalk(dlg.DefColorsPage().BaseColors[0]), (QStringList{"Shape1", "coDefColors", "TabColorSystem", "ImgSample"}));
}

TEST_F(ColorKeys, baseColours_arrowsMoveAndSpaceOrEnterChooses)
{
    ClickTab(2);
    dlg.DefColorsPage().BaseColors[0]->setFocus();
    const struct {
        Qt::Key key;
        const char *focus;
        ColorValue colour;   // the dialog's colour after the key
    } steps[] = {
        {Qt::Key_Left, "Shape1", 0},                          // stops at the edge
        {Qt::Key_Right, "Shape2", 0},                         // moving chooses nothing
        {Qt::Key_Space, "Shape2", RGB(0, 128, 0)},
        {Qt::Key_Down, "Shape10", RGB(0, 128, 0)},
        {Qt::Key_Down, "Shape10", RGB(0, 128, 0)},
        {Qt::Key_Return, "Shape10", RGB(128, 128, 0)},
        {Qt::Key_End, "Shape10", RGB(128, 128, 0)},           // not a key of the swatches
        {Qt::Key_Up, "Shape2", RGB(128, 128, 0)},
        {Qt::Key_Right, "Shape3", RGB(128, 128, 0)},
        {Qt::Key_Enter, "Shape3", RGB(0, 0, 128)},
    };
    for (const auto &s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(FocusName(), QLatin1String(s.focus)) << s.focus;
        EXPECT_EQ(dlg.GetColorValue(), s.colour) << s.focus;
    }
    // Only the base colour last focused is a Tab stop; the others take a click.
    for (TmShape *shape : dlg.DefColorsPage().BaseColors)
        EXPECT_EQ(bool(shape->focusPolicy() & Qt::TabFocus), shape == dlg.DefColorsPage().BaseColors[2]) << shape->objectName().toStdString();
    EXPECT_EQ(TabWalk(dlg.DefColorsPage().coDefColors).first(), QStringLiteral("coDefColors"));
    QTest::keyClick(dlg.DefColorsPage().coDefColors, Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), QStringLiteral("Shape3"));
}

TEST_F(ColorKeys, baseColours_disabledTakeNoKeys)
{
    ClickTab(2);
    dlg.SetEditable(false);
    dlg.DefColorsPage().BaseColors[0]->setFocus();
    EXPECT_NE(FocusName(), QStringLiteral("Shape1"));
    QTest::keyClick(dlg.DefColorsPage().BaseColors[1], Qt::Key_Space);
    EXPECT_EQ(dlg.GetColorValue(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ColorKeys, sample_copyPasteAndMenuFromKeyboard)
{
    dlg.SetColorValue(RGB(255, 128, 0));
    dlg.ImgSample->setFocus();
    ASSERT_EQ(FocusName(), QStringLiteral("ImgSample"));
    QTest::keyClick(dlg.ImgSample, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("$80FF"));

    QGuiApplication::clipboard()->setText(QStringLiteral("$FF0000"));
    changes.clear();
    QTest::keyClick(dlg.ImgSample, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dlg.GetColorValue(), RGB(0, 0, 255));
    EXPECT_EQ(changes, std::vector<ColorValue>{RGB(0, 0, 255)});

    for (const auto &[key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                     std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QTest::keyClick(dlg.ImgSample, key, mods);
        QMenu *menu = dlg.SamplePopupMenu();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->isVisible()) << key;
        menu->hide();
    }
    // Plain letters are no command of the strip.
    changes.clear();
    QTest::keyClick(dlg.ImgSample, Qt::Key_V);
    EXPECT_TRUE(changes.empty());
    QGuiApplication::clipboard()->clear();
}

TEST_F(ColorKeys, names_fromLabelsHintsAndColours)
{
    struct Case {
        QWidget *control;
        QString name;
    };
    const Case rgb[] = {
        {dlg.ieRHVal, QStringLiteral("R:")},
        {dlg.ieBSVal, QStringLiteral("B:")},
        {dlg.tbGLVal, QStringLiteral("zöld színösszetevő")},
        {dlg.ImgPicker, QStringLiteral("színminta pipetta")},
        {dlg.DefColorsPage().BaseColors[1], QStringLiteral("$8000 = 32768")},
        {dlg.ImgSample, QStringLiteral("$0 = 0")},
    };
    for (const Case &c : rgb)
        EXPECT_EQ(Name(c.control), c.name) << c.control->objectName().toStdString();

    // The rows' names follow the tab; the strip's follows the colour.
    ClickTab(1);
    dlg.SetColorValue(RGB(255, 128, 0));
    const Case hls[] = {
        {dlg.ieRHVal, QStringLiteral("H:")},
        {dlg.ieBSVal, QStringLiteral("S:")},
        {dlg.tbGLVal, QStringLiteral("Fényerő")},
        {dlg.ImgSample, QStringLiteral("$80FF = 33023")},
    };
    for (const Case &c : hls)
        EXPECT_EQ(Name(c.control), c.name) << c.control->objectName().toStdString();
}

TEST_F(ColorKeys, accessKeys_focusTheRowsEdits)
{
    const struct {
        int tab;
        Qt::Key key;
        const char *focus;
    } cases[] = {{0, Qt::Key_G, "ieGLVal"}, {0, Qt::Key_B, "ieBSVal"}, {0, Qt::Key_R, "ieRHVal"},
                 {1, Qt::Key_S, "ieBSVal"}, {1, Qt::Key_H, "ieRHVal"}, {1, Qt::Key_L, "ieGLVal"}};
    for (const auto &c : cases) {
        if (dlg.TabColorSystem->currentIndex() != c.tab)
            ClickTab(c.tab);
        dlg.TabColorSystem->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        EXPECT_EQ(FocusName(), QLatin1String(c.focus)) << c.tab << char(c.key);
    }
    // The base colours' and the list's labels lead to them as well.
    EXPECT_EQ(dlg.DefColorsPage().Label2->buddy(), dlg.DefColorsPage().BaseColors[0]);
    EXPECT_EQ(dlg.DefColorsPage().Label1->buddy(), dlg.DefColorsPage().coDefColors);
}

// The strip and a base colour show where the keyboard is when it comes there
// by Tab or the arrow keys.
TEST_F(ColorKeys, focusedStripAndBaseColour_showAFocusFrame)
{
    const QImage plainStrip = dlg.ImgSample->grab().toImage();
    dlg.TabColorSystem->setFocus();
    QTest::keyClick(dlg.TabColorSystem, Qt::Key_Tab);
    ASSERT_TRUE(dlg.ImgSample->hasFocus());
    EXPECT_NE(dlg.ImgSample->grab().toImage(), plainStrip);

    ClickTab(2);
    const QImage plainShape = dlg.DefColorsPage().BaseColors[3]->grab().toImage();
    dlg.DefColorsPage().BaseColors[2]->setFocus();
    QTest::keyClick(dlg.DefColorsPage().BaseColors[2], Qt::Key_Right);
    ASSERT_TRUE(dlg.DefColorsPage().BaseColors[3]->hasFocus());
    EXPECT_NE(dlg.DefColorsPage().BaseColors[3]->grab().toImage(), plainShape);
}

} // namespace sorvak
