#pragma once
// TFormColorSet: the colour chooser. It holds one colour value and offers the
// value edits with track bars in RGB or HLS, the colour field, sixteen base
// colours and the defined colours. The embedding window borrows its panel
// PanelColorSet, which carries every colour control, and hears of every change
// of the colour through OnColorChange.
// The controls' own headers come along, so that the embedding window can work
// on the controls with this header alone.
#include "colorfield.h"
#include "colorshape.h"
#include "colorvalue.h"
#include "defcolorscombo.h"
#include "imagebox.h"
#include "stylerecords.h"

#include <QDialog>
#include <QPointer>
#include <QTabBar>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QSlider;
class QStackedWidget;
class TIntEdit;

class TFormColorSet : public QDialog
{
    Q_OBJECT
public:
    explicit TFormColorSet(QWidget *parent = nullptr);
    ~TFormColorSet() override;

    // The book's colour styles (may be null); references resolve against them
    // and FillDefinedColors lists them. The list must outlive its use here.
    void SetColorList(const TColorList *colors);
    const TColorList *ColorList() const { return FColorList; }

    void FillDefinedColors();
    ColorValue GetColorValue() const { return FColor; }
    // Sets the colour and shows it everywhere; notifies when FNotify is on.
    void SetColorValue(ColorValue c);
    void SetEditable(bool allowed);

    // The one listener, called with the colour after each change; empty = none.
    std::function<void(ColorValue)> OnColorChange;

    bool EditAllowed() const { return FEditAllowed; }
    bool CustomColor() const { return FCustomColor; }
    bool Notify() const { return FNotify; }
    // The colour code shown as the sample strip's hint ("$80FF = 33023").
    QString SampleHint() const;

    // Handlers of the controls' events; public so that the embedding window
    // and the tests can drive them as the controls do.
    void SyncColor(QObject *Source);
    void ColorValueChg(QObject *Sender);
    void TabColorSystemChange(int NewTab);
    void PanelColorSetResize();
    void BaseColorClick(TmShape *Sender);
    void mColorMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void mColorMouseMove(Qt::MouseButtons Shift, int X, int Y);
    void coDefColorsClick();

    // Controls, named as their object names. The embedding window moves
    // PanelColorSet into its own containers and works on TabColorSystem,
    // ImgSample and coDefColors directly.
    QWidget *PanelColorSet;
    QFrame *Bevel2;
    TmColor *mColor;
    TmImage *ImgSample;
    TmImage *ImgPicker;
    QFrame *Panel2;
    QStackedWidget *NoteBook;
    QTabBar *TabColorSystem;
    QLabel *LabelRH, *LabelGL, *LabelBS;
    TmShape *shRHVal, *ShGLVal, *ShBSVal;
    TIntEdit *ieRHVal, *ieGLVal, *ieBSVal;
    QSlider *tbRHVal, *tbGLVal, *tbBSVal;
    QLabel *Label2, *Label1;
    TmDefColorsCombo *coDefColors;
    std::array<TmShape *, 16> FBaseColors;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void FormCreate();
    // Selects the list entry for the colour, switches to the defined-colours
    // tab where the rule says so, and returns the sample strip's hint.
    QString MatchDefinedColor(ColorValue v);
    ColorValue EditRowColor(quint8 a, quint8 b, quint8 c) const;

    // Set while the panel exists, wherever it is.
    QPointer<QWidget> FPanelGuard;
    ColorValue FColor = 0;
    const TColorList *FColorList = nullptr;
    bool FEditAllowed = true;
    bool FCustomColor = true;
    bool FNotify = false;
    std::array<TIntEdit *, 3> FEdits;
    std::array<QSlider *, 3> FTrackBars;
    std::array<QLabel *, 3> FLabels;
    std::array<TmShape *, 3> FShadows;
};
