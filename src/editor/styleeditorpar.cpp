// The paragraph styles page: spacing, margins, gaps, indent, alignment, the
// font style of the paragraph and its tabs.
#include "editor/styleeditor.h"

#include "controls/intedit.h"
#include "editor/formbuilder.h"
#include "editor/textedit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>
#include <limits>

namespace sorvak {

namespace {
// CharGap as the box shows it: the nearest integer, a half to the even one.
qint32 RoundCharGap(double gap)
{
    // NaN compares false with both limits below, so it would reach the cast, and converting NaN to
    // an integer is undefined. It counts as 0 instead.
    if (std::isnan(gap))
        return 0;
    // nearbyint follows the current rounding mode, which is half to even by default: 1.5 and 2.5
    // both give 2, 3.5 gives 4.
    const double rounded = std::nearbyint(gap);
    // The limits are tested while the value is still a double, because casting one outside the
    // qint32 range is undefined. Infinities end at the limits too.
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(rounded);
}
}

// Creates the page's controls at fixed positions. Each box is made before its shadow and before
// the label that takes it as buddy, since both calls need the finished box.
void TFormStyleEditor::BuildParPage()
{
    GroupBox4 = NewGroup(TabSheetPar, "GroupBox4", QRect(5, 5, 370, 49));
    Label1 = NewLabel(GroupBox4, "Label1", 10, 19);
    psID = NewIntEdit(GroupBox4, "psID", QRect(80, 15, 40, 23), 0, 100);
    Shape1 = NewShadow(GroupBox4, "Shape1", psID);
    Label2 = NewLabel(GroupBox4, "Label2", 150, 19);
    pssName = NewTextEdit(GroupBox4, "pssName", QRect(185, 17, 170, 20));
    pssName->setMaxLength(255);
    shpsName = NewShadow(GroupBox4, "shpsName", pssName);
    Label1->setBuddy(psID);
    Label2->setBuddy(pssName);

    gbPar1 = NewGroup(TabSheetPar, "gbPar1", QRect(5, 60, 175, 85));
    Label4 = NewLabel(gbPar1, "Label4", 10, 24);
    psSpBefore = NewIntEdit(gbPar1, "psSpBefore", QRect(85, 20, 45, 23), 0, 100);
    Shape2 = NewShadow(gbPar1, "Shape2", psSpBefore);
    Label5 = NewLabel(gbPar1, "Label5", 10, 54);
    psSpAfter = NewIntEdit(gbPar1, "psSpAfter", QRect(85, 50, 45, 23), 0, 100);
    Shape3 = NewShadow(gbPar1, "Shape3", psSpAfter);
    Label4->setBuddy(psSpBefore);
    Label5->setBuddy(psSpAfter);

    gbPar2 = NewGroup(TabSheetPar, "gbPar2", QRect(190, 60, 185, 85));
    Label6 = NewLabel(gbPar2, "Label6", 10, 24);
    psMargLeft = NewIntEdit(gbPar2, "psMargLeft", QRect(58, 20, 55, 23), 0, 100);
    Shape4 = NewShadow(gbPar2, "Shape4", psMargLeft);
    Label7 = NewLabel(gbPar2, "Label7", 10, 54);
    psMargRight = NewIntEdit(gbPar2, "psMargRight", QRect(58, 50, 55, 23), 0, 100);
    Shape5 = NewShadow(gbPar2, "Shape5", psMargRight);
    Label6->setBuddy(psMargLeft);
    Label7->setBuddy(psMargRight);

    gbPar3 = NewGroup(TabSheetPar, "gbPar3", QRect(5, 148, 370, 127));
    Label9 = NewLabel(gbPar3, "Label9", 10, 24);
    psLineGap = NewIntEdit(gbPar3, "psLineGap", QRect(125, 20, 45, 23), 0, 100);
    Shape6 = NewShadow(gbPar3, "Shape6", psLineGap);
    Label10 = NewLabel(gbPar3, "Label10", 10, 59);
    psCharGap = NewIntEdit(gbPar3, "psCharGap", QRect(125, 55, 45, 23), 0, 100);
    // The box starts disabled, but psIDChange still fills it and ParChange still compares it with
    // the record.
    psCharGap->setEnabled(false);
    Shape9 = NewShadow(gbPar3, "Shape9", psCharGap);
    Label8 = NewLabel(gbPar3, "Label8", 10, 94);
    // The first line's indent may be negative, down to -100; the other number boxes of this page
    // start at 0.
    psFirstLeft = NewIntEdit(gbPar3, "psFirstLeft", QRect(125, 90, 45, 23), -100, 100);
    Shape7 = NewShadow(gbPar3, "Shape7", psFirstLeft);
    Label9->setBuddy(psLineGap);
    Label10->setBuddy(psCharGap);
    Label8->setBuddy(psFirstLeft);

    Label3 = NewLabel(gbPar3, "Label3", 176, 24);
    // ParChange casts the index of this box straight to ParAlign, so its entries must stand in the
    // order of that enum.
    psAlign = new QComboBox(gbPar3);
    psAlign->setObjectName(QStringLiteral("psAlign"));
    psAlign->setGeometry(242, 20, 115, 22);
    Label13 = NewLabel(gbPar3, "Label13", 176, 61);
    coFontSName = new QComboBox(gbPar3);
    coFontSName->setObjectName(QStringLiteral("coFontSName"));
    coFontSName->setGeometry(242, 57, 115, 22);
    Label20 = NewLabel(gbPar3, "Label20", 176, 95);
    psTabs = NewTextEdit(gbPar3, "psTabs", QRect(242, 91, 115, 20));
    Label3->setBuddy(psAlign);
    Label13->setBuddy(coFontSName);
    Label20->setBuddy(psTabs);
}

void TFormStyleEditor::EnterParPage()
{
    // QWidget::setParent also hides the widget, so the move comes before psIDChange and its
    // ShowNote call.
    Memo->setParent(TabSheetPar);
    // Read before clear() below empties the box and its current text with it.
    const QString chosen = coFontSName->currentText();
    {
        // Rebuilding the entries is no change of the user's.
        const QSignalBlocker blocker(coFontSName);
        coFontSName->setUpdatesEnabled(false);
        coFontSName->clear();
        for (int i = 0; i < FontList().count(); ++i) {
            const TFontRec *font = FontList().at(i);
            // A null font still gets an entry, such as "F3: -----", so that an entry's index
            // equals the font's number. psIDChange and ParChange both use the index as that
            // number.
            coFontSName->addItem(QStringLiteral("F%1: %2").arg(i).arg(font ? font->SName : QStringLiteral("-----")));
        }
        const int found = coFontSName->findText(chosen, Qt::MatchFixedString);
        coFontSName->setCurrentIndex(found >= 0 ? found : 0);
        coFontSName->setUpdatesEnabled(true);
    }
    // Runs after the list is rebuilt, because it checks the record's font number against the entry
    // count. It also replaces the selection restored above with the record's own.
    psIDChange();
    AdjustLayout();
}

void TFormStyleEditor::psIDChange()
{
    // Filling the page from the record is no change of the user's.
    const QScopedValueRollback fill(StoreChanges, false);
    // Null when the number holds no style. StoreChanges is already off here, so a box that reports
    // its new value cannot make ParChange write a half-filled page into the record just selected.
    CurPar = ParList().at(psID->Value());
    {
        // The boxes are filled from the record, which is no change of the user's.
        const QSignalBlocker alignBlocker(psAlign);
        const QSignalBlocker fontBlocker(coFontSName);
        if (CurPar) {
            pssName->setText(CurPar->SName);
            psSpBefore->SetValue(CurPar->SpBefore);
            psSpAfter->SetValue(CurPar->SpAfter);
            psMargLeft->SetValue(CurPar->MargLeft);
            psMargRight->SetValue(CurPar->MargRight);
            psLineGap->SetValue(CurPar->LineGap);
            psCharGap->SetValue(RoundCharGap(CurPar->CharGap));
            psFirstLeft->SetValue(CurPar->FirstLeft);
            // A number that is no entry leaves the box without a selection.
            coFontSName->setCurrentIndex(CurPar->Font < coFontSName->count() ? CurPar->Font : -1);
            // With three entries, an alignment of 5 gives -1, and ParChange then leaves the 5 in
            // the record.
            psAlign->setCurrentIndex(CurPar->Align < psAlign->count() ? CurPar->Align : -1);
            psTabs->setText(CurPar->Tabs);
        } else {
            pssName->clear();
            psTabs->clear();
            for (TIntEdit *box : {psSpBefore, psSpAfter, psMargLeft, psMargRight, psLineGap, psFirstLeft})
                box->SetValue(0);
            // Without a style the gap shows 1, while the other number boxes show 0.
            psCharGap->SetValue(1);
            coFontSName->setCurrentIndex(-1);
            psAlign->setCurrentIndex(0);
        }
    }
    UpdateButtons();
    // The new-style button is off exactly when the number holds a style, so UpdateButtons has to
    // run before its state is read here.
    const bool d = !btnNewStyle->isEnabled();
    pssName->setEnabled(d);
    shpsName->setVisible(d);
    ShowNote(FPages[2], !d);
}

void TFormStyleEditor::AdjustParLayout()
{
    // With the geometry from BuildParPage this is 148 + 127 + 35 = 310.
    SetClientHeight(gbPar3->y() + gbPar3->height() + 35);
    Memo->resize(Memo->width(), 215);
}

// Writes the whole page into the record, whichever control changed, so the boxes must already show
// CurPar when this runs. psIDChange sees to that.
void TFormStyleEditor::ParChange()
{
    // Nothing is stored while the page is being filled or when the number holds no style.
    if (!StoreChanges || !CurPar)
        return;
    CurPar->SName = pssName->text();
    CurPar->SpBefore = psSpBefore->Value();
    CurPar->SpAfter = psSpAfter->Value();
    CurPar->MargLeft = psMargLeft->Value();
    CurPar->MargRight = psMargRight->Value();
    CurPar->LineGap = psLineGap->Value();
    // The box shows the gap rounded: a gap whose box was not changed keeps
    // its fraction (1.5 stays 1.5 after an edit of another field).
    if (psCharGap->Value() != RoundCharGap(CurPar->CharGap))
        CurPar->CharGap = double(psCharGap->Value());
    CurPar->FirstLeft = psFirstLeft->Value();
    // A box without a selection keeps the record's value (it may lie outside the list).
    if (psAlign->currentIndex() >= 0)
        CurPar->Align = ParAlign(psAlign->currentIndex());
    if (coFontSName->currentIndex() >= 0)
        CurPar->Font = coFontSName->currentIndex();
    // Text beyond kMaxTabsLength is cut from the record only; the box keeps it until the page is
    // next filled.
    CurPar->Tabs = psTabs->text().left(kMaxTabsLength);
}

} // namespace sorvak
