// The habits of a desktop window, with the keys going the way the window
// system hands them over (to a popup, a grabbing widget or the focus):
// Escape is Cancel, Tab passes over what the "not defined" note covers, and
// the window keeps its top edge when its height changes.
#include "editortestutil.h"

#include "colour/colorarith.h"
#include "colour/colorcodeentry.h"
#include "colour/screenpixel.h"
#include "editor/samplemenu.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <functional>

namespace sorvak {

namespace {
class DesktopKeysTest : public EditorTest
{
protected:
    void TearDown() override
    {
        SetScreenPixelReader(nullptr);
        EditorTest::TearDown();
    }

    TFormStyleEditor &OpenActive()
    {
        editor.reset();
        path = StyleFile(QStringLiteral("k.sty"), QString::fromUtf8(kSampleStyles));
        TFormStyleEditor &w = Open({path});
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // A key as the window system delivers it: to an open list's or menu's
    // own window, else to the editor's, and from there to a widget that
    // grabs the keyboard or to the focus widget.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->windowHandle() : editor->windowHandle(), key, modifiers);
    }

    static QString FocusName()
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }

    // Whether widget lies under the note while it shows on the page.
    bool UnderNote(const QWidget *widget) const
    {
        const auto *memo = editor->findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        if (!memo || !memo->isVisible() || !memo->parentWidget()->isAncestorOf(widget))
            return false;
        const QWidget *sheet = memo->parentWidget();
        return memo->geometry().intersects(QRect(widget->mapTo(sheet, QPoint(0, 0)), widget->size()));
    }

    QString path;
};
}

// Escape with the keyboard in any control closes the window as Cancel does:
// the edit made before it is not written.
TEST_F(DesktopKeysTest, escape_inAnyControl_closesWithoutWriting)
{
    const QString original = QString::fromUtf8(kSampleStyles);
    const struct {
        int page;
        int colourTab;
        const char *control;
    } cases[] = {
        {1, 0, "fsID"},      {1, 0, "fsSName"},     {1, 0, "fsName"},        {1, 0, "coCharset"},
        {1, 0, "fsSize"},    {1, 0, "rbFontCol1"},  {1, 0, "cbBold"},        {1, 0, "ieOffX"},
        {1, 0, "ieRHVal"},   {1, 0, "ImgSample"},   {1, 0, "TabColorSystem"}, {0, 2, "Shape1"},
        {1, 2, "coDefColors"}, {2, 0, "psAlign"},   {2, 0, "psTabs"},        {2, 0, "btnOk"},
        {2, 0, "btnCancel"}, {2, 0, "qt_tabwidget_tabbar"},
    };
    for (const auto &c : cases) {
        TFormStyleEditor &w = OpenActive();
        Child<QLineEdit>(w, "fsSName")->setText(QStringLiteral("Változott"));
        ShowPage(c.page);
        w.ColorSet()->TabColorSystem->setCurrentIndex(c.colourTab);
        // The colour panel's strip first: the font page has a sample of the same name.
        QWidget *control = w.ColorSet()->PanelColorSet->findChild<QWidget *>(QLatin1String(c.control));
        if (!control)
            control = w.findChild<QWidget *>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusName(), QLatin1String(c.control));
        Key(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible()) << c.control;
        EXPECT_EQ(ReadCp1250(path), original) << c.control;
        EXPECT_TRUE(errors.isEmpty()) << c.control;
    }
}

// Where Escape already means something it keeps that meaning: it closes an
// open drop-down list or menu, ends a pick with the colour from before, or
// leaves the colour code entry; the window stays, and the next Escape is Cancel.
TEST_F(DesktopKeysTest, escape_inListMenuPickOrCodeEntry_endsOnlyThat)
{
    SetScreenPixelReader([](QPoint) -> std::optional<ColorValue> { return RGB(9, 9, 9); });
    const struct {
        const char *name;
        std::function<void(TFormStyleEditor &)> open;
        std::function<bool(TFormStyleEditor &)> isOpen;
    } cases[] = {
        {"drop-down list", [](TFormStyleEditor &w) { Child<QComboBox>(w, "fsName")->showPopup(); },
         [](TFormStyleEditor &) { return QApplication::activePopupWidget() != nullptr; }},
        {"list of defined colours", [](TFormStyleEditor &w) {
             w.ColorSet()->TabColorSystem->setCurrentIndex(2);
             w.ColorSet()->DefColorsPage().coDefColors->showPopup();
         },
         [](TFormStyleEditor &) { return QApplication::activePopupWidget() != nullptr; }},
        {"strip menu", [](TFormStyleEditor &w) { w.ColorSet()->SamplePopupMenu()->popup(w.mapToGlobal(QPoint(20, 20))); },
         [](TFormStyleEditor &) { return QApplication::activePopupWidget() != nullptr; }},
        {"font sample's menu", [](TFormStyleEditor &w) { w.FontPage().SampleMenu().popup(w.mapToGlobal(QPoint(20, 20))); },
         [](TFormStyleEditor &) { return QApplication::activePopupWidget() != nullptr; }},
        {"pick", [](TFormStyleEditor &w) { w.ColorSet()->pmPickFromScreen->trigger(); },
         [](TFormStyleEditor &w) { return w.ColorSet()->Picking(); }},
        {"code entry", [](TFormStyleEditor &w) { w.ColorSet()->pmColorCode->trigger(); },
         [](TFormStyleEditor &w) { return w.ColorSet()->edColorCode->isVisible(); }},
    };
    for (const auto &c : cases) {
        TFormStyleEditor &w = OpenActive();
        const ColorValue before = w.ColorSet()->GetColorValue();
        w.ColorSet()->ImgSample->setFocus(Qt::TabFocusReason);
        c.open(w);
        ASSERT_TRUE(c.isOpen(w)) << c.name;
        Key(Qt::Key_Escape);
        EXPECT_FALSE(c.isOpen(w)) << c.name;
        EXPECT_TRUE(w.isVisible()) << c.name;
        EXPECT_EQ(w.ColorSet()->GetColorValue(), before) << c.name;
        Key(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible()) << c.name;
    }
}

// Escape with a modifier is no Cancel.
TEST_F(DesktopKeysTest, escapeWithModifier_windowStays)
{
    TFormStyleEditor &w = OpenActive();
    for (const Qt::KeyboardModifiers modifiers : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        Key(Qt::Key_Escape, modifiers);
        EXPECT_TRUE(w.isVisible()) << int(modifiers);
    }
}

// While the note shows over a page, Tab goes round what is not under it: the
// number box, the buttons of the right-hand panel that are on, the page
// tabs; Shift+Tab the same way back. Once the style is made, the page's
// controls are stops again.
TEST_F(DesktopKeysTest, tab_withNoteShown_passesOverCoveredControls_backOnceDefined)
{
    TFormStyleEditor &w = OpenActive();
    const struct {
        int page;
        TIntEdit *idBox;
        const char *inside;   // a control of the page under the note
    } cases[] = {{1, Child<TIntEdit>(w, "fsID"), "ieOffY"}, {0, Child<TIntEdit>(w, "csID"), "ImgSample"}, {2, Child<TIntEdit>(w, "psID"), "psTabs"}};
    for (const auto &c : cases) {
        ShowPage(c.page);
        c.idBox->SetValue(5);
        ASSERT_TRUE(NoteShown(w)) << c.page;
        c.idBox->setFocus(Qt::TabFocusReason);
        QStringList seen{FocusName()};
        for (int i = 0; i < 40; ++i) {
            Key(Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << c.page;
            EXPECT_TRUE(focus->isVisible()) << c.page << " " << FocusName().toStdString();
            EXPECT_FALSE(UnderNote(focus)) << c.page << " " << FocusName().toStdString();
            if (focus == c.idBox)
                break;
            seen << FocusName();
        }
        const QStringList chain{c.idBox->objectName(), "btnNewStyle", "btnOk", "btnCancel", "qt_tabwidget_tabbar"};
        EXPECT_EQ(seen, chain) << c.page;
        Key(Qt::Key_Backtab);
        EXPECT_EQ(FocusName(), QStringLiteral("qt_tabwidget_tabbar")) << c.page;

        w.btnNewStyleClick();
        ASSERT_FALSE(NoteShown(w)) << c.page;
        c.idBox->setFocus(Qt::TabFocusReason);
        QStringList defined;
        for (int i = 0; i < 40 && !defined.contains(QLatin1String(c.inside)); ++i) {
            Key(Qt::Key_Tab);
            defined << FocusName();
        }
        EXPECT_TRUE(defined.contains(QLatin1String(c.inside))) << c.page << " " << defined.join(u' ').toStdString();
    }
}

// A change of the window's height (another page, another sample font) keeps
// its top edge; it moves up only as far as it must to stay on the screen.
TEST_F(DesktopKeysTest, heightChange_keepsTopEdge_movesUpOnlyToStayOnScreen)
{
    TFormStyleEditor &w = OpenActive();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect area = w.screen()->availableGeometry();
    w.move(w.x(), area.top() + 40);
    const int top = w.frameGeometry().top();
    const struct {
        const char *step;
        std::function<void()> change;
    } steps[] = {
        {"colour page", [&] { ShowPage(0); }},
        {"paragraph page", [&] { ShowPage(2); }},
        {"font page", [&] { ShowPage(1); }},
        {"larger sample font", [&] { Child<TIntEdit>(w, "fsSize")->SetValue(30); }},
        {"smaller sample font", [&] { Child<TIntEdit>(w, "fsSize")->SetValue(8); }},
    };
    int height = w.height();
    for (const auto &s : steps) {
        s.change();
        EXPECT_NE(w.height(), height) << s.step;
        height = w.height();
        EXPECT_EQ(w.frameGeometry().top(), top) << s.step;
    }
    // Near the bottom of the screen, growing moves the window up just enough.
    ShowPage(0);
    w.move(w.x(), area.bottom() - w.frameGeometry().height() - 10);
    ShowPage(1);
    EXPECT_EQ(w.frameGeometry().bottom(), area.bottom());
    EXPECT_TRUE(area.contains(w.frameGeometry()));
}

} // namespace sorvak
