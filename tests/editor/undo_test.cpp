// Undo and redo in the window: every kind of edit on every page as one step
// that undoes and redoes to the very text OK writes, shown on its page and
// number; the keys wherever the focus is, the pages' menu and the hints.
#include "undotestutil.h"

#include "colour/colorarith.h"
#include "colour/colorcodeentry.h"
#include "colour/screenpixel.h"
#include "dialogs/msgboxflags.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <functional>

namespace sorvak {

namespace {
using TEdit = std::function<void(UndoTest &, TFormStyleEditor &)>;

// Brings the window to one style: page 0 is the colour page, 1 the font page, and every other
// value ends at psID, the paragraph page. The number may name a style that doesn't exist yet, as 5
// does in the case that creates C5. Moving about like this must not make an undo step, since the
// tests count the steps afterwards.
void At(UndoTest &t, TFormStyleEditor &w, int page, int n)
{
    // The page is shown first, then the number is set in that page's own field.
    t.ShowPage(page);
    (page == 0 ? Child<TIntEdit>(w, "csID") : page == 1 ? Child<TIntEdit>(w, "fsID") : Child<TIntEdit>(w, "psID"))->SetValue(n);
}

// One row of the table: an edit made through the controls and what the undo entry must say about
// it. The edit has to make exactly one step and has to change the written text, as everyEdit
// checks both.
struct TEditCase {
    // Goes into the failure messages only, so that a failed check names its row.
    const char *what;
    // Gets the fixture as well as the window, because some edits need its helpers or have to set
    // the answer to a question before they click.
    TEdit edit;
    // Where the step was made, and what it is called.
    const char *place;
    // The bare description, without the verb. The test puts "Visszavonás: " before it for undo and
    // "Mégis: " for redo. It holds Hungarian letters in UTF-8 and so has to be read with fromUtf8.
    const char *text;
};

// A new kind of edit needs only a new row here. The first letter of the place must be C, F or P,
// as Elsewhere derives the page from it, and the rest is the style's number as the page shows it.
const TEditCase kEdits[] = {
    {"colour style's name typed", [](UndoTest &t, TFormStyleEditor &w) {
         // Each edit goes to its page and number itself, because every round opens the editor
         // anew.
         At(t, w, 0, 0);
         UndoTest::Type(Child<QLineEdit>(w, "csSName"), QStringLiteral("Piros"));
     }, "C0", "C0 nevének módosítása"},
    {"base colour", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 1);
         w.ColorSet()->BaseColorClick(w.ColorSet()->DefColorsPage().BaseColors[13]);
     }, "C1", "C1 színének módosítása"},
    {"track bar", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 2);
         w.ColorSet()->tbGLVal->setValue(200);
     }, "C2", "C2 színének módosítása"},
    {"value typed", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 0);
         UndoTest::Type(w.ColorSet()->ieRHVal, QStringLiteral("12"));
     }, "C0", "C0 színének módosítása"},
    {"colour field", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 1);
         QTest::mouseClick(w.ColorSet()->mColor, Qt::LeftButton, {}, QPoint(61, 40));
     }, "C1", "C1 színének módosítása"},
    {"pipette", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 2);
         TmImage *picker = w.ColorSet()->ImgPicker;
         // The button is held from the picker to a point outside it, so press, move and release
         // all go to the same widget. The whole drag must count as one step. The colour is fixed
         // by the pixel reader that SetUp installs, not by what happens to be on the screen.
         QTest::mousePress(picker, Qt::LeftButton, {}, picker->rect().center());
         QTest::mouseMove(picker, QPoint(-40, -40));
         QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(-40, -40));
     }, "C2", "C2 színének módosítása"},
    {"paste", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 0);
         // The clipboard holds a colour's name here, not a code, and has to be filled before
         // PasteColor runs.
         QApplication::clipboard()->setText(QStringLiteral("coral"));
         w.ColorSet()->PasteColor();
     }, "C0", "C0 színének módosítása"},
    {"colour code typed", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 1);
         // The action comes first, then the keys go to the entry field. Seven characters and
         // Return must still make a single step.
         w.ColorSet()->pmColorCode->trigger();
         QTest::keyClicks(w.ColorSet()->edColorCode, QStringLiteral("#102030"));
         QTest::keyClick(w.ColorSet()->edColorCode, Qt::Key_Return);
     }, "C1", "C1 színének módosítása"},
    {"defined colour on the font page", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 0);
         // The entry of colour style 2.
         UndoTest::Choose(w.ColorSet()->DefColorsPage().coDefColors, 4);
     }, "F0", "F0 színének módosítása"},
    {"active colour of a font style", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 2);
         // Choosing which of the font's colours is active must not be a step of its own: the count
         // of one belongs to the base colour clicked after it.
         QTest::mouseClick(Child<QRadioButton>(w, "rbFontCol2"), Qt::LeftButton);
         w.ColorSet()->BaseColorClick(w.ColorSet()->DefColorsPage().BaseColors[12]);
     }, "F2", "F2 színének módosítása"},
    {"font size typed", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 0);
         UndoTest::Type(Child<TIntEdit>(w, "fsSize"), QStringLiteral("16"));
     }, "F0", "F0 betűtípusának módosítása"},
    {"face typed", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 0);
         // The name goes into the combo box's line edit, so this covers typing a face instead of
         // picking one from the list.
         UndoTest::Type(Child<QComboBox>(w, "fsName")->lineEdit(), QStringLiteral("Sehol Sans"));
     }, "F0", "F0 betűtípusának módosítása"},
    {"character set", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 2);
         UndoTest::Choose(Child<TmOwnerDrawCombo>(w, "coCharset"), 0);
     }, "F2", "F2 betűtípusának módosítása"},
    {"bold", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 0);
         QTest::mouseClick(Child<QCheckBox>(w, "cbBold"), Qt::LeftButton);
     }, "F0", "F0 betűstílusának módosítása"},
    {"shadow offset", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 0);
         UndoTest::Type(Child<TIntEdit>(w, "ieOffX"), QStringLiteral("5"));
     }, "F0", "F0 árnyékának módosítása"},
    {"font style's name", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 2);
         UndoTest::Type(Child<QLineEdit>(w, "fsSName"), QStringLiteral("Alcím"));
     }, "F2", "F2 nevének módosítása"},
    {"space before", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Type(Child<TIntEdit>(w, "psSpBefore"), QStringLiteral("9"));
     }, "P0", "P0 térközeinek módosítása"},
    {"line gap", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Type(Child<TIntEdit>(w, "psLineGap"), QStringLiteral("17"));
     }, "P0", "P0 térközeinek módosítása"},
    {"left margin", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Type(Child<TIntEdit>(w, "psMargLeft"), QStringLiteral("12"));
     }, "P0", "P0 margóinak módosítása"},
    {"first-line indent", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Type(Child<TIntEdit>(w, "psFirstLeft"), QStringLiteral("-3"));
     }, "P0", "P0 margóinak módosítása"},
    {"alignment", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Choose(Child<QComboBox>(w, "psAlign"), 2);
     }, "P0", "P0 igazításának módosítása"},
    {"paragraph's font style", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Choose(Child<QComboBox>(w, "coFontSName"), 0);
     }, "P0", "P0 betűtípusának módosítása"},
    {"tabs typed", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Type(Child<QLineEdit>(w, "psTabs"), QStringLiteral(",30"), false);
     }, "P0", "P0 tabulátorainak módosítása"},
    {"paragraph style's name", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 2, 0);
         UndoTest::Type(Child<QLineEdit>(w, "pssName"), QStringLiteral("Új"));
     }, "P0", "P0 nevének módosítása"},
    {"new colour style beyond the end", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 5);
         QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
     }, "C5", "C5 létrehozása"},
    {"delete, the later ones move up", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 1);
         // The answer has to be set before the click, since the question comes up while the click
         // is handled. IDYES lets the later styles move up, and the description says so.
         t.answer = IDYES;
         QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
     }, "C1", "C1 törlése a mögötte lévők előbbre csúsztatásával"},
    {"delete, the entry stays", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 1);
         // The same deletion with the other answer: the later styles keep their numbers, and the
         // description is the short one.
         t.answer = IDNO;
         QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
     }, "C1", "C1 törlése"},
    {"delete the last one", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 0, 2);
         // No answer is set in this row. With no style behind C2 nothing can move up, so the short
         // description is expected.
         QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
     }, "C2", "C2 törlése"},
    {"new font style", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 3);
         QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
     }, "F3", "F3 létrehozása"},
    {"delete a font style", [](UndoTest &t, TFormStyleEditor &w) {
         At(t, w, 1, 2);
         QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
     }, "F2", "F2 törlése"},
    {"new paragraph style after a gap", [](UndoTest &t, TFormStyleEditor &w) {
         // Style 2 is created while number 1 stays unused, so the step has to cope with an empty
         // entry in between.
         At(t, w, 2, 2);
         QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
     }, "P2", "P2 létrehozása"},
};

// Adds a fixed screen colour to the common fixture, so that the pipette row gives the same text on
// every machine.
class UndoEditTest : public UndoTest
{
protected:
    void TearDown() override
    {
        // The reader is set outside the fixture object and would outlast it, so it is taken back
        // here or later tests would still get the fixed colour.
        SetScreenPixelReader(nullptr);
        UndoTest::TearDown();
    }
    void SetUp() override
    {
        UndoTest::SetUp();
        // Answers the same dark grey for every point, whatever position is asked for.
        SetScreenPixelReader([](QPoint) -> std::optional<ColorValue> { return RGB(9, 9, 9); });
    }
    // Another page than the step's, showing style 0.
    void Elsewhere(const char *place)
    {
        // The letter's position in "CFP" is the page, and the remainder wraps round after the last
        // one. For "F2" the index is 1, so page 2 is shown; for "P0" it is 2, and (2 + 1) % 3
        // gives page 0.
        const int page = QStringLiteral("CFP").indexOf(QLatin1Char(place[0]));
        At(*this, *editor, (page + 1) % 3, 0);
    }
};
}

// Each edit is one step. Undone from another page, it shows its page and
// number and leaves the lists as they were read; redone, as the edit left
// them; and OK writes exactly that text.
TEST_F(UndoEditTest, everyEdit_oneStep_undoAndRedoShowItsPlaceAndGiveTheBytesOkWrites)
{
    // A round without edits gives the text to compare with. Reading the file after OK, not before,
    // means that both sides of the later comparisons come from the same writer.
    OpenActive();
    QTest::mouseClick(Child<QToolButton>(*editor, "btnOk"), Qt::LeftButton);
    const QString read = ReadCp1250(path);
    for (const TEditCase &c : kEdits) {
        // Undone and OK; then undone, redone and OK.
        for (bool redo : {false, true}) {
            // The window is opened again for each round, so the stack starts empty and no edit
            // builds on an earlier one.
            TFormStyleEditor &w = OpenActive();
            const QString untouched = Written();
            // The round before may have saved an edited file. This check shows that opening starts
            // from the same text all the same.
            EXPECT_EQ(untouched, read) << c.what;
            c.edit(*this, w);
            // Stops the whole test when the count is wrong, as the checks below undo exactly one
            // step and would only report errors that follow from it.
            ASSERT_EQ(Stack().count(), 1) << c.what;
            const QString done = Written();
            // Without this, an edit that did nothing would pass, because undoing it would also
            // leave the text as it was.
            EXPECT_NE(done, untouched) << c.what;
            const QString text = QString::fromUtf8(c.text);
            EXPECT_EQ(Child<QAction>(w, "pmUndo")->text(), QStringLiteral("Visszavonás: ") + text) << c.what;
            EXPECT_EQ(Child<QAction>(w, "pmRedo")->text(), QStringLiteral("Mégis")) << c.what;
            // Nothing has been undone yet, so the redo entry is disabled and carries no
            // description.
            EXPECT_FALSE(Child<QAction>(w, "pmRedo")->isEnabled()) << c.what;

            // Leaving the place of the edit makes the next check mean something: the page and
            // number can only be right if undo brings them back. If this move made a step, Ctrl+Z
            // would take that one back instead and the text would stay edited.
            Elsewhere(c.place);
            Key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(Shown(), QLatin1String(c.place)) << c.what;
            EXPECT_EQ(Written(), untouched) << c.what;
            EXPECT_EQ(Child<QAction>(w, "pmUndo")->text(), QStringLiteral("Visszavonás")) << c.what;
            EXPECT_FALSE(Child<QAction>(w, "pmUndo")->isEnabled()) << c.what;
            EXPECT_EQ(Child<QAction>(w, "pmRedo")->text(), QStringLiteral("Mégis: ") + text) << c.what;
            if (redo) {
                // Redo is tried from another page too, as it has to lead to the place of the step
                // just like undo.
                Elsewhere(c.place);
                Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                EXPECT_EQ(Shown(), QLatin1String(c.place)) << c.what;
                EXPECT_EQ(Written(), done) << c.what;
            }
            QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
            EXPECT_FALSE(w.isVisible()) << c.what;
            // Compares the saved file with what Written gave before OK. In the first round that is
            // the untouched text, in the second the edited one.
            EXPECT_EQ(ReadCp1250(path), redo ? done : untouched) << c.what;
        }
    }
}

// What comes back shows in the controls of its page.
TEST_F(UndoEditTest, undo_controlsShowWhatCameBack)
{
    // Makes two steps on C1 and two on F2, then takes them back one by one and looks at the
    // controls after each.
    TFormStyleEditor &w = OpenActive();
    At(*this, w, 0, 1);
    Type(Child<QLineEdit>(w, "csSName"), QStringLiteral("X"));
    w.ColorSet()->BaseColorClick(w.ColorSet()->DefColorsPage().BaseColors[13]);
    At(*this, w, 1, 2);
    Type(Child<TIntEdit>(w, "fsSize"), QStringLiteral("33"));
    QTest::mouseClick(Child<QCheckBox>(w, "cbItalic"), Qt::LeftButton);
    // Leaves the font page, so the first undo has to turn back to it before its controls can be
    // right.
    At(*this, w, 2, 0);
    ASSERT_EQ(Stack().count(), 4);
    // The expected states in the order of undoing, so the last edit comes first. Each one also
    // checks that the step before it is still in place: with italic gone the size is still 33, and
    // with the colour back the name is still X.
    const struct {
        const char *place;
        std::function<bool(TFormStyleEditor &)> shows;
    } steps[] = {
        {"F2", [](TFormStyleEditor &w) { return !Child<QCheckBox>(w, "cbItalic")->isChecked() && Child<TIntEdit>(w, "fsSize")->Value() == 33; }},
        {"F2", [](TFormStyleEditor &w) { return Child<TIntEdit>(w, "fsSize")->Value() == 20 && w.FontView().Font.pixelSize() == 27; }},
        {"C1", [](TFormStyleEditor &w) {
             return w.ColorSet()->GetColorValue() == 0xFF00 && Child<QLineEdit>(w, "csSName")->text() == QStringLiteral("X");
         }},
        {"C1", [](TFormStyleEditor &w) { return Child<QLineEdit>(w, "csSName")->text() == QStringLiteral("B"); }},
    };
    // The action is triggered directly here; the keys have a test of their own.
    for (const auto &s : steps) {
        Child<QAction>(w, "pmUndo")->trigger();
        EXPECT_EQ(Shown(), QLatin1String(s.place));
        EXPECT_TRUE(s.shows(w)) << s.place << " after " << Stack().index() << " steps";
    }
    EXPECT_FALSE(Child<QAction>(w, "pmUndo")->isEnabled());
}

// New and delete come back exactly, the references of the later styles and
// the empty entries too, and the page shows the number's state.
TEST_F(UndoEditTest, deleteWithShiftThenNew_undoneAndRedone)
{
    // C2 is missing on purpose. Deleting C1 moves the empty entry to 1 and D from 3 to 2, which
    // leaves C0 and C2 defined. The font's COLOR is the reference that has to survive the way
    // there and back.
    TFormStyleEditor &w = OpenActive(QStringLiteral("[C0]\r\nSNAME=A\r\n[C1]\r\nSNAME=B\r\n[C3]\r\nSNAME=D\r\n"
                                                    "[F0]\r\nCOLOR=-4\r\n"));
    const QString read = Written();
    At(*this, w, 0, 1);
    answer = IDYES;
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
    // Kept as the state between the steps, to be met again after two of the three undos.
    const QString deleted = Written();
    At(*this, w, 0, 3);
    QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
    Type(Child<QLineEdit>(w, "csSName"), QStringLiteral("Új"));
    // Deleting, creating and naming are three separate steps.
    ASSERT_EQ(Stack().count(), 3);
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), QStringLiteral("Definiált azonosítók: \nC0, C2, C3"));
    // The first undo takes back the name, the second the new style. Number 3 is then empty again,
    // so the note shows and the button for a new style is enabled.
    Child<QAction>(w, "pmUndo")->trigger();
    Child<QAction>(w, "pmUndo")->trigger();
    EXPECT_EQ(Written(), deleted);
    EXPECT_TRUE(NoteShown(w));
    EXPECT_TRUE(Child<QToolButton>(w, "btnNewStyle")->isEnabled());
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), QStringLiteral("Definiált azonosítók: \nC0, C2"));
    Child<QAction>(w, "pmUndo")->trigger();
    EXPECT_EQ(Written(), read);
    EXPECT_EQ(Shown(), QStringLiteral("C1"));
    EXPECT_EQ(Child<QLineEdit>(w, "csSName")->text(), QStringLiteral("B"));
    // The page has to work on the very entry that stands in the list. If it held on to another
    // one, what is typed next would not reach the text that OK writes.
    EXPECT_EQ(w.ColorPage().Current(), w.ColorList().at(1));
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), QStringLiteral("Definiált azonosítók: \nC0, C1, C3"));
    EXPECT_EQ(w.FontList().at(0)->Color, -4);
    // Redoes all three steps in their first order: the deletion, the new style and its name. The
    // window ends at C3, the place of the last two.
    for (int i = 0; i < 3; ++i)
        Child<QAction>(w, "pmRedo")->trigger();
    EXPECT_EQ(w.ColorList().at(3)->SName, QStringLiteral("Új"));
    EXPECT_EQ(Shown(), QStringLiteral("C3"));
    EXPECT_EQ(Child<QLineEdit>(w, "csSName")->text(), QStringLiteral("Új"));
}

// The undo keys reach the window's undo wherever the focus is, a line
// edit's own undo included; Ctrl+Shift+Z and Ctrl+Y redo.
TEST_F(UndoEditTest, undoKeys_wherverTheFocusIs)
{
    // The page on which each control stands and its name. The list mixes line edits, number
    // fields, a track bar, an image, check and radio buttons, combo boxes and a tool button, since
    // each kind may treat keys in its own way.
    const struct {
        int page;
        const char *control;
    } cases[] = {
        {0, "csSName"},  {0, "csID"},    {0, "ieRHVal"},   {0, "tbRHVal"},     {0, "ImgSample"},
        {1, "fsSName"},  {1, "fsName"},  {1, "fsSize"},    {1, "cbBold"},      {1, "coCharset"},
        {1, "rbFontCol2"}, {2, "psTabs"}, {2, "psAlign"},  {2, "psFirstLeft"}, {2, "btnOk"},
    };
    for (const auto &c : cases) {
        TFormStyleEditor &w = OpenActive();
        At(*this, w, c.page, 0);
        const QString before = Written();
        // The step is always a change of the page's style name, whichever control gets the focus
        // later. The text before and after it is kept for the comparisons.
        Type(c.page == 0 ? Child<QLineEdit>(w, "csSName") : c.page == 1 ? Child<QLineEdit>(w, "fsSName") : Child<QLineEdit>(w, "pssName"), QStringLiteral("Más"));
        const QString after = Written();
        // The colour set's panel is searched first and the whole window only if the name isn't
        // found there.
        QWidget *control = w.ColorSet()->PanelColorSet->findChild<QWidget *>(QLatin1String(c.control));
        if (!control)
            control = w.findChild<QWidget *>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        control->setFocus(Qt::TabFocusReason);
        // If the control didn't take the focus, the keys would go elsewhere and the case would
        // prove nothing about it.
        ASSERT_EQ(QApplication::focusWidget(), control) << c.control;
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Written(), before) << c.control;
        EXPECT_EQ(Stack().index(), 0) << c.control;
        // Undo may load controls again or move the focus, so it is set anew before each key.
        control->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Written(), after) << c.control;
        control->setFocus(Qt::TabFocusReason);
        // Undoes once more, so that Ctrl+Y has a step to redo. The index goes 1, 0, 1, 0 and back
        // to 1.
        Key(Qt::Key_Z, Qt::ControlModifier);
        control->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Written(), after) << c.control;
        EXPECT_EQ(Stack().index(), 1) << c.control;
    }
}

// A right click on a page's background opens its menu with the two entries.
TEST_F(UndoEditTest, pageMenu_onTheBackgroundOfEachPage)
{
    // First opens the menu by a real click on each page, then checks that a line edit's own menu
    // isn't replaced by it.
    TFormStyleEditor &w = OpenActive();
    for (int page : {0, 1, 2}) {
        At(*this, w, page, 0);
        QWidget *sheet = Child<QTabWidget>(w, "PageControl1")->currentWidget();
        // Beside the number group, where no control stands.
        const QPoint background = sheet->mapTo(&w, QPoint(sheet->width() - 3, 3));
        // The click goes to the window handle, not to the widget, so Qt finds the widget under the
        // point and makes the context menu event itself. A test click sent straight to a widget
        // brings no such event. The point must therefore be in the window's coordinates.
        QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, background);
        ASSERT_EQ(QApplication::activePopupWidget(), Child<QMenu>(w, "PagePopup")) << page;
        EXPECT_EQ(Child<QMenu>(w, "PagePopup")->actions(), (QList<QAction *>{Child<QAction>(w, "pmUndo"), Child<QAction>(w, "pmRedo")})) << page;
        // An open popup takes the mouse input, so it has to be closed before the next page is
        // clicked.
        Child<QMenu>(w, "PagePopup")->close();
    }
    // A control with a menu of its own keeps it.
    QContextMenuEvent onTabs(QContextMenuEvent::Mouse, QPoint(5, 5), Child<QLineEdit>(w, "psTabs")->mapToGlobal(QPoint(5, 5)));
    // Counts how often the page's menu is about to open. Zero shows that the event stopped at the
    // line edit and was not passed up to the page.
    int menus = 0;
    QObject::connect(Child<QMenu>(w, "PagePopup"), &QMenu::aboutToShow, &w, [&] { ++menus; });
    // The loop ended on the paragraph page, so psTabs is visible when it gets the event.
    QApplication::sendEvent(Child<QLineEdit>(w, "psTabs"), &onTabs);
    EXPECT_EQ(menus, 0);
    // Some popup must be open all the same: the line edit's own. It is closed here so that it
    // doesn't stay open past the test.
    QWidget *own = QApplication::activePopupWidget();
    ASSERT_NE(own, nullptr);
    own->close();
}

// The hints of OK and Cancel count the open steps: what OK keeps and Cancel
// throws away. Cancel throws away undone and redone steps alike.
TEST_F(UndoEditTest, okAndCancelHints_countOpenSteps_cancelWritesNothing)
{
    TFormStyleEditor &w = OpenActive();
    // The file's content before any edit, for the comparison after Cancel.
    const QString read = ReadCp1250(path);
    // With no open step the hint is the plain sentence, without a second line.
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->toolTip(), QStringLiteral("Stílus fájl mentése"));
    At(*this, w, 0, 0);
    Type(Child<QLineEdit>(w, "csSName"), QStringLiteral("X"));
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->toolTip(), QStringLiteral("Stílus fájl mentése\n1 módosítás"));
    EXPECT_EQ(Child<QToolButton>(w, "btnCancel")->toolTip(), QStringLiteral("Kilépés mentés nélkül\n1 módosítás"));
    At(*this, w, 1, 0);
    // With the name typed before, the bold box and the size bring the count to three. Steps on
    // different pages are counted together.
    QTest::mouseClick(Child<QCheckBox>(w, "cbBold"), Qt::LeftButton);
    Type(Child<TIntEdit>(w, "fsSize"), QStringLiteral("8"));
    EXPECT_EQ(Child<QToolButton>(w, "btnCancel")->toolTip(), QStringLiteral("Kilépés mentés nélkül\n3 módosítás"));
    // A screen reader says what the button does, and the count after it.
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->accessibleName(), QStringLiteral("Stílus fájl mentése"));
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->accessibleDescription(), QStringLiteral("3 módosítás"));
    // The hint follows the steps that are in force, not those the stack holds: after one undo it
    // says 2, though the undone step can still be redone.
    Child<QAction>(w, "pmUndo")->trigger();
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->toolTip(), QStringLiteral("Stílus fájl mentése\n2 módosítás"));
    Child<QAction>(w, "pmUndo")->trigger();
    Child<QAction>(w, "pmUndo")->trigger();
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->toolTip(), QStringLiteral("Stílus fájl mentése"));
    // Leaves one step redone and two undone when Cancel is clicked, so both kinds are there to be
    // thrown away.
    Child<QAction>(w, "pmRedo")->trigger();
    QTest::mouseClick(Child<QToolButton>(w, "btnCancel"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ReadCp1250(path), read);
}

// The same entries and hints with the English texts, including the singular and plural of the
// count, which the Hungarian wording doesn't tell apart.
TEST_F(UndoEditTest, entriesAndHints_inEnglish)
{
    // Has to come before the window is opened, as the entries are expected in English from the
    // start.
    UseEnglish();
    TFormStyleEditor &w = OpenActive();
    EXPECT_EQ(Child<QAction>(w, "pmUndo")->text(), QStringLiteral("Undo"));
    EXPECT_EQ(Child<QAction>(w, "pmRedo")->text(), QStringLiteral("Redo"));
    At(*this, w, 0, 2);
    w.ColorSet()->tbRHVal->setValue(7);
    EXPECT_EQ(Child<QAction>(w, "pmUndo")->text(), QStringLiteral("Undo colour change of C2"));
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->toolTip(), QStringLiteral("Save the style file\n1 change"));
    At(*this, w, 0, 1);
    // IDYES again chooses the deletion that moves the later styles up, so the longer description
    // is expected.
    answer = IDYES;
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
    EXPECT_EQ(Child<QAction>(w, "pmUndo")->text(), QStringLiteral("Undo deletion of C1, the later styles moved up"));
    EXPECT_EQ(Child<QToolButton>(w, "btnCancel")->toolTip(), QStringLiteral("Close without saving\n2 changes"));
    // The description moves unchanged from the undo entry to the redo entry; only the verb in
    // front of it differs.
    Child<QAction>(w, "pmUndo")->trigger();
    EXPECT_EQ(Child<QAction>(w, "pmRedo")->text(), QStringLiteral("Redo deletion of C1, the later styles moved up"));
}

} // namespace sorvak
