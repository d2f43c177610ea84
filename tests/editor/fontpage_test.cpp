// The font styles page, its colour slots, the sample and AdjustLayout.
#include "editortestutil.h"

#include "colour/qcolorvalue.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <cstdlib>

namespace sorvak {

// Drives the font page through its real controls and checks the result in four places: the style
// records, the view that the sample is painted from, the shared colour panel and the painted
// pixels. A test writes a style file, opens the window on it, picks a style by setting fsID, then
// edits or looks. Picking a style carries data from record to controls, and a later edit carries
// it back, sometimes with more fields than the one touched. Colour numbers hold red in the lowest
// byte, so 0xFF0000 is blue on the screen.
class FontPageTest : public EditorTest
{
protected:
    // The text goes into f.sty in the test's own folder before the window is made, since the
    // window reads its styles from that path.
    TFormStyleEditor &OpenSample(const QString &text = QString::fromUtf8(kSampleStyles))
    {
        return Open({StyleFile(QStringLiteral("f.sty"), text)});
    }
    // Building a QColor from the bare pixel value drops its alpha, so the result compares equal to
    // an opaque QColor(r, g, b). The control is painted anew for this one pixel; loops should take
    // the picture once through Shown instead.
    static QColor Pixel(QWidget *image, int x, int y) { return QColor(Shown(image).pixel(x, y)); }
    // Whether any pixel of the picture has the colour.
    static bool HasColour(QWidget *image, const QColor &c)
    {
        // One picture serves the whole scan. The match is exact, so blended edge pixels of
        // smoothed text do not count; a glyph needs at least one pixel of the full colour.
        const QImage p = Shown(image);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (QColor(p.pixel(x, y)) == c)
                    return true;
        return false;
    }
};

TEST_F(FontPageTest, select_fillsControlsFromRecord)
{
    TFormStyleEditor &w = OpenSample();
    Child<TIntEdit>(w, "fsID")->SetValue(2);
    EXPECT_EQ(Child<QLineEdit>(w, "fsSName")->text(), QStringLiteral("Cím"));
    EXPECT_EQ(Child<TIntEdit>(w, "fsSize")->Value(), 20);
    EXPECT_TRUE(Child<QCheckBox>(w, "cbBold")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(w, "cbItalic")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(w, "cbAItalic")->isChecked());
    // BOLD is in both STYLE and REFSTYLE of style 2, and the active text's bold box is hidden
    // then. ITALIC is in REFSTYLE alone, so its active box is ticked while the normal one is not.
    EXPECT_FALSE(Child<QCheckBox>(w, "cbABold")->isVisible());
    EXPECT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->currentText(), QStringLiteral("238=kelet-európai"));
    EXPECT_EQ(w.FontView().Charset, 238);
    // [F2] gives no colours at all, so these three are the defaults of a defined style: black,
    // blue and white.
    EXPECT_EQ(w.FontView().Colors[TFontView::Normal], 0);
    EXPECT_EQ(w.FontView().Colors[TFontView::Active], 0xFF0000);
    EXPECT_EQ(w.FontView().Colors[TFontView::Background], 0xFFFFFF);
    EXPECT_TRUE(Child<QRadioButton>(w, "rbFontCol1")->isChecked());
    EXPECT_TRUE(Child<QToolButton>(w, "btnDelete")->isEnabled());
    Child<TIntEdit>(w, "fsID")->SetValue(0);
    EXPECT_FALSE(Child<QToolButton>(w, "btnDelete")->isEnabled());   // font style 0 stays
    EXPECT_EQ(Child<TIntEdit>(w, "ieOffX")->Value(), 2);
}

TEST_F(FontPageTest, notDefined_placeholders)
{
    TFormStyleEditor &w = OpenSample();
    // Slot 3 is chosen first so that the check for slot 1 further down proves a reset and not just
    // the starting state.
    Child<QRadioButton>(w, "rbFontCol3")->setChecked(true);
    // The sample defines font styles 0 and 2 only, so number 1 has no record and the page must
    // fall back on placeholders.
    Child<TIntEdit>(w, "fsID")->SetValue(1);
    EXPECT_EQ(w.FontPage().Current(), nullptr);
    EXPECT_EQ(Child<QComboBox>(w, "fsName")->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(Child<TIntEdit>(w, "fsSize")->Value(), 10);
    EXPECT_EQ(Child<TIntEdit>(w, "ieOffX")->Value(), 1);
    // The placeholder for the active colour is red, unlike the blue that a defined style without
    // REFCOLOR gets.
    EXPECT_EQ(w.FontView().Colors[TFontView::Active], 0x0000FF);
    EXPECT_EQ(w.FontView().Colors[TFontView::Shadow], 0x808080);
    EXPECT_TRUE(NoteShown(w));
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->parentWidget(), Child<QWidget>(w, "TabSheetFont"));
    EXPECT_FALSE(Child<QLineEdit>(w, "fsSName")->isEnabled());
    EXPECT_FALSE(w.ColorSet()->EditAllowed());
    EXPECT_TRUE(Child<QRadioButton>(w, "rbFontCol1")->isChecked());
    EXPECT_EQ(w.ColorSet()->GetColorValue(), 0);
}

TEST_F(FontPageTest, editingFields_storedIntoRecord)
{
    TFormStyleEditor &w = OpenSample();
    TFontRec *f = w.FontList().at(0);
    Child<TIntEdit>(w, "fsSize")->setFocus();
    // With the old 12 selected, the typed digits replace it; otherwise they would be added to it
    // and the size would not end up as 14.
    Child<TIntEdit>(w, "fsSize")->selectAll();
    QTest::keyClicks(Child<TIntEdit>(w, "fsSize"), QStringLiteral("14"));
    EXPECT_EQ(f->Size, 14);
    Child<QComboBox>(w, "fsName")->setEditText(QStringLiteral("Nincs ilyen betű"));
    EXPECT_EQ(f->Name, QStringLiteral("Nincs ilyen betű"));
    Child<TmOwnerDrawCombo>(w, "coCharset")->setCurrentIndex(4);
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the signal
    // is sent by hand to take the path of a real choice.
    emit Child<TmOwnerDrawCombo>(w, "coCharset")->activated(4);
    EXPECT_EQ(f->Charset, 204);
    EXPECT_EQ(w.FontView().Charset, 204);
    // The click is aimed 5 pixels from the left edge, at the box itself. QTest's default is the
    // centre of the widget, which can lie beyond a short label, where a check box ignores the
    // mouse.
    QTest::mouseClick(Child<QCheckBox>(w, "cbItalic"), Qt::LeftButton, {}, QPoint(5, Child<QCheckBox>(w, "cbItalic")->height() / 2));
    EXPECT_EQ(f->Style, fsItalic);
    Child<TIntEdit>(w, "ieOffY")->SetValue(5);
    EXPECT_EQ(f->ShdwOffsY, 5);
    Child<QLineEdit>(w, "fsSName")->setText(QStringLiteral("Új név"));
    EXPECT_EQ(f->SName, QStringLiteral("Új név"));
}

TEST_F(FontPageTest, nameNotListed_shownAsTypedAndKept)
{
    TFormStyleEditor &w = OpenSample(QStringLiteral("[F0]\r\nNAME=Sehol Sans\r\n"));
    EXPECT_EQ(Child<QComboBox>(w, "fsName")->currentText(), QStringLiteral("Sehol Sans"));
    // An unrelated edit makes the page store its fields; the name that is in no list must come
    // through that unchanged.
    Child<TIntEdit>(w, "fsSize")->SetValue(11);
    EXPECT_EQ(w.FontList().at(0)->Name, QStringLiteral("Sehol Sans"));
}

TEST_F(FontPageTest, charset99_showsAnsiTagKept_firstChangeStoresZero)
{
    TFormStyleEditor &w = OpenSample(QStringLiteral("[F0]\r\nCHARSET=238\r\n[F1]\r\nCHARSET=99\r\n"));
    EXPECT_EQ(w.FontView().Charset, 238);
    Child<TIntEdit>(w, "fsID")->SetValue(1);
    EXPECT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->currentText(), QStringLiteral("0=ANSI"));
    // 99 has no entry in the list, so the view keeps the 238 left over from style 0, while the
    // combo falls back to ANSI and the record still holds 99.
    EXPECT_EQ(w.FontView().Charset, 238);
    EXPECT_EQ(w.FontList().at(1)->Charset, 99);
    // Changing only the size also writes the charset the combo shows, which turns the record's 99
    // into 0.
    Child<TIntEdit>(w, "fsSize")->SetValue(12);
    EXPECT_EQ(w.FontList().at(1)->Charset, 0);
}

TEST_F(FontPageTest, strikeOut_keptUntilStyleBoxClicked_activeHoldsNormal)
{
    TFormStyleEditor &w = OpenSample();
    Child<TIntEdit>(w, "fsID")->SetValue(2);   // STYLE=[BOLD,STRIKEOUT], REFSTYLE=[BOLD,ITALIC]
    TFontRec *f = w.FontList().at(2);
    Child<TIntEdit>(w, "fsSize")->SetValue(21);
    EXPECT_EQ(f->Style, fsBold | fsStrikeOut);
    QTest::mouseClick(Child<QCheckBox>(w, "cbUnderline"), Qt::LeftButton, {}, QPoint(5, Child<QCheckBox>(w, "cbUnderline")->height() / 2));
    // A click on a style box rebuilds the style from the boxes, so STRIKEOUT, which the size
    // change had left alone, is lost here.
    EXPECT_EQ(f->Style, fsBold | fsUnderline);
    // The active style takes on what the normal one has: BOLD and ITALIC were there, and UNDERLINE
    // joins them although its active box was not clicked.
    EXPECT_EQ(f->RefStyle, fsBold | fsItalic | fsUnderline);
}

TEST_F(FontPageTest, backgroundChecked_offsetChangeShowsNormalColour_nextColourGoesToBackground)
{
    TFormStyleEditor &w = OpenSample();
    TFontRec *f = w.FontList().at(0);
    QTest::mouseClick(Child<QRadioButton>(w, "rbFontCol4"), Qt::LeftButton, {}, QPoint(5, Child<QRadioButton>(w, "rbFontCol4")->height() / 2));
    EXPECT_EQ(w.ColorSet()->GetColorValue(), 0xFFFFFF);
    Child<TIntEdit>(w, "ieOffX")->SetValue(3);
    EXPECT_EQ(w.ColorSet()->GetColorValue(), 0);   // slot 1
    EXPECT_TRUE(Child<QRadioButton>(w, "rbFontCol4")->isChecked());
    // The panel shows slot 1's colour but slot 4 is still checked, and the checked slot decides
    // where a new colour is stored. So BkColor changes and Color stays 0.
    w.ColorSet()->SetColorValue(0x00FFFF);
    EXPECT_EQ(f->BkColor, 0x00FFFF);
    EXPECT_EQ(f->Color, 0);
    EXPECT_EQ(w.FontView().Colors[TFontView::Background], 0x00FFFF);
    // 0x00FFFF has red and green full and blue empty, hence yellow.
    EXPECT_EQ(Pixel(Child<TmColorSlot>(w, "ImgCol4"), 10, 10), QColor(255, 255, 0));
    EXPECT_EQ(Pixel(Child<TmColorSlot>(w, "ImgCol4"), 0, 0), QColor(0, 0, 0));   // the frame
}

TEST_F(FontPageTest, colourReferenceSlot_paintsTheColourStyle)
{
    TFormStyleEditor &w = OpenSample();
    QTest::mouseClick(Child<QRadioButton>(w, "rbFontCol2"), Qt::LeftButton, {}, QPoint(5, Child<QRadioButton>(w, "rbFontCol2")->height() / 2));
    // A negative value refers to a colour style: -1 is style 0, -2 is style 1. Record and view
    // keep the reference itself; only painting looks up the colour.
    w.ColorSet()->SetColorValue(-2);   // colour style 1: $FF00
    EXPECT_EQ(w.FontList().at(0)->RefColor, -2);
    EXPECT_EQ(w.FontView().Colors[TFontView::Active], -2);
    EXPECT_EQ(Pixel(Child<TmColorSlot>(w, "ImgCol2"), 10, 10), QColor(0, 255, 0));
}

TEST_F(FontPageTest, sample_shadowNormalActiveOnBackground)
{
    // Background white, shadow grey, offsets (2, 2), normal black, active blue.
    TFormStyleEditor &w = OpenSample();
    QWidget *s = Child<TmFontSample>(w, "ImgSample");
    EXPECT_EQ(Pixel(s, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(Pixel(s, s->width() - 1, s->height() - 1), QColor(0, 0, 0));
    // Three pixels in from the right edge is inside the frame and beyond the end of the text, so
    // the bare background shows.
    EXPECT_EQ(Pixel(s, s->width() - 3, s->height() / 2), QColor(255, 255, 255));
    EXPECT_TRUE(HasColour(s, QColor(0, 0, 255)));
    EXPECT_TRUE(HasColour(s, QColor(0, 0, 0)));
    EXPECT_TRUE(HasColour(s, QColor(128, 128, 128)));
    // The active part starts after "Normál és ".
    const QFontMetrics m(s->font());
    // The text begins 3 pixels from the left edge. The scan below stops one pixel short of the
    // computed start of the active part.
    const int activeX = 3 + m.horizontalAdvance(QStringLiteral("Normál és "));
    bool blueLeft = false;
    const QImage p = Shown(s);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < activeX - 1; ++x)
            blueLeft = blueLeft || QColor(p.pixel(x, y)) == QColor(0, 0, 255);
    EXPECT_FALSE(blueLeft);
}

TEST_F(FontPageTest, adjustLayout_heightsFollowTheSampleFont)
{
    TFormStyleEditor &w = OpenSample();
    // The note, made once, follows each page's layout while hidden.
    Child<TIntEdit>(w, "fsID")->SetValue(1);
    ASSERT_TRUE(NoteShown(w));
    Child<TIntEdit>(w, "fsID")->SetValue(0);
    ASSERT_FALSE(NoteShown(w));
    for (int size : {8, 12, 30}) {
        Child<TIntEdit>(w, "fsSize")->SetValue(size);
        QFont font(Child<QComboBox>(w, "fsName")->currentText());
        // Four thirds turns points into pixels at 96 dots per inch: size 12 gives 16 pixels, size
        // 30 gives 40.
        font.setPixelSize(MulDiv(size, 4, 3));
        const int sampleHeight = QFontMetrics(font).height() + 4;
        EXPECT_EQ(Child<TmFontSample>(w, "ImgSample")->height(), sampleHeight) << size;
        EXPECT_EQ(Shown(Child<TmFontSample>(w, "ImgSample")).height(), sampleHeight) << size;
        // The heights build on one another: a sample 22 pixels high gives a group box of 319 and a
        // window of 416.
        EXPECT_EQ(Child<QGroupBox>(w, "gbFont1")->height(), sampleHeight + 297) << size;
        EXPECT_EQ(w.height(), sampleHeight + 297 + 97) << size;
        EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->height(), Child<QGroupBox>(w, "gbFont1")->height()) << size;
        EXPECT_EQ(Child<QToolButton>(w, "btnCancel")->y(), w.height() - 38) << size;
    }
    EXPECT_EQ(w.ColorSet()->PanelColorSet->parentWidget(), Child<QGroupBox>(w, "gbFont1"));
    EXPECT_EQ(w.ColorSet()->PanelColorSet->pos(), QPoint(10, 171));
    ShowPage(2);
    // The paragraph page has its own fixed height, so the size 30 left on the font page must not
    // show in it.
    EXPECT_EQ(w.height(), 310);
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->height(), 215);
}

// A font too large for the screen: the window stops at the screen's height
// (the sample is clipped), OK and Cancel stay inside it, and the window stays
// on the screen, moved up as far as that takes; it keeps that top edge when
// it shrinks again.
TEST_F(FontPageTest, hugeFont_windowWithinScreen_okAndCancelReachable)
{
    TFormStyleEditor &w = OpenSample();
    // The frame's geometry is dependable only once the window system has shown the window, and the
    // checks below rely on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect area = w.screen()->availableGeometry();
    Child<TIntEdit>(w, "fsSize")->SetValue(999);
    EXPECT_EQ(w.height(), area.height() - 48);
    // The group box keeps its full height and reaches past the window's edge, which proves that
    // the window was capped rather than the sample shrunk.
    EXPECT_GT(Child<QGroupBox>(w, "gbFont1")->height(), w.height());
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    for (const QToolButton *button : {Child<QToolButton>(w, "btnOk"), Child<QToolButton>(w, "btnCancel")}) {
        // A button's own position is relative to its parent, so it is mapped to the window before
        // the two rectangles are compared.
        const QRect r(button->mapTo(&w, QPoint(0, 0)), button->size());
        EXPECT_TRUE(w.rect().contains(r)) << button->objectName().toStdString();
    }
    const int top = w.frameGeometry().top();
    Child<TIntEdit>(w, "fsSize")->SetValue(12);
    EXPECT_LT(w.height(), 450);
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    EXPECT_EQ(w.frameGeometry().top(), top);
    ShowPage(2);
    EXPECT_EQ(w.height(), 310);
    EXPECT_EQ(w.frameGeometry().top(), top);
}

TEST_F(FontPageTest, coCharsetDrawItem_textAfterEqualsInStateColours)
{
    TFormStyleEditor &w = OpenSample();
    QImage image(160, 16, QImage::Format_RGB32);
    const struct {
        QStyle::State state;
        int fill;
    } cases[] = {{QStyle::State_Enabled, COLOR_WINDOW}, {QStyle::State_Enabled | QStyle::State_Selected, COLOR_HIGHLIGHT}};
    for (const auto &c : cases) {
        // Magenta stands for unpainted: if the drawing left one of the probed corners alone, the
        // comparison below would fail.
        image.fill(Qt::magenta);
        QPainter p(&image);
        w.FontPage().coCharsetDrawItem(p, 8, QRect(0, 0, 160, 16), c.state);
        p.end();
        EXPECT_EQ(QColor(image.pixel(1, 1)), SystemQColor(c.fill));
        EXPECT_EQ(QColor(image.pixel(150, 14)), SystemQColor(c.fill));
    }
}

TEST_F(FontPageTest, pageEntry_opensFontStyleChosenOnParagraphPage)
{
    TFormStyleEditor &w = OpenSample();
    ShowPage(2);   // paragraph 0 uses font style 2
    // The index is the style's number, not its place among the defined styles; style 2 is only the
    // second one defined, yet sits at index 2.
    EXPECT_EQ(Child<QComboBox>(w, "coFontSName")->currentIndex(), 2);
    ShowPage(1);
    EXPECT_EQ(Child<TIntEdit>(w, "fsID")->Value(), 2);
    EXPECT_EQ(Child<QLineEdit>(w, "fsSName")->text(), QStringLiteral("Cím"));
}

} // namespace sorvak

namespace sorvak {

// Entering the page, the panel shows the normal text's colour on the tab
// that showing the four slots in turn leaves: the defined colours once one
// of them is a colour style or a system colour, nothing switching back.
TEST_F(FontPageTest, entry_panelShowsNormalColour_onTheTabTheSlotsLeave)
{
    // $FFFFFFFE is -2, a reference to colour style 1, and $80000010 is a system colour. In the
    // last case only the first slot is a reference, so the three plain colours after it must leave
    // tab 2 in place.
    const struct {
        const char *colours;
        int tab;
    } cases[] = {
        {"COLOR=$FF\r\nREFCOLOR=$FF0000\r\nBKCOLOR=$FFFFFF\r\nSHDWCOLOR=$808080\r\n", 0},
        {"COLOR=$FF\r\nREFCOLOR=$FF0000\r\nBKCOLOR=$FFFFFFFE\r\nSHDWCOLOR=$808080\r\n", 2},
        {"COLOR=$FF\r\nREFCOLOR=$FF0000\r\nBKCOLOR=$FFFFFF\r\nSHDWCOLOR=$80000010\r\n", 2},
        {"COLOR=$FFFFFFFF\r\nREFCOLOR=$FF0000\r\nBKCOLOR=$FFFFFF\r\nSHDWCOLOR=$808080\r\n", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.colours);
        TFormStyleEditor &w = OpenSample(QStringLiteral("[C0]\r\nSNAME=A\r\nCOLOR=$FF00\r\n\r\n[C1]\r\nSNAME=B\r\n"
                                                        "COLOR=$FF0000\r\n\r\n[F0]\r\nSNAME=N\r\nNAME=Arial\r\n") +
                                         QString::fromLatin1(c.colours));
        // Setting a tab that is already current signals nothing, so the test goes to the colour
        // page first to make the next line a real entry.
        ShowPage(0);
        ShowPage(1);
        TFormColorSet *panel = w.ColorSet();
        EXPECT_EQ(panel->TabColorSystem->currentIndex(), c.tab);
        // In the last case this compares -1 with -1: the panel holds the reference, not the green
        // it stands for.
        EXPECT_EQ(panel->GetColorValue(), w.FontList().at(0)->Color);
    }
}

} // namespace sorvak
