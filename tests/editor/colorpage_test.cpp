// The colour styles page.
#include "editortestutil.h"

#include "colour/defcolorlist.h"
#include "controls/beep.h"

#include <functional>
#include <map>

namespace sorvak {

class ColorPageTest : public EditorTest
{
protected:
    TFormStyleEditor &OpenSample(const QString &text = QString::fromUtf8(kSampleStyles))
    {
        TFormStyleEditor &w = Open({StyleFile(QStringLiteral("c.sty"), text)});
        ShowPage(0);
        return w;
    }
};

TEST_F(ColorPageTest, selectByNumber_definedAndGapStates)
{
    TFormStyleEditor &w = OpenSample(QStringLiteral("[C0]\r\nSNAME=A\r\nCOLOR=$FF\r\n[C2]\r\nSNAME=C\r\nCOLOR=$FF00\r\n"));
    TFormColorSet *dlg = w.ColorSet();
    EXPECT_EQ(dlg->PanelColorSet->parentWidget(), Child<QGroupBox>(w, "gbColor"));
    EXPECT_EQ(dlg->PanelColorSet->geometry(), QRect(10, 20, 355, dlg->PanelColorSet->height()));
    EXPECT_EQ(Child<QLineEdit>(w, "csSName")->text(), QStringLiteral("A"));
    EXPECT_EQ(dlg->GetColorValue(), 0xFF);
    const struct {
        int n;
        bool defined;
        const char *name;
        ColorValue colour;
    } cases[] = {{1, false, "", 0}, {2, true, "C", 0xFF00}, {3, false, "", 0}, {100, false, "", 0}, {0, true, "A", 0xFF}};
    for (const auto &c : cases) {
        Child<TIntEdit>(w, "csID")->SetValue(c.n);
        EXPECT_EQ(w.ColorPage().Current() != nullptr, c.defined) << c.n;
        EXPECT_EQ(Child<QLineEdit>(w, "csSName")->text(), QString::fromUtf8(c.name)) << c.n;
        EXPECT_EQ(Child<QLineEdit>(w, "csSName")->isEnabled(), c.defined) << c.n;
        EXPECT_EQ(Child<TmShape>(w, "shcSName")->isVisible(), c.defined) << c.n;
        EXPECT_EQ(NoteShown(w), !c.defined) << c.n;
        EXPECT_EQ(dlg->EditAllowed(), c.defined) << c.n;
        EXPECT_EQ(Child<QToolButton>(w, "btnNewStyle")->isEnabled(), !c.defined) << c.n;
        EXPECT_EQ(Child<QToolButton>(w, "btnDelete")->isEnabled(), c.defined) << c.n;
        EXPECT_EQ(dlg->GetColorValue(), c.colour) << c.n;
    }
    // Selecting the gap left colour style 2 as it was.
    EXPECT_EQ(w.ColorList().at(2)->Color, 0xFF00);
}

TEST_F(ColorPageTest, typingName_storedPerKeystroke_hintUnchanged)
{
    TFormStyleEditor &w = OpenSample();
    const QString hint = Child<TIntEdit>(w, "csID")->toolTip();
    Child<QLineEdit>(w, "csSName")->setFocus();
    Child<QLineEdit>(w, "csSName")->selectAll();
    QTest::keyClicks(Child<QLineEdit>(w, "csSName"), QStringLiteral("Piros"));
    EXPECT_EQ(w.ColorList().at(0)->SName, QStringLiteral("Piros"));
    QTest::keyClick(Child<QLineEdit>(w, "csSName"), Qt::Key_Backspace);
    EXPECT_EQ(w.ColorList().at(0)->SName, QStringLiteral("Piro"));
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), hint);
}

TEST_F(ColorPageTest, nameEdits_refuseCharactersOutsideCodePage_withBeep)
{
    TFormStyleEditor &w = OpenSample();
    const struct {
        int page;
        QLineEdit *edit;
    } cases[] = {{0, Child<QLineEdit>(w, "csSName")}, {1, Child<QLineEdit>(w, "fsSName")}, {2, Child<QLineEdit>(w, "pssName")}, {2, Child<QLineEdit>(w, "psTabs")}, {1, Child<QComboBox>(w, "fsName")->lineEdit()}};
    for (const auto &c : cases) {
        ShowPage(c.page);
        c.edit->setFocus();
        c.edit->setText(QStringLiteral("ab"));
        c.edit->end(false);
        const int beeps = BeepCount();
        TypeText(c.edit, QStringLiteral("€ő"));   // both in Windows-1250
        EXPECT_EQ(c.edit->text(), QStringLiteral("ab€ő")) << c.edit->objectName().toStdString();
        EXPECT_EQ(BeepCount(), beeps);
        TypeText(c.edit, QStringLiteral("ł→"));   // ł yes, the arrow no
        EXPECT_EQ(c.edit->text(), QStringLiteral("ab€őł")) << c.edit->objectName().toStdString();
        EXPECT_EQ(BeepCount(), beeps + 1) << c.edit->objectName().toStdString();
    }
}

TEST_F(ColorPageTest, colourFromDialog_storedIntoColourStyle)
{
    TFormStyleEditor &w = OpenSample();
    Child<TIntEdit>(w, "csID")->SetValue(1);
    w.ColorSet()->SetColorValue(0x123456);
    EXPECT_EQ(w.ColorList().at(1)->Color, 0x123456);
    // One step, and the panel keeps what it shows.
    EXPECT_EQ(w.Document().UndoStack().count(), 1);
    EXPECT_EQ(w.ColorSet()->GetColorValue(), 0x123456);
    // Moving the green track bar, as a user does.
    w.ColorSet()->tbGLVal->setValue(200);
    EXPECT_EQ(w.ColorList().at(1)->Color, 0x12C856);
}

TEST_F(ColorPageTest, colourChosenOnFontPage_neverChangesColourStyle)
{
    TFormStyleEditor &w = OpenSample();
    ShowPage(1);
    w.ColorSet()->SetColorValue(0x00AA00);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(w.ColorList().at(i)->Color, 0x00AA00);
    EXPECT_EQ(w.FontList().at(0)->Color, 0x00AA00);
}

TEST_F(ColorPageTest, pageEntry_defColorsDisabledThenEnabledBySelection_tabZero)
{
    TFormStyleEditor &w = OpenSample();
    TFormColorSet *dlg = w.ColorSet();
    dlg->TabColorSystem->setCurrentIndex(1);
    ShowPage(1);
    ShowPage(0);
    EXPECT_EQ(dlg->TabColorSystem->currentIndex(), 0);
    EXPECT_TRUE(dlg->DefColorsPage().coDefColors->isEnabled());
    EXPECT_TRUE(dlg->ImgSample->isVisible());
    EXPECT_EQ(w.height(), 235);
    // A note first needed here takes the page's height, with no layout after it.
    Child<TIntEdit>(w, "csID")->SetValue(5);
    ASSERT_TRUE(NoteShown(w));
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->height(), 140);
}

// The font page's defined-colours list shows the colour styles and the
// language's texts as they are when the page shows, after any change made
// while it was away.
TEST_F(ColorPageTest, fontPageEntry_definedColoursAfterTheChangesSinceItsLastEntry)
{
    const struct {
        const char *what;
        std::function<void(TFormStyleEditor &)> change;
    } cases[] = {
        {"nothing", [](TFormStyleEditor &) {}},
        {"renamed", [](TFormStyleEditor &w) { Child<QLineEdit>(w, "csSName")->setText("Vörös"); }},
        {"new style", [](TFormStyleEditor &w) {
             Child<TIntEdit>(w, "csID")->SetValue(5);
             Child<QToolButton>(w, "btnNewStyle")->click();
         }},
        {"last deleted", [](TFormStyleEditor &w) {
             Child<TIntEdit>(w, "csID")->SetValue(2);
             Child<QToolButton>(w, "btnDelete")->click();
         }},
        {"new style undone", [](TFormStyleEditor &w) {
             Child<TIntEdit>(w, "csID")->SetValue(3);
             Child<QToolButton>(w, "btnNewStyle")->click();
             w.UndoClick();
         }},
        {"language", [](TFormStyleEditor &w) {
             LoadLanguageText(QStringLiteral("123=Saját szín\r\n"));
             w.LoadTexts();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TFormStyleEditor &w = OpenSample();
        ShowPage(1);
        ShowPage(0);
        c.change(w);
        ShowPage(1);
        const TmDefColorsCombo *list = w.ColorSet()->DefColorsPage().coDefColors;
        QStringList shown, expected;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        for (const DefColorEntry &entry : DefinedColorEntries(&w.ColorList()))
            expected << entry.text;
        EXPECT_EQ(shown, expected);
    }
    // The last case took the new language.
    EXPECT_EQ(editor->ColorSet()->DefColorsPage().coDefColors->itemText(0), QStringLiteral("Saját szín"));
}

// The panel goes from page to page as they show: on the colour and the font
// page it and its controls show as on that page's first entry, whatever page
// came before; on the paragraph page none of them shows.
TEST_F(ColorPageTest, panelPassedBetweenPages_showsOnlyWithItsPage)
{
    TFormStyleEditor &w = OpenSample();
    QWidget *panel = w.ColorSet()->PanelColorSet;
    const auto shown = [panel] {
        QStringList names;
        for (const QWidget *c : panel->findChildren<QWidget *>())
            if (c->isVisible())
                names.append(c->objectName());
        return names;
    };
    std::map<int, QStringList> first;
    for (const int page : {0, 1, 2, 1, 0, 2, 0, 1, 1, 2, 2, 0}) {
        ShowPage(page);
        SCOPED_TRACE(page);
        if (page == 2) {
            EXPECT_FALSE(panel->isVisible());
            EXPECT_TRUE(shown().isEmpty());
            continue;
        }
        EXPECT_EQ(panel->parentWidget(), Child<QGroupBox>(w, page == 0 ? "gbColor" : "gbFont1"));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->isHidden());
        const QStringList names = shown();
        EXPECT_TRUE(names.contains(QStringLiteral("ieRHVal")));
        if (!first.count(page))
            first[page] = names;
        EXPECT_EQ(names, first[page]);
    }
}

} // namespace sorvak
