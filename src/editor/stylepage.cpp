#include "editor/stylepage.h"

#include "colour/colorset.h"
#include "controls/shapebox.h"
#include "controls/intedit.h"
#include "editor/formbuilder.h"
#include "editor/styleeditor.h"
#include "editor/textedit.h"
#include "lang/langtexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace sorvak {

TIdGroup BuildIdGroup(QWidget *sheet, const char *const (&names)[7])
{
    TIdGroup g;
    g.Group = NewGroup(sheet, names[0], QRect(5, 5, 370, 49));
    g.IdLabel = NewLabel(g.Group, names[1], 10, 19);
    g.Id = NewIntEdit(g.Group, names[2], QRect(80, 15, 40, 23), 0, 100);
    g.IdShadow = NewShadow(g.Group, names[3], g.Id);
    g.NameLabel = NewLabel(g.Group, names[4], 150, 19);
    TmTextEdit *name = NewTextEdit(g.Group, names[5], QRect(185, 17, 170, 20));
    name->setMaxLength(255);
    g.Name = name;
    g.NameShadow = NewShadow(g.Group, names[6], g.Name);
    g.IdLabel->setBuddy(g.Id);
    g.NameLabel->setBuddy(g.Name);
    return g;
}

TStylePage::TStylePage(TFormStyleEditor &frame, TPageKind kind, QWidget *sheet)
    : FFrame(frame), FKind(kind), FSheet(sheet)
{
}

TStylePage::~TStylePage() = default;

void TStylePage::EnsureBuilt()
{
    if (FBuilt)
        return;
    FBuilt = true;
    BuildControls();
    if (FSheet->isVisible()) {
        // Controls made on a sheet already shown stay hidden until shown
        // themselves; those made before its show come out with it.
        for (QWidget *control : FSheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
        // The page control hands the keyboard of the page it leaves to the
        // first control of the page it shows, or to the sheet when there is
        // none yet; from there it goes on to that control now.
        if (QApplication::focusWidget() == FSheet)
            FocusFirstControl();
    }
    FFrame.PageBuilt(*this);
}

void TStylePage::FocusFirstControl() const
{
    for (QWidget *w = FSheet->nextInFocusChain(); w != FSheet; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(FSheet)
            && w->isEnabled() && FSheet->isAncestorOf(w)) {
            w->setFocus();
            return;
        }
    }
}

void TStylePage::LoadTexts()
{
    FIdGroup.Group->setTitle(u' ' + LangText(Txt::StyleGroup) + u' ');
    FIdGroup.IdLabel->setText(LangText(Txt::IdLabel));
    FIdGroup.NameLabel->setText(LangText(Txt::NameLabel));
}

TStyleDocument &TStylePage::Document() const
{
    return FFrame.FDocument;
}

const StyleLists &TStylePage::Lists() const
{
    return FFrame.FDocument.Lists();
}

TFormColorSet *TStylePage::ColorSet() const
{
    return FFrame.FColorSet.get();
}

void TStylePage::LendPanel(QWidget *host, int top)
{
    // From the page that had it the panel goes straight to this one.
    if (FFrame.FPanelLoan.Of(ColorSet()))
        FFrame.FPanelLoan.PassTo(host, top);
    else
        FFrame.FPanelLoan = ColorSet()->LendPanel(host, top);
}

void TStylePage::RefreshDefinedColors() const
{
    FFrame.RefreshDefinedColors();
}

bool TStylePage::StoreChanges() const
{
    return FFrame.StoreChanges;
}

QScopedValueRollback<bool> TStylePage::Filling() const
{
    return QScopedValueRollback<bool>(FFrame.StoreChanges, false);
}

void TStylePage::UpdateButtons() const
{
    FFrame.UpdateButtons();
}

bool TStylePage::Defined() const
{
    return !FFrame.btnNewStyle->isEnabled();
}

void TStylePage::ShowNote(bool shown) const
{
    FFrame.ShowNote(*this, shown);
}

void TStylePage::TakeNote() const
{
    FFrame.TakeNote(FSheet);
}

void TStylePage::SetNoteHeight(int height) const
{
    FFrame.SetNoteHeight(height);
}

void TStylePage::AdjustLayout() const
{
    FFrame.AdjustLayout();
}

void TStylePage::SetClientHeight(int height) const
{
    FFrame.SetClientHeight(height);
}

} // namespace sorvak
