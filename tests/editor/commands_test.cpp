// Page switching, new styles and deleting styles.
#include "editortestutil.h"

#include "dialogs/msgboxflags.h"

namespace sorvak {

// Drives the style editor through its number box, its New and Delete buttons and its pages, then
// checks the style lists, the note, the hint and the saved file. A test sets answer before the
// click, because the click on Delete puts the question and acts on the reply before it returns;
// questions counts how often that happened. The lists are indexed by style number and hold a null
// pointer where a number has no style, so most checks compare both the names and the gaps.
class CommandsTest : public EditorTest
{
protected:
    // Page 0 holds the colour styles, 1 the font styles and 2 the paragraph styles. The window has
    // to be open before ShowPage, which works on the current editor.
    TFormStyleEditor &OpenOn(int page, const QString &text = QString::fromUtf8(kSampleStyles))
    {
        TFormStyleEditor &w = Open({StyleFile(QStringLiteral("k.sty"), text)});
        ShowPage(page);
        return w;
    }
    // A null entry becomes "-", which keeps a gap distinct from a style that exists with an empty
    // name and yields "".
    QStringList ColourNames() const
    {
        QStringList names;
        for (int i = 0; i < editor->ColorList().count(); ++i)
            names << (editor->ColorList().at(i) ? editor->ColorList().at(i)->SName : QStringLiteral("-"));
        return names;
    }
};

TEST_F(CommandsTest, deleteMiddle_answerDecides)
{
    const struct {
        int answer;
        QStringList after;
    } cases[] = {
        {IDYES, {"A", "C"}},
        {IDNO, {"A", "-", "C"}},
        {IDCANCEL, {"A", "B", "C"}},
        {0, {"A", "B", "C"}},   // anything else cancels too
    };
    for (const auto &c : cases) {
        TFormStyleEditor &w = OpenOn(0);
        // The fixture lives through all cases, so without this reset the second case would count
        // 2.
        questions = 0;
        answer = c.answer;
        // Number 1 has an entry after it, which is what makes Delete ask.
        Child<TIntEdit>(w, "csID")->SetValue(1);
        QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
        EXPECT_EQ(questions, 1) << c.answer;
        EXPECT_EQ(ColourNames(), c.after) << c.answer;
        EXPECT_EQ(Child<TIntEdit>(w, "csID")->Value(), 1);
        // The box stays at 1, but C has moved from 2 to 1, so the fields must show the style that
        // moved in.
        if (c.answer == IDYES) {
            EXPECT_EQ(Child<QLineEdit>(w, "csSName")->text(), QStringLiteral("C"));
        }
        // Number 1 is now a gap, so the note for an undefined style covers the page.
        if (c.answer == IDNO) {
            EXPECT_TRUE(NoteShown(w));
        }
        // Closes this window so that the next case starts from a fresh one with the sample text; w
        // must not be used after this.
        editor.reset();
    }
}

TEST_F(CommandsTest, deleteQuestion_flagsTitleCaptionsAndText)
{
    TFormStyleEditor &w = OpenOn(0);
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
    ASSERT_EQ(questions, 1);
    EXPECT_EQ(lastFlags, 0x33u);
    EXPECT_EQ(lastHelp, 0);
    EXPECT_EQ(lastTitle, QStringLiteral("Figyelem!"));
    // All three captions travel in one string, separated by carriage returns, in the order yes,
    // no, cancel.
    EXPECT_EQ(lastCaptions, QStringLiteral("&Igen\r&Nem\r&Mégsem"));
    EXPECT_EQ(lastQuestion, QStringLiteral("A kijelölt stílusbejegyzésnél van nagyobb sorszámú bejegyzés is\r"
                                           "Akarja a mögötte lévőket előbbre csúsztatni a sorban?"));
    EXPECT_EQ(lastCharset, quint8(LangCharset()));
}

TEST_F(CommandsTest, deleteLastEntry_noQuestion_boxStepsBack)
{
    // The second text leaves number 1 undefined. Deleting 2 shortens the list by just one place,
    // so the gap at 1 stays as the new last entry and the box steps onto it.
    const struct {
        const char *text;
        QStringList after;
        bool defined;
    } cases[] = {
        {"[C0]\r\nSNAME=A\r\n[C1]\r\nSNAME=B\r\n[C2]\r\nSNAME=C\r\n", {"A", "B"}, true},
        {"[C0]\r\nSNAME=A\r\n[C2]\r\nSNAME=C\r\n", {"A", "-"}, false},
    };
    for (const auto &c : cases) {
        TFormStyleEditor &w = OpenOn(0, QString::fromUtf8(c.text));
        questions = 0;
        Child<TIntEdit>(w, "csID")->SetValue(2);
        QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
        EXPECT_EQ(questions, 0);
        EXPECT_EQ(ColourNames(), c.after);
        EXPECT_EQ(Child<TIntEdit>(w, "csID")->Value(), 1);
        EXPECT_EQ(w.ColorPage().Current() != nullptr, c.defined);
        editor.reset();
    }
}

TEST_F(CommandsTest, deleteBeforeTrailingEmptyEntry_asks)
{
    // With no C2 the list is A, B, gap, D, four entries long.
    TFormStyleEditor &w = OpenOn(0, QStringLiteral("[C0]\r\nSNAME=A\r\n[C1]\r\nSNAME=B\r\n[C3]\r\nSNAME=D\r\n"));
    answer = IDNO;
    Child<TIntEdit>(w, "csID")->SetValue(3);
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);   // the last entry: removed without a question
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(ColourNames(), (QStringList{"A", "B", "-"}));
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->Value(), 2);
    Child<TIntEdit>(w, "csID")->SetValue(1);
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);   // the empty entry 2 follows
    // The question depends on the list's length, not on whether a later entry is defined: the gap
    // at 2 is enough.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(ColourNames(), (QStringList{"A", "-", "-"}));
}

TEST_F(CommandsTest, deleteOnlyColourStyle_listEmptyBoxStaysZero)
{
    TFormStyleEditor &w = OpenOn(0, QStringLiteral("[C0]\r\nSNAME=A\r\n"));
    EXPECT_TRUE(Child<QToolButton>(w, "btnDelete")->isEnabled());
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
    // Colour style 0 can go, leaving a list of length zero; the box has no lower number to step
    // to.
    EXPECT_EQ(w.ColorList().count(), 0);
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->Value(), 0);
    EXPECT_TRUE(NoteShown(w));
    EXPECT_TRUE(Child<QToolButton>(w, "btnNewStyle")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>(w, "btnDelete")->isEnabled());
    // With nothing to list, the hint also loses the space and line break that otherwise precede
    // the numbers.
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), QStringLiteral("Definiált azonosítók:"));
}

TEST_F(CommandsTest, idHint_listsDefinedNumbersPerPage)
{
    // A section header with no keys under it is enough to define a style.
    TFormStyleEditor &w = OpenOn(0, QStringLiteral("[C0]\r\n[C1]\r\n[C5]\r\n[F0]\r\n[F2]\r\n[P3]\r\n"));
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), QStringLiteral("Definiált azonosítók: \nC0, C1, C5"));
    ShowPage(1);
    EXPECT_EQ(Child<TIntEdit>(w, "fsID")->toolTip(), QStringLiteral("Definiált azonosítók: \nF0, F2"));
    ShowPage(2);
    EXPECT_EQ(Child<TIntEdit>(w, "psID")->toolTip(), QStringLiteral("Definiált azonosítók: \nP3"));
}

TEST_F(CommandsTest, newStyleAt5InListOf2_gapsAndHint_focusToName)
{
    TFormStyleEditor &w = OpenOn(0, QStringLiteral("[C0]\r\nSNAME=A\r\n[C1]\r\nSNAME=B\r\n"));
    w.activateWindow();
    // Without an active window there is no focus widget, and the last check would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Child<TIntEdit>(w, "csID")->SetValue(5);
    EXPECT_TRUE(Child<QToolButton>(w, "btnNewStyle")->isEnabled());
    QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
    // Creating number 5 in a list of two fills 2, 3 and 4 with gaps and puts a nameless style at
    // 5.
    EXPECT_EQ(ColourNames(), (QStringList{"A", "B", "-", "-", "-", ""}));
    EXPECT_EQ(w.ColorPage().Current(), w.ColorList().at(5));
    EXPECT_FALSE(NoteShown(w));
    EXPECT_FALSE(Child<QToolButton>(w, "btnNewStyle")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(w, "btnDelete")->isEnabled());
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), QStringLiteral("Definiált azonosítók: \nC0, C1, C5"));
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(w, "csSName"));
}

TEST_F(CommandsTest, newFontAndParagraphStyles_haveDefaults)
{
    // The explicit null string replaces the default sample text, so no font style exists yet.
    TFormStyleEditor &w = OpenOn(1, QString());
    QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
    ASSERT_NE(w.FontList().at(0), nullptr);
    EXPECT_EQ(Child<QComboBox>(w, "fsName")->currentText(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(Child<TIntEdit>(w, "fsSize")->Value(), 10);
    EXPECT_FALSE(Child<QToolButton>(w, "btnDelete")->isEnabled());   // font style 0
    ShowPage(2);
    Child<TIntEdit>(w, "psID")->SetValue(3);
    QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
    ASSERT_NE(w.ParList().at(3), nullptr);
    EXPECT_TRUE(w.ParList().at(3)->SName.isEmpty());
    EXPECT_EQ(Child<TIntEdit>(w, "psFirstLeft")->Value(), 10);
    EXPECT_TRUE(Child<QToolButton>(w, "btnDelete")->isEnabled());
}

TEST_F(CommandsTest, styleZero_notDeletableOnFontAndParagraphPages)
{
    TFormStyleEditor &w = OpenOn(1);
    Child<TIntEdit>(w, "fsID")->SetValue(0);
    EXPECT_FALSE(Child<QToolButton>(w, "btnDelete")->isEnabled());
    ShowPage(2);
    Child<TIntEdit>(w, "psID")->SetValue(0);
    // Proves that a style is there, so Delete is off because of the number 0 and not for want of
    // something to delete.
    EXPECT_NE(w.ParPage().Current(), nullptr);
    EXPECT_FALSE(Child<QToolButton>(w, "btnDelete")->isEnabled());
    ShowPage(0);
    Child<TIntEdit>(w, "csID")->SetValue(0);
    EXPECT_TRUE(Child<QToolButton>(w, "btnDelete")->isEnabled());
}

TEST_F(CommandsTest, colourStyle150_keptListedAndWritten)
{
    const QString path = StyleFile(QStringLiteral("big.sty"), QStringLiteral("[C0]\r\nSNAME=A\r\n[C150]\r\nSNAME=Far\r\n"));
    TFormStyleEditor &w = Open({path});
    ShowPage(0);
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->toolTip(), QStringLiteral("Definiált azonosítók: \nC0, C150"));
    Child<TIntEdit>(w, "csID")->SetValue(150);
    // The box stops at 100, so style 150 can't be reached from it; 100 itself is a gap, hence no
    // current style.
    EXPECT_EQ(Child<TIntEdit>(w, "csID")->Value(), 100);
    EXPECT_EQ(w.ColorPage().Current(), nullptr);
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(errors.isEmpty());
    // A style beyond the box's range must survive saving under its own number.
    EXPECT_TRUE(ReadCp1250(path).contains(QStringLiteral("[C150]\r\nSNAME=Far\r\n")));
}

TEST_F(CommandsTest, deleteWithShift_referencesNotAdjusted)
{
    TFormStyleEditor &w = OpenOn(0, QStringLiteral("[C0]\r\nSNAME=A\r\n[C1]\r\nSNAME=B\r\n[C2]\r\nSNAME=C\r\n"
                                                   "[F0]\r\nCOLOR=-3\r\n"));
    answer = IDYES;
    Child<TIntEdit>(w, "csID")->SetValue(1);
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
    EXPECT_EQ(ColourNames(), (QStringList{"A", "C"}));
    // C moved from 2 to 1, yet the font's stored colour value is left as it was read.
    EXPECT_EQ(w.FontList().at(0)->Color, -3);
}

} // namespace sorvak
