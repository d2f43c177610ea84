#pragma once
// TFormStyleEditor: the editor's one main window. It takes the style text
// from a style file (file mode) or from the host's shared text area (host
// mode, "/P=" non-zero), shows the colour, font and paragraph styles on three
// pages, and on OK writes them back. The window is the frame: the tabs, the
// right-hand panel with its commands, undo and redo; each page (TStylePage)
// owns its controls and hands every change of the user's to the document as
// one step. StoreChanges is off while a page is filled.
#include "colour/colorset.h"
#include "editor/editorstart.h"
#include "editor/fontview.h"
#include "editor/pagelist.h"
#include "editor/styledocument.h"
#include "editor/colorpage.h"
#include "editor/fontpage.h"
#include "editor/parpage.h"
#include "editor/stylesource.h"
#include "style/stylerecords.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QWindow;

namespace sorvak {

class TEditGestures;
class TIntEdit;

// What the window asks of the desktop; a test puts its own. Each one left
// empty is the standard one.
struct TEditorServices
{
    // The question of btnDeleteClick and of the checks before a save;
    // ShowMsgDialog by default.
    std::function<int(QWidget *, const QString &, const QString &, quint32, qint32, quint8, const QString &)>
        MsgDialog;
    // Shows an error that stops an operation (OK when saving fails); the
    // standard error report by default.
    std::function<void(const QString &)> ErrorReport;
    // Hands the help file and a context number to the help facility; by
    // default it opens the file through the desktop when it exists.
    std::function<void(const QString &helpFile, int context)> HelpRequest;
};

class TFormStyleEditor : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs FormCreate. Throws TStartupError when the
    // command line is bad or the style text cannot be read; nothing has been
    // written then and the shared link is closed again with the source.
    explicit TFormStyleEditor(const TEditorStart &start, TEditorServices services = {}, QWidget *parent = nullptr);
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
    // A colour of the colour panel: to the shown page.
    void ColorSetChange(ColorValue Colour);
    // The window's height for the page shown, and the sample's font.
    void AdjustLayout();

    // Builds the pages not shown yet, as their first show would: for what
    // must reach every control at once.
    void BuildPages();
    // The three pages.
    TColorPage &ColorPage() { return *FColorPage; }
    TFontPage &FontPage() { return *FFontPage; }
    TParPage &ParPage() { return *FParPage; }
    const TColorPage &ColorPage() const { return *FColorPage; }
    const TFontPage &FontPage() const { return *FFontPage; }
    const TParPage &ParPage() const { return *FParPage; }
    // The menu of a right click on a page's background, made when first
    // needed (that right click, a test): nothing of it shows before then.
    QMenu &PageMenu();

    // The style lists, held by the document; they own their records.
    const TColorList &ColorList() const { return FDocument.Lists().ColorList; }
    const TFontList &FontList() const { return FDocument.Lists().FontList; }
    const TParList &ParList() const { return FDocument.Lists().ParList; }
    // The lists and the history of their changes.
    TStyleDocument &Document() { return FDocument; }
    // What tells the document where the user's gestures begin and end.
    TEditGestures *Gestures() const { return FGestures.get(); }
    // Whether the controls' changes reach the styles (off while a page is filled).
    bool StoresChanges() const { return StoreChanges; }

    // Where the style text comes from and goes back to.
    const TStyleSource &Source() const { return *FSource; }
    // What the font page shows; its slots and sample are painted from it.
    const TFontView &FontView() const { return FFontPage->View(); }
    QString HelpFile;

    // The single colour dialog whose panel the colour and font pages borrow;
    // null after FormClose.
    TFormColorSet *ColorSet() const { return FColorSet.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Escape is Cancel. It comes here only when no control took it: an open
    // list or menu, a pick and the colour code entry each end on it themselves.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The pages reach the document, the colour dialog, the note and the
    // buttons through their base.
    friend class TStylePage;

    void BuildWindow();
    void BuildPageTable();
    void ConnectEvents();
    void BuildUndo();
    void ConnectUndo();
    // The entries' texts after what they would undo and redo, and the
    // number of open changes in the hints of OK and Cancel.
    void UpdateUndoTexts();
    void ShowChangePlace(TPageKind page, int n);
    void ChangeReplayed(TPageKind page, int n);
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
    // The defined-colours list refilled when the styles or the texts may
    // have changed since it was last filled: every change of the styles is
    // a step of the history (a merged one too), and every change of the
    // language goes through LoadTexts.
    void RefreshDefinedColors();

    // The note over the page when its number holds no style. What it covers
    // is hidden meanwhile, so that neither Tab nor a screen reader reaches it.
    // The note is made the first time a page shows it.
    void ShowNote(const TStylePage &page, bool shown);
    void MakeNote(QWidget *sheet);
    // The note, once made, onto the sheet of the page shown.
    void TakeNote(QWidget *sheet);
    // The note's height on the page shown; kept for a note not made yet.
    void SetNoteHeight(int height);
    // The page shown (the page control always holds the three), and a page
    // by its kind; each is built on the way.
    TStylePage &CurrentPage() const;
    TStylePage &Page(TPageKind kind) const;
    // The pages that have their controls; the set-up of FormCreate reaches
    // only these, and a page built later catches up in PageBuilt.
    std::vector<TStylePage *> BuiltPages() const;
    void PageBuilt(TStylePage &page);
    // The gestures watch the line edits under root.
    void WatchEdits(QWidget &root);

    TEditorServices FServices;
    bool StoreChanges = false;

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
    // Memo: the note "not defined" over a page whose number holds no style;
    // null until a page first needs it.
    QPlainTextEdit *Memo = nullptr;
    int FNoteHeight = 140;
    // The menu of a right click on a page, with undo and redo, once PageMenu
    // has made it; the two are the window's Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y
    // too, with or without the menu.
    QMenu *PagePopup = nullptr;
    QAction *pmUndo = nullptr, *pmRedo = nullptr;

    TEditorStart FStart;
    TStyleDocument FDocument;
    std::unique_ptr<TEditGestures> FGestures;
    std::unique_ptr<TColorPage> FColorPage;
    std::unique_ptr<TFontPage> FFontPage;
    std::unique_ptr<TParPage> FParPage;
    // The pages in the page control's order.
    std::array<TStylePage *, 3> FPages{};
    std::unique_ptr<TFormColorSet> FColorSet;
    // The colour panel in the page shown; it goes back before the dialog goes.
    TPanelLoan FPanelLoan;
    bool FActivated = false;
    bool FClosed = false;
    bool FDefinedColorsStale = true;
    // How far the pages' set-up has come: their texts, their handlers,
    // their accessible names.
    bool FTextsLoaded = false;
    bool FEventsConnected = false;
    bool FNamed = false;
    QWindow *FLastFocusWindow = nullptr;
    // Made by FormCreate from the command line; the window lives with one.
    std::unique_ptr<TStyleSource> FSource;
};

} // namespace sorvak
