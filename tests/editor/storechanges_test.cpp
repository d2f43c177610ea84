// What the window shows on its own (a page's fill, a slot chosen, a colour
// shown in the colour panel) is no change of the user's: StoreChanges and
// FromDialog keep the two apart, and only the user's changes reach the styles.
#include "editortestutil.h"

#include "colour/qcolorvalue.h"

#include <QScopedValueRollback>

namespace sorvak {

namespace {

ColorValue &SlotField(TFontRec &font, int slot)
{
    switch (slot) {
    case TFontView::Normal:
        return font.Color;
    case TFontView::Active:
        return font.RefColor;
    case TFontView::Shadow:
        return font.ShdwColor;
    default:
        return font.BkColor;
    }
}

}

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
        return std::array{editor->rbFontCol1, editor->rbFontCol2, editor->rbFontCol3, editor->rbFontCol4}[size_t(slot)];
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
        {"size", [](TFormStyleEditor &w) { w.fsSize->SetValue(16); }},
        {"face", [](TFormStyleEditor &w) { w.fsName->setEditText(QStringLiteral("Verdana")); }},
        {"bold", [](TFormStyleEditor &w) { w.cbBold->click(); }},
        {"shadow offset", [](TFormStyleEditor &w) { w.ieOffX->SetValue(5); }},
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
        SlotField(*w.Document().Lists().FontList.at(0), slot) = RGB(1, 2, 3);
        SlotButton(slot)->click();
        EXPECT_EQ(w.ColorSet()->GetColorValue(), shown);
        EXPECT_EQ(SlotField(*w.FontList().at(0), slot), RGB(1, 2, 3));
        SlotField(*w.Document().Lists().FontList.at(0), slot) = shown;
    }
}

// While StoreChanges is off (a page being filled) a name edit's change stays
// in the edit; with it on again the next change is stored.
TEST_F(StoreChangesTest, nameEdits_storeOnlyWhileStoreChangesIsOn)
{
    const struct {
        int page;
        QLineEdit *TFormStyleEditor::*edit;
        std::function<QString(const TFormStyleEditor &)> stored;
    } cases[] = {
        {0, &TFormStyleEditor::csSName, [](const TFormStyleEditor &w) { return w.ColorList().at(0)->SName; }},
        {1, &TFormStyleEditor::fsSName, [](const TFormStyleEditor &w) { return w.FontList().at(0)->SName; }},
        {2, &TFormStyleEditor::pssName, [](const TFormStyleEditor &w) { return w.ParList().at(0)->SName; }},
    };
    TFormStyleEditor &w = Open({StyleFile(QStringLiteral("n.sty"), QString::fromUtf8(kSampleStyles))});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        ShowPage(c.page);
        QLineEdit *edit = w.*c.edit;
        const QString name = c.stored(w);
        {
            const QScopedValueRollback off(w.StoreChanges, false);
            edit->setText(QStringLiteral("Filled"));
        }
        EXPECT_EQ(edit->text(), QStringLiteral("Filled"));
        EXPECT_EQ(c.stored(w), name);
        edit->setText(QStringLiteral("Typed"));
        EXPECT_EQ(c.stored(w), QStringLiteral("Typed"));
    }
}

// A colour from the panel goes into the chosen slot and is not shown back
// into the panel; FromDialog, which says so, lasts for that one slot. The
// size change after it repaints the sample and shows the normal colour in the
// panel, as any size change does, while the shadow slot stays chosen.
TEST_F(StoreChangesTest, panelChangeThenSizeChange_panelShowsTheNormalColour)
{
    TFormStyleEditor &w = OpenFontPage();
    TFormColorSet *panel = w.ColorSet();
    w.rbFontCol3->click();
    ASSERT_EQ(panel->GetColorValue(), 0x808080);
    // The red track bar, as a user moves it.
    panel->tbRHVal->setValue(200);
    const ColorValue chosen = RGB(200, 128, 128);
    EXPECT_EQ(w.FontList().at(0)->ShdwColor, chosen);
    EXPECT_EQ(w.FontView().Colors[TFontView::Shadow], chosen);
    EXPECT_EQ(QColor(w.ImgCol3->Picture().pixel(10, 10)), QColorFromRGB(chosen));
    EXPECT_EQ(panel->GetColorValue(), chosen);
    EXPECT_FALSE(w.FromDialog);

    w.fsSize->SetValue(16);
    EXPECT_EQ(w.FontList().at(0)->Size, 16);
    EXPECT_EQ(w.FontList().at(0)->ShdwColor, chosen);
    EXPECT_EQ(w.FontList().at(0)->Color, 0);
    EXPECT_TRUE(w.rbFontCol3->isChecked());
    EXPECT_EQ(panel->GetColorValue(), 0);
    EXPECT_FALSE(w.FromDialog);
}

} // namespace sorvak
