#pragma once
// TFormStyleEditor: the editor's one main window. It takes the style text
// from a style file (file mode) or from the host's shared text area (host
// mode, "/P=" non-zero), shows the colour, font and paragraph styles on three
// pages, and on OK writes them back. Every change in a page control goes into
// the current record at once; StoreChanges is off while a page is filled.
#include "colour/colorset.h"
#include "editor/charsetcombo.h"
#include "editor/editorstart.h"
#include "editor/samplelayout.h"
#include "editor/tagimage.h"
#include "style/stylerecords.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWindow;

namespace sorvak {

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

    // Page switching and the style commands.
    void PageControl1Change();
    void UpdateButtons();
    void UpdateIdHint();
    void btnNewStyleClick();
    void btnDeleteClick();
    void btnOkClick();
    void btnCancelClick();

    // Colour page.
    void csIDChange();
    void csSNameChange();
    void ColorSetChange(ColorValue Colour);

    // Font page.
    void fsIDChange();
    void fsSNameChange();
    void FontChange();
    void FontStyleChange();
    void rbColorClick();
    void ieOffsChange();
    void ShowFontColor(int Index, ColorValue Colour);
    void SelectCharset();
    void AdjustLayout();
    void coCharsetDrawItem(QPainter &Canvas, int Index, const QRect &Rect, QStyle::State State);

    // Paragraph page.
    void psIDChange();
    void ParChange();

    // The style lists; they own their records.
    TColorList ColorList;
    TFontList FontList;
    TParList ParList;

    TColorRec *CurColor = nullptr;
    TFontRec *CurFont = nullptr;
    TParStyle *CurPar = nullptr;
    bool StoreChanges = false;
    bool FromDialog = false;
    QString StyleFileName;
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

    // Controls, named as their object names.
    QWidget *Panel1, *Panel2;
    TmImage *ImageLogo;
    QToolButton *btnDelete, *btnNewStyle, *btnOk, *btnCancel;
    QTabWidget *PageControl1;
    QWidget *TabSheetColor, *TabSheetFont, *TabSheetPar;
    QPlainTextEdit *Memo;

    QGroupBox *GroupBox1, *gbColor;
    QLabel *Label16, *Label17;
    TIntEdit *csID;
    QLineEdit *csSName;
    TmShape *Shape12, *shcSName;

    QGroupBox *GroupBox5, *gbFont1;
    QLabel *Label11, *Label12, *Label14, *Label19, *Label15, *Label18;
    TIntEdit *fsID, *fsSize, *ieOffX, *ieOffY;
    QLineEdit *fsSName;
    TmShape *Shape8, *shfSName, *shOffx, *shOffy;
    QComboBox *fsName;
    TmCharsetCombo *coCharset;
    QRadioButton *rbFontCol1, *rbFontCol2, *rbFontCol3, *rbFontCol4;
    QCheckBox *cbBold, *cbItalic, *cbUnderline, *cbABold, *cbAItalic, *cbAUnderline;
    TmTagImage *ImgCol1, *ImgCol2, *ImgCol3, *ImgCol4, *ImgSample;

    QGroupBox *GroupBox4, *gbPar1, *gbPar2, *gbPar3;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label13,
        *Label20;
    TIntEdit *psID, *psSpBefore, *psSpAfter, *psMargLeft, *psMargRight, *psLineGap, *psCharGap, *psFirstLeft;
    QLineEdit *pssName, *psTabs;
    TmShape *Shape1, *shpsName, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6, *Shape7, *Shape9;
    QComboBox *psAlign, *coFontSName;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildWindow();
    void BuildColorPage();
    void BuildFontPage();
    void BuildParPage();
    void ConnectEvents();
    void EnterColorPage();
    void EnterFontPage();
    void EnterParPage();
    void TakeHostText(QStringList &lines, std::optional<QStringList> &hostFonts);
    void ReadStyleFile(QStringList &lines);
    void FillFontList(const std::optional<QStringList> &hostFonts);
    void ParseStyles(const QStringList &lines);
    void SetClientHeight(int height);
    void FocusWindowChanged(QWindow *window);
    // The active page's identifier box, name edit, kind letter and list size.
    TIntEdit *PageIdBox() const;
    QLineEdit *PageNameEdit() const;
    TmTagImage *SlotImage(int index) const;
    void PaintSample();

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
    TSampleLayout FSampleLayout;
    std::unique_ptr<TFormColorSet> FColorSet;
    bool FActivated = false;
    bool FClosed = false;
    QWindow *FLastFocusWindow = nullptr;
};

} // namespace sorvak
