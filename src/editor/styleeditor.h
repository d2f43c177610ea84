#pragma once
// TFormStyleEditor: the editor's one main window. It takes the style text
// from a style file (file mode) or from the host's shared text area (host
// mode, "/P=" non-zero), shows the colour, font and paragraph styles on three
// pages, and on OK writes them back. Every change in a page control goes into
// the current record at once, and from there into the document's history as
// one step; StoreChanges is off while a page is filled.
#include "colour/colorset.h"
#include "controls/ownerdrawcombo.h"
#include "editor/editorstart.h"
#include "editor/fontview.h"
#include "editor/pagelist.h"
#include "editor/samplelayout.h"
#include "editor/styledocument.h"
#include "editor/stylesource.h"
#include "style/stylerecords.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWindow;

namespace sorvak {

class TEditGestures;
class TIntEdit;

class TFormStyleEditor : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs FormCreate. Throws TStartupError when the
    // command line is bad or the style text cannot be read; nothing has been
    // written then and the shared link is closed again with the source.
    explicit TFormStyleEditor(const TEditorStart &start, QWidget *parent = nullptr);
    ~TFormStyleEditor() override;

    // Window events.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormDestroy();

    // Texts, layout and help.
    void LoadTexts();
    void Panel1Resize();
    void ImageLogoClick();
    // The help context of the focused control's page (2000, 2010 or 2020).
    int HelpContext() const;

    // Page switching and the style commands; each works on the page shown.
    void PageControl1Change();
    void UpdateButtons();
    void UpdateIdHint();
    void btnNewStyleClick();
    void btnDeleteClick();
    void btnOkClick();
    void btnCancelClick();
    // Undo and redo of the document's last step, shown on its page and
    // style number first.
    void UndoClick();
    void RedoClick();

    // Colour page.
    void csIDChange();
    void csSNameChange();
    // A colour of the colour panel: into the shown page's record.
    void ColorSetChange(ColorValue Colour);
    void csColorChange(ColorValue Colour);

    // Font page.
    void fsIDChange();
    void fsSNameChange();
    void FontChange();
    void FontStyleChange();
    void rbColorClick();
    void ieOffsChange();
    void fsColorChange(ColorValue Colour);
    // Shows a colour in slot Index (1 normal, 2 active, 3 shadow, 4
    // background) and in the colour panel, unless it came from there.
    void ShowFontColor(int Index, ColorValue Colour);
    void SelectCharset();
    // The window's height for the page shown, and the sample's font.
    void AdjustLayout();
    void coCharsetDrawItem(QPainter &Canvas, int Index, const QRect &Rect, QStyle::State State);

    // Paragraph page.
    void psIDChange();
    void ParChange();

    // The style lists, held by the document; they own their records.
    const TColorList &ColorList() const { return FDocument.Lists().ColorList; }
    const TFontList &FontList() const { return FDocument.Lists().FontList; }
    const TParList &ParList() const { return FDocument.Lists().ParList; }
    // The lists and the history of their changes.
    TStyleDocument &Document() { return FDocument; }
    // What tells the document where the user's gestures begin and end.
    TEditGestures *Gestures() const { return FGestures.get(); }

    TColorRec *CurColor = nullptr;
    TFontRec *CurFont = nullptr;
    TParStyle *CurPar = nullptr;
    bool StoreChanges = false;
    bool FromDialog = false;
    // Where the style text comes from and goes back to.
    const TStyleSource &Source() const { return *FSource; }
    // What the font page shows; its slots and sample are painted from it.
    const TFontView &FontView() const { return FFontView; }
    QString HelpFile;

    // The single colour dialog whose panel the colour and font pages borrow;
    // null after FormClose.
    TFormColorSet *ColorSet() const { return FColorSet.get(); }

    // The question of btnDeleteClick; ShowMsgDialog unless a test puts its own.
    std::function<int(QWidget *, const QString &, const QString &, quint32, qint32, quint8, const QString &)>
        MsgDialog;
    // Shows an error that stops an operation (OK when saving fails); the
    // standard error report unless a test puts its own.
    std::function<void(const QString &)> ErrorReport;
    // Hands the help file and a context number to the help facility; opens
    // the file through the desktop when it exists, unless a test puts its own.
    std::function<void(const QString &helpFile, int context)> HelpRequest;

    // Controls, named as their object names. Event filters already run
    // while the window is built, so every pointer starts as null.
    // Panel1: the right-hand strip: the logo at the top; btnDelete, btnNewStyle, btnOk, btnCancel at the bottom.
    // Panel2: the rest of the window, holding PageControl1.
    // PageControl1: the three pages, TabSheetColor "Színek", TabSheetFont "Betűtípusok", TabSheetPar "Bekezdések".
    QWidget *Panel1 = nullptr, *Panel2 = nullptr;
    TmImage *ImageLogo = nullptr;
    QToolButton *btnDelete = nullptr, *btnNewStyle = nullptr, *btnOk = nullptr, *btnCancel = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheetColor = nullptr, *TabSheetFont = nullptr, *TabSheetPar = nullptr;
    QPlainTextEdit *Memo = nullptr;
    // The menu of a right click on a page, with undo and redo; the two are
    // the window's Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y too.
    QMenu *PagePopup = nullptr;
    QAction *pmUndo = nullptr, *pmRedo = nullptr;

    // Colour page.
    // GroupBox1: colour page: the "Stílus" group (csID, csSName).
    // Label16: colour page: "Azonosító:" (the style's number, csID).
    // Label17: colour page: "Név:" (the style's name, csSName).
    // Shape12: colour page: the shadow behind csID.
    QGroupBox *GroupBox1 = nullptr, *gbColor = nullptr;
    QLabel *Label16 = nullptr, *Label17 = nullptr;
    TIntEdit *csID = nullptr;
    QLineEdit *csSName = nullptr;
    TmShape *Shape12 = nullptr, *shcSName = nullptr;

    // Font page.
    // GroupBox5: font page: the "Stílus" group (fsID, fsSName).
    // gbFont1: font page: the "Betűkészlet" group: face, code page, size, the colour slots, the styles, the
    //   shadow's offset, the borrowed colour panel and the sample (ImgSample); it grows with the sample.
    // Label11: font page: "Azonosító:" (the style's number, fsID).
    // Label12: font page: "Név:" (the style's name, fsSName).
    // Label14: font page: "Név:" (the font face, fsName).
    // Label19: font page: "Kódlap:" (the character set, coCharset).
    // Label15: font page: "Méret:" (the size in points, fsSize).
    // Label18: font page: "Eltolás (X,Y) :" (the shadow's offset, ieOffX and ieOffY).
    // Shape8: font page: the shadow behind fsID.
    // rbFontCol1: font page: "Normál", the slot of the text's colour (the radio buttons choose the slot
    //   that the colour panel works on).
    // rbFontCol2: font page: "Aktív", the slot of the active text's colour.
    // rbFontCol3: font page: "Árnyék", the slot of the shadow's colour.
    // rbFontCol4: font page: "Háttér", the slot of the background colour.
    // ImgCol1: font page: the swatch of the text's colour, right of rbFontCol1's row.
    // ImgCol2: font page: the swatch of the active text's colour, right of rbFontCol2's row.
    // ImgCol3: font page: the swatch of the shadow's colour, right of rbFontCol3's row.
    // ImgCol4: font page: the swatch of the background colour, right of rbFontCol4's row.
    QGroupBox *GroupBox5 = nullptr, *gbFont1 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label14 = nullptr, *Label19 = nullptr, *Label15 = nullptr,
           *Label18 = nullptr;
    TIntEdit *fsID = nullptr, *fsSize = nullptr, *ieOffX = nullptr, *ieOffY = nullptr;
    QLineEdit *fsSName = nullptr;
    TmShape *Shape8 = nullptr, *shfSName = nullptr, *shOffx = nullptr, *shOffy = nullptr;
    QComboBox *fsName = nullptr;
    TmOwnerDrawCombo *coCharset = nullptr;
    QRadioButton *rbFontCol1 = nullptr, *rbFontCol2 = nullptr, *rbFontCol3 = nullptr, *rbFontCol4 = nullptr;
    QCheckBox *cbBold = nullptr, *cbItalic = nullptr, *cbUnderline = nullptr, *cbABold = nullptr,
              *cbAItalic = nullptr, *cbAUnderline = nullptr;
    TmImage *ImgCol1 = nullptr, *ImgCol2 = nullptr, *ImgCol3 = nullptr, *ImgCol4 = nullptr, *ImgSample = nullptr;

    // Paragraph page.
    // GroupBox4: paragraph page: the "Stílus" group (psID, pssName).
    // gbPar1: paragraph page: the "Távolság" group (space before and after).
    // gbPar2: paragraph page: the "Margó" group (left and right margin).
    // gbPar3: paragraph page: the untitled group of line gap, character gap, indent, alignment, font and tabs.
    // Label1: paragraph page: "Azonosító:" (the style's number, psID).
    // Label2: paragraph page: "Név:" (the style's name, pssName).
    // Label3: paragraph page: "Igazítás:" (alignment, psAlign).
    // Label4: paragraph page: "Előtte:" (space before, psSpBefore).
    // Label5: paragraph page: "Utána:" (space after, psSpAfter).
    // Label6: paragraph page: "Bal:" (left margin, psMargLeft).
    // Label7: paragraph page: "Jobb:" (right margin, psMargRight).
    // Label8: paragraph page: "Behúzás:" (first-line indent, psFirstLeft).
    // Label9: paragraph page: "Extra sortáv:" (extra line gap, psLineGap).
    // Label10: paragraph page: "Karaktertáv:" (character gap, psCharGap, shown but not editable).
    // Label13: paragraph page: "Betűkészlet:" (the paragraph's font style, coFontSName).
    // Label20: paragraph page: "Tabulátorok:" (tab stops, psTabs).
    // Shape1: paragraph page: the shadow behind psID.
    // Shape2: paragraph page: the shadow behind psSpBefore.
    // Shape3: paragraph page: the shadow behind psSpAfter.
    // Shape4: paragraph page: the shadow behind psMargLeft.
    // Shape5: paragraph page: the shadow behind psMargRight.
    // Shape6: paragraph page: the shadow behind psLineGap.
    // Shape7: paragraph page: the shadow behind psFirstLeft, with a hint of its own.
    // Shape9: paragraph page: the shadow behind psCharGap.
    QGroupBox *GroupBox4 = nullptr, *gbPar1 = nullptr, *gbPar2 = nullptr, *gbPar3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label13 = nullptr, *Label20 = nullptr;
    TIntEdit *psID = nullptr, *psSpBefore = nullptr, *psSpAfter = nullptr, *psMargLeft = nullptr,
             *psMargRight = nullptr, *psLineGap = nullptr, *psCharGap = nullptr, *psFirstLeft = nullptr;
    QLineEdit *pssName = nullptr, *psTabs = nullptr;
    TmShape *Shape1 = nullptr, *shpsName = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr,
            *Shape5 = nullptr, *Shape6 = nullptr, *Shape7 = nullptr, *Shape9 = nullptr;
    QComboBox *psAlign = nullptr, *coFontSName = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Escape is Cancel. It comes here only when no control took it: an open
    // list or menu, a pick and the colour code entry each end on it themselves.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildWindow();
    void BuildColorPage();
    void BuildFontPage();
    void BuildParPage();
    void BuildPageTable();
    void ConnectEvents();
    void BuildUndo();
    void ConnectUndo();
    // The entries' texts after what they would undo and redo, and the
    // number of open changes in the hints of OK and Cancel.
    void UpdateUndoTexts();
    // The document's step after a control changed the shown record.
    void CommitEdits();
    void ShowChangePlace(TStylePage page, int n);
    void ChangeReplayed(TStylePage page, int n);
    void EnterColorPage();
    void EnterFontPage();
    void EnterParPage();
    // The font page's controls from the current font style, or its
    // placeholders when the number is not defined.
    void FillFontPage();
    void AdjustColorLayout();
    void AdjustFontLayout();
    void AdjustParLayout();
    // The source's fonts, or the installed ones where it has no list.
    void FillFontList();
    void ParseStyles(QStringView text);
    // The caption "<editor> - [<what>]" (the editor's name alone for a null
    // what), cut to what a window system takes.
    void SetCaption(const QString &what);
    // What the user learns once the window shows: a host text that cannot
    // be returned, another editor holding the file, what the file holds
    // that OK would not keep, a link a save will not write through.
    void ShowStartNotes();
    // A Yes/No question through MsgDialog; true for Yes.
    bool AskYesNo(const QString &text);
    void SetClientHeight(int height);
    void FocusWindowChanged(QWindow *window);
    TmImage *SlotImage(int index) const;
    // The colour slot whose radio button is checked.
    TFontView::Slot CheckedSlot() const;
    void PaintSample();

    // One page of the window: what the commands of the right-hand panel and
    // the colour panel work on while it is shown.
    struct TPage
    {
        QWidget *Sheet = nullptr;
        TIntEdit *IdBox = nullptr;
        QLineEdit *NameEdit = nullptr;
        QChar Letter;
        // The lowest number the delete button takes (font and paragraph
        // style 0 stay).
        int FirstDeletable = 0;
        // The help context of a control on the page.
        int HelpContext = 0;
        std::unique_ptr<TPageList> List;
        void (TFormStyleEditor::*Enter)() = nullptr;
        void (TFormStyleEditor::*IdChange)() = nullptr;
        void (TFormStyleEditor::*Layout)() = nullptr;
        // Where a colour of the colour panel goes; null on a page without one.
        void (TFormStyleEditor::*ColorChange)(ColorValue) = nullptr;
        // What the "not defined" note covers on the page.
        std::vector<QWidget *> UnderNote;
    };
    // The note over the page when its number holds no style. What it covers
    // is hidden meanwhile, so that neither Tab nor a screen reader reaches it.
    void ShowNote(const TPage &page, bool shown);
    // The page shown (the page control always holds the three).
    const TPage &CurrentPage() const;
    std::array<TPage, 3> FPages;

    // While a page is filled the sample is painted once, at the end, instead
    // of at every colour and font set on the way.
    class TSampleHold
    {
    public:
        explicit TSampleHold(TFormStyleEditor &editor);
        ~TSampleHold();
        TSampleHold(const TSampleHold &) = delete;
        TSampleHold &operator=(const TSampleHold &) = delete;

    private:
        TFormStyleEditor &FEditor;
    };
    int FSampleHolds = 0;
    bool FSamplePending = false;

    TEditorStart FStart;
    TStyleDocument FDocument;
    std::unique_ptr<TEditGestures> FGestures;
    TFontView FFontView;
    TSampleLayout FSampleLayout;
    std::unique_ptr<TFormColorSet> FColorSet;
    bool FActivated = false;
    bool FClosed = false;
    QWindow *FLastFocusWindow = nullptr;
    // Made by FormCreate from the command line; the window lives with one.
    std::unique_ptr<TStyleSource> FSource;
};

} // namespace sorvak
