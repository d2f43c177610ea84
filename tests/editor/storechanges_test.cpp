// What the window shows on its own (a page's fill, a slot chosen, a colour
// shown in the colour panel) is no change of the user's: StoreChanges and
// FromDialog keep the two apart, and only the user's changes reach the styles.
#include "editortestutil.h"

#include "colour/qcolorvalue.h"

#include <functional>
#include <utility>

namespace sorvak {

class StoreChangesTest : public EditorTest
{
protected:
    // Font style 0 on the font page: colour $0, active $FF0000, shadow
    // $808080, background $FFFFFF.
    TFormStyleEditor &OpenFontPage()
    {
        TFormStyleEditor &w = Open({StyleFile(QStringLiteral("p.sty"), QString::fromUtf8(kSampleStyles))});
        ShowPage(1);
        return w;
    }
    QRadioButton *SlotButton(int slot) const
    {
        return std::array{Child<QRadioButton>(*editor, "rbFontCol1"), Child<QRadioButton>(*editor, "rbFontCol2"), Child<QRadioButton>(*editor, "rbFontCol3"), Child<QRadioButton>(*editor, "rbFontCol4")}[size_t(slot)];
    }
    std::array<ColorValue, 4> RecordColours() const
    {
        const TFontRec *f = editor->FontList().at(0);
        return {f->Color, f->RefColor, f->ShdwColor, f->BkColor};
    }
};

// The slot chosen stays as it is when a change of the font repaints the
// sample, which shows the normal colour in the panel on the way.
TEST_F(StoreChangesTest, fontChange_keepsTheChosenSlotsColour)
{
    const struct {
        const char *name;
        std::function<void(TFormStyleEditor &)> change;
    } changes[] = {
        {"size", [](TFormStyleEditor &w) { Child<TIntEdit>(w, "fsSize")->SetValue(16); }},
        {"face", [](TFormStyleEditor &w) { Child<QComboBox>(w, "fsName")->setEditText(QStringLiteral("Verdana")); }},
        {"bold", [](TFormStyleEditor &w) { Child<QCheckBox>(w, "cbBold")->click(); }},
        {"shadow offset", [](TFormStyleEditor &w) { Child<TIntEdit>(w, "ieOffX")->SetValue(5); }},
    };
    for (const auto &c : changes) {
        for (int slot : {TFontView::Active, TFontView::Shadow, TFontView::Background}) {
            SCOPED_TRACE(testing::Message() << c.name << ", slot " << slot);
            TFormStyleEditor &w = OpenFontPage();
            SlotButton(slot)->click();
            const std::array<ColorValue, 4> before = RecordColours();
            c.change(w);
            EXPECT_EQ(RecordColours(), before);
            EXPECT_TRUE(SlotButton(slot)->isChecked());
            editor.reset();
        }
    }
}

// Choosing a slot only shows its colour. The style's colours are changed
// behind the page here, so that a write of what the page shows would be seen.
TEST_F(StoreChangesTest, choosingSlot_writesNothingIntoTheStyle)
{
    TFormStyleEditor &w = OpenFontPage();
    for (int slot : {TFontView::Active, TFontView::Shadow, TFontView::Background, TFontView::Normal}) {
        SCOPED_TRACE(slot);
        const ColorValue shown = w.FontView().Colors[size_t(slot)];
        SlotField(*w.Document().Lists().FontList.at(0), TFontView::Slot(slot)) = RGB(1, 2, 3);
        SlotButton(slot)->click();
        EXPECT_EQ(w.ColorSet()->GetColorValue(), shown);
        EXPECT_EQ(SlotField(*w.FontList().at(0), TFontView::Slot(slot)), RGB(1, 2, 3));
        SlotField(*w.Document().Lists().FontList.at(0), TFontView::Slot(slot)) = shown;
    }
}

// While a page is filled a name edit's change stays in the edit: here a
// listener of a control that the fill sets changes the name meanwhile. The
// next change of the user's is stored.
TEST_F(StoreChangesTest, nameEdits_changeWhilePageIsFilledStaysInTheEdit)
{
    const char *twoOfEach = "[C0]\r\nSNAME=C-null\r\nCOLOR=$FF\r\n\r\n[C1]\r\nSNAME=C-egy\r\nCOLOR=$FF00\r\n\r\n"
                            "[F0]\r\nSNAME=F-null\r\n\r\n[F1]\r\nSNAME=F-egy\r\nCOLOR=$FF\r\n\r\n"
                            "[P0]\r\nSNAME=P-null\r\n\r\n[P1]\r\nSNAME=P-egy\r\nSPBEFORE=9\r\n\r\n";
    const struct {
        int page;
        const char *id;
        const char *edit;
        QString (*stored)(const TFormStyleEditor &);
    } cases[] = {
        {0, "csID", "csSName", [](const TFormStyleEditor &w) { return w.ColorList().at(1)->SName; }},
        {1, "fsID", "fsSName", [](const TFormStyleEditor &w) { return w.FontList().at(1)->SName; }},
        {2, "psID", "pssName", [](const TFormStyleEditor &w) { return w.ParList().at(1)->SName; }},
    };
    TFormStyleEditor &w = Open({StyleFile(QStringLiteral("n.sty"), QString::fromUtf8(twoOfEach))});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        ShowPage(c.page);
        QLineEdit *edit = Child<QLineEdit>(w, c.edit);
        const QString name = c.stored(w);
        bool changed = false;
        const auto changeName = [&] {
            if (!std::exchange(changed, true))
                edit->setText(QStringLiteral("Filled"));
        };
        // The colour panel is set by the fills of the colour and font pages,
        // the space before by the paragraph page's.
        const QMetaObject::Connection during =
            c.page < 2 ? QObject::connect(w.ColorSet(), &TFormColorSet::OnColorChange, changeName)
                       : QObject::connect(Child<TIntEdit>(w, "psSpBefore"), &QLineEdit::textChanged, changeName);
        Child<TIntEdit>(w, c.id)->SetValue(1);
        QObject::disconnect(during);
        ASSERT_TRUE(changed);
        EXPECT_EQ(edit->text(), QStringLiteral("Filled"));
        EXPECT_EQ(c.stored(w), name);
        EXPECT_TRUE(w.StoresChanges());
        edit->setText(QStringLiteral("Typed"));
        EXPECT_EQ(c.stored(w), QStringLiteral("Typed"));
    }
}

// A colour from the panel goes into the chosen slot and is not shown back
// into the panel; only that one slot is spared so. The size change after it
// repaints the sample and shows the normal colour in the panel, as any size
// change does, while the shadow slot stays chosen.
TEST_F(StoreChangesTest, panelChangeThenSizeChange_panelShowsTheNormalColour)
{
    TFormStyleEditor &w = OpenFontPage();
    TFormColorSet *panel = w.ColorSet();
    Child<QRadioButton>(w, "rbFontCol3")->click();
    ASSERT_EQ(panel->GetColorValue(), 0x808080);
    // The red track bar, as a user moves it.
    panel->tbRHVal->setValue(200);
    const ColorValue chosen = RGB(200, 128, 128);
    EXPECT_EQ(w.FontList().at(0)->ShdwColor, chosen);
    EXPECT_EQ(w.FontView().Colors[TFontView::Shadow], chosen);
    EXPECT_EQ(QColor(Shown(Child<TmColorSlot>(w, "ImgCol3")).pixel(10, 10)), QColorFromRGB(chosen));
    EXPECT_EQ(panel->GetColorValue(), chosen);
    // The other slots show what they showed.
    EXPECT_EQ(QColor(Shown(Child<TmColorSlot>(w, "ImgCol1")).pixel(10, 10)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(Shown(Child<TmColorSlot>(w, "ImgCol4")).pixel(10, 10)), QColor(255, 255, 255));

    Child<TIntEdit>(w, "fsSize")->SetValue(16);
    EXPECT_EQ(w.FontList().at(0)->Size, 16);
    EXPECT_EQ(w.FontList().at(0)->ShdwColor, chosen);
    EXPECT_EQ(w.FontList().at(0)->Color, 0);
    EXPECT_TRUE(Child<QRadioButton>(w, "rbFontCol3")->isChecked());
    EXPECT_EQ(panel->GetColorValue(), 0);
    EXPECT_EQ(QColor(Shown(Child<TmColorSlot>(w, "ImgCol3")).pixel(10, 10)), QColorFromRGB(chosen));
    EXPECT_EQ(w.FontView().Colors[TFontView::Normal], 0);
}

} // namespace sorvak
