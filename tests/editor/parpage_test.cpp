// The paragraph styles page.
#include "editortestutil.h"

namespace sorvak {

// Drives the widgets of an opened editor window and checks both what they show and the TParStyle
// records behind them. OpenPar loads a style file and switches to the page; each test then finds
// widgets by object name with Child and changes them. An edit is expected in ParList() at once,
// with no OK in between, so the records are read right after each change.
class ParPageTest : public EditorTest
{
protected:
    TFormStyleEditor &OpenPar(const QString &text = QString::fromUtf8(kSampleStyles))
    {
        TFormStyleEditor &w = Open({StyleFile(QStringLiteral("p.sty"), text)});
        ShowPage(2);
        return w;
    }
};

TEST_F(ParPageTest, entry_fontStyleEntriesWithGaps_recordShown)
{
    TFormStyleEditor &w = OpenPar();
    // F1 has no style but still gets a dashed entry, which keeps the entry index equal to the font
    // style number: index 2 below is F2.
    EXPECT_EQ(ComboItems(Child<QComboBox>(w, "coFontSName")),
              (QStringList{QStringLiteral("F0: Normál"), QStringLiteral("F1: -----"), QStringLiteral("F2: Cím")}));
    EXPECT_EQ(Child<QLineEdit>(w, "pssName")->text(), QStringLiteral("Alap"));
    EXPECT_EQ(Child<TIntEdit>(w, "psSpBefore")->Value(), 3);
    EXPECT_EQ(Child<TIntEdit>(w, "psSpAfter")->Value(), 6);
    EXPECT_EQ(Child<TIntEdit>(w, "psMargLeft")->Value(), 7);
    EXPECT_EQ(Child<TIntEdit>(w, "psMargRight")->Value(), 8);
    EXPECT_EQ(Child<TIntEdit>(w, "psLineGap")->Value(), 4);
    EXPECT_EQ(Child<TIntEdit>(w, "psFirstLeft")->Value(), -5);
    EXPECT_EQ(Child<TIntEdit>(w, "psCharGap")->Value(), 2);   // 1.5 to the even neighbour
    EXPECT_FALSE(Child<TIntEdit>(w, "psCharGap")->isEnabled());
    EXPECT_EQ(Child<QComboBox>(w, "psAlign")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>(w, "coFontSName")->currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(w, "psTabs")->text(), QStringLiteral("10,20"));
    EXPECT_FALSE(Child<QToolButton>(w, "btnDelete")->isEnabled());   // paragraph style 0 stays
    EXPECT_FALSE(NoteShown(w));
}

TEST_F(ParPageTest, anyChange_storesEveryField_charGapKeptUnlessItsBoxChanged)
{
    TFormStyleEditor &w = OpenPar();
    TParStyle *p = w.ParList().at(0);
    EXPECT_EQ(p->CharGap, 1.5);
    Child<QLineEdit>(w, "psTabs")->setFocus();
    // Puts the cursor behind "10,20" with nothing selected, so the typed keys append instead of
    // replacing text.
    Child<QLineEdit>(w, "psTabs")->end(false);
    QTest::keyClicks(Child<QLineEdit>(w, "psTabs"), QStringLiteral(",30"));
    EXPECT_EQ(p->Tabs, QStringLiteral("10,20,30"));
    // The gap's box shows 2 for the record's 1.5, so an edit elsewhere that also stored this box
    // would turn 1.5 into 2.
    EXPECT_EQ(p->CharGap, 1.5);
    Child<QComboBox>(w, "psAlign")->setCurrentIndex(3);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit Child<QComboBox>(w, "psAlign")->activated(3);
    EXPECT_EQ(p->Align, paJustify);
    Child<QComboBox>(w, "coFontSName")->setCurrentIndex(1);
    emit Child<QComboBox>(w, "coFontSName")->activated(1);
    EXPECT_EQ(p->Font, 1);
    Child<TIntEdit>(w, "psFirstLeft")->SetValue(-100);
    EXPECT_EQ(p->FirstLeft, -100);
    Child<TIntEdit>(w, "psMargRight")->SetValue(55);
    EXPECT_EQ(p->MargRight, 55);
    Child<QLineEdit>(w, "pssName")->setText(QStringLiteral("Új"));
    EXPECT_EQ(p->SName, QStringLiteral("Új"));
    EXPECT_EQ(p->CharGap, 1.5);
    // A new value in the gap's own box is stored as it shows.
    Child<TIntEdit>(w, "psCharGap")->SetValue(3);
    EXPECT_EQ(p->CharGap, 3.0);
}

TEST_F(ParPageTest, charGapHalves_roundToEven)
{
    // 2.5 goes down to 2 and 3.5 up to 4, where rounding halves up would give 3 for the first.
    // Comma and point both work as the decimal sign.
    for (const auto &[text, shown] : {std::pair{"2,5", 2}, std::pair{"3.5", 4}, std::pair{"0.4", 0}}) {
        TFormStyleEditor &w = OpenPar(QStringLiteral("[P0]\r\nCHARGAP=%1\r\n").arg(QLatin1String(text)));
        EXPECT_EQ(Child<TIntEdit>(w, "psCharGap")->Value(), shown) << text;
        editor.reset();
    }
}

TEST_F(ParPageTest, tabsLongerThan30_cutWhenStored)
{
    TFormStyleEditor &w = OpenPar();
    const QString longTabs = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    Child<QLineEdit>(w, "psTabs")->setText(longTabs);
    EXPECT_EQ(Child<QLineEdit>(w, "psTabs")->text(), longTabs);
    // The box keeps all 32 characters; the record loses the last two, the "14", and ends in "13,".
    EXPECT_EQ(w.ParList().at(0)->Tabs, longTabs.left(30));
}

TEST_F(ParPageTest, alignOrFontOutOfRange_noSelection_recordValueKept)
{
    TFormStyleEditor &w = OpenPar(QStringLiteral("[F0]\r\nSNAME=N\r\n[P0]\r\nALIGN=INLINE\r\nFONT=7\r\n"));
    EXPECT_EQ(Child<QComboBox>(w, "psAlign")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>(w, "coFontSName")->currentIndex(), -1);
    // An edit stores the page's other fields too, so a combo box without a selection must leave
    // its field alone, or -1 would replace paInline and 7.
    Child<TIntEdit>(w, "psSpBefore")->SetValue(9);
    EXPECT_EQ(w.ParList().at(0)->SpBefore, 9);
    EXPECT_EQ(w.ParList().at(0)->Align, paInline);
    EXPECT_EQ(w.ParList().at(0)->Font, 7);
}

TEST_F(ParPageTest, notDefined_placeholdersAndNothingStored)
{
    TFormStyleEditor &w = OpenPar();
    // The sample defines only paragraph style 0, so number 1 has no record.
    Child<TIntEdit>(w, "psID")->SetValue(1);
    EXPECT_EQ(w.ParPage().Current(), nullptr);
    EXPECT_TRUE(NoteShown(w));
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->parentWidget(), Child<QWidget>(w, "TabSheetPar"));
    EXPECT_EQ(Child<TIntEdit>(w, "psCharGap")->Value(), 1);
    EXPECT_EQ(Child<TIntEdit>(w, "psFirstLeft")->Value(), 0);
    EXPECT_EQ(Child<QComboBox>(w, "psAlign")->currentIndex(), 0);
    EXPECT_EQ(Child<QComboBox>(w, "coFontSName")->currentIndex(), -1);
    EXPECT_FALSE(Child<QLineEdit>(w, "pssName")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(w, "btnNewStyle")->isEnabled());
    Child<TIntEdit>(w, "psSpBefore")->SetValue(5);
    // With no current record the edit has nowhere to go, and it must not create style 1 either.
    EXPECT_EQ(w.ParList().count(), 1);
}

TEST_F(ParPageTest, renamedFontStyle_showsNewNameOnNextEntry)
{
    TFormStyleEditor &w = OpenPar();
    ShowPage(1);
    Child<TIntEdit>(w, "fsID")->SetValue(0);
    Child<QLineEdit>(w, "fsSName")->setText(QStringLiteral("Törzs"));
    // The hidden page still lists the old name; its entries are renewed when the page is entered
    // again.
    EXPECT_EQ(Child<QComboBox>(w, "coFontSName")->itemText(0), QStringLiteral("F0: Normál"));
    ShowPage(2);
    EXPECT_EQ(Child<QComboBox>(w, "coFontSName")->itemText(0), QStringLiteral("F0: Törzs"));
}

} // namespace sorvak
