// What a screen reader finds on each page: every control the keyboard can
// reach has a name, taken from its label or, for the panel's picture
// buttons, from their hints, in the language of the texts.
#include "editortestutil.h"

#include <QAccessible>

namespace sorvak {

namespace {
class AccessibilityTest : public EditorTest
{
protected:
    TFormStyleEditor &OpenActive()
    {
        const QString path = StyleFile(QStringLiteral("a.sty"), QString::fromUtf8(kSampleStyles));
        TFormStyleEditor &w = Open({path});
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // The window names its controls once it has been painted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Child<QWidget>(w, "btnDelete")->accessibleName().isEmpty(); }, 5000));
        return w;
    }

    static QString Name(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

    // The texts of the labels the reader tells for w (its "labelled by").
    static QStringList LabelTexts(QWidget *w)
    {
        QStringList texts;
        for (const auto &relation : QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
            texts << relation.first->text(QAccessible::Name);
        return texts;
    }

    // The widget of that name, the colour panel's where both have one.
    QWidget *Control(const char *name) const
    {
        QWidget *panel = editor->ColorSet()->PanelColorSet;
        if (QWidget *w = panel->findChild<QWidget *>(QLatin1String(name)))
            return w;
        return editor->findChild<QWidget *>(QLatin1String(name));
    }
};
}

// Every control that can take the focus on the shown page, colour panel
// included, both of its value tabs and its defined-colours tab.
TEST_F(AccessibilityTest, everyFocusableControlOfEachPage_hasAName)
{
    TFormStyleEditor &w = OpenActive();
    for (int page : {0, 1, 2}) {
        for (int colourTab : {0, 1, 2}) {
            ShowPage(page);
            w.ColorSet()->TabColorSystem->setCurrentIndex(colourTab);
            int checked = 0;
            for (QWidget *c : w.findChildren<QWidget *>()) {
                // A focus proxy (the text part of an editable list) is read as its owner.
                if (!c->isVisible() || !c->isEnabled() || c->focusPolicy() == Qt::NoFocus || c->focusProxy())
                    continue;
                ++checked;
                EXPECT_FALSE(Name(c).trimmed().isEmpty())
                    << page << "/" << colourTab << ": " << c->objectName().toStdString() << " "
                    << c->metaObject()->className();
            }
            EXPECT_GT(checked, 8) << page;
        }
    }
}

TEST_F(AccessibilityTest, names_fromLabelsAndHints)
{
    OpenActive();
    const struct {
        int page;
        const char *control;
        const char *name;
    } cases[] = {
        {0, "csID", "Azonosító:"},
        {0, "csSName", "Név:"},
        {0, "ieRHVal", "R:"},
        {0, "tbBSVal", "kék színösszetevő"},
        {0, "ImgPicker", "színminta pipetta"},
        {0, "ImgSample", "$FF = 255"},
        {0, "btnDelete", "A kijelölt stílus bejegyzés törlése"},
        {0, "btnNewStyle", "Új stílus létrehozása"},
        {0, "btnOk", "Stílus fájl mentése"},
        {0, "btnCancel", "Kilépés mentés nélkül"},
        {0, "ImageLogo", "Súgó megjelenítése"},
        {1, "fsSize", "Méret:"},
        {1, "ieOffX", "Eltolás (X,Y) : X"},
        {1, "ieOffY", "Eltolás (X,Y) : Y"},
        {1, "cbBold", "Félkövér"},
        {1, "rbFontCol3", "Árnyék"},
        {2, "psSpBefore", "Előtte:"},
        {2, "psCharGap", "Karaktertáv:"},
        {2, "psFirstLeft", "Behúzás:"},
        {2, "psTabs", "Tabulátorok:"},
    };
    for (const auto &c : cases) {
        ShowPage(c.page);
        QWidget *control = Control(c.control);
        ASSERT_TRUE(control) << c.control;
        EXPECT_EQ(Name(control), QString::fromUtf8(c.name)) << c.control;
    }
    // The font page's own sample is named by its text.
    EXPECT_EQ(Name(Child<TmFontSample>(*editor, "ImgSample")), QStringLiteral("Minta szöveg"));
}

// A drop-down list is read by its value with its label beside it (that is
// how Qt presents lists on this platform).
TEST_F(AccessibilityTest, lists_readWithTheirLabels)
{
    OpenActive();
    const struct {
        int page;
        const char *control;
        const char *label;
        // The colour panel's tab that shows the control (its page is built
        // when first shown), or -1.
        int colourTab;
    } cases[] = {{1, "fsName", "Név:", -1},       {1, "coCharset", "Kódlap:", -1},       {2, "psAlign", "Igazítás:", -1},
                 {2, "coFontSName", "Betűkészlet:", -1}, {0, "coDefColors", "Szín stílusok:", 2}};
    for (const auto &c : cases) {
        ShowPage(c.page);
        if (c.colourTab >= 0)
            editor->ColorSet()->TabColorSystem->setCurrentIndex(c.colourTab);
        QWidget *control = Control(c.control);
        ASSERT_TRUE(control) << c.control;
        EXPECT_TRUE(LabelTexts(control).contains(QString::fromUtf8(c.label))) << c.control;
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(c.label)) << c.control;
    }
}

TEST_F(AccessibilityTest, names_followTheLanguageFile)
{
    InitLanguageWith(QStringLiteral("3113=Save the style file\r\n3304=Si&ze:\r\n3102=&Number:\r\n"
                                    "3315=Shadow offset (X,Y):\r\n183=colour pipette\r\n"));
    TFormStyleEditor &w = OpenActive();
    EXPECT_EQ(Name(Child<QToolButton>(w, "btnOk")), QStringLiteral("Save the style file"));
    EXPECT_EQ(Name(Child<TIntEdit>(w, "fsSize")), QStringLiteral("Size:"));
    EXPECT_EQ(Name(Child<TIntEdit>(w, "fsID")), QStringLiteral("Number:"));
    EXPECT_EQ(Name(Child<TIntEdit>(w, "ieOffY")), QStringLiteral("Shadow offset (X,Y): Y"));
    EXPECT_EQ(Name(w.ColorSet()->ImgPicker), QStringLiteral("colour pipette"));
}

} // namespace sorvak
