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

void TFormStyleEditor::BuildPageTable()
{
    FPages[0] = {TabSheetColor, csID, csSName, u'C', 0, 2000,
                 std::make_unique<TPageListOf<TColorRec>>(FDocument, CurColor),
                 &TFormStyleEditor::EnterColorPage, &TFormStyleEditor::csIDChange,
                 &TFormStyleEditor::AdjustColorLayout, &TFormStyleEditor::csColorChange, {gbColor}};
    FPages[1] = {TabSheetFont, fsID, fsSName, u'F', 1, 2010,
                 std::make_unique<TPageListOf<TFontRec>>(FDocument, CurFont),
                 &TFormStyleEditor::EnterFontPage, &TFormStyleEditor::fsIDChange,
                 &TFormStyleEditor::AdjustFontLayout, &TFormStyleEditor::fsColorChange, {gbFont1}};
    FPages[2] = {TabSheetPar, psID, pssName, u'P', 1, 2020,
                 std::make_unique<TPageListOf<TParStyle>>(FDocument, CurPar),
                 &TFormStyleEditor::EnterParPage, &TFormStyleEditor::psIDChange,
                 &TFormStyleEditor::AdjustParLayout, nullptr, {gbPar1, gbPar2, gbPar3}};
}

void TFormStyleEditor::ShowNote(const TPage &page, bool shown)
{
    for (QWidget *covered : page.UnderNote)
        covered->setVisible(!shown);
    Memo->setVisible(shown);
}

const TFormStyleEditor::TPage &TFormStyleEditor::CurrentPage() const
{
    return FPages[size_t(std::clamp(PageControl1->currentIndex(), 0, int(FPages.size()) - 1))];
}

void TFormStyleEditor::ConnectEvents()
{
    connect(btnOk, &QToolButton::clicked, this, &TFormStyleEditor::btnOkClick);
    connect(btnCancel, &QToolButton::clicked, this, &TFormStyleEditor::btnCancelClick);
    connect(btnNewStyle, &QToolButton::clicked, this, &TFormStyleEditor::btnNewStyleClick);
    connect(btnDelete, &QToolButton::clicked, this, &TFormStyleEditor::btnDeleteClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormStyleEditor::PageControl1Change);
    connect(csID, &QLineEdit::textChanged, this, &TFormStyleEditor::csIDChange);
    connect(csSName, &QLineEdit::textChanged, this, &TFormStyleEditor::csSNameChange);
    connect(fsID, &QLineEdit::textChanged, this, &TFormStyleEditor::fsIDChange);
    connect(fsSName, &QLineEdit::textChanged, this, &TFormStyleEditor::fsSNameChange);
    connect(fsName, &QComboBox::editTextChanged, this, &TFormStyleEditor::FontChange);
    connect(fsSize, &QLineEdit::textChanged, this, &TFormStyleEditor::FontChange);
    connect(coCharset, &QComboBox::activated, this, &TFormStyleEditor::FontChange);
    for (QCheckBox *box : {cbBold, cbItalic, cbUnderline, cbABold, cbAItalic, cbAUnderline})
        connect(box, &QCheckBox::clicked, this, &TFormStyleEditor::FontStyleChange);
    for (QRadioButton *button : {rbFontCol1, rbFontCol2, rbFontCol3, rbFontCol4})
        connect(button, &QRadioButton::clicked, this, &TFormStyleEditor::rbColorClick);
    connect(ieOffX, &QLineEdit::textChanged, this, &TFormStyleEditor::ieOffsChange);
    connect(ieOffY, &QLineEdit::textChanged, this, &TFormStyleEditor::ieOffsChange);
    connect(psID, &QLineEdit::textChanged, this, &TFormStyleEditor::psIDChange);
    for (QLineEdit *edit : {pssName, static_cast<QLineEdit *>(psSpBefore), static_cast<QLineEdit *>(psSpAfter),
                            static_cast<QLineEdit *>(psMargLeft), static_cast<QLineEdit *>(psMargRight),
                            static_cast<QLineEdit *>(psFirstLeft), static_cast<QLineEdit *>(psLineGap),
                            static_cast<QLineEdit *>(psCharGap), psTabs})
        connect(edit, &QLineEdit::textChanged, this, &TFormStyleEditor::ParChange);
    connect(psAlign, &QComboBox::activated, this, &TFormStyleEditor::ParChange);
    connect(coFontSName, &QComboBox::activated, this, &TFormStyleEditor::ParChange);
    // The colour dialog goes with FormClose, and its connection with it.
    connect(FColorSet.get(), &TFormColorSet::OnColorChange, this, &TFormStyleEditor::ColorSetChange);

    // After each handler above, what it wrote into the record is one step
    // of the document's history; the handlers stay as they are.
    const auto commit = [this] { CommitEdits(); };
    for (QLineEdit *edit : {csSName, fsSName, static_cast<QLineEdit *>(fsSize), static_cast<QLineEdit *>(ieOffX),
                            static_cast<QLineEdit *>(ieOffY), pssName, static_cast<QLineEdit *>(psSpBefore),
                            static_cast<QLineEdit *>(psSpAfter), static_cast<QLineEdit *>(psMargLeft),
                            static_cast<QLineEdit *>(psMargRight), static_cast<QLineEdit *>(psFirstLeft),
                            static_cast<QLineEdit *>(psLineGap), static_cast<QLineEdit *>(psCharGap), psTabs})
        connect(edit, &QLineEdit::textChanged, this, commit);
    connect(fsName, &QComboBox::editTextChanged, this, commit);
    for (QComboBox *list : {static_cast<QComboBox *>(coCharset), psAlign, coFontSName})
        connect(list, &QComboBox::activated, this, commit);
    for (QCheckBox *box : {cbBold, cbItalic, cbUnderline, cbABold, cbAItalic, cbAUnderline})
        connect(box, &QCheckBox::clicked, this, commit);
    connect(FColorSet.get(), &TFormColorSet::OnColorChange, this, commit);
    ConnectUndo();
}

void TFormStyleEditor::PageControl1Change()
{
    if (!FColorSet)
        return;
    (this->*CurrentPage().Enter)();
    UpdateIdHint();
    UpdateButtons();
}

void TFormStyleEditor::UpdateButtons()
{
    const TPage &page = CurrentPage();
    const bool current = page.List->HasCurrent();
    btnNewStyle->setEnabled(!current);
    btnDelete->setEnabled(current && page.IdBox->Value() >= page.FirstDeletable);
}

void TFormStyleEditor::UpdateIdHint()
{
    const TPage &page = CurrentPage();
    SetHint(page.IdBox, DefinedIdsHint(LangText(Txt::DefinedIds), *page.List, page.Letter));
}

void TFormStyleEditor::AdjustLayout()
{
    (this->*CurrentPage().Layout)();
}

void TFormStyleEditor::ColorSetChange(ColorValue Colour)
{
    if (!StoreChanges)
        return;
    FromDialog = true;
    if (const auto change = CurrentPage().ColorChange)
        (this->*change)(Colour);
}

void TFormStyleEditor::btnNewStyleClick()
{
    const TPage &page = CurrentPage();
    page.List->NewAt(page.IdBox->Value());
    (this->*page.IdChange)();
    if (page.NameEdit->isEnabled() && page.NameEdit->isVisible())
        page.NameEdit->setFocus();
    UpdateIdHint();
    UpdateButtons();
}

void TFormStyleEditor::btnDeleteClick()
{
    const TPage &page = CurrentPage();
    const int v = page.IdBox->Value();
    const bool later = v < page.List->Count() - 1;
    bool shift = false;
    if (later) {
        const int answer =
            MsgDialog(this, LangText(Txt::DeleteHasLater) + u'\r' + LangText(Txt::DeleteShiftQuestion),
                      LangText(Txt::WarningTitle), MB_YESNOCANCEL | MB_ICONEXCLAMATION, 0, quint8(LangCharset()),
                      LangText(Txt::YesNoCancel));
        if (answer == IDYES)
            shift = true;
        else if (answer != IDNO)
            return;
    }
    // The current record goes with its entry.
    const int remaining = page.List->DeleteAt(v, shift);
    if (v >= remaining)
        page.IdBox->SetValue(v - 1);
    (this->*page.IdChange)();
    UpdateIdHint();
    UpdateButtons();
}

void TFormStyleEditor::btnOkClick()
{
    QStringList lines;
    WriteStyles(lines, &ColorList(), &FontList(), &ParList());
    const TSourceDialogs dialogs{[this](const QString &question) { return AskYesNo(question); },
                                 [this](const QString &error) { ErrorReport(error); }};
    if (FSource->Write(lines, dialogs))
        close();
}

void TFormStyleEditor::btnCancelClick()
{
    close();
}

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
