// The font styles page: one font style at a time with its face, character
// set, size, style, four colours, shadow offset and a live sample; and the
// window height of every page (AdjustLayout).
#include "editor/styleeditor.h"

#include "base/intparse.h"
#include "colour/qcolorvalue.h"
#include "controls/intedit.h"
#include "controls/pixelfill.h"
#include "editor/cp1250validator.h"
#include "editor/formbuilder.h"
#include "editor/textedit.h"
#include "lang/langtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

namespace sorvak {

namespace {
// The most characters of an entry that coCharsetDrawItem paints after the "=".
constexpr qsizetype kMaxEntryText = 255;

// The character set number before the first "=" of an entry; nothing when
// the text holds no "=" or no number before it.
std::optional<qint32> EntryCharset(const QString &text)
{
    // For an entry such as "238=Name" eq is 3, and the first three characters give 238.
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return ParseInt(QStringView(text).left(eq));
}

// The record's field that a colour slot shows.
ColorValue &SlotField(TFontRec &font, TFontView::Slot slot)
{
    // Returns a reference, so that fsColorChange can assign straight into the record. The default
    // case serves the background slot.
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

// Only the drawing of coCharset is connected here. The start values set below are therefore put in
// place by hand, including the copy of the shadow offsets into FFontView.
void TFormStyleEditor::BuildFontPage()
{
    GroupBox5 = NewGroup(TabSheetFont, "GroupBox5", QRect(5, 5, 370, 49));
    Label11 = NewLabel(GroupBox5, "Label11", 10, 19);
    fsID = NewIntEdit(GroupBox5, "fsID", QRect(80, 15, 40, 23), 0, 100);
    Shape8 = NewShadow(GroupBox5, "Shape8", fsID);
    Label12 = NewLabel(GroupBox5, "Label12", 150, 19);
    fsSName = NewTextEdit(GroupBox5, "fsSName", QRect(185, 17, 170, 20));
    fsSName->setMaxLength(255);
    shfSName = NewShadow(GroupBox5, "shfSName", fsSName);
    Label11->setBuddy(fsID);
    Label12->setBuddy(fsSName);

    gbFont1 = NewGroup(TabSheetFont, "gbFont1", QRect(5, 60, 370, 317));
    Label14 = NewLabel(gbFont1, "Label14", 10, 24);
    Label19 = NewLabel(gbFont1, "Label19", 155, 24);
    Label15 = NewLabel(gbFont1, "Label15", 318, 24);
    fsName = new QComboBox(gbFont1);
    fsName->setObjectName(QStringLiteral("fsName"));
    fsName->setEditable(true);
    // A typed font name stays in the edit line and is not added to the list of fonts.
    fsName->setInsertPolicy(QComboBox::NoInsert);
    fsName->setGeometry(10, 40, 137, 23);
    fsName->setValidator(new TCp1250Validator(fsName));
    fsName->lineEdit()->setMaxLength(255);
    coCharset = new TmOwnerDrawCombo(gbFont1);
    coCharset->setMaxVisibleItems(19);
    coCharset->setObjectName(QStringLiteral("coCharset"));
    coCharset->setGeometry(155, 40, 155, 23);
    connect(coCharset, &TmOwnerDrawCombo::OnDrawItem, this, &TFormStyleEditor::coCharsetDrawItem);
    fsSize = NewIntEdit(gbFont1, "fsSize", QRect(318, 40, 40, 23), 1, 999);
    fsSize->SetValue(10);
    Label14->setBuddy(fsName);
    Label19->setBuddy(coCharset);
    Label15->setBuddy(fsSize);

    rbFontCol1 = NewRadioButton(gbFont1, "rbFontCol1", 8, 74);
    rbFontCol2 = NewRadioButton(gbFont1, "rbFontCol2", 8, 98);
    rbFontCol3 = NewRadioButton(gbFont1, "rbFontCol3", 8, 122);
    rbFontCol4 = NewRadioButton(gbFont1, "rbFontCol4", 8, 146);
    rbFontCol1->setChecked(true);
    cbBold = NewCheckBox(gbFont1, "cbBold", 81, 74);
    cbItalic = NewCheckBox(gbFont1, "cbItalic", 149, 74);
    cbUnderline = NewCheckBox(gbFont1, "cbUnderline", 212, 74);
    cbABold = NewCheckBox(gbFont1, "cbABold", 81, 98);
    cbAItalic = NewCheckBox(gbFont1, "cbAItalic", 149, 98);
    cbAUnderline = NewCheckBox(gbFont1, "cbAUnderline", 212, 98);
    // Hidden boxes still carry the active style: FillFontPage sets them and FontStyleChange reads
    // them.
    for (QCheckBox *hidden : {cbABold, cbAItalic, cbAUnderline})
        hidden->setVisible(false);

    // The addresses of the members let one loop create all four images. Image i becomes ImgCol(i +
    // 1), the numbering that SlotImage and ShowFontColor use.
    TmImage **slotImages[4] = {&ImgCol1, &ImgCol2, &ImgCol3, &ImgCol4};
    const int slotTops[4] = {70, 94, 118, 143};
    for (int i = 0; i < 4; ++i) {
        auto *image = new TmImage(gbFont1);
        image->setObjectName(QStringLiteral("ImgCol%1").arg(i + 1));
        image->setGeometry(318, slotTops[i], 40, 20);
        *slotImages[i] = image;
    }

    Label18 = NewLabel(gbFont1, "Label18", 149, 122);
    ieOffX = NewIntEdit(gbFont1, "ieOffX", QRect(149, 138, 40, 23), 0, 128);
    ieOffY = NewIntEdit(gbFont1, "ieOffY", QRect(203, 138, 40, 23), 0, 128);
    shOffx = NewShadow(gbFont1, "shOffx", ieOffX);
    shOffy = NewShadow(gbFont1, "shOffy", ieOffY);
    Label18->setBuddy(ieOffX);
    // The sample is painted from FFontView and not from the boxes, so the view needs the offsets
    // before any change event has come.
    FFontView.ShadowX = ieOffX->Value();
    FFontView.ShadowY = ieOffY->Value();

    ImgSample = new TmImage(gbFont1);
    ImgSample->setObjectName(QStringLiteral("ImgSample"));
    // The height of 20 is only a start; AdjustFontLayout fits it to the font.
    ImgSample->setGeometry(10, 289, 353, 20);
}

// Borrows the colour panel and then loads a style by one of two ways. A choice in coFontSName that
// differs from the box is put into fsID, whose change event loads it; with no choice, or the same
// number, fsIDChange is called directly.
void TFormStyleEditor::EnterFontPage()
{
    Memo->setParent(TabSheetFont);
    QWidget *panel = FColorSet->PanelColorSet;
    panel->setParent(gbFont1);
    panel->move(panel->x(), 171);
    panel->show();
    // The list of defined colours is refilled on each entry, as the colour styles may have changed
    // since the last one.
    FColorSet->FillDefinedColors();
    FColorSet->TabColorSystem->setCurrentIndex(0);
    const int chosen = coFontSName->currentIndex();
    if (chosen >= 0 && chosen != fsID->Value()) {
        const QString before = fsID->text();
        fsID->SetValue(chosen);
        // A number beyond the box's limit leaves the text as it was: no change event.
        if (fsID->text() == before)
            fsIDChange();
    } else {
        fsIDChange();
    }
}

// While at least one hold lives, PaintSample only notes that a painting is due. Holds are counted,
// so they may be nested. The editor must outlive the hold, which keeps a reference to it.
TFormStyleEditor::TSampleHold::TSampleHold(TFormStyleEditor &editor)
    : FEditor(editor)
{
    ++FEditor.FSampleHolds;
}

// The last hold to go paints the sample once, and only if somebody asked for it meanwhile.
TFormStyleEditor::TSampleHold::~TSampleHold()
{
    if (--FEditor.FSampleHolds == 0 && FEditor.FSamplePending)
        FEditor.PaintSample();
}

// Filling the page, the layout and each colour slot all ask for a new sample. The hold is declared
// first and so ends last, which turns these requests into a single painting with the final values.
void TFormStyleEditor::fsIDChange()
{
    if (!FColorSet)
        return;
    const TSampleHold hold(*this);
    {
        // Filling the page from the record is no change of the user's.
        const QScopedValueRollback fill(StoreChanges, false);
        FillFontPage();
    }
    AdjustLayout();
    // Comes after the layout, which passes the normal colour through ShowFontColor; this sets the
    // panel to the colour of the slot that is checked.
    rbColorClick();
}

// Must run with StoreChanges off, as fsIDChange arranges: the setters below fire change events,
// and FontChange or FontStyleChange would otherwise write half-filled controls back into the
// record.
void TFormStyleEditor::FillFontPage()
{
    CurFont = FontList().at(fsID->Value());
    if (CurFont) {
        fsSName->setText(CurFont->SName);
        // MatchFixedString ignores case, so the list's own spelling is shown for a name that
        // differs only in that. A font missing from the list keeps its name as text and is not
        // replaced.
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
        // From four down to one, because each call can also set the panel: the normal colour comes
        // last and matches rbFontCol1, which is checked at the end.
        ShowFontColor(4, CurFont->BkColor);
        ShowFontColor(3, CurFont->ShdwColor);
        ShowFontColor(2, CurFont->RefColor);
        ShowFontColor(1, CurFont->Color);
    } else {
        // Placeholders for a number without a style. They feed the controls and the sample only;
        // with CurFont null the change handlers store nothing.
        fsSName->clear();
        fsName->setEditText(QStringLiteral("Arial"));
        fsSize->SetValue(10);
        for (QCheckBox *box : {cbBold, cbItalic, cbUnderline, cbABold, cbAItalic, cbAUnderline})
            box->setChecked(false);
        ieOffX->SetValue(1);
        ieOffY->SetValue(1);
        ShowFontColor(4, 0xFFFFFF);
        ShowFontColor(3, 0x808080);
        ShowFontColor(2, 0x0000FF);
        ShowFontColor(1, 0);
        // The panel shows the placeholder of the slot chosen.
        FColorSet->SetColorValue(FFontView.Colors[CheckedSlot()]);
    }
    // Sets btnNewStyle, from which d is then read: true when a font style is current and its
    // controls may be edited.
    UpdateButtons();
    const bool d = !btnNewStyle->isEnabled();
    fsSName->setEnabled(d);
    shfSName->setVisible(d);
    FColorSet->SetEditable(d);
    ShowNote(FPages[1], !d);
    // Whatever slot was chosen for the previous number, the next one starts on the normal colour.
    rbFontCol1->setChecked(true);
}

// Entry 1 is chosen first and stays chosen when there is no current font or no entry carries its
// character set. Entries without a number give an empty optional, which never equals a character
// set.
void TFormStyleEditor::SelectCharset()
{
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

void TFormStyleEditor::fsSNameChange()
{
    if (StoreChanges && CurFont)
        CurFont->SName = fsSName->text();
}

// One handler for name, size and character set: it rewrites all three from the controls, whichever
// of them changed.
void TFormStyleEditor::FontChange()
{
    if (!StoreChanges || !CurFont)
        return;
    CurFont->Name = fsName->currentText();
    CurFont->Size = fsSize->Value();
    // An entry without a number is stored as 1.
    CurFont->Charset = quint8(EntryCharset(coCharset->currentText()).value_or(1));
    // Set before AdjustLayout, which repaints the sample from FFontView.
    FFontView.Charset = CurFont->Charset;
    AdjustLayout();
}

// Style is taken from the first three boxes, and s is then carried on instead of being cleared.
// With Bold checked in the normal row and Italic in the active one, Style is bold and RefStyle is
// bold and italic. Clearing only the active Bold box does not remove bold from RefStyle while the
// normal one is checked.
void TFormStyleEditor::FontStyleChange()
{
    if (!StoreChanges || !CurFont)
        return;
    FontStyleFlags s = 0;
    if (cbBold->isChecked())
        s |= fsBold;
    if (cbItalic->isChecked())
        s |= fsItalic;
    if (cbUnderline->isChecked())
        s |= fsUnderline;
    CurFont->Style = s;
    // The active style always holds the normal one.
    if (cbABold->isChecked())
        s |= fsBold;
    if (cbAItalic->isChecked())
        s |= fsItalic;
    if (cbAUnderline->isChecked())
        s |= fsUnderline;
    CurFont->RefStyle = s;
    AdjustLayout();
}

// Counts from 1, unlike TFontView::Slot; null for any other number, which makes ShowFontColor
// return at once.
TmImage *TFormStyleEditor::SlotImage(int index) const
{
    switch (index) {
    case 1:
        return ImgCol1;
    case 2:
        return ImgCol2;
    case 3:
        return ImgCol3;
    case 4:
        return ImgCol4;
    default:
        return nullptr;
    }
}

// Background is the answer for the fourth button and also when none is checked, so callers always
// get a slot they can use as an index.
TFontView::Slot TFormStyleEditor::CheckedSlot() const
{
    if (rbFontCol1->isChecked())
        return TFontView::Normal;
    if (rbFontCol2->isChecked())
        return TFontView::Active;
    if (rbFontCol3->isChecked())
        return TFontView::Shadow;
    return TFontView::Background;
}

void TFormStyleEditor::rbColorClick()
{
    if (!FColorSet)
        return;
    // Showing the slot's colour in the panel is no change of the user's.
    const QScopedValueRollback show(StoreChanges, false);
    FColorSet->SetColorValue(FFontView.Colors[CheckedSlot()]);
}

void TFormStyleEditor::fsColorChange(ColorValue Colour)
{
    // Nothing is stored while no font style is current; the slot still shows it.
    const TFontView::Slot slot = CheckedSlot();
    if (CurFont)
        SlotField(*CurFont, slot) = Colour;
    // Slots count from 0 and images from 1: the shadow slot is shown by image 3.
    ShowFontColor(slot + 1, Colour);
}

// The view is updated before the StoreChanges test, so the offsets that FillFontPage puts into the
// boxes reach the sample too; only the record is kept from them.
void TFormStyleEditor::ieOffsChange()
{
    // The sample follows the boxes, whoever fills them.
    FFontView.ShadowX = ieOffX->Value();
    FFontView.ShadowY = ieOffY->Value();
    if (!StoreChanges || !CurFont)
        return;
    CurFont->ShdwOffsX = ieOffX->Value();
    CurFont->ShdwOffsY = ieOffY->Value();
    // The colour is unchanged; the call is made for the repainting of the sample at its end.
    ShowFontColor(1, CurFont->Color);
}

// The one way a slot's colour gets into the view: it updates the panel, FFontView, the slot's
// image and the sample, in that order. The view must hold the colour before PaintSample reads it.
void TFormStyleEditor::ShowFontColor(int Index, ColorValue Colour)
{
    TmImage *image = SlotImage(Index);
    if (!image)
        return;
    // A colour that came from the dialog is not sent back to it. Otherwise the panel follows, with
    // StoreChanges off so that its signal is not stored as an edit.
    if (!FromDialog && FColorSet) {
        const QScopedValueRollback show(StoreChanges, false);
        FColorSet->SetColorValue(Colour);
    }
    // The flag counts for one call only; the next colour shown goes to the panel again unless it
    // is set anew.
    FromDialog = false;
    FFontView.Colors[size_t(Index - 1)] = Colour;
    // The slot's picture is reused and a new one made only when its size does not fit the image,
    // as at the first painting.
    QImage bitmap = image->Picture();
    if (bitmap.size() != image->size())
        bitmap = QImage(image->size(), QImage::Format_RGB32);
    PaintColorSlot(bitmap, Colour, &ColorList());
    image->SetPicture(bitmap);
    PaintSample();
}

// Under a hold only the request is remembered; the destructor of the last TSampleHold comes back
// here and paints.
void TFormStyleEditor::PaintSample()
{
    if (FSampleHolds > 0) {
        FSamplePending = true;
        return;
    }
    FSamplePending = false;
    ImgSample->SetPicture(PaintFontSample(FFontView, ImgSample->size(), &ColorList(), FSampleLayout));
}

// Measures the chosen font and stacks the heights on it: sample, group, window, note. The order
// matters, since each height is worked out from the one before.
void TFormStyleEditor::AdjustFontLayout()
{
    // A point is 1/72 inch, so at 96 pixels per inch the size is multiplied by 4/3: 12 gives 16
    // pixels and 10 gives 13. Qt accepts only pixel sizes above zero, hence the lower bound of 1.
    QFont font(fsName->currentText());
    // Points at the designed 96 pixels per inch; the window is not scaled.
    font.setPixelSize(std::max(1, MulDiv(fsSize->Value(), 4, 3)));
    font.setBold(cbBold->isChecked());
    font.setItalic(cbItalic->isChecked());
    font.setUnderline(cbUnderline->isChecked());
    FFontView.Font = font;
    ImgSample->resize(ImgSample->width(), QFontMetrics(font).height() + 4);
    // Shows the same colour again so that the sample is repainted with the new font and size.
    ShowFontColor(1, FFontView.Colors[TFontView::Normal]);
    // The sample starts at 289, so 297 leaves 8 below it. With the starting height of 20 this
    // gives the 317 the group was built with, and a window height of 317 + 97 = 414.
    gbFont1->resize(gbFont1->width(), ImgSample->height() + 297);
    SetClientHeight(gbFont1->height() + 97);
    Memo->resize(Memo->width(), gbFont1->height());
}

// Paints the part of an entry after its "=", so "238=Name" shows as "Name". Without a "=" indexOf
// gives -1, the start becomes 0 and the whole text is drawn.
void TFormStyleEditor::coCharsetDrawItem(QPainter &Canvas, int Index, const QRect &Rect, QStyle::State State)
{
    const QString entry = coCharset->itemText(Index);
    const QString text = entry.mid(entry.indexOf(u'=') + 1, kMaxEntryText);
    const bool selected = State & QStyle::State_Selected;
    const QPalette &palette = coCharset->palette();
    Canvas.fillRect(Rect, ThemeColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW, palette));
    int textColor = COLOR_WINDOWTEXT;
    // Disabled is tested before selected, so a disabled entry keeps the grey text even on the
    // highlight background.
    if (!(State & QStyle::State_Enabled))
        textColor = COLOR_GRAYTEXT;
    else if (selected)
        textColor = COLOR_HIGHLIGHTTEXT;
    Canvas.setPen(ThemeColor(textColor, palette));
    Canvas.setFont(coCharset->font());
    Canvas.drawText(Rect.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace sorvak
