// The commands of whichever page is shown: switching pages, creating and
// deleting styles, saving, cancelling; and the wiring of the controls.
#include "editor/styleeditor.h"

#include "controls/intedit.h"
#include "dialogs/msgboxflags.h"
#include "editor/formbuilder.h"
#include "lang/langtable.h"
#include "lang/langtexts.h"
#include "style/stylewriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace sorvak {

// The order is a contract: CurrentPage indexes this table with the tab number and Page with the
// TPageKind value, so tabs, enum and table must agree. The pages must exist before this runs,
// since the table copies their raw pointers and owns nothing.
void TFormStyleEditor::BuildPageTable()
{
    FPages = {FColorPage.get(), FFontPage.get(), FParPage.get()};
}

// Hiding a note that was never made creates nothing; only a page that needs the note pays for it.
void TFormStyleEditor::ShowNote(const TStylePage &page, bool shown)
{
    for (QWidget *covered : page.UnderNote())
        covered->setVisible(!shown);
    if (shown && !Memo)
        MakeNote(page.Sheet());
    if (Memo)
        Memo->setVisible(shown);
}

// A new parent hides the note in Qt, so a ShowNote has to follow before it can be seen on this
// sheet.
void TFormStyleEditor::TakeNote(QWidget *sheet)
{
    if (Memo)
        Memo->setParent(sheet);
}

void TFormStyleEditor::SetNoteHeight(int height)
{
    FNoteHeight = height;
    if (Memo)
        Memo->resize(Memo->width(), height);
}

// QTabWidget gives -1 when it has no current tab; the clamp turns that into page 0 and holds the
// index within 0 to 2. Asking for the page also builds it, so even UpdateButtons can cause a
// build.
TStylePage &TFormStyleEditor::CurrentPage() const
{
    TStylePage &page = *FPages[size_t(std::clamp(PageControl1->currentIndex(), 0, int(FPages.size()) - 1))];
    page.EnsureBuilt();
    return page;
}

// The kind is not clamped as the tab index is, so it must be one of the table's three positions.
TStylePage &TFormStyleEditor::Page(TPageKind kind) const
{
    TStylePage &page = *FPages[size_t(kind)];
    page.EnsureBuilt();
    return page;
}

std::vector<TStylePage *> TFormStyleEditor::BuiltPages() const
{
    std::vector<TStylePage *> built;
    for (TStylePage *page : FPages)
        if (page->Built())
            built.push_back(page);
    return built;
}

void TFormStyleEditor::BuildPages()
{
    for (TStylePage *page : FPages)
        page->EnsureBuilt();
}

// To be run once: a second run would connect the buttons again and each click would then act
// twice. It needs the page table and the colour dialog in place.
void TFormStyleEditor::ConnectEvents()
{
    connect(btnOk, &QToolButton::clicked, this, &TFormStyleEditor::btnOkClick);
    connect(btnCancel, &QToolButton::clicked, this, &TFormStyleEditor::btnCancelClick);
    connect(btnNewStyle, &QToolButton::clicked, this, &TFormStyleEditor::btnNewStyleClick);
    connect(btnDelete, &QToolButton::clicked, this, &TFormStyleEditor::btnDeleteClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormStyleEditor::PageControl1Change);
    for (TStylePage *page : BuiltPages())
        page->ConnectEvents();
    // Pages without controls were passed over above; the flag records that the handlers are due
    // for a page built from now on.
    FEventsConnected = true;
    // The colour dialog goes with FormClose, and its connection with it.
    connect(FColorSet.get(), &TFormColorSet::OnColorChange, this, &TFormStyleEditor::ColorSetChange);
    ConnectUndo();
}

// Enter comes first because the hint and the buttons describe the number and list of the page it
// has just filled. Without the colour dialog there is no panel to lend, so nothing is done.
void TFormStyleEditor::PageControl1Change()
{
    if (!FColorSet)
        return;
    CurrentPage().Enter();
    UpdateIdHint();
    UpdateButtons();
}

// New and Delete are never enabled together, but both can be off: with a FirstDeletable of 1, an
// existing style 0 can be neither created nor deleted. The pages read btnNewStyle after this call
// to learn whether a style is current.
void TFormStyleEditor::UpdateButtons()
{
    TStylePage &page = CurrentPage();
    const bool current = page.List().HasCurrent();
    btnNewStyle->setEnabled(!current);
    btnDelete->setEnabled(current && page.IdBox()->Value() >= page.FirstDeletable());
}

void TFormStyleEditor::UpdateIdHint()
{
    TStylePage &page = CurrentPage();
    SetHint(page.IdBox(), DefinedIdsHint(LangText(Txt::DefinedIds), page.List(), page.Letter()));
}

void TFormStyleEditor::AdjustLayout()
{
    CurrentPage().Layout();
}

// Showing a record's colour in the panel can raise this signal too; the test keeps that from being
// taken for the user's choice.
void TFormStyleEditor::ColorSetChange(ColorValue Colour)
{
    if (!StoreChanges)
        return;
    CurrentPage().ColorChange(Colour);
}

void TFormStyleEditor::btnNewStyleClick()
{
    TStylePage &page = CurrentPage();
    page.List().NewAt(page.IdBox()->Value());
    // Reloads the page with the new record. This is what enables the name box, so the focus can be
    // moved only afterwards.
    page.IdChange();
    if (page.NameEdit()->isEnabled() && page.NameEdit()->isVisible())
        page.NameEdit()->setFocus();
    UpdateIdHint();
    UpdateButtons();
}

// The question is asked only when entries follow the one deleted: with 5 entries, number 2 asks
// and number 4 does not. Yes deletes with shift, No without it, and any other answer leaves the
// list untouched.
void TFormStyleEditor::btnDeleteClick()
{
    TStylePage &page = CurrentPage();
    const int v = page.IdBox()->Value();
    const bool later = v < page.List().Count() - 1;
    bool shift = false;
    if (later) {
        const int answer =
            FServices.MsgDialog(this, LangText(Txt::DeleteHasLater) + u'\r' + LangText(Txt::DeleteShiftQuestion),
                                LangText(Txt::WarningTitle), MB_YESNOCANCEL | MB_ICONEXCLAMATION, 0,
                                quint8(LangCharset()), LangText(Txt::YesNoCancel));
        if (answer == IDYES)
            shift = true;
        else if (answer != IDNO)
            return;
    }
    // The current record goes with its entry.
    const int remaining = page.List().DeleteAt(v, shift);
    // Keeps the box on a number the list still has: if entry 4 of 5 goes and 4 remain, the box
    // moves to 3.
    if (v >= remaining)
        page.IdBox()->SetValue(v - 1);
    // Needed even when the number stays the same, because the record that the page was showing is
    // gone.
    page.IdChange();
    UpdateIdHint();
    UpdateButtons();
}

// The lists are turned into text first and then handed to the source with the two dialogs it may
// need. The window closes only when Write reports success; otherwise it stays open with the styles
// as they are.
void TFormStyleEditor::btnOkClick()
{
    QStringList lines;
    WriteStyles(lines, &ColorList(), &FontList(), &ParList());
    const TSourceDialogs dialogs{[this](const QString &question) { return AskYesNo(question); },
                                 [this](const QString &error) { FServices.ErrorReport(error); }};
    if (FSource->Write(lines, dialogs))
        close();
}

void TFormStyleEditor::btnCancelClick()
{
    close();
}

// The keypad flag is ignored, but Escape with Shift, Ctrl or Alt goes on to the base class.
void TFormStyleEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        btnCancelClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sorvak
