#include "editor/styleeditor.h"

#include "base/lines.h"
#include "colour/qcolorvalue.h"
#include "controls/accessiblenames.h"
#include "controls/intedit.h"
#include "controls/pagecontrol.h"
#include "dialogs/errorreport.h"
#include "dialogs/msgboxflags.h"
#include "dialogs/msgdialog.h"
#include "controls/contrast.h"
#include "editor/editgestures.h"
#include "editor/editorpictures.h"
#include "editor/formbuilder.h"
#include "editor/glyphbutton.h"
#include "host/sharedlink.h"
#include "lang/langtable.h"
#include "lang/langtexts.h"
#include "style/stylereader.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace sorvak {

namespace {
constexpr int kClientWidth = 440;
constexpr int kPanel1Width = 50;
// What the desktop puts around the client area: the frame on each side and
// the title bar above.
constexpr int kFrameAllowance = 8;
constexpr int kTitleAllowance = 32;

QToolButton *NewGlyphButton(QWidget *parent, const char *name, TGlyphKind kind)
{
    auto *button = new TmGlyphButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(5, 0, 40, 30);
    button->setIcon(GlyphIcon(kind));
    button->setIconSize(QSize(21, 22));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The note's text, one line per line of the language text.
QString NotDefinedText()
{
    return SplitLines(LangText(Txt::NotDefinedNote)).join(u'\n');
}

// Labels take the size of their texts.
void AdjustLabels(QWidget &root)
{
    for (QLabel *label : root.findChildren<QLabel *>())
        label->adjustSize();
}

void OpenHelpFile(const QString &helpFile, int)
{
    // The desktop's viewer cannot jump to a context; it gets the file.
    if (QFileInfo::exists(helpFile))
        QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}
}

TFormStyleEditor::TFormStyleEditor(const TEditorStart &start, TEditorServices services, QWidget *parent)
    : QWidget(parent), FServices(std::move(services)), FStart(start)
{
    if (!FServices.MsgDialog)
        FServices.MsgDialog = ShowMsgDialog;
    if (!FServices.ErrorReport)
        FServices.ErrorReport = [this](const QString &text) {
            ShowErrorReport(this, LangText(Txt::EditorCaption), text);
        };
    if (!FServices.HelpRequest)
        FServices.HelpRequest = OpenHelpFile;
    BuildWindow();
    BuildPageTable();
    try {
        FormCreate();
    } catch (...) {
        // Nothing of a half-made start-up stays behind; the source, and the
        // host link with it, goes with the window's members.
        FPanelLoan.Return();
        throw;
    }
}

TFormStyleEditor::~TFormStyleEditor()
{
    FormClose();
    FormDestroy();
    // The history is empty now; nothing of it reaches a window on its way out.
    FDocument.disconnect(this);
    FDocument.UndoStack().disconnect(this);
    // The controls go while the window is still whole: what they signal on
    // the way out reaches handlers that find the colour dialog gone and do
    // nothing, rather than a window already half taken down.
    delete Panel2;
    Panel2 = nullptr;
    delete Panel1;
    Panel1 = nullptr;
}

void TFormStyleEditor::BuildWindow()
{
    setObjectName(QStringLiteral("FormStyleEditor"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->installEventFilter(this);
    ImageLogo = new TmImage(Panel1);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(5, 5, 40, 40);
    ImageLogo->setCursor(Qt::PointingHandCursor);
    ImageLogo->SetPicture(LogoPicture().scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    btnDelete = NewGlyphButton(Panel1, "btnDelete", TGlyphKind::Delete);
    btnNewStyle = NewGlyphButton(Panel1, "btnNewStyle", TGlyphKind::NewStyle);
    btnOk = NewGlyphButton(Panel1, "btnOk", TGlyphKind::Ok);
    btnCancel = NewGlyphButton(Panel1, "btnCancel", TGlyphKind::Cancel);
    btnNewStyle->setEnabled(false);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *panel2Layout = new QVBoxLayout(Panel2);
    panel2Layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new TmPageControl(Panel2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    panel2Layout->addWidget(PageControl1);
    TabSheetColor = new QWidget;
    TabSheetColor->setObjectName(QStringLiteral("TabSheetColor"));
    TabSheetFont = new QWidget;
    TabSheetFont->setObjectName(QStringLiteral("TabSheetFont"));
    TabSheetPar = new QWidget;
    TabSheetPar->setObjectName(QStringLiteral("TabSheetPar"));
    PageControl1->addTab(TabSheetColor, QString());
    PageControl1->addTab(TabSheetFont, QString());
    PageControl1->addTab(TabSheetPar, QString());

    FColorPage = std::make_unique<TColorPage>(*this, TabSheetColor);
    FFontPage = std::make_unique<TFontPage>(*this, TabSheetFont);
    FParPage = std::make_unique<TParPage>(*this, TabSheetPar);
    BuildUndo();

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { FServices.HelpRequest(HelpFile, HelpContext()); });
    connect(ImageLogo, &TmImage::MouseUp, this, [this](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers,
                                                       QPoint pos) {
        if (button == Qt::LeftButton && ImageLogo->rect().contains(pos))
            ImageLogoClick();
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TFormStyleEditor::FocusWindowChanged);
    SetClientHeight(235);
}

void TFormStyleEditor::MakeNote(QWidget *sheet)
{
    Memo = new QPlainTextEdit(sheet);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(5, 60, 371, FNoteHeight);
    Memo->setEnabled(false);
    Memo->setVisible(false);
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        memoPalette.setColor(group, QPalette::Base, ThemeColor(COLOR_INFOBK, QApplication::palette()));
        memoPalette.setColor(group, QPalette::Text, ThemeColor(COLOR_INFOTEXT, QApplication::palette()));
    }
    Memo->setPalette(memoPalette);
    QFont memoFont(QStringLiteral("MS Sans Serif"));
    memoFont.setPixelSize(13);
    Memo->setFont(memoFont);
    Memo->setPlainText(NotDefinedText());
    // Over the page's groups, which were there before it.
    Memo->raise();
}

void TFormStyleEditor::SetClientHeight(int height)
{
    // Never taller than the screen: a large font's sample is clipped at the
    // bottom of the font page, and OK and Cancel, placed from the bottom of
    // the right-hand panel, stay in reach.
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    if (area.isValid())
        height = std::min(height, area.height() - kTitleAllowance - 2 * kFrameAllowance);
    const int before = this->height();
    setFixedSize(kClientWidth, height);
    if (!isVisible() || before == height || !area.isValid())
        return;
    // The window keeps its top edge, so that the tabs stay under the pointer
    // from page to page; it moves up only as far as the screen makes it.
    QRect frame = frameGeometry();
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    move(frame.topLeft());
}

void TFormStyleEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Panel1->setGeometry(width() - kPanel1Width, 0, kPanel1Width, height());
    Panel2->setGeometry(0, 0, width() - kPanel1Width, height());
}

void TFormStyleEditor::FormCreate()
{
    SetClientHeight(height());
    SetCaption(QString());
    LoadTexts();
    FDocument.Clear();
    HelpFile = HelpFileFor(FStart.ProgramFile);
    {
        // Choosing the start page here is no page change of the user's.
        const QSignalBlocker blocker(PageControl1);
        PageControl1->setCurrentWidget(TabSheetFont);
    }
    // Only the page shown at start is built before the first paint.
    CurrentPage().EnsureBuilt();
    StoreChanges = false;

    // The link and the lock have one holder at a time: a source before goes first.
    FSource.reset();
    FSource = std::make_unique<TStyleSource>(ParseCommandLine(FStart.Arguments), FStart.ProgramFile);
    const QString text = FSource->Read();
    SetCaption(FSource->CaptionName());

    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::Window, FSource->IsHost() ? QColor(0, 128, 150)
                                                              : QApplication::palette().color(QPalette::Button));
    Panel1->setPalette(panelPalette);
    // The logo's letters stand on the panel: on a dark palette they are made readable there.
    if (IsDarkPalette(QApplication::palette()))
        ImageLogo->SetPicture(LogoPicture(panelPalette.color(QPalette::Window))
                                  .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    FillFontList();
    ParseStyles(text);
    // What was read is where the history starts.
    FDocument.Reset();

    for (TStylePage *page : FPages)
        page->List().Forget();
    // A page built later starts at 0 with its new box.
    for (TStylePage *page : BuiltPages())
        page->IdBox()->SetValue(0);

    FColorSet = std::make_unique<TFormColorSet>(nullptr);
    FColorSet->setObjectName(QStringLiteral("FormColorSet"));
    FColorSet->SetPrivateStoreSource(SharedPrivateClipboard);
    FColorSet->SetColorList(&ColorList());
    FColorSet->FillDefinedColors();
    ConnectEvents();
    NameControlsAfterFirstPaint(this);
    for (TStylePage *page : BuiltPages())
        page->NameOwnControls();
    FNamed = true;
}

void TFormStyleEditor::SetCaption(const QString &what)
{
    // A caption of megabytes ends the program with an error of the window
    // system; no title bar shows more than this anyway.
    constexpr qsizetype kMaxCaption = 1024;
    QString caption = what.isNull() ? LangText(Txt::EditorCaption)
                                    : QStringLiteral("%1 - [%2]").arg(LangText(Txt::EditorCaption), what);
    if (caption.size() > kMaxCaption) {
        qsizetype cut = kMaxCaption - 1;
        if (caption[cut - 1].isHighSurrogate())
            --cut;
        caption = caption.left(cut) + QChar(0x2026);
    }
    setWindowTitle(caption);
}

void TFormStyleEditor::FillFontList()
{
    if (const std::optional<QStringList> fonts = FSource->Fonts())
        FFontPage->FillFontList(*fonts);
    else
        FFontPage->FillFontList(QFontDatabase::families());
}

void TFormStyleEditor::ParseStyles(QStringView text)
{
    try {
        TSectionLines sections;
        StyleLists &lists = FDocument.Lists();
        ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList, &sections);
        FSource->NoteContent(sections);
    } catch (const ConversionError &e) {
        // Going on with the styles read so far would let OK write a part of them.
        // The reader's own message stands inside the translated frame.
        throw TStartupError(1,
                            LangText(Txt::MsgStyleTextError).arg(FSource->TextName()).arg(e.line()).arg(e.message()));
    }
}

void TFormStyleEditor::showEvent(QShowEvent *event)
{
    if (!FActivated) {
        FActivated = true;
        FormActivate();
        // The window shows first, then what the user must know at once.
        QTimer::singleShot(0, this, &TFormStyleEditor::ShowStartNotes);
        // The keyboard starts in the shown page's number box, not on a button
        // of the right-hand panel that would save or discard at a key press.
        CurrentPage().IdBox()->setFocus(Qt::OtherFocusReason);
        if (QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

void TFormStyleEditor::ShowStartNotes()
{
    if (FClosed)
        return;
    if (const QString note = FSource->HostTextNote(); !note.isEmpty())
        FServices.ErrorReport(note);
    if (FSource->ViewOnly() && AskYesNo(FSource->LockQuestion())) {
        QString error;
        if (FSource->TakeOverLock(&error))
            SetCaption(FSource->CaptionName());
        else
            FServices.ErrorReport(error);
    }
    for (const QString &note : FSource->FileNotes())
        FServices.MsgDialog(this, note, LangText(Txt::WarningTitle), MB_OK | MB_ICONEXCLAMATION, 0,
                            quint8(LangCharset()), QString());
}

bool TFormStyleEditor::AskYesNo(const QString &text)
{
    return FServices.MsgDialog(this, text, LangText(Txt::WarningTitle), MB_YESNO | MB_ICONQUESTION, 0, quint8(LangCharset()),
                     LangText(Txt::YesNo))
           == IDYES;
}

void TFormStyleEditor::FocusWindowChanged(QWindow *window)
{
    // The window becomes active again when a dialog of the program above it
    // closes; coming back from another program or a popup list is no activation.
    if (!window)
        return;
    const Qt::WindowType type = window->type();
    if (type == Qt::Popup || type == Qt::ToolTip)
        return;
    if (window == windowHandle()) {
        if (FLastFocusWindow && FLastFocusWindow != windowHandle() && FActivated && !FClosed)
            FormActivate();
    }
    FLastFocusWindow = window;
}

void TFormStyleEditor::FormActivate()
{
    if (!FColorSet)
        return;
    PageControl1Change();
    QWidget *panel = FColorSet->PanelColorSet;
    panel->setGeometry(10, panel->y(), FColorPage->PanelWidth(), panel->height());
    StoreChanges = true;
}

void TFormStyleEditor::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFormStyleEditor::FormClose()
{
    if (FClosed)
        return;
    FClosed = true;
    FPanelLoan.Return();
    FColorSet.reset();
    if (FSource)
        FSource->CloseLink();
}

void TFormStyleEditor::FormDestroy()
{
    for (TStylePage *page : FPages)
        page->List().Forget();
    FDocument.Clear();
}

bool TFormStyleEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize)
        Panel1Resize();
    return QWidget::eventFilter(watched, event);
}

void TFormStyleEditor::Panel1Resize()
{
    btnCancel->move(btnCancel->x(), Panel1->height() - 38);
    btnOk->move(btnOk->x(), btnCancel->y() - 34);
    btnNewStyle->move(btnNewStyle->x(), btnOk->y() - 34);
    btnDelete->move(btnDelete->x(), btnNewStyle->y() - 34);
}

void TFormStyleEditor::ImageLogoClick()
{
    // An empty topic: the help file opens at its start.
    FServices.HelpRequest(HelpFile, 0);
}

int TFormStyleEditor::HelpContext() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (const TStylePage *page : FPages)
        if (focus && page->Sheet()->isAncestorOf(focus))
            return page->HelpContext();
    return FPages[0]->HelpContext();
}

void TFormStyleEditor::LoadTexts()
{
    // Qt's fonts draw every script from Unicode text, so the language's
    // character set (LangCharset) needs no counterpart in the window font.
    // The caption names the file or the host's document, so FormCreate sets it.
    SetHint(ImageLogo, LangText(Txt::HelpHint));
    PageControl1->setTabText(0, LangText(Txt::ColorTab));
    PageControl1->setTabText(1, LangText(Txt::FontTab));
    PageControl1->setTabText(2, LangText(Txt::ParTab));
    SetHint(btnDelete, LangText(Txt::DeleteHint));
    SetHint(btnNewStyle, LangText(Txt::NewStyleHint));
    SetHint(btnOk, LangText(Txt::OkHint));
    SetHint(btnCancel, LangText(Txt::CancelHint));
    if (Memo)
        Memo->setPlainText(NotDefinedText());
    for (TStylePage *page : BuiltPages())
        page->LoadTexts();
    AdjustLabels(*this);
    FTextsLoaded = true;
    FDefinedColorsStale = true;
}

void TFormStyleEditor::PageBuilt(TStylePage &page)
{
    // What FormCreate has given the pages built before, in its order.
    if (FTextsLoaded) {
        page.LoadTexts();
        AdjustLabels(*page.Sheet());
    }
    if (FEventsConnected)
        page.ConnectEvents();
    if (FGestures) {
        WatchEdits(*page.Sheet());
        page.WatchGestures(*FGestures);
    }
    if (FNamed) {
        NameControls(page.Sheet());
        page.NameOwnControls();
    }
}

} // namespace sorvak
