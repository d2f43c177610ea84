// The commands of whichever page is shown: switching pages, creating and
// deleting styles, saving, cancelling; and the wiring of the controls.
#include "editor/styleeditor.h"

#include "base/textfile.h"
#include "controls/intedit.h"
#include "dialogs/msgboxflags.h"
#include "editor/formbuilder.h"
#include "host/hostnotify.h"
#include "host/sharedlink.h"
#include "host/strtext.h"
#include "lang/langtable.h"
#include "lang/langtexts.h"
#include "style/stylewriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace sorvak {

namespace {
// The defined numbers of a list, each after the kind letter, joined by ", ".
template <class Rec>
QString DefinedIds(const StyleList<Rec> &list, QChar letter)
{
    QString s = LangText(Txt::DefinedIds) + QStringLiteral(" \r");
    for (int i = 0; i < list.count(); ++i)
        if (list.at(i))
            s += letter + QString::number(i) + QStringLiteral(", ");
    s.chop(2);
    return s;
}

template <class Rec>
void NewRecordAt(StyleList<Rec> &list, int v, void (*init)(Rec &))
{
    auto rec = std::make_unique<Rec>();
    init(*rec);
    list.place(v, std::move(rec));
}

// Releases entry v; removes it when shift is asked or it is the last one.
// Returns the entry count afterwards.
template <class Rec>
int DeleteEntry(StyleList<Rec> &list, int v, bool shift)
{
    list.clearAt(v);
    if (shift || v == list.count() - 1)
        list.removeAt(v);
    return list.count();
}
}

void TFormStyleEditor::ConnectEvents()
{
    // Every handler is off once the window has closed: the colour dialog is gone.
    auto wire = [this](auto *sender, auto signal, void (TFormStyleEditor::*handler)()) {
        connect(sender, signal, this, [this, handler] {
            if (!FClosed)
                (this->*handler)();
        });
    };
    wire(btnOk, &QToolButton::clicked, &TFormStyleEditor::btnOkClick);
    wire(btnCancel, &QToolButton::clicked, &TFormStyleEditor::btnCancelClick);
    wire(btnNewStyle, &QToolButton::clicked, &TFormStyleEditor::btnNewStyleClick);
    wire(btnDelete, &QToolButton::clicked, &TFormStyleEditor::btnDeleteClick);
    wire(PageControl1, &QTabWidget::currentChanged, &TFormStyleEditor::PageControl1Change);
    wire(csID, &QLineEdit::textChanged, &TFormStyleEditor::csIDChange);
    wire(csSName, &QLineEdit::textChanged, &TFormStyleEditor::csSNameChange);
    wire(fsID, &QLineEdit::textChanged, &TFormStyleEditor::fsIDChange);
    wire(fsSName, &QLineEdit::textChanged, &TFormStyleEditor::fsSNameChange);
    wire(fsName, &QComboBox::editTextChanged, &TFormStyleEditor::FontChange);
    wire(fsSize, &QLineEdit::textChanged, &TFormStyleEditor::FontChange);
    wire(coCharset, &QComboBox::activated, &TFormStyleEditor::FontChange);
    for (QCheckBox *box : {cbBold, cbItalic, cbUnderline, cbABold, cbAItalic, cbAUnderline})
        wire(box, &QCheckBox::clicked, &TFormStyleEditor::FontStyleChange);
    for (QRadioButton *button : {rbFontCol1, rbFontCol2, rbFontCol3, rbFontCol4})
        wire(button, &QRadioButton::clicked, &TFormStyleEditor::rbColorClick);
    wire(ieOffX, &QLineEdit::textChanged, &TFormStyleEditor::ieOffsChange);
    wire(ieOffY, &QLineEdit::textChanged, &TFormStyleEditor::ieOffsChange);
    wire(psID, &QLineEdit::textChanged, &TFormStyleEditor::psIDChange);
    for (QLineEdit *edit : {pssName, static_cast<QLineEdit *>(psSpBefore), static_cast<QLineEdit *>(psSpAfter),
                            static_cast<QLineEdit *>(psMargLeft), static_cast<QLineEdit *>(psMargRight),
                            static_cast<QLineEdit *>(psFirstLeft), static_cast<QLineEdit *>(psLineGap),
                            static_cast<QLineEdit *>(psCharGap), psTabs})
        wire(edit, &QLineEdit::textChanged, &TFormStyleEditor::ParChange);
    wire(psAlign, &QComboBox::activated, &TFormStyleEditor::ParChange);
    wire(coFontSName, &QComboBox::activated, &TFormStyleEditor::ParChange);
}

void TFormStyleEditor::PageControl1Change()
{
    if (!FColorSet)
        return;
    switch (PageControl1->currentIndex()) {
    case 0:
        EnterColorPage();
        break;
    case 1:
        EnterFontPage();
        break;
    case 2:
        EnterParPage();
        break;
    default:
        break;
    }
    UpdateIdHint();
    UpdateButtons();
}

void TFormStyleEditor::UpdateButtons()
{
    switch (PageControl1->currentIndex()) {
    case 0:
        btnNewStyle->setEnabled(!CurColor);
        btnDelete->setEnabled(CurColor);
        break;
    case 1:
        btnNewStyle->setEnabled(!CurFont);
        btnDelete->setEnabled(CurFont && fsID->Value() > 0);
        break;
    case 2:
        btnNewStyle->setEnabled(!CurPar);
        btnDelete->setEnabled(CurPar && psID->Value() > 0);
        break;
    default:
        break;
    }
}

TIntEdit *TFormStyleEditor::PageIdBox() const
{
    switch (PageControl1->currentIndex()) {
    case 0:
        return csID;
    case 1:
        return fsID;
    default:
        return psID;
    }
}

QLineEdit *TFormStyleEditor::PageNameEdit() const
{
    switch (PageControl1->currentIndex()) {
    case 0:
        return csSName;
    case 1:
        return fsSName;
    default:
        return pssName;
    }
}

void TFormStyleEditor::UpdateIdHint()
{
    switch (PageControl1->currentIndex()) {
    case 0:
        SetHint(csID, DefinedIds(ColorList, u'C'));
        break;
    case 1:
        SetHint(fsID, DefinedIds(FontList, u'F'));
        break;
    case 2:
        SetHint(psID, DefinedIds(ParList, u'P'));
        break;
    default:
        break;
    }
}

void TFormStyleEditor::btnNewStyleClick()
{
    const int v = PageIdBox()->Value();
    switch (PageControl1->currentIndex()) {
    case 0:
        NewRecordAt(ColorList, v, InitColorRec);
        CurColor = ColorList.at(v);
        csIDChange();
        break;
    case 1:
        NewRecordAt(FontList, v, InitFontRec);
        CurFont = FontList.at(v);
        fsIDChange();
        break;
    case 2:
        NewRecordAt(ParList, v, InitParStyle);
        CurPar = ParList.at(v);
        psIDChange();
        break;
    default:
        return;
    }
    if (QLineEdit *name = PageNameEdit(); name->isEnabled() && name->isVisible())
        name->setFocus();
    UpdateIdHint();
    UpdateButtons();
}

void TFormStyleEditor::btnDeleteClick()
{
    const int page = PageControl1->currentIndex();
    TIntEdit *box = PageIdBox();
    const int v = box->Value();
    const int count = page == 0 ? ColorList.count() : page == 1 ? FontList.count() : ParList.count();
    const bool later = v < count - 1;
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
    int remaining = 0;
    // The current record goes with its entry.
    switch (page) {
    case 0:
        CurColor = nullptr;
        remaining = DeleteEntry(ColorList, v, shift);
        break;
    case 1:
        CurFont = nullptr;
        remaining = DeleteEntry(FontList, v, shift);
        break;
    case 2:
        CurPar = nullptr;
        remaining = DeleteEntry(ParList, v, shift);
        break;
    default:
        return;
    }
    if (v >= remaining)
        box->SetValue(v - 1);
    switch (page) {
    case 0:
        csIDChange();
        break;
    case 1:
        fsIDChange();
        break;
    default:
        psIDChange();
        break;
    }
    UpdateIdHint();
    UpdateButtons();
}

void TFormStyleEditor::btnOkClick()
{
    QStringList lines;
    WriteStyles(lines, &ColorList, &FontList, &ParList);
    const bool toHost = HostWindow != 0 && SharedStr();
    QString error;
    if (toHost) {
        // Whether the text fits is known before anything is written anywhere.
        QByteArray trial(kSharedStrSize, '\0');
        if (!WriteStrLines(reinterpret_cast<quint8 *>(trial.data()), trial.size(), lines, &error)) {
            ErrorReport(QStringLiteral("The styles were not saved: %1.").arg(error));
            return;
        }
    }
    if (!StyleFileName.isEmpty() && !SaveLinesAtomically(StyleFileName, lines, &error)) {
        ErrorReport(error);
        return;
    }
    if (toHost) {
        if (!WriteSharedStr(lines, &error)) {
            ErrorReport(QStringLiteral("The styles were not handed to the host: %1.").arg(error));
            return;
        }
        HostNotify(HostWindow);
    }
    close();
}

void TFormStyleEditor::btnCancelClick()
{
    close();
}

} // namespace sorvak
