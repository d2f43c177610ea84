// The colour chooser's panel embedded in a test window: creation, keeping the
// colour in step with every control, the tabs, the colour field, the base
// colours, editability and the move into another window.
#include "widget_colortestutil.h"

#include "colour/colorarith.h"
#include "colour/qcolorvalue.h"

#include <QApplication>
#include <QGroupBox>

namespace sorvak {

namespace {

using ColorSet = ColorSetFixture;

// Checks the state before any call sets a colour. Creation fills the edits, bars, captions and
// hints, yet the fixture's list of changes must stay empty: a listener hears nothing until the
// colour is really set.
TEST_F(ColorSet, create_blackRgbTabHintsAndFlags)
{
    EXPECT_EQ(dlg.GetColorValue(), 0);
    EXPECT_EQ(EditValues(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(TrackValues(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(dlg.ieRHVal->text(), QStringLiteral("0"));
    EXPECT_EQ(SamplePixel(), qRgb(0, 0, 0));
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$0 = 0"));
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 0);
    EXPECT_EQ(dlg.NoteBook->currentIndex(), 0);
    EXPECT_TRUE(dlg.Notify());
    EXPECT_TRUE(dlg.EditAllowed());
    EXPECT_TRUE(dlg.CustomColor());
    EXPECT_TRUE(changes.empty());
    // The first tab counts as selected by program: captions and hints are there.
    EXPECT_EQ(dlg.LabelRH->text(), QStringLiteral("&R:"));
    EXPECT_EQ(dlg.LabelBS->text(), QStringLiteral("&B:"));
    EXPECT_EQ(dlg.ieRHVal->toolTip(), QStringLiteral("vörös színösszetevő"));
    EXPECT_EQ(dlg.tbBSVal->toolTip(), QStringLiteral("kék színösszetevő"));
    EXPECT_EQ(dlg.ieGLVal->MaxValue(), 255);
    EXPECT_EQ(dlg.tbGLVal->maximum(), 255);
    // The interval fits a tenth of the maximum, rounded: 255 / 10 = 25.5 gives 26 here, and 240 /
    // 10 gives the 24 expected on the HLS tab.
    EXPECT_EQ(dlg.tbGLVal->tickInterval(), 26);
    EXPECT_EQ(dlg.TabColorSystem->count(), 3);
    EXPECT_EQ(dlg.TabColorSystem->tabText(0), QStringLiteral(" RGB "));
    EXPECT_EQ(dlg.TabColorSystem->tabText(1), QStringLiteral(" HLS "));
    EXPECT_EQ(dlg.TabColorSystem->tabText(2), QStringLiteral("Definiált színek"));
    EXPECT_EQ(dlg.TabColorSystem->shape(), QTabBar::RoundedSouth);
    EXPECT_EQ(dlg.DefColorsPage().Label2->text(), QStringLiteral("Alapszínek:"));
    EXPECT_EQ(dlg.DefColorsPage().Label1->text(), QStringLiteral("Szín stílusok:"));
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->count(), 27);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 0);
    EXPECT_EQ(dlg.ImgPicker->Hint(), QStringLiteral("színminta pipetta"));
    EXPECT_EQ(dlg.ImgPicker->size(), QSize(18, 17));
    EXPECT_TRUE(dlg.ImgPicker->isEnabled());
    EXPECT_EQ(dlg.ImgSample->Picture().size(), QSize(99, 15));
}

// Every control sits where the form places it (the panel at its design width).
TEST(ColorSetLayout, controls_atDesignPositions)
{
    // The test has a dialog of its own and puts the panel into no window, so the panel is expected
    // at (0, 0) with its own size.
    TFormColorSet dlg;
    // The defined-colours page is built when first needed.
    dlg.DefColorsPage();
    // A width or height of -1 means that the size is not compared, as for the labels and the
    // height of the list; the position is checked for every row.
    struct Place {
        const char *name;
        QRect rect;
    } const places[] = {
        {"PanelColorSet", {0, 0, 305, 115}}, {"Bevel2", {0, 0, 127, 90}},   {"mColor", {2, 2, 123, 86}},
        {"ImgSample", {2, 95, 99, 15}},      {"ImgPicker", {107, 94, 18, 17}}, {"Panel2", {132, 0, 168, 95}},
        {"TabColorSystem", {132, 94, 168, 17}}, {"LabelRH", {7, 9, -1, -1}}, {"ieRHVal", {22, 5, 43, 23}},
        {"shRHVal", {26, 9, 43, 23}},        {"tbRHVal", {70, 5, 95, 22}},  {"ieGLVal", {22, 35, 43, 23}},
        {"ShGLVal", {26, 39, 43, 23}},       {"tbGLVal", {70, 35, 95, 22}}, {"ieBSVal", {22, 65, 43, 23}},
        {"ShBSVal", {26, 69, 43, 23}},       {"tbBSVal", {70, 65, 95, 22}}, {"Label2", {8, 5, -1, -1}},
        {"Shape1", {8, 20, 17, 12}},         {"Shape8", {141, 20, 17, 12}}, {"Shape9", {8, 34, 17, 12}},
        {"Shape16", {141, 34, 17, 12}},      {"Label1", {8, 50, -1, -1}},   {"coDefColors", {8, 65, 150, -1}},
    };
    for (const Place &p : places) {
        // The search goes by object name through all levels, so renaming a control fails here. The
        // geometry is relative to the direct parent: x = 70 of tbRHVal counts from its page, not
        // from the panel.
        auto *w = dlg.findChild<QWidget *>(QLatin1String(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        const QRect g = w->geometry();
        EXPECT_EQ(g.topLeft(), p.rect.topLeft()) << p.name;
        if (p.rect.width() >= 0) {
            EXPECT_EQ(g.width(), p.rect.width()) << p.name;
        }
        if (p.rect.height() >= 0) {
            EXPECT_EQ(g.height(), p.rect.height()) << p.name;
        }
    }
    EXPECT_EQ(dlg.NoteBook->parentWidget(), dlg.Panel2);
    EXPECT_EQ(dlg.NoteBook->count(), 2);
    EXPECT_EQ(dlg.LabelRH->buddy(), dlg.ieRHVal);
    EXPECT_EQ(dlg.tbRHVal->tickPosition(), QSlider::TicksAbove);
    // Tab goes from edit to edit, so a track bar must not be a stop of its own.
    EXPECT_FALSE(dlg.tbRHVal->focusPolicy() & Qt::TabFocus);
    // Red is the lowest byte of a ColorValue: 0x0000FF is red and 0x800000 is dark blue, RGB(0, 0,
    // 128). Read as the usual RRGGBB the table would look wrong.
    const ColorValue base[16] = {0x000000, 0x008000, 0x800000, 0x808000, 0x808080, 0x00FF00, 0xFF0000, 0xFFFF00,
                                 0x000080, 0x008080, 0x800080, 0xC0C0C0, 0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        // Names count from 1 and the array from 0, so BaseColors[12] is Shape13.
        EXPECT_EQ(dlg.DefColorsPage().BaseColors[size_t(i)]->objectName(), QStringLiteral("Shape%1").arg(i + 1));
        EXPECT_EQ(dlg.DefColorsPage().BaseColors[size_t(i)]->BrushColor(), QColorFromRGB(base[i]).rgb()) << "Shape" << i + 1;
    }
}

TEST_F(ColorSet, setColorValue_rgbTabShowsChannelsHintAndNotifiesOnce)
{
    // The bytes from the lowest up are red FF = 255, green 80 = 128 and blue 0. The hint writes
    // the same number without leading zeros: 0x80FF = 128 * 256 + 255 = 33023.
    dlg.SetColorValue(0x0080FF);
    EXPECT_EQ(EditValues(), (std::vector<int>{255, 128, 0}));
    EXPECT_EQ(TrackValues(), (std::vector<int>{255, 128, 0}));
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$80FF = 33023"));
    EXPECT_EQ(SamplePixel(), qRgb(255, 128, 0));
    EXPECT_EQ(dlg.ImgSample->Picture().pixel(0, 0), qRgb(0, 0, 0));   // the black outline
    // A plain RGB colour puts the list on its first entry, not on no entry at all.
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 0);
    EXPECT_EQ(changes, (std::vector<ColorValue>{0x0080FF}));
}

TEST_F(ColorSet, setColorValue_hlsTabShowsHls)
{
    ClickTab(1);
    ASSERT_EQ(dlg.TabColorSystem->currentIndex(), 1);
    EXPECT_TRUE(changes.empty());   // a tab change is no colour change
    dlg.SetColorValue(0x0080FF);
    // The rows run H, L, S on a scale of 0 to 240. Orange has a hue of about 30 of 360 degrees,
    // which is 20 of 240; lightness is half the scale and saturation full.
    EXPECT_EQ(EditValues(), (std::vector<int>{20, 120, 240}));
    EXPECT_EQ(TrackValues(), (std::vector<int>{20, 120, 240}));
    EXPECT_EQ(dlg.LabelRH->text(), QStringLiteral("&H:"));
    EXPECT_EQ(dlg.ieBSVal->toolTip(), QStringLiteral("Telítettség"));
    EXPECT_EQ(dlg.tbRHVal->maximum(), 240);
    EXPECT_EQ(dlg.tbRHVal->tickInterval(), 24);
    EXPECT_EQ(changes, (std::vector<ColorValue>{0x0080FF}));
}

// Each keystroke recomputes the colour; the edits keep what was typed.
TEST_F(ColorSet, hlsTyping_keepsTypedValuesAndNotifiesPerKeystroke)
{
    ClickTab(1);
    const struct {
        TIntEdit *edit;
        const char *typed;
    } rows[] = {{dlg.ieRHVal, "160"}, {dlg.ieGLVal, "120"}, {dlg.ieBSVal, "240"}};
    // While the hue is typed, lightness and saturation are still 0 and the colour is black, which
    // has no hue. Values recomputed from the colour would therefore lose the 160, so each text is
    // checked right after its typing.
    for (const auto &row : rows) {
        row.edit->setFocus();
        row.edit->selectAll();
        QTest::keyClicks(row.edit, QLatin1String(row.typed));
        EXPECT_EQ(row.edit->text(), QLatin1String(row.typed));
    }
    EXPECT_EQ(dlg.GetColorValue(), RGB(0, 0, 255));
    EXPECT_EQ(EditValues(), (std::vector<int>{160, 120, 240}));
    EXPECT_EQ(TrackValues(), (std::vector<int>{160, 120, 240}));
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$FF0000 = 16711680"));
    ASSERT_EQ(changes.size(), 9u);   // three keystrokes in each of three edits
    EXPECT_EQ(changes.back(), RGB(0, 0, 255));
    // After the first key only the hue is 1 and the other two rows are still 0, so the very first
    // change already comes from a half-typed number.
    EXPECT_EQ(changes[0], HLSToRGB(1, 0, 0));
}

TEST_F(ColorSet, trackBarMove_setsChannelEditAndNotifiesOnce)
{
    dlg.SetColorValue(RGB(10, 20, 30));
    // Setting the start colour is itself reported, so the list is emptied before the move under
    // test.
    changes.clear();
    dlg.tbGLVal->setFocus();
    dlg.tbGLVal->setValue(200);
    EXPECT_EQ(dlg.GetColorValue(), RGB(10, 200, 30));
    EXPECT_EQ(dlg.ieGLVal->text(), QStringLiteral("200"));
    // The bar also rewrites the edit, and a typed edit reports changes of its own. One entry here
    // proves that this update does not come back as a second change.
    EXPECT_EQ(changes, (std::vector<ColorValue>{RGB(10, 200, 30)}));
    // A keyboard step of the track bar is a move as well.
    QTest::keyClick(dlg.tbGLVal, Qt::Key_End);
    EXPECT_EQ(dlg.GetColorValue(), RGB(10, 255, 30));
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ColorSet, tabRoundTrip_keepsColorRecomputesShownValues)
{
    dlg.SetColorValue(RGB(0, 128, 150));
    changes.clear();
    ClickTab(1);
    // The largest channel is 150 and the smallest 0: lightness is 75 / 255 * 240 = 70.6, shown as
    // 71, and saturation is full. The hue is (4 - 128 / 150) * 40 = 125.9, shown as 126.
    EXPECT_EQ(EditValues(), (std::vector<int>{126, 71, 240}));
    EXPECT_EQ(TrackValues(), (std::vector<int>{126, 71, 240}));
    EXPECT_EQ(dlg.GetColorValue(), RGB(0, 128, 150));
    ClickTab(0);
    EXPECT_EQ(EditValues(), (std::vector<int>{0, 128, 150}));
    // The HLS numbers are rounded, so the colour has to be kept through the tab change and not
    // worked out again from the edits.
    EXPECT_EQ(dlg.GetColorValue(), RGB(0, 128, 150));
    ClickTab(2);
    EXPECT_EQ(dlg.NoteBook->currentIndex(), 1);
    EXPECT_FALSE(dlg.mColor->isEnabled());
    ClickTab(0);
    EXPECT_EQ(dlg.NoteBook->currentIndex(), 0);
    EXPECT_TRUE(dlg.mColor->isEnabled());
    // Covers all the tab clicks since the list was cleared, including those that turn the colour
    // field off and on.
    EXPECT_TRUE(changes.empty());
}

// The colour field is off on the defined-colours tab whether the tab was
// clicked or chosen by the matching rule, and an editable state set there
// does not turn it on.
TEST_F(ColorSet, colourFieldOffOnDefinedTab_howeverReached)
{
    // The reference -1 used below means style 0, so that style is added first and the list then
    // handed to the dialog.
    AddStyle(0, QStringLiteral("Title"), RGB(255, 0, 0));
    UseColorList();
    ClickTab(2);
    EXPECT_FALSE(dlg.mColor->isEnabled());
    dlg.SetColorValue(RGB(1, 2, 3));   // an RGB colour: the tab stays
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 2);
    EXPECT_FALSE(dlg.mColor->isEnabled());
    ClickTab(0);
    EXPECT_TRUE(dlg.mColor->isEnabled());
    dlg.SetColorValue(-1);   // a reference: the rule switches to tab 2
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 2);
    EXPECT_FALSE(dlg.mColor->isEnabled());
    dlg.SetEditable(true);
    EXPECT_FALSE(dlg.mColor->isEnabled());
    ClickTab(0);
    EXPECT_TRUE(dlg.mColor->isEnabled());
}

// A number typed outside the limits counts as its low 8 bits until the edit
// pulls it back on losing the focus.
TEST_F(ColorSet, outOfRangeTyping_packsLowBitsUntilFocusLeaves)
{
    QApplication::setActiveWindow(&window);
    // The edit corrects its number on losing the focus, and keyboard focus moves between widgets
    // only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    dlg.ieRHVal->setFocus();
    dlg.ieRHVal->selectAll();
    QTest::keyClicks(dlg.ieRHVal, QStringLiteral("300"));
    EXPECT_EQ(dlg.ieRHVal->text(), QStringLiteral("300"));
    // 300 is 0x12C, and its low 8 bits are 0x2C = 44. The bar beside it cannot pass its maximum
    // and stands at 255, so edit, bar and colour differ for the moment.
    EXPECT_EQ(dlg.GetColorValue(), RGB(44, 0, 0));
    EXPECT_EQ(dlg.tbRHVal->value(), 255);
    // Moving the focus makes the red edit pull 300 back to 255. That correction changes the colour
    // from 44 to 255 in red and is reported like any other change.
    dlg.ieGLVal->setFocus();
    EXPECT_EQ(dlg.ieRHVal->text(), QStringLiteral("255"));
    EXPECT_EQ(dlg.GetColorValue(), RGB(255, 0, 0));
    EXPECT_EQ(changes.back(), RGB(255, 0, 0));
}

TEST_F(ColorSet, referenceValue_selectsStyleEntryOnDefinedTab)
{
    AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
    UseColorList();
    // A reference to style n is stored as -(n + 1), so -1 is style 0 and -100 is style 99; 0 stays
    // free for black.
    dlg.SetColorValue(-1);
    EXPECT_EQ(dlg.GetColorValue(), -1);
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 2);
    EXPECT_EQ(dlg.NoteBook->currentIndex(), 1);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 2);
    // The entry shows the colour the style stands for, then the style's number and name. The hint
    // below instead shows the number with the stored reference.
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentText(), QStringLiteral("$80FF#C0: Title"));
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("C0 = -1"));
    EXPECT_EQ(EditValues(), (std::vector<int>{255, 128, 0}));   // page 0, not shown
    EXPECT_EQ(SamplePixel(), qRgb(255, 128, 0));
    // Listeners get the reference itself and not the orange it stands for, so the link to the
    // style is not lost on the way.
    EXPECT_EQ(changes, (std::vector<ColorValue>{-1}));
    EXPECT_TRUE(dlg.CustomColor());   // set by program, not chosen in the list
}

TEST_F(ColorSet, referenceBeyondList_selectsNothingKeepsHint)
{
    AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
    UseColorList();
    dlg.SetColorValue(-100);
    // A missing style leaves the list with no entry selected, unlike an RGB colour, which selects
    // entry 0. The reference is still kept as the dialog's value.
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), -1);
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 2);
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("C99 = -100"));
    EXPECT_EQ(dlg.GetColorValue(), -100);
}

TEST_F(ColorSet, systemColor_inListSelectsEntryNotInListKeepsTab)
{
    // The top bit marks a system colour and the low part is its index, here 15. As a signed number
    // it is -2147483648 + 15 = -2147483633: negative like a style reference, but not to be taken
    // for one.
    dlg.SetColorValue(ColorValue(0x8000000F));
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentText(), QStringLiteral("$8000000F#Gomb felület"));
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 2);
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$8000000F = -2147483633"));
    EXPECT_EQ(SamplePixel(), QColorFromRGB(SystemColorRGB(15)).rgb());

    // The colour before has switched to the third tab; without going back, a tab that stays could
    // not be told from one that was switched.
    ClickTab(0);
    dlg.SetColorValue(ColorValue(0x80000019));
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 0);
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 0);
    // A system colour outside the list leaves the hint empty, but it is still set and reported.
    EXPECT_EQ(dlg.SampleHint(), QString());
    EXPECT_EQ(changes.back(), ColorValue(0x80000019));
}

TEST_F(ColorSet, mColorRightPress_picksNothing)
{
    // A start colour other than black shows that the old value is kept, not merely that the
    // default is still there.
    dlg.SetColorValue(RGB(1, 2, 3));
    changes.clear();
    QTest::mousePress(dlg.mColor, Qt::RightButton, {}, QPoint(60, 40));
    QTest::mouseMove(dlg.mColor, QPoint(70, 40));
    QTest::mouseRelease(dlg.mColor, Qt::RightButton, {}, QPoint(70, 40));
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    EXPECT_TRUE(changes.empty());
}

// Picks on the press and on every move, also outside the field, where the
// last picked colour comes again.
TEST_F(ColorSet, mColorLeftDrag_notifiesOnEveryMove)
{
    // On the HLS tab the edits can be compared with the picked colour converted to H, L and S
    // further down.
    ClickTab(1);
    const QImage &pic = TmColor::Picture();
    // Expected colours are read from the field's own picture at the same coordinates, so the test
    // does not depend on how that picture is drawn.
    auto at = [&pic](int x, int y) { return RGBFromQColor(QColor(pic.pixel(x, y))); };
    QTest::mousePress(dlg.mColor, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(dlg.mColor, QPoint(30, 20));
    QTest::mouseMove(dlg.mColor, QPoint(60, 40));
    QTest::mouseMove(dlg.mColor, QPoint(250, 120));   // beyond the field
    QTest::mouseRelease(dlg.mColor, Qt::LeftButton, {}, QPoint(250, 120));
    // One press and three moves make four changes; the release adds none.
    EXPECT_EQ(changes, (std::vector<ColorValue>{at(10, 10), at(30, 20), at(60, 40), at(60, 40)}));
    EXPECT_EQ(dlg.GetColorValue(), at(60, 40));
    const THLS hls = RGBToHLS(at(60, 40));
    EXPECT_EQ(EditValues(), (std::vector<int>{hls.H, hls.L, hls.S}));
    // The move beyond the field leaves the mark at the last point inside it, in step with the
    // repeated colour.
    EXPECT_EQ(dlg.mColor->MarkX(), 60);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 0);

    // Moves without a button do nothing.
    QTest::mouseMove(dlg.mColor, QPoint(90, 50));
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(ColorSet, baseColor_anyButtonSetsShapeColor)
{
    ClickTab(2);
    QTest::mouseClick(dlg.DefColorsPage().BaseColors[12], Qt::RightButton, {}, QPoint(5, 5));   // red
    EXPECT_EQ(dlg.GetColorValue(), RGB(255, 0, 0));
    QTest::mouseClick(dlg.DefColorsPage().BaseColors[1], Qt::LeftButton, {}, QPoint(5, 5));   // green
    EXPECT_EQ(dlg.GetColorValue(), RGB(0, 128, 0));
    EXPECT_EQ(changes, (std::vector<ColorValue>{RGB(255, 0, 0), RGB(0, 128, 0)}));
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$8000 = 32768"));
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 2);   // an RGB colour does not change the tab
}

TEST_F(ColorSet, setEditable_falseDisablesValueControlsKeepsList)
{
    dlg.SetEditable(false);
    EXPECT_FALSE(dlg.EditAllowed());
    // The element type is spelled out because the controls have different classes, and a bare
    // braced list could not settle on one pointer type.
    for (QWidget *w : std::initializer_list<QWidget *>{dlg.mColor, dlg.ieRHVal, dlg.ieGLVal, dlg.ieBSVal, dlg.tbRHVal,
                                                       dlg.tbGLVal, dlg.tbBSVal, dlg.ImgPicker})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (TmShape *s : dlg.DefColorsPage().BaseColors)
        EXPECT_FALSE(s->isEnabled());
    // isHidden asks about the shape itself, whereas isVisible would also depend on the page and
    // window around it.
    for (TmShape *s : {dlg.shRHVal, dlg.ShGLVal, dlg.ShBSVal})
        EXPECT_TRUE(s->isHidden());
    for (QLabel *l : {dlg.LabelRH, dlg.LabelGL, dlg.LabelBS})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), SystemQColor(COLOR_GRAYTEXT));
    EXPECT_TRUE(dlg.DefColorsPage().coDefColors->isEnabled());

    // A disabled field does not pick.
    QTest::mouseClick(dlg.mColor, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_TRUE(changes.empty());
    // The setting survives a colour change.
    dlg.SetColorValue(RGB(9, 9, 9));
    // SetColorValue can turn editing back on after a defined colour was chosen, so it has to
    // respect the setting made above.
    EXPECT_FALSE(dlg.ieRHVal->isEnabled());

    dlg.SetEditable(true);
    for (QWidget *w : std::initializer_list<QWidget *>{dlg.mColor, dlg.ieRHVal, dlg.tbBSVal, dlg.ImgPicker})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(dlg.shRHVal->isHidden());
    EXPECT_EQ(dlg.LabelGL->palette().color(QPalette::WindowText), SystemQColor(COLOR_WINDOWTEXT));
}

// After a defined colour was chosen, any SetColorValue makes the colour the
// user's own again; editing comes back only where it is allowed.
TEST_F(ColorSet, customColor_setColorValueMakesEditableAgain)
{
    AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
    UseColorList();
    ClickTab(2);
    // Entry 2 is the added style. Choosing it in the list makes the colour a defined one, while
    // SetColorValue(-1) selects the same entry and leaves CustomColor true.
    ChooseEntry(2);
    ASSERT_FALSE(dlg.CustomColor());
    EXPECT_FALSE(dlg.ieRHVal->isEnabled());
    EXPECT_FALSE(dlg.DefColorsPage().BaseColors[0]->isEnabled());
    EXPECT_TRUE(dlg.shRHVal->isHidden());

    dlg.SetColorValue(RGB(1, 2, 3));
    EXPECT_TRUE(dlg.CustomColor());
    EXPECT_TRUE(dlg.ieRHVal->isEnabled());
    EXPECT_TRUE(dlg.DefColorsPage().BaseColors[0]->isEnabled());

    ChooseEntry(2);
    // Two conditions meet here: the colour must be the user's own and editing must be allowed. The
    // next call restores only the first, so the edit stays off.
    dlg.SetEditable(false);
    dlg.SetColorValue(RGB(1, 2, 3));
    EXPECT_TRUE(dlg.CustomColor());
    EXPECT_FALSE(dlg.ieRHVal->isEnabled());
}

// The editor moves the panel into its own group boxes and back; the state
// and the wiring stay with the dialog.
TEST_F(ColorSet, panelMovedToOtherWindowAndBack_keepsState)
{
    dlg.SetColorValue(RGB(0, 128, 150));
    ClickTab(1);

    QWidget editor;
    auto *group = new QGroupBox(QStringLiteral(" Szín "), &editor);
    group->setGeometry(5, 60, 370, 140);
    // Qt hands a parent's font down to its children, so a bold group box would make the labels
    // bold unless the panel keeps its own font.
    QFont bold = editor.font();
    bold.setBold(true);
    group->setFont(bold);
    dlg.PanelColorSet->setParent(group);
    dlg.PanelColorSet->setGeometry(10, 20, 355, 115);
    // setParent hides a widget, so the panel has to be shown again after each move.
    dlg.PanelColorSet->show();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));

    // The panel is 355 wide instead of 305, and the extra 50 goes to the right-hand part: 168 + 50
    // = 218, the track bar 95 + 50 = 145, the list 150 + 50 = 200.
    EXPECT_EQ(dlg.Panel2->width(), 218);
    EXPECT_EQ(dlg.TabColorSystem->width(), 218);
    EXPECT_EQ(dlg.tbRHVal->width(), 145);
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->width(), 200);
    EXPECT_FALSE(dlg.LabelRH->font().bold());
    EXPECT_EQ(EditValues(), (std::vector<int>{126, 71, 240}));
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 1);

    changes.clear();
    QTest::mousePress(dlg.mColor, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(dlg.mColor, Qt::LeftButton, {}, QPoint(40, 40));
    const ColorValue picked = RGBFromQColor(QColor(TmColor::Picture().pixel(40, 40)));
    EXPECT_EQ(changes, (std::vector<ColorValue>{picked}));

    // The panel has to leave the group box before the end of the test: editor is destroyed first
    // and would delete the panel with its other children while the dialog still uses it.
    dlg.PanelColorSet->setParent(&window);
    dlg.PanelColorSet->setGeometry(10, 20, 305, 115);
    dlg.PanelColorSet->show();
    EXPECT_EQ(dlg.GetColorValue(), picked);
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 1);
    EXPECT_EQ(dlg.SampleHint(), HexHint(picked));
    EXPECT_EQ(dlg.Panel2->width(), 168);
    ClickTab(0);
    EXPECT_EQ(EditValues(), (std::vector<int>{GetRValue(picked), GetGValue(picked), GetBValue(picked)}));
}

}

namespace {
// A panel still lent out when the dialog goes is freed with it, so no
// control is left calling into a freed dialog.
TEST(ColorSetLifetime, dialogFreedWhilePanelLent_takesPanelAlong)
{
    // editor is declared outside the inner block so that it outlives the dialog; the panel is then
    // still its child when the dialog is destroyed.
    QWidget editor;
    // A QPointer turns null when its object is deleted, so the check below can ask about the panel
    // without touching freed memory.
    QPointer<QWidget> panel;
    {
        TFormColorSet dlg;
        panel = dlg.PanelColorSet;
        dlg.PanelColorSet->setParent(&editor);
    }
    EXPECT_TRUE(panel.isNull());
    // The search covers all levels, so no control that had come along inside the panel may be left
    // behind either.
    EXPECT_TRUE(editor.findChildren<QWidget *>().isEmpty());
}
}

} // namespace sorvak
