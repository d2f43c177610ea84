#pragma once
// TFontPage: the font styles page, one font style at a time: its face,
// character set, size, styles, four colours (chosen with the radio buttons
// and set in the colour dialog's borrowed panel), the shadow's offset, and a
// sample painted from what the page shows (TFontView).
#include "editor/contrastbadge.h"
#include "editor/fontview.h"
#include "editor/stylepage.h"
#include "style/stylerecords.h"

#include <QStyle>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPainter;
class QRadioButton;

namespace sorvak {

class TmColorSlot;
class TmFontSample;
class TmOwnerDrawCombo;
class TSampleMenu;

class TFontPage final : public TStylePage
{
    Q_OBJECT
public:
    TFontPage(TFormStyleEditor &frame, QWidget *sheet);

    int HelpContext() const override { return 2010; }
    std::vector<QWidget *> UnderNote() const override;
    void Enter() override;
    void IdChange() override { fsIDChange(); }
    void Layout() override;
    void ColorChange(ColorValue Colour) override { fsColorChange(Colour); }
    void LoadTexts() override;
    void ConnectEvents() override;
    void WatchGestures(TEditGestures &gestures) override;
    void NameOwnControls() override;

    // The style shown; null when its number holds none.
    const TFontRec *Current() const { return CurFont; }
    // What the page shows; its slots and sample are painted from it.
    const TFontView &View() const { return FFontView; }
    // The face box's list.
    void FillFontList(const QStringList &faces);
    // The contrast badge's text as the sample shows it, and its details
    // (the sample's hint); both empty while the number holds no style.
    QString ContrastBadge() const;
    QString ContrastDetails() const;
    // The sample's menu, made when first needed (a right click, the menu
    // key, a test): nothing of it shows before then.
    TSampleMenu &SampleMenu();

    void fsIDChange();
    void fsSNameChange();
    void FontChange();
    void FontStyleChange();
    void rbColorClick();
    void ieOffsChange();
    void fsColorChange(ColorValue Colour);
    // Shows a colour in slot Index (1 normal, 2 active, 3 shadow, 4
    // background), and in the colour panel unless it came from there.
    void ShowFontColor(int Index, ColorValue Colour, bool FromDialog = false);
    void SelectCharset();
    void coCharsetDrawItem(QPainter &Canvas, int Index, const QRect &Rect, QStyle::State State);
    // The sample's menu at global; the fix entry as the checked slot stands.
    void PopupSampleMenu(QPoint global);
    // The checked text slot set to the nearest readable colour, as one step.
    void pmFixReadableClick();
    void VisionChange(TVision Vision);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void BuildControls() override;

private:
    // The controls from the current font style, or its placeholders when
    // the number is not defined.
    void FillFontPage();
    // The four slots' colours (normal, active, shadow, background) shown at
    // once, and the colour of panelSlot in the panel.
    void ShowFontColors(const std::array<ColorValue, 4> &colours, TFontView::Slot panelSlot);
    // The colour slot whose radio button is checked.
    TFontView::Slot CheckedSlot() const;
    // The shown style with change applied, as one edit of the document.
    template <class F>
    void EditCurrent(F change);
    // The size and bold of the shown style's texts into the view, for the
    // badge's rule of large text.
    void ShowTextSizes();
    // The sample after a change of the view: painted anew, and its
    // accessible description the badge's details.
    void SampleChanged();
    // Whether the sample's menu takes a key: the menu key or Shift+F10.
    bool SampleKey(const QKeyEvent &key);

    const TFontRec *CurFont = nullptr;
    TFontView FFontView;
    // The badge's figures that the sample's accessible description shows;
    // empty until it first shows any, and when the language changes.
    std::optional<TBadgeFigures> FDetailsShown;

    // gbFont1: "Betűkészlet": face, code page, size, the colour slots, the
    //   styles, the shadow's offset, the borrowed colour panel and the sample
    //   (ImgSample); it grows with the sample.
    QGroupBox *gbFont1 = nullptr;
    // Label14: "Név:" (the font face, fsName).
    // Label19: "Kódlap:" (the character set, coCharset).
    // Label15: "Méret:" (the size in points, fsSize).
    // Label18: "Eltolás (X,Y) :" (the shadow's offset, ieOffX and ieOffY).
    QLabel *Label14 = nullptr, *Label19 = nullptr, *Label15 = nullptr, *Label18 = nullptr;
    QComboBox *fsName = nullptr;
    TmOwnerDrawCombo *coCharset = nullptr;
    TIntEdit *fsSize = nullptr, *ieOffX = nullptr, *ieOffY = nullptr;
    // shOffx, shOffy: the shadows behind ieOffX and ieOffY.
    TmShape *shOffx = nullptr, *shOffy = nullptr;
    // rbFontCol1..4: "Normál", "Aktív", "Árnyék", "Háttér": the slot of the
    //   text's, the active text's, the shadow's and the background's colour
    //   that the colour panel works on.
    std::array<QRadioButton *, 4> rbFontCol{};
    // cbBold, cbItalic, cbUnderline: the text's styles; cbABold, cbAItalic,
    //   cbAUnderline: the active text's (hidden).
    QCheckBox *cbBold = nullptr, *cbItalic = nullptr, *cbUnderline = nullptr, *cbABold = nullptr,
              *cbAItalic = nullptr, *cbAUnderline = nullptr;
    // ImgCol1..4: the swatches of the four colours, right of the slots' rows.
    std::array<TmColorSlot *, 4> ImgCol{};
    // ImgSample: the sample line at the bottom of gbFont1; a stop of Tab,
    //   so that its menu opens from the keyboard too.
    TmFontSample *ImgSample = nullptr;
    // SamplePopup: the sample's menu, once SampleMenu has made it.
    TSampleMenu *SamplePopup = nullptr;
};

} // namespace sorvak
