/*
 * Shows and edits one colour record at a time, chosen by the number in the Id field. csIDChange
 * looks the record up, keeps it in CurColor and fills the name and the borrowed colour panel from
 * it. Changes go the other way: a name or colour change is applied to a copy of the record, which
 * is handed to the document. CurColor is null when the number has no record, and the edit handlers
 * then do nothing.
 */
#include "editor/colorpage.h"

#include "colour/colorset.h"
#include "controls/shapebox.h"
#include "controls/intedit.h"
#include "editor/formbuilder.h"
#include "lang/langtexts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace sorvak {

namespace {
// Where gbColor stands on the sheet.
constexpr QRect kColorGroup(5, 60, 370, 140);
}

TColorPage::TColorPage(TFormStyleEditor &frame, QWidget *sheet)
    : TStylePage(frame, TPageKind::Color, sheet)
{
    SetList(std::make_unique<TPageListOf<TColorRec>>(Document(), CurColor));
}

void TColorPage::BuildControls()
{
    FIdGroup = BuildIdGroup(FSheet, {"GroupBox1", "Label16", "csID", "Shape12", "Label17", "csSName", "shcSName"});
    gbColor = NewGroup(FSheet, "gbColor", kColorGroup);
}

std::vector<QWidget *> TColorPage::UnderNote() const
{
    return {gbColor};
}

void TColorPage::LoadTexts()
{
    TStylePage::LoadTexts();
    gbColor->setTitle(u' ' + LangText(Txt::ColorGroup) + u' ');
}

void TColorPage::ConnectEvents()
{
    connect(FIdGroup.Id, &QLineEdit::textChanged, this, &TColorPage::csIDChange);
    connect(FIdGroup.Name, &QLineEdit::textChanged, this, &TColorPage::csSNameChange);
}

int TColorPage::PanelWidth() const
{
    // The group keeps its width, so the panel's is known before the page is built.
    return kColorGroup.width() - 15;
}

void TColorPage::Enter()
{
    TakeNote();
    // The panel is borrowed before csIDChange runs, which sets its colour and whether it can be
    // edited.
    LendPanel(gbColor, 20);
    TFormColorSet *colorSet = ColorSet();
    colorSet->TabColorSystem->setCurrentIndex(0);
    colorSet->ImgSample->setVisible(true);
    colorSet->SetDefinedColorsEnabled(false);
    colorSet->SelectDefinedEntry(-1);
    csIDChange();
    AdjustLayout();
}

void TColorPage::csIDChange()
{
    EnsureBuilt();
    TFormColorSet *colorSet = ColorSet();
    if (!colorSet)
        return;
    // Filling the page from the record is no change of the user's.
    const auto fill = Filling();
    ColorValue c = 0;
    // Looked up again at each call, so CurColor follows the number in the field. Without a record
    // the name is cleared and the colour is 0.
    CurColor = Lists().ColorList.at(FIdGroup.Id->Value());
    if (CurColor) {
        FIdGroup.Name->setText(CurColor->SName);
        c = CurColor->Color;
    } else {
        FIdGroup.Name->clear();
    }
    UpdateButtons();
    const bool d = Defined();
    ShowNote(!d);
    FIdGroup.Name->setEnabled(d);
    FIdGroup.NameShadow->setVisible(d);
    colorSet->SetEditable(d);
    colorSet->SetColorValue(c);
}

// CurColor must not be null here; both callers test it first. The record is read-only through that
// pointer, so the change is made on a copy and reaches the list by way of the document.
template <class F>
void TColorPage::EditCurrent(F change)
{
    TColorRec rec = *CurColor;
    change(rec);
    Document().Edit(FIdGroup.Id->Value(), rec);
}

void TColorPage::csSNameChange()
{
    // csIDChange also lands here when it sets the name's text, so StoreChanges is asked before
    // anything is written.
    if (StoreChanges() && CurColor)
        EditCurrent([this](TColorRec &rec) { rec.SName = FIdGroup.Name->text(); });
}

void TColorPage::csColorChange(ColorValue Colour)
{
    if (CurColor)
        EditCurrent([Colour](TColorRec &rec) { rec.Color = Colour; });
}

void TColorPage::Layout()
{
    SetClientHeight(235);
    // The same height as gbColor, the widget that UnderNote returns.
    SetNoteHeight(140);
}

} // namespace sorvak
