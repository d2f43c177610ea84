/*
 * Lets the user edit one font style at a time: the number box picks the record, FillFontPage
 * copies it into the controls and FFontView, and edits go back to the document through
 * EditCurrent. The sample and the four colour slots are built on FFontView, so a handler updates
 * it and then calls SampleChanged, directly or through ShowFontColor. Colours are chosen in the
 * panel ColorSet(), which Enter has lent to the page. Filling() marks changes made by the code,
 * and handlers ask StoreChanges() before they write, which keeps a fill from being stored as an
 * edit.
 */
#include "editor/fontpage.h"

#include "base/intparse.h"
#include "colour/colorset.h"
#include "colour/qcolorvalue.h"
#include "controls/accessiblenames.h"
#include "controls/shapebox.h"
#include "controls/intedit.h"
#include "controls/ownerdrawcombo.h"
#include "controls/pixelfill.h"
#include "editor/contrastbadge.h"
#include "editor/cp1250validator.h"
#include "editor/editgestures.h"
#include "editor/fontsample.h"
#include "editor/formbuilder.h"
#include "editor/parpage.h"
#include "editor/samplemenu.h"
#include "editor/styleeditor.h"
#include "lang/langtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolTip>

namespace sorvak {

namespace {
constexpr qsizetype kMaxEntryText = 255;

// The character set number before the first "=" of an entry; nothing when
// the text holds no "=" or no number before it.
std::optional<qint32> EntryCharset(const QString &text)
{
    // "238=..." has its "=" at 3, and the three characters before it give 238.
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return ParseInt(QStringView(text).left(eq));
}

}

TFontPage::TFontPage(TFormStyleEditor &frame, QWidget *sheet)
    : TStylePage(frame, TPageKind::Font, sheet)
{
    SetList(std::make_unique<TPageListOf<TFontRec>>(Document(), CurFont));
}

std::vector<QWidget *> TFontPage::UnderNote() const
{
    return {gbFont1};
}

// Builds the controls at fixed places and sets their first values; apart from the combo's drawing
// and the sample's event filter, the handlers are attached in ConnectEvents. The order matters for
// the offset boxes, which must exist before FFontView takes its shadow offsets from them.
void TFontPage::BuildControls()
{
    FIdGroup = BuildIdGroup(FSheet, {"GroupBox5", "Label11", "fsID", "Shape8", "Label12", "fsSName", "shfSName"});
    gbFont1 = NewGroup(FSheet, "gbFont1", QRect(5, 60, 370, 317));
    Label14 = NewLabel(gbFont1, "Label14", 10, 24);
    Label19 = NewLabel(gbFont1, "Label19", 155, 24);
    Label15 = NewLabel(gbFont1, "Label15", 318, 24);
    fsName = new QComboBox(gbFont1);
    fsName->setObjectName(QStringLiteral("fsName"));
    fsName->setEditable(true);
    fsName->setInsertPolicy(QComboBox::NoInsert);
    fsName->setGeometry(10, 40, 137, 23);
    fsName->setValidator(new TCp1250Validator(fsName));
    fsName->lineEdit()->setMaxLength(255);
    coCharset = new TmOwnerDrawCombo(gbFont1);
    coCharset->setMaxVisibleItems(19);
    coCharset->setObjectName(QStringLiteral("coCharset"));
    coCharset->setGeometry(155, 40, 155, 23);
    connect(coCharset, &TmOwnerDrawCombo::OnDrawItem, this, &TFontPage::coCharsetDrawItem);
    fsSize = NewIntEdit(gbFont1, "fsSize", QRect(318, 40, 40, 23), 1, 999);
    fsSize->SetValue(10);
    Label14->setBuddy(fsName);
    Label19->setBuddy(coCharset);
    Label15->setBuddy(fsSize);

    // The slots' tops are not evenly spaced (24, 24 and 25 apart), so they are listed; the radio
    // buttons step by 24 from 74 to 146.
    const int slotTops[4] = {70, 94, 118, 143};
    for (int i = 0; i < 4; ++i) {
        rbFontCol[size_t(i)] =
            NewRadioButton(gbFont1, QStringLiteral("rbFontCol%1").arg(i + 1).toLatin1().constData(), 8, 74 + 24 * i);
    }
    // CheckedSlot answers Background when it finds none of the first three checked, so the normal
    // slot is checked from the start.
    rbFontCol[0]->setChecked(true);
    cbBold = NewCheckBox(gbFont1, "cbBold", 81, 74);
    cbItalic = NewCheckBox(gbFont1, "cbItalic", 149, 74);
    cbUnderline = NewCheckBox(gbFont1, "cbUnderline", 212, 74);
    cbABold = NewCheckBox(gbFont1, "cbABold", 81, 98);
    cbAItalic = NewCheckBox(gbFont1, "cbAItalic", 149, 98);
    cbAUnderline = NewCheckBox(gbFont1, "cbAUnderline", 212, 98);
    // These three are hidden but still in use: FillFontPage loads RefStyle into them and
    // FontStyleChange reads it back. Without them an edit of the normal style would drop the
    // record's active flags.
    for (QCheckBox *hidden : {cbABold, cbAItalic, cbAUnderline})
        hidden->setVisible(false);

    const TColorList &colors = Lists().ColorList;
    // Slot numbers run from 0 and match the order of FFontView.Colors, while the object names and
    // ShowFontColor count from 1.
    for (int i = 0; i < 4; ++i) {
        auto *image = new TmColorSlot(FFontView, TFontView::Slot(i), colors, gbFont1);
        image->setObjectName(QStringLiteral("ImgCol%1").arg(i + 1));
        image->setGeometry(318, slotTops[i], 40, 20);
        ImgCol[size_t(i)] = image;
    }

    Label18 = NewLabel(gbFont1, "Label18", 149, 122);
    ieOffX = NewIntEdit(gbFont1, "ieOffX", QRect(149, 138, 40, 23), 0, 128);
    ieOffY = NewIntEdit(gbFont1, "ieOffY", QRect(203, 138, 40, 23), 0, 128);
    shOffx = NewShadow(gbFont1, "shOffx", ieOffX);
    shOffy = NewShadow(gbFont1, "shOffy", ieOffY);
    Label18->setBuddy(ieOffX);
    FFontView.ShadowX = ieOffX->Value();
    FFontView.ShadowY = ieOffY->Value();

    ImgSample = new TmFontSample(FFontView, colors, gbFont1);
    ImgSample->setObjectName(QStringLiteral("ImgSample"));
    ImgSample->setGeometry(10, 289, 353, 20);
    // Focus lets the keyboard reach the sample, so that SampleKey can open its menu.
    ImgSample->setFocusPolicy(Qt::StrongFocus);
    ImgSample->installEventFilter(this);
}

TSampleMenu &TFontPage::SampleMenu()
{
    if (SamplePopup)
        return *SamplePopup;
    SamplePopup = new TSampleMenu(ImgSample);
    // The view changes only through this menu, so its entries start as
    // they should: normal vision checked.
    SamplePopup->LoadTexts();
    // The fix entry is set as the checked slot stands whenever the menu opens.
    connect(SamplePopup, &QMenu::aboutToShow, this, [this] {
        SamplePopup->ShowFix(ReadableFixFor(FFontView, CheckedSlot(), &Lists().ColorList),
                             CurFont && ColorSet() && ColorSet()->EditAllowed());
    });
    connect(SamplePopup->pmFixReadable, &QAction::triggered, this, &TFontPage::pmFixReadableClick);
    connect(SamplePopup, &TSampleMenu::OnVisionChange, this, &TFontPage::VisionChange);
    return *SamplePopup;
}

// Returning true ends an event here, so the sample neither shows its own tooltip nor gets the key;
// what is not handled goes on to the base class.
bool TFontPage::eventFilter(QObject *watched, QEvent *event)
{
    switch (watched == ImgSample ? event->type() : QEvent::None) {
    case QEvent::ToolTip: {
        // The sample's hint is its measuring text, kept, not shown; the
        // badge's details are.
        const QString details = ContrastDetails();
        if (details.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), details, ImgSample);
        return true;
    }
    case QEvent::ContextMenu: {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        // A menu asked for with the mouse opens at the pointer; a request from the keyboard is not
        // tied to the pointer, so it opens at the sample's lower left corner.
        if (request->reason() == QContextMenuEvent::Mouse)
            PopupSampleMenu(request->globalPos());
        else
            PopupSampleMenu(ImgSample->mapToGlobal(QPoint(0, ImgSample->height())));
        return true;
    }
    case QEvent::KeyPress:
        if (SampleKey(*static_cast<QKeyEvent *>(event)))
            return true;
        break;
    default:
        break;
    }
    return TStylePage::eventFilter(watched, event);
}

bool TFontPage::SampleKey(const QKeyEvent &key)
{
    // The modifiers must match exactly: Ctrl+Menu or Ctrl+Shift+F10 is not taken and goes on as an
    // ordinary key.
    const bool menuKey = key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier;
    if (!menuKey && !(key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier))
        return false;
    // Below the sample, as the colour strip's menu opens.
    PopupSampleMenu(ImgSample->mapToGlobal(QPoint(0, ImgSample->height())));
    return true;
}

void TFontPage::PopupSampleMenu(QPoint global)
{
    SampleMenu().popup(global);
}

QString TFontPage::ContrastBadge() const
{
    return BadgeText(FFontView, &Lists().ColorList);
}

QString TFontPage::ContrastDetails() const
{
    return BadgeDetails(FFontView, &Lists().ColorList);
}

// Sets the texts in the current language and can run again, so what was made from the old language
// is renewed as well: the menu, the vision name, the sample's words and the character set entries.
void TFontPage::LoadTexts()
{
    TStylePage::LoadTexts();
    gbFont1->setTitle(u' ' + LangText(Txt::FontGroup) + u' ');
    Label14->setText(LangText(Txt::FontNameLabel));
    Label19->setText(LangText(Txt::CharsetLabel));
    Label15->setText(LangText(Txt::SizeLabel));
    const Txt slotTexts[4] = {Txt::NormalColor, Txt::ActiveColor, Txt::ShadowColor, Txt::BackgroundColor};
    for (size_t i = 0; i < rbFontCol.size(); ++i)
        rbFontCol[i]->setText(LangText(slotTexts[i]));
    cbBold->setText(LangText(Txt::Bold));
    cbItalic->setText(LangText(Txt::Italic));
    cbUnderline->setText(LangText(Txt::Underline));
    cbABold->setText(LangText(Txt::ActiveBold));
    cbAItalic->setText(LangText(Txt::ActiveItalic));
    cbAUnderline->setText(LangText(Txt::ActiveUnderline));
    Label18->setText(LangText(Txt::ShadowOffset));
    const QString pixelHint = LangText(Txt::PixelHint);
    SetHint(ieOffX, pixelHint);
    SetHint(ieOffY, pixelHint);
    ImgSample->setToolTip(LangText(Txt::SampleMeasure));
    if (SamplePopup)
        SamplePopup->LoadTexts();
    FFontView.VisionName = TSampleMenu::VisionName(FFontView.Vision);
    FFontView.First = LangText(Txt::SampleNormalAnd) + u' ';
    FFontView.Second = LangText(Txt::SampleActive) + u' ';
    FFontView.Third = LangText(Txt::SampleText);
    // If the figures stay the same, SampleChanged would otherwise skip the description and leave
    // it in the old language.
    FDetailsShown.reset();

    // The GDI character set numbers, each with its name.
    struct Charset {
        int number;
        Txt name;
    };
    static const Charset charsets[] = {
        {1, Txt::CharsetDefault},
        {0, Txt::CharsetAnsi},
        {178, Txt::CharsetArabic},
        {186, Txt::CharsetBaltic},
        {204, Txt::CharsetCyrillic},
        {161, Txt::CharsetGreek},
        {177, Txt::CharsetHebrew},
        {128, Txt::CharsetJapanese},
        {238, Txt::CharsetEastEurope},
        {134, Txt::CharsetChineseSimplified},
        {136, Txt::CharsetChineseTraditional},
        {130, Txt::CharsetKoreanJohab},
        {129, Txt::CharsetKoreanWansung},
        {77, Txt::CharsetMac},
        {255, Txt::CharsetOem},
        {2, Txt::CharsetSymbol},
        {222, Txt::CharsetThai},
        {162, Txt::CharsetTurkish},
        {163, Txt::CharsetVietnamese},
    };
    // Run again, the list keeps the entry it shows; the first run leaves it
    // to the page's fill.
    const bool refill = coCharset->count() > 0;
    // An index is enough to find the entry again, because the table's order is fixed and a new
    // language changes just the names.
    const int charset = coCharset->currentIndex();
    coCharset->clear();
    for (const Charset &c : charsets)
        coCharset->addItem(QStringLiteral("%1=%2").arg(c.number).arg(LangText(c.name)));
    if (refill)
        coCharset->setCurrentIndex(charset);

    // The buttons are placed by hand, with no layout to fit them, so each takes the size of its
    // new text here.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(rbFontCol[0]), static_cast<QAbstractButton *>(rbFontCol[1]),
                                    static_cast<QAbstractButton *>(rbFontCol[2]), static_cast<QAbstractButton *>(rbFontCol[3]),
                                    static_cast<QAbstractButton *>(cbBold), static_cast<QAbstractButton *>(cbItalic),
                                    static_cast<QAbstractButton *>(cbUnderline), static_cast<QAbstractButton *>(cbABold),
                                    static_cast<QAbstractButton *>(cbAItalic),
                                    static_cast<QAbstractButton *>(cbAUnderline)})
        button->adjustSize();
}

void TFontPage::NameOwnControls()
{
    // The offset label stands above both boxes; each box also says its axis.
    const QString offset = StripAccessKey(Label18->text());
    ieOffX->setAccessibleName(offset + QStringLiteral(" X"));
    ieOffY->setAccessibleName(offset + QStringLiteral(" Y"));
}

void TFontPage::FillFontList(const QStringList &faces)
{
    {
        // Emptying and refilling the box would otherwise send editTextChanged to FontChange and
        // could store a passing face name in the current record.
        const QSignalBlocker blocker(fsName);
        fsName->clear();
        fsName->addItems(faces);
    }
    fsName->setCurrentIndex(0);
}

void TFontPage::ConnectEvents()
{
    // The text signals come for changes made by code too, so their handlers ask StoreChanges().
    // The signals activated and clicked come from the user's action and not from setCurrentIndex
    // or setChecked; that is why fsIDChange calls rbColorClick itself after a fill.
    connect(FIdGroup.Id, &QLineEdit::textChanged, this, &TFontPage::fsIDChange);
    connect(FIdGroup.Name, &QLineEdit::textChanged, this, &TFontPage::fsSNameChange);
    connect(fsName, &QComboBox::editTextChanged, this, &TFontPage::FontChange);
    connect(fsSize, &QLineEdit::textChanged, this, &TFontPage::FontChange);
    connect(coCharset, &QComboBox::activated, this, &TFontPage::FontChange);
    for (QCheckBox *box : {cbBold, cbItalic, cbUnderline, cbABold, cbAItalic, cbAUnderline})
        connect(box, &QCheckBox::clicked, this, &TFontPage::FontStyleChange);
    for (QRadioButton *button : rbFontCol)
        connect(button, &QRadioButton::clicked, this, &TFontPage::rbColorClick);
    connect(ieOffX, &QLineEdit::textChanged, this, &TFontPage::ieOffsChange);
    connect(ieOffY, &QLineEdit::textChanged, this, &TFontPage::ieOffsChange);
}

void TFontPage::WatchGestures(TEditGestures &gestures)
{
    // The face's box takes the keys for its line edit.
    gestures.WatchText(fsName);
}

void TFontPage::Enter()
{
    TakeNote();
    // The lines below use ColorSet() without a test for null, so the panel must be lent first.
    LendPanel(gbFont1, 171);
    // The sample stands below the panel, and Tab reaches it after the panel.
    QWidget::setTabOrder(ColorSet()->ImgSample, ImgSample);
    RefreshDefinedColors();
    ColorSet()->TabColorSystem->setCurrentIndex(0);
    TIntEdit *id = FIdGroup.Id;
    // The font style the paragraph page chose last is shown.
    const int chosen = FFrame.ParPage().ChosenFont();
    // A new number reaches fsIDChange through textChanged: with 3 in the box and 7 chosen,
    // SetValue sets off the fill. With a negative number, or the one already shown, the text does
    // not change, so the else branch fills directly.
    if (chosen >= 0 && chosen != id->Value()) {
        const QString before = id->text();
        id->SetValue(chosen);
        // A number beyond the box's limit leaves the text as it was: no change event.
        if (id->text() == before)
            fsIDChange();
    } else {
        fsIDChange();
    }
}

void TFontPage::fsIDChange()
{
    if (!ColorSet())
        return;
    {
        // Filling the page from the record is no change of the user's.
        const auto fill = Filling();
        FillFontPage();
    }
    AdjustLayout();
    // The fill (and the layout, on this page) left the panel showing a
    // slot's colour: it is set again only where that is not the checked
    // slot's, since setting the same colour again changes nothing.
    if (ColorSet()->GetColorValue() != FFontView.Colors[CheckedSlot()])
        rbColorClick();
}

// Shows the record with the number in the box, or placeholders when there is none; CurFont is then
// null, which is what the handlers test before storing. Call it under Filling() and with
// ColorSet() present, as fsIDChange does.
void TFontPage::FillFontPage()
{
    CurFont = Lists().FontList.at(FIdGroup.Id->Value());
    if (CurFont) {
        FIdGroup.Name->setText(CurFont->SName);
        // MatchFixedString ignores case, so a record with "arial" finds "Arial" and the box shows
        // the list's spelling. A face that is not in the list is shown as the record has it.
        const int found = fsName->findText(CurFont->Name, Qt::MatchFixedString);
        if (found >= 0) {
            fsName->setCurrentIndex(found);
            fsName->setEditText(fsName->itemText(found));
        } else {
            fsName->setEditText(CurFont->Name);
        }
        SelectCharset();
        fsSize->SetValue(CurFont->Size);
        cbBold->setChecked(CurFont->Style & fsBold);
        cbItalic->setChecked(CurFont->Style & fsItalic);
        cbUnderline->setChecked(CurFont->Style & fsUnderline);
        cbABold->setChecked(CurFont->RefStyle & fsBold);
        cbAItalic->setChecked(CurFont->RefStyle & fsItalic);
        cbAUnderline->setChecked(CurFont->RefStyle & fsUnderline);
        ieOffX->SetValue(CurFont->ShdwOffsX);
        ieOffY->SetValue(CurFont->ShdwOffsY);
        // The sizes come before the colours because ShowFontColors calls SampleChanged, which
        // works out the contrast figures from FFontView.
        ShowTextSizes();
        ShowFontColors({CurFont->Color, CurFont->RefColor, CurFont->ShdwColor, CurFont->BkColor}, TFontView::Normal);
    } else {
        FIdGroup.Name->clear();
        fsName->setEditText(QStringLiteral("Arial"));
        fsSize->SetValue(10);
        for (QCheckBox *box : {cbBold, cbItalic, cbUnderline, cbABold, cbAItalic, cbAUnderline})
            box->setChecked(false);
        ieOffX->SetValue(1);
        ieOffY->SetValue(1);
        ShowTextSizes();
        // The panel shows the placeholder of the slot chosen.
        ShowFontColors({0, 0x0000FF, 0x808080, 0xFFFFFF}, CheckedSlot());
    }
    UpdateButtons();
    const bool d = Defined();
    FIdGroup.Name->setEnabled(d);
    FIdGroup.NameShadow->setVisible(d);
    ColorSet()->SetEditable(d);
    ShowNote(!d);
    // Done last, since the placeholder branch still needs the slot the user had checked.
    // setChecked sends no clicked signal, and fsIDChange then brings the panel into line.
    rbFontCol[0]->setChecked(true);
}

void TFontPage::SelectCharset()
{
    // Entry 1 is "0=...", the choice that remains when the record's number is not in the list.
    // Number 238, for example, is found at index 8.
    coCharset->setCurrentIndex(1);
    if (!CurFont)
        return;
    for (int i = 0; i < coCharset->count(); ++i) {
        if (EntryCharset(coCharset->itemText(i)) == CurFont->Charset) {
            coCharset->setCurrentIndex(i);
            FFontView.Charset = CurFont->Charset;
            return;
        }
    }
}

// Changes a copy and hands it to the document under the number in the box, so the current record
// is not written to directly. CurFont is dereferenced at once, so callers test it first; some read
// the new values from CurFont afterwards.
template <class F>
void TFontPage::EditCurrent(F change)
{
    TFontRec rec = *CurFont;
    change(rec);
    Document().Edit(FIdGroup.Id->Value(), rec);
}

void TFontPage::fsSNameChange()
{
    if (StoreChanges() && CurFont)
        EditCurrent([this](TFontRec &rec) { rec.SName = FIdGroup.Name->text(); });
}

void TFontPage::FontChange()
{
    if (!StoreChanges() || !CurFont)
        return;
    EditCurrent([this](TFontRec &rec) {
        rec.Name = fsName->currentText();
        rec.Size = fsSize->Value();
        // An entry that gives no number is stored as 1, the list's default set.
        rec.Charset = quint8(EntryCharset(coCharset->currentText()).value_or(1));
    });
    FFontView.Charset = CurFont->Charset;
    ShowTextSizes();
    AdjustLayout();
}

void TFontPage::FontStyleChange()
{
    if (!StoreChanges() || !CurFont)
        return;
    EditCurrent([this](TFontRec &rec) {
        FontStyleFlags s = 0;
        if (cbBold->isChecked())
            s |= fsBold;
        if (cbItalic->isChecked())
            s |= fsItalic;
        if (cbUnderline->isChecked())
            s |= fsUnderline;
        // The flags in s are not cleared here, so RefStyle starts from Style: Bold with active
        // Italic stores fsBold as Style and fsBold | fsItalic as RefStyle. Clearing an active box
        // does not take away a flag the normal style has.
        rec.Style = s;
        // The active style always holds the normal one.
        if (cbABold->isChecked())
            s |= fsBold;
        if (cbAItalic->isChecked())
            s |= fsItalic;
        if (cbAUnderline->isChecked())
            s |= fsUnderline;
        rec.RefStyle = s;
    });
    ShowTextSizes();
    AdjustLayout();
}

TFontView::Slot TFontPage::CheckedSlot() const
{
    // The loop stops before the last button; Background is the answer left over, so a slot comes
    // back even when no button is checked.
    for (size_t i = 0; i + 1 < rbFontCol.size(); ++i)
        if (rbFontCol[i]->isChecked())
            return TFontView::Slot(i);
    return TFontView::Background;
}

void TFontPage::rbColorClick()
{
    if (!ColorSet())
        return;
    // Showing the slot's colour in the panel is no change of the user's.
    const auto show = Filling();
    ColorSet()->SetColorValue(FFontView.Colors[CheckedSlot()]);
}

void TFontPage::fsColorChange(ColorValue Colour)
{
    // Nothing is stored while no font style is current; the slot still shows it.
    const TFontView::Slot slot = CheckedSlot();
    if (CurFont)
        EditCurrent([&](TFontRec &rec) { SlotField(rec, slot) = Colour; });
    // The slot is numbered from 0 and ShowFontColor counts from 1; true keeps the colour from
    // going back to the panel it came from.
    ShowFontColor(slot + 1, Colour, true);
}

void TFontPage::pmFixReadableClick()
{
    const TFontView::Slot slot = CheckedSlot();
    // The fix is worked out again at the click, and the conditions the menu was opened with are
    // tested again, so the menu's earlier state is not relied on.
    const TReadableFix fix = ReadableFixFor(FFontView, slot, &Lists().ColorList);
    if (!CurFont || !ColorSet() || !ColorSet()->EditAllowed() || fix.State != TReadableFix::Ready)
        return;
    // A step of its own, never merged into the gesture before it.
    Document().EndGestures();
    EditCurrent([&](TFontRec &rec) { SlotField(rec, slot) = fix.Colour; });
    ShowFontColor(slot + 1, fix.Colour);
}

void TFontPage::VisionChange(TVision Vision)
{
    FFontView.Vision = Vision;
    FFontView.VisionName = TSampleMenu::VisionName(Vision);
    SampleChanged();
}

void TFontPage::ShowTextSizes()
{
    FFontView.Badge = CurFont != nullptr;
    if (!CurFont)
        return;
    FFontView.Points = CurFont->Size;
    FFontView.Bold = CurFont->Style & fsBold;
    FFontView.ActiveBold = CurFont->RefStyle & fsBold;
}

void TFontPage::SampleChanged()
{
    ImgSample->ViewChanged();
    // The details are made only when the figures they show change (a drag
    // changes the colour at every step, the figures far less often).
    const TBadgeFigures figures = BadgeFigures(FFontView, &Lists().ColorList);
    if (FDetailsShown && *FDetailsShown == figures)
        return;
    ImgSample->setAccessibleDescription(ContrastDetails());
    FDetailsShown = figures;
}

void TFontPage::ieOffsChange()
{
    // The sample follows the boxes, whoever fills them.
    FFontView.ShadowX = ieOffX->Value();
    FFontView.ShadowY = ieOffY->Value();
    if (!StoreChanges() || !CurFont)
        return;
    EditCurrent([this](TFontRec &rec) {
        rec.ShdwOffsX = ieOffX->Value();
        rec.ShdwOffsY = ieOffY->Value();
    });
    ShowFontColor(1, CurFont->Color);
}

// Takes the four colours in slot order. All of them are in FFontView before SampleChanged runs
// once, so the contrast figures never come from a mix of two records. ColorSet() must not be null
// here.
void TFontPage::ShowFontColors(const std::array<ColorValue, 4> &colours, TFontView::Slot panelSlot)
{
    for (size_t i = 0; i < colours.size(); ++i) {
        FFontView.Colors[i] = colours[i];
        ImgCol[i]->update();
    }
    SampleChanged();
    // The panel ends as showing the slots in turn from the background to
    // the normal text would leave it, with the chosen slot's colour.
    const std::array<ColorValue, 4> shown{colours[3], colours[2], colours[1], colours[0]};
    const auto show = Filling();
    ColorSet()->SetColorValueAfter(shown, colours[size_t(panelSlot)]);
}

// Index runs from 1 to 4 and other values are ignored; 4 is the background, Colors[3].
void TFontPage::ShowFontColor(int Index, ColorValue Colour, bool FromDialog)
{
    if (Index < 1 || Index > int(ImgCol.size()))
        return;
    // A colour that came from the panel is not shown back into it: the
    // panel keeps the values the user set (HLS does not round-trip).
    if (!FromDialog && ColorSet()) {
        const auto show = Filling();
        ColorSet()->SetColorValue(Colour);
    }
    FFontView.Colors[size_t(Index - 1)] = Colour;
    ImgCol[size_t(Index - 1)]->update();
    SampleChanged();
}

// Reads the controls and not the record, so it works with the placeholders too. A size of 12
// points becomes 12 * 4 / 3 = 16 pixels, and max keeps the size at 1 or more, as setPixelSize
// requires.
void TFontPage::Layout()
{
    QFont font(fsName->currentText());
    // Points at the designed 96 pixels per inch; the window is not scaled.
    font.setPixelSize(std::max(1, MulDiv(fsSize->Value(), 4, 3)));
    font.setBold(cbBold->isChecked());
    font.setItalic(cbItalic->isChecked());
    font.setUnderline(cbUnderline->isChecked());
    FFontView.Font = font;
    // The heights follow the font: one 16 pixels high gives a sample of 20, a group of 317 (the
    // height BuildControls starts with) and a client height of 414. The sample's top is 289, so
    // adding 297 leaves 8 pixels below it.
    ImgSample->resize(ImgSample->width(), QFontMetrics(font).height() + 4);
    ShowFontColor(1, FFontView.Colors[TFontView::Normal]);
    gbFont1->resize(gbFont1->width(), ImgSample->height() + 297);
    SetClientHeight(gbFont1->height() + 97);
    SetNoteHeight(gbFont1->height());
}

void TFontPage::coCharsetDrawItem(QPainter &Canvas, int Index, const QRect &Rect, QStyle::State State)
{
    const QString entry = coCharset->itemText(Index);
    // With no "=" indexOf gives -1, so mid starts at 0 and takes the whole entry; "238=..." is
    // drawn from position 4.
    const QString text = entry.mid(entry.indexOf(u'=') + 1, kMaxEntryText);
    const bool selected = State & QStyle::State_Selected;
    const QPalette &palette = coCharset->palette();
    Canvas.fillRect(Rect, ThemeColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW, palette));
    // Disabled is tested before selected, so a selected entry drawn as disabled has grey text on
    // the highlight.
    int textColor = COLOR_WINDOWTEXT;
    if (!(State & QStyle::State_Enabled))
        textColor = COLOR_GRAYTEXT;
    else if (selected)
        textColor = COLOR_HIGHLIGHTTEXT;
    Canvas.setPen(ThemeColor(textColor, palette));
    Canvas.setFont(coCharset->font());
    Canvas.drawText(Rect.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace sorvak
