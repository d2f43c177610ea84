/*
 * Shows one paragraph style and writes the user's edits back to the document. Enter rebuilds the
 * font list and then calls psIDChange, which looks up the record under the number in the id box,
 * keeps it in CurPar and fills the boxes. An edit in a box goes the other way: ParChange copies
 * CurPar, takes over the values of the boxes and hands the copy to the document. Filling the boxes
 * raises the same text signals as typing does, so psIDChange holds a Filling guard meanwhile.
 * CurPar is null while the number holds no style, and then nothing is stored.
 */
#include "editor/parpage.h"

#include "controls/shapebox.h"
#include "controls/intedit.h"
#include "editor/formbuilder.h"
#include "editor/textedit.h"
#include "lang/langtexts.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

namespace sorvak {

namespace {
// CharGap as the box shows it: the nearest integer, a half to the even one.
qint32 RoundCharGap(double gap)
{
    // NaN fails both range checks below and would reach the integer conversion, which is undefined
    // for it.
    if (std::isnan(gap))
        return 0;
    // In the default rounding mode 1.5 and 2.5 both give 2, and 3.5 gives 4.
    const double rounded = std::nearbyint(gap);
    // The limits are compared as doubles before the cast, because converting a double outside the
    // range of qint32 is undefined.
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(rounded);
}
}

TParPage::TParPage(TFormStyleEditor &frame, QWidget *sheet)
    : TStylePage(frame, TPageKind::Par, sheet)
{
    // The list object keeps a reference to CurPar, not a copy, so making, deleting or forgetting a
    // style through it changes this page's pointer directly.
    SetList(std::make_unique<TPageListOf<TParStyle>>(Document(), CurPar));
}

std::vector<QWidget *> TParPage::UnderNote() const
{
    // These pointers are null until BuildControls has run. The id group is left out; psIDChange
    // switches its name box itself.
    return {gbPar1, gbPar2, gbPar3};
}

// Within each group the order matters: a shadow is made after its box, whose geometry it copies,
// and a label gets its buddy once the box exists. Labels and group titles stay empty until
// LoadTexts.
void TParPage::BuildControls()
{
    FIdGroup = BuildIdGroup(FSheet, {"GroupBox4", "Label1", "psID", "Shape1", "Label2", "pssName", "shpsName"});
    gbPar1 = NewGroup(FSheet, "gbPar1", QRect(5, 60, 175, 85));
    Label4 = NewLabel(gbPar1, "Label4", 10, 24);
    psSpBefore = NewIntEdit(gbPar1, "psSpBefore", QRect(85, 20, 45, 23), 0, 100);
    Shape2 = NewShadow(gbPar1, "Shape2", psSpBefore);
    Label5 = NewLabel(gbPar1, "Label5", 10, 54);
    psSpAfter = NewIntEdit(gbPar1, "psSpAfter", QRect(85, 50, 45, 23), 0, 100);
    Shape3 = NewShadow(gbPar1, "Shape3", psSpAfter);
    Label4->setBuddy(psSpBefore);
    Label5->setBuddy(psSpAfter);

    gbPar2 = NewGroup(FSheet, "gbPar2", QRect(190, 60, 185, 85));
    Label6 = NewLabel(gbPar2, "Label6", 10, 24);
    psMargLeft = NewIntEdit(gbPar2, "psMargLeft", QRect(58, 20, 55, 23), 0, 100);
    Shape4 = NewShadow(gbPar2, "Shape4", psMargLeft);
    Label7 = NewLabel(gbPar2, "Label7", 10, 54);
    psMargRight = NewIntEdit(gbPar2, "psMargRight", QRect(58, 50, 55, 23), 0, 100);
    Shape5 = NewShadow(gbPar2, "Shape5", psMargRight);
    Label6->setBuddy(psMargLeft);
    Label7->setBuddy(psMargRight);

    gbPar3 = NewGroup(FSheet, "gbPar3", QRect(5, 148, 370, 127));
    Label9 = NewLabel(gbPar3, "Label9", 10, 24);
    psLineGap = NewIntEdit(gbPar3, "psLineGap", QRect(125, 20, 45, 23), 0, 100);
    Shape6 = NewShadow(gbPar3, "Shape6", psLineGap);
    Label10 = NewLabel(gbPar3, "Label10", 10, 59);
    psCharGap = NewIntEdit(gbPar3, "psCharGap", QRect(125, 55, 45, 23), 0, 100);
    psCharGap->setEnabled(false);
    Shape9 = NewShadow(gbPar3, "Shape9", psCharGap);
    Label8 = NewLabel(gbPar3, "Label8", 10, 94);
    // The one box made here with a negative minimum, so that the first line can also start to the
    // left of the others.
    psFirstLeft = NewIntEdit(gbPar3, "psFirstLeft", QRect(125, 90, 45, 23), -100, 100);
    Shape7 = NewShadow(gbPar3, "Shape7", psFirstLeft);
    Label9->setBuddy(psLineGap);
    Label10->setBuddy(psCharGap);
    Label8->setBuddy(psFirstLeft);

    Label3 = NewLabel(gbPar3, "Label3", 176, 24);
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
    psTabs->installEventFilter(this);
}

bool TParPage::eventFilter(QObject *watched, QEvent *event)
{
    // The tabs' hint is kept, not shown.
    if (watched == psTabs && event->type() == QEvent::ToolTip)
        return true;
    return TStylePage::eventFilter(watched, event);
}

void TParPage::LoadTexts()
{
    TStylePage::LoadTexts();
    gbPar1->setTitle(u' ' + LangText(Txt::SpacingGroup) + u' ');
    Label4->setText(LangText(Txt::SpaceBefore));
    Label5->setText(LangText(Txt::SpaceAfter));
    gbPar2->setTitle(u' ' + LangText(Txt::MarginGroup) + u' ');
    Label6->setText(LangText(Txt::MarginLeft));
    Label7->setText(LangText(Txt::MarginRight));
    Label9->setText(LangText(Txt::LineGap));
    Label10->setText(LangText(Txt::CharGap));
    Label8->setText(LangText(Txt::FirstIndent));
    Label3->setText(LangText(Txt::AlignLabel));
    Label13->setText(LangText(Txt::ParFont));
    Label20->setText(LangText(Txt::Tabs));
    const QString pixelHint = LangText(Txt::PixelHint);
    for (QWidget *box : {psSpBefore, psSpAfter, psMargLeft, psMargRight, psLineGap, psCharGap, psFirstLeft})
        SetHint(box, pixelHint);
    // psTabs carries a hint that is never shown (see eventFilter).
    SetHint(psTabs, LangText(Txt::TabsHint));
    Shape7->setToolTip(QStringLiteral("számérték képpontban"));

    // Run again, the list keeps the entry it shows (none where the record's
    // value is no entry); the first run leaves it to the page's fill.
    const bool refill = psAlign->count() > 0;
    // Read before clear(), which drops the selection; the first addItem then selects entry 0 by
    // itself. Without the restore below, a page showing entry 3 would show entry 0 after its texts
    // are loaded again.
    const int align = psAlign->currentIndex();
    psAlign->clear();
    for (Txt text : {Txt::AlignLeft, Txt::AlignCenter, Txt::AlignRight, Txt::AlignJustify, Txt::AlignJustifyAll})
        psAlign->addItem(LangText(text));
    if (refill)
        psAlign->setCurrentIndex(align);
}

void TParPage::ConnectEvents()
{
    connect(FIdGroup.Id, &QLineEdit::textChanged, this, &TParPage::psIDChange);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    // textChanged also fires when code sets the text, so a fill reaches ParChange too and has to
    // be held off there.
    for (QLineEdit *edit : {FIdGroup.Name, static_cast<QLineEdit *>(psSpBefore), static_cast<QLineEdit *>(psSpAfter),
                            static_cast<QLineEdit *>(psMargLeft), static_cast<QLineEdit *>(psMargRight),
                            static_cast<QLineEdit *>(psFirstLeft), static_cast<QLineEdit *>(psLineGap),
                            static_cast<QLineEdit *>(psCharGap), psTabs})
        connect(edit, &QLineEdit::textChanged, this, &TParPage::ParChange);
    // activated fires only on a choice by the user, so setCurrentIndex in psIDChange does not lead
    // to ParChange.
    connect(psAlign, &QComboBox::activated, this, &TParPage::ParChange);
    connect(coFontSName, &QComboBox::activated, this, &TParPage::ParChange);
}

int TParPage::ChosenFont() const
{
    // The list is filled on the page's first entry, so a page not built has chosen none.
    return Built() ? coFontSName->currentIndex() : -1;
}

void TParPage::Enter()
{
    TakeNote();
    // The choice is remembered by its text, as clear() below empties the box. The controls must
    // exist by now: this line comes before the EnsureBuilt() in psIDChange.
    const QString chosen = coFontSName->currentText();
    {
        // Rebuilding the entries is no change of the user's.
        const QSignalBlocker blocker(coFontSName);
        coFontSName->setUpdatesEnabled(false);
        coFontSName->clear();
        const TFontList &fonts = Lists().FontList;
        for (int i = 0; i < fonts.count(); ++i) {
            const TFontRec *font = fonts.at(i);
            // Undefined fonts get an entry as well, so that an entry's index is the font's number:
            // with only 0 and 2 defined, entry 1 reads "F1: -----". psIDChange and ParChange use
            // the index as the number without any mapping.
            coFontSName->addItem(QStringLiteral("F%1: %2").arg(i).arg(font ? font->SName : QStringLiteral("-----")));
        }
        const int found = coFontSName->findText(chosen, Qt::MatchFixedString);
        coFontSName->setCurrentIndex(found >= 0 ? found : 0);
        coFontSName->setUpdatesEnabled(true);
    }
    // Must follow the rebuilding of the list, because psIDChange checks the record's font number
    // against the count of entries.
    psIDChange();
    AdjustLayout();
}

void TParPage::psIDChange()
{
    EnsureBuilt();
    // Filling the page from the record is no change of the user's.
    const auto fill = Filling();
    // Null when the number holds no style. Everything below, and ParChange later, depends on this
    // pointer belonging to the number in the id box.
    CurPar = Lists().ParList.at(FIdGroup.Id->Value());
    {
        // The boxes are filled from the record, which is no change of the user's.
        const QSignalBlocker alignBlocker(psAlign);
        const QSignalBlocker fontBlocker(coFontSName);
        if (CurPar) {
            FIdGroup.Name->setText(CurPar->SName);
            psSpBefore->SetValue(CurPar->SpBefore);
            psSpAfter->SetValue(CurPar->SpAfter);
            psMargLeft->SetValue(CurPar->MargLeft);
            psMargRight->SetValue(CurPar->MargRight);
            psLineGap->SetValue(CurPar->LineGap);
            psCharGap->SetValue(RoundCharGap(CurPar->CharGap));
            psFirstLeft->SetValue(CurPar->FirstLeft);
            // A number that is no entry leaves the box without a selection.
            coFontSName->setCurrentIndex(CurPar->Font < coFontSName->count() ? CurPar->Font : -1);
            // With five entries a stored value of 6 gives -1 here, and ParChange then leaves the 6
            // in the record instead of replacing it.
            psAlign->setCurrentIndex(CurPar->Align < psAlign->count() ? CurPar->Align : -1);
            psTabs->setText(CurPar->Tabs);
        } else {
            // These values are for display only: with CurPar null ParChange returns before it
            // stores anything.
            FIdGroup.Name->clear();
            psTabs->clear();
            for (TIntEdit *box : {psSpBefore, psSpAfter, psMargLeft, psMargRight, psLineGap, psFirstLeft})
                box->SetValue(0);
            psCharGap->SetValue(1);
            coFontSName->setCurrentIndex(-1);
            psAlign->setCurrentIndex(0);
        }
    }
    UpdateButtons();
    const bool d = Defined();
    // A number without a style has no record to hold a name, so the name box is disabled, its
    // shadow hidden and the note shown.
    FIdGroup.Name->setEnabled(d);
    FIdGroup.NameShadow->setVisible(d);
    ShowNote(!d);
}

void TParPage::Layout()
{
    // With gbPar3 at 148 and 127 high, this comes to 148 + 127 + 35 = 310.
    SetClientHeight(gbPar3->y() + gbPar3->height() + 35);
    SetNoteHeight(215);
}

// Runs for a change in any field and collects all of them, whichever one changed. A field that its
// box cannot show exactly therefore needs a check of its own below, or editing another field would
// overwrite it.
void TParPage::ParChange()
{
    if (!StoreChanges() || !CurPar)
        return;
    // CurPar points to a const record, so the changes are made in a copy and reach the document
    // only through Edit.
    TParStyle rec = *CurPar;
    rec.SName = FIdGroup.Name->text();
    rec.SpBefore = psSpBefore->Value();
    rec.SpAfter = psSpAfter->Value();
    rec.MargLeft = psMargLeft->Value();
    rec.MargRight = psMargRight->Value();
    rec.LineGap = psLineGap->Value();
    // The box shows the gap rounded: a gap whose box was not changed keeps
    // its fraction (1.5 stays 1.5 after an edit of another field).
    if (psCharGap->Value() != RoundCharGap(rec.CharGap))
        rec.CharGap = double(psCharGap->Value());
    rec.FirstLeft = psFirstLeft->Value();
    // A box without a selection keeps the record's value (it may lie outside the list).
    if (psAlign->currentIndex() >= 0)
        rec.Align = ParAlign(psAlign->currentIndex());
    if (coFontSName->currentIndex() >= 0)
        rec.Font = coFontSName->currentIndex();
    // The record takes at most kMaxTabsLength characters; longer text is cut at the end.
    rec.Tabs = psTabs->text().left(kMaxTabsLength);
    // The id box still names the record copied above, since each change of its text runs
    // psIDChange, which sets CurPar anew.
    Document().Edit(FIdGroup.Id->Value(), rec);
}

} // namespace sorvak
