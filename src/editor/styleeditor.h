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
#include "editor/filesession.h"
#include "editor/fontview.h"
#include "editor/pagelist.h"
#include "editor/samplelayout.h"
#include "editor/styledocument.h"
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
    // written then and the shared link is closed again.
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
    QString StyleFileName;
    // What the font page shows; its slots and sample are painted from it.
    const TFontView &FontView() const { return FFontView; }
    qint32 HostWindow = 0;
    qint32 LinkNumber = 0;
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

    QGroupBox *GroupBox1 = nullptr, *gbColor = nullptr;
    QLabel *Label16 = nullptr, *Label17 = nullptr;
    TIntEdit *csID = nullptr;
    QLineEdit *csSName = nullptr;
    TmShape *Shape12 = nullptr, *shcSName = nullptr;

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
    void TakeHostText(QStringList &lines, std::optional<QStringList> &hostFonts);
    // The file's text; its lines are read in place.
    void ReadStyleFile(QString &text);
    void FillFontList(const std::optional<QStringList> &hostFonts);
    void ParseStyles(const QStringList &lines);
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
    // The file's checks before OK writes it; false when nothing is to be written.
    bool MayWriteFile();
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
    // The style file is the default one, whose folder OK creates.
    bool FDefaultStyleFile = false;
    bool FClosed = false;
    QWindow *FLastFocusWindow = nullptr;
    // The style file, in file mode and in host mode with a file name.
    std::unique_ptr<TFileSession> FFile;
};

} // namespace sorvak
