#pragma once
// TFormColorSet: the colour chooser. It holds one colour value and offers the
// value edits with track bars in RGB or HLS, the colour field, sixteen base
// colours and the defined colours. The embedding window borrows its panel
// PanelColorSet, which carries every colour control, and hears of every change
// of the colour through the signal OnColorChange.
// The controls' own headers come along, so that the embedding window can work
// on the controls with this header alone.
#include "colour/colorfield.h"
#include "colour/defcolorscombo.h"
#include "colour/pickloupe.h"
#include "controls/imagebox.h"
#include "controls/shapebox.h"
#include "style/colorvalue.h"
#include "style/stylerecords.h"

#include <QDialog>
#include <QPointer>
#include <QTabBar>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QSlider;
class QStackedWidget;

namespace sorvak {

class TColorCodeEntry;
class TIntEdit;
class TPortalColorPicker;

// What CopyColor puts on the clipboard: the decimal code as text, the
// hexadecimal code ("$80FF", "C2") as text, or a 100 x 50 picture of the
// colour. The menu items carry it in their data.
// Web: "#RRGGBB" of the colour shown, in web order.
enum class TCopyKind : int { Decimal = 0, Hex = 1, Picture = 2, Web = 3 };

// The panel's gestures that change the colour many times on the way: a drag
// on the colour field, a press on a track bar (a drag or a held page step),
// a pick with the pipette.
enum class TColorGesture : int { FieldDrag, TrackDrag, Pick };

class TFormColorSet;

// The colour panel lent to a window: while the loan lasts the panel stands in
// that window; its end gives the panel back to the chooser (a loan that
// outlives the chooser gives nothing back).
class TPanelLoan
{
public:
    TPanelLoan() = default;
    explicit TPanelLoan(TFormColorSet *owner);
    TPanelLoan(TPanelLoan &&other) noexcept;
    TPanelLoan &operator=(TPanelLoan &&other) noexcept;
    TPanelLoan(const TPanelLoan &) = delete;
    TPanelLoan &operator=(const TPanelLoan &) = delete;
    ~TPanelLoan();

    // Gives the panel back now.
    void Return();
    // Whether this is a loan of owner's panel that has not ended.
    bool Of(const TFormColorSet *owner) const { return owner && FOwner == owner; }
    // The panel goes straight on to host, top at top, the loan going on: one
    // change of parent where giving it back and lending it again would take
    // two, each of which hides, reparents and shows the whole panel.
    void PassTo(QWidget *host, int top);

private:
    QPointer<TFormColorSet> FOwner;
};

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
    // Sets c as SetColorValue after showing each of before in turn would,
    // with one showing and one notification: of those the panel keeps only
    // the defined-colours tab, which a reference or a defined colour
    // switches to and no colour switches back from.
    void SetColorValueAfter(std::span<const ColorValue> before, ColorValue c);
    void SetEditable(bool allowed);
    // Lends PanelColorSet to host: it stands there at its left, top at top,
    // and shows, until the loan returned ends.
    [[nodiscard]] TPanelLoan LendPanel(QWidget *host, int top);

    bool EditAllowed() const { return FEditAllowed; }
    bool CustomColor() const { return FCustomColor; }
    bool Notify() const { return FNotify; }
    // The colour code shown as the sample strip's hint ("$80FF = 33023").
    QString SampleHint() const;
    // The defined-colours page's controls: the labels Label2 "Alapszínek"
    // and Label1 "Szín stílusok", Shape1..Shape16 (the base colours) and the
    // list coDefColors. The page is hidden until its tab is chosen, so it is
    // built then, or here when something asks for it first; it shows what
    // it would have shown had it been built with the panel.
    struct TDefColorsPage {
        QLabel *Label2 = nullptr, *Label1 = nullptr;
        std::array<TmShape *, 16> BaseColors{};
        TmDefColorsCombo *coDefColors = nullptr;
    };
    const TDefColorsPage &DefColorsPage();
    bool DefColorsPageBuilt() const { return FDefPage.coDefColors != nullptr; }
    // The defined colour chosen (-1 none) and whether the list takes the
    // user's choices, kept while the page is not built.
    int DefinedIndex() const;
    void SelectDefinedEntry(int index);
    void SetDefinedColorsEnabled(bool enabled);

    // The three ways the colour reaches the controls, one per source: the
    // colour value itself (shown in the value rows in the tab's system, the
    // track bars, the list entry and the sample strip), the three value
    // edits, or the three track bars (each shown in the other row controls
    // and the sample strip). Each notifies once when FNotify is on.
    void SyncFromColor();
    void SyncFromEdits();
    void SyncFromTrackBars();

    // Handlers of the controls' events; public so that the embedding window
    // and the tests can drive them as the controls do. A value edit's or
    // track bar's change moves the colour unless the dialog is filling them.
    void ieValueChange();
    void tbValueChange();
    void TabColorSystemChange(int NewTab);
    void PanelColorSetResize();
    void BaseColorClick(TmShape *Sender);
    // The keyboard on a base colour: Space or Enter picks it, the arrow keys
    // move to its neighbours; true when the key was used.
    bool BaseColorKey(TmShape *Sender, QKeyEvent *Key);
    void mColorMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void mColorMouseMove(Qt::MouseButtons Shift, int X, int Y);
    void coDefColorsClick();

    // The screen pipette. A press on ImgPicker starts a pick: the colour
    // follows the screen pixel under the pointer while the button is held,
    // and the release keeps it, or with Alt goes back to the colour from
    // before the press. A press and release on the icon without leaving it
    // starts a pick by click instead: the colour follows the pointer until a
    // click takes it; Escape or the right button goes back. Escape also ends
    // a pick by drag as Alt on release does. Positions are in ImgPicker's
    // coordinates (a release without one counts as away from the icon).
    void ImgPickerMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint Pos);
    void ImgPickerMouseMove(QPoint Pos);
    void ImgPickerMouseUp(Qt::KeyboardModifiers Shift, QPoint Pos = QPoint(-1, -1));
    // "Pick from screen" of the sample strip's menu: a pick by click, for the
    // keyboard too, that starts with the pointer on the middle of the sample
    // strip: the arrow keys move the pointer a pixel (with Shift ten), each
    // move one change of the colour; Enter takes the colour, Escape goes back.
    void StartScreenPick();
    // A key during a pick; true when the pick used it.
    bool PickKey(QKeyEvent *Key);
    bool Picking() const { return FPicking; }
    // On Wayland (and under XWayland) the pipette is the desktop portal's
    // picker: the press on the icon, the click pick and "Pick from screen"
    // all start it, its colour comes as one change, and a cancelled pick
    // leaves the colour as it was. Null where the screen is read directly.
    TPortalColorPicker *PortalPicker() const { return FPortal; }
    // Whether the pick follows the pointer without a button held (by click
    // or from the menu).
    bool PickFollowing() const { return FPickMode == TPickMode::Follow; }
    // The loupe beside the pointer while a pick is in progress; null before
    // the first pick.
    TPickLoupe *Loupe() const { return FLoupe.get(); }
    ColorValue PickStartColor() const { return FPickStartColor; }
    ColorValue PickColor() const { return FPickColor; }

    // Copy and paste on the sample strip: the system clipboard, or, while
    // the private store is asked for, one colour kept in the dialog.
    void ImgSampleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
    void ImgSampleDblClick();
    // The keyboard on the focused strip: Ctrl+C copies the hexadecimal code
    // (as a double click does), Ctrl+V pastes, the menu key or Shift+F10
    // opens the menu; true when the key was used.
    bool ImgSampleKey(QKeyEvent *Key);
    void pmCopyColorClick(QAction *Sender);
    void pmPasteColorClick();
    // An unknown kind copies nothing.
    void CopyColor(TCopyKind Kind);
    void PasteColor();
    // Opens the code entry over the sample strip with the colour's code.
    void pmColorCodeClick();
    // Whether copies stay in the dialog: the source's answer, asked at each
    // copy, paste and right click, since whoever decides (the host, through
    // its INFO byte) may change its mind at any time. No source: never.
    void SetPrivateStoreSource(std::function<bool()> source) { FPrivateStoreSource = std::move(source); }
    bool PrivateStoreMode() const { return FPrivateStoreSource && FPrivateStoreSource(); }
    // The popup menu the next right click on the strip opens; the two menus
    // are made when first needed (that right click, the menu key, a test)
    // by MakeSampleMenus, and the members below that are theirs are null
    // until then.
    QMenu *SamplePopupMenu();
    void MakeSampleMenus();
    Qt::KeyboardModifiers SampleShift() const { return FSampleShift; }
    ColorValue StoredColor() const { return FStoredColor; }

    // Controls, named as their object names. The embedding window moves
    // PanelColorSet into its own containers and works on TabColorSystem and
    // ImgSample directly.
    // Event filters already run while the controls are built, so every
    // pointer starts as null.
    QWidget *PanelColorSet = nullptr;
    QFrame *Bevel2 = nullptr;
    TmColor *mColor = nullptr;
    TmImage *ImgSample = nullptr;
    TmImage *ImgPicker = nullptr;
    QFrame *Panel2 = nullptr;
    QStackedWidget *NoteBook = nullptr;
    QTabBar *TabColorSystem = nullptr;
    QLabel *LabelRH = nullptr, *LabelGL = nullptr, *LabelBS = nullptr;
    TmShape *shRHVal = nullptr, *ShGLVal = nullptr, *ShBSVal = nullptr;
    TIntEdit *ieRHVal = nullptr, *ieGLVal = nullptr, *ieBSVal = nullptr;
    QSlider *tbRHVal = nullptr, *tbGLVal = nullptr, *tbBSVal = nullptr;
    // Private-store mode: pmCopyColor "Színkód tárolása", pmPasteColor
    // "Színkód visszaállítása".
    QMenu *PopupColor1 = nullptr;
    QAction *pmCopyColor = nullptr, *pmPasteColor = nullptr;
    // The clipboard: MenuItem1 "Vágólapra másolás" with MenuItem2..4 (the
    // three kinds, in their data), MenuItem5 "Beillesztés a vágólapról".
    // The paste entries are off where editing is not allowed (SetEditable).
    QMenu *PopupColor2 = nullptr;
    QMenu *MenuItem1 = nullptr;
    QAction *MenuItem2 = nullptr, *MenuItem3 = nullptr, *MenuItem4 = nullptr, *MenuItem5 = nullptr;
    // In MenuItem1 after the hexadecimal code: "#RRGGBB" (web order).
    QAction *MenuItemWeb = nullptr;
    // "Pick from screen" (translated), in both menus.
    QAction *pmPickFromScreen = nullptr;
    // "Színkód…" (translated), in both menus: opens edColorCode over the
    // strip, where a colour code is typed (every text a paste takes).
    QAction *pmColorCode = nullptr;
    TColorCodeEntry *edColorCode = nullptr;

signals:
    // The colour after each change.
    void OnColorChange(sorvak::ColorValue Colour);
    // A gesture begins (before its first change) and ends (after its last).
    void OnGestureBegin(sorvak::TColorGesture Gesture);
    void OnGestureEnd(sorvak::TColorGesture Gesture);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TPanelLoan;

    // PanelColorSet into host at its left, top at top, shown.
    void PlacePanel(QWidget *host, int top);
    void BuildControls();
    void BuildDefColorsPage();
    // The focused base colour becomes the one the Tab key stops at.
    void BaseColorFocus(TmShape *Sender);
    // The strip's own actions that are not the menus' alone (the pipette's
    // and the code entry's), the code entry and the strip's mouse.
    void BuildSampleActions();
    void PopupSampleMenu(QPoint global);
    void ConnectPicker();
    // The icon and the menu entry on where editing is allowed and the screen
    // can be read; the icon's hint says why not where the portal is missing.
    void UpdatePipette();
    void StartPortalPick();
    void PickAt(QPoint Pos);
    // Moves the pointer to a global position and picks there, once: the
    // window system's report of that move is passed over when it comes.
    void MovePointerAndPick(QPoint global);
    enum class TPickMode { None, Drag, Follow };
    void BeginPick();
    void FollowPointer();
    // Ends the pick: back to the colour from before it, or the last pixel read.
    void FinishPick(bool Revert);
    void FormCreate();
    // Selects the list entry for the colour, switches to the defined-colours
    // tab where the rule says so, and returns the sample strip's hint.
    QString MatchDefinedColor(ColorValue v);
    // The entry of the defined-colours list a negative colour (no
    // reference) shows: a style or system colour entry of that value; -1
    // when none.
    int DefinedEntryOf(ColorValue v) const;
    ColorValue EditRowColor(quint8 a, quint8 b, quint8 c) const;
    // The sample strip in the colour shown, with its hint.
    void ShowSample(ColorValue shown, const QString &hint);
    void NotifyChange();

    // The colour and the picture ShowSample last drew, so that the same
    // colour again leaves the strip as it is.
    ColorValue FSampleColor = 0;
    qint64 FSampleKey = 0;
    // Set while the panel exists, wherever it is.
    QPointer<QWidget> FPanelGuard;
    ColorValue FColor = 0;
    const TColorList *FColorList = nullptr;
    bool FEditAllowed = true;
    bool FCustomColor = true;
    bool FNotify = false;
    // The defined-colours page, its controls once built, and the entries
    // the colour matching reads whether the list is built or not.
    QWidget *FDefColorsHost = nullptr;
    TDefColorsPage FDefPage;
    TDefColorModel *FDefModel = nullptr;
    int FDefIndex = -1;
    bool FDefEnabled = true;
    bool FBaseColorsEnabled = true;
    std::array<TIntEdit *, 3> FEdits{};
    std::array<QSlider *, 3> FTrackBars{};
    std::array<QLabel *, 3> FLabels{};
    std::array<TmShape *, 3> FShadows{};

    // A pick is in progress from the press on ImgPicker to the release, or
    // to the click that ends a pick by click.
    bool FPicking = false;
    TPickMode FPickMode = TPickMode::None;
    // Whether the pointer has been away from the icon since the press.
    bool FPickLeftIcon = false;
    std::unique_ptr<TPickLoupe> FLoupe;
    // Whether the pick in progress has read a pixel yet.
    bool FPickRead = false;
    // Where the pick moved the pointer itself, oldest first, until the
    // window system reports those moves.
    std::vector<QPoint> FPointerMoves;
    ColorValue FPickStartColor = 0;
    ColorValue FPickColor = 0;
    TPortalColorPicker *FPortal = nullptr;

    Qt::KeyboardModifiers FSampleShift;
    Qt::MouseButtons FSampleButtons;
    ColorValue FStoredColor = 0;
    // Which menu the last press on the strip chose: the private store's.
    bool FPrivateMenu = false;
    std::function<bool()> FPrivateStoreSource;
};

// The n-th field, counted from 1, of text split at every delimiter; empty
// for n below 1 or beyond the last field.
QString ExtractField(QStringView text, int n, QChar delimiter);

} // namespace sorvak
