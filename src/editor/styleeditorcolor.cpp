// The colour styles page: one colour style at a time, its name and its colour
// in the colour chooser's borrowed panel.
#include "editor/styleeditor.h"

#include "controls/intedit.h"
#include "editor/formbuilder.h"
#include "editor/textedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

namespace sorvak {

// csID is built with the range 0 to 100. csIDChange looks its number up in the colour list and
// also handles a number that holds no style.
void TFormStyleEditor::BuildColorPage()
{
    GroupBox1 = NewGroup(TabSheetColor, "GroupBox1", QRect(5, 5, 370, 49));
    Label16 = NewLabel(GroupBox1, "Label16", 10, 19);
    csID = NewIntEdit(GroupBox1, "csID", QRect(80, 15, 40, 23), 0, 100);
    Shape12 = NewShadow(GroupBox1, "Shape12", csID);
    Label17 = NewLabel(GroupBox1, "Label17", 150, 19);
    csSName = NewTextEdit(GroupBox1, "csSName", QRect(185, 17, 170, 20));
    csSName->setMaxLength(255);
    shcSName = NewShadow(GroupBox1, "shcSName", csSName);
    Label16->setBuddy(csID);
    Label17->setBuddy(csSName);
    gbColor = NewGroup(TabSheetColor, "gbColor", QRect(5, 60, 370, 140));
}

// Qt hides a widget that gets a new parent. The panel therefore needs show() here, and the note
// stays hidden until csIDChange decides through ShowNote whether it is wanted.
void TFormStyleEditor::EnterColorPage()
{
    Memo->setParent(TabSheetColor);
    QWidget *panel = FColorSet->PanelColorSet;
    panel->setParent(gbColor);
    panel->move(panel->x(), 20);
    panel->show();
    FColorSet->TabColorSystem->setCurrentIndex(0);
    FColorSet->ImgSample->setVisible(true);
    FColorSet->coDefColors->setEnabled(false);
    FColorSet->coDefColors->setCurrentIndex(-1);
    csIDChange();
    AdjustLayout();
}

// A number without a style gives a null CurColor, and the page then shows an empty name and colour
// 0.
void TFormStyleEditor::csIDChange()
{
    if (!FColorSet)
        return;
    // Filling the page from the record is no change of the user's.
    const QScopedValueRollback fill(StoreChanges, false);
    ColorValue c = 0;
    CurColor = ColorList().at(csID->Value());
    if (CurColor) {
        csSName->setText(CurColor->SName);
        c = CurColor->Color;
    } else {
        csSName->clear();
    }
    // Must come before btnNewStyle is read: the button is enabled just when no style is current,
    // so d means that there is a style to edit.
    UpdateButtons();
    const bool d = !btnNewStyle->isEnabled();
    ShowNote(FPages[0], !d);
    csSName->setEnabled(d);
    shcSName->setVisible(d);
    FColorSet->SetEditable(d);
    // Still inside the fill, so a change signal from the dialog ends in ColorSetChange and does
    // not count as an edit.
    FColorSet->SetColorValue(c);
}

void TFormStyleEditor::csSNameChange()
{
    if (StoreChanges && CurColor)
        CurColor->SName = csSName->text();
}

// StoreChanges is not tested here; ColorSetChange tests it before it passes a colour on.
void TFormStyleEditor::csColorChange(ColorValue Colour)
{
    if (CurColor)
        CurColor->Color = Colour;
}

// gbColor ends at 60 + 140 = 200, so a height of 235 leaves 35 around it. The note gets the
// group's own height.
void TFormStyleEditor::AdjustColorLayout()
{
    SetClientHeight(235);
    Memo->resize(Memo->width(), 140);
}

} // namespace sorvak
