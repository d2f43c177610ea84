#include "editor/styleeditor.h"

#include "base/filename.h"
#include "base/lines.h"
#include "base/textfile.h"
#include "colour/qcolorvalue.h"
#include "controls/accessiblenames.h"
#include "controls/intedit.h"
#include "dialogs/errorreport.h"
#include "dialogs/msgboxflags.h"
#include "dialogs/msgdialog.h"
#include "controls/contrast.h"
#include "editor/editgestures.h"
#include "editor/editorpictures.h"
#include "editor/formbuilder.h"
#include "editor/glyphbutton.h"
#include "host/sharedlink.h"
#include "host/strtext.h"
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

QString Group(Txt txt)
{
    return u' ' + LangText(txt) + u' ';
}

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

void OpenHelpFile(const QString &helpFile, int)
{
    // The desktop's viewer cannot jump to a context; it gets the file.
    if (QFileInfo::exists(helpFile))
        QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}
}

TFormStyleEditor::TFormStyleEditor(const TEditorStart &start, QWidget *parent)
    : QWidget(parent), FStart(start)
{
    MsgDialog = ShowMsgDialog;
    ErrorReport = [this](const QString &text) { ShowErrorReport(this, LangText(Txt::EditorCaption), text); };
    HelpRequest = OpenHelpFile;
    BuildWindow();
    BuildPageTable();
    try {
        FormCreate();
    } catch (...) {
        // Nothing of a half-made start-up stays behind.
        CloseSharedLink();
        if (FColorSet)
            FColorSet->PanelColorSet->setParent(FColorSet.get());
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
    PageControl1 = new QTabWidget(Panel2);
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

    Memo = new QPlainTextEdit(TabSheetColor);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(5, 60, 371, 140);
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

    BuildColorPage();
    BuildFontPage();
    BuildParPage();
    psTabs->installEventFilter(this);
    ImgSample->installEventFilter(this);
    BuildUndo();

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { HelpRequest(HelpFile, HelpContext()); });
    connect(ImageLogo, &TmImage::MouseUp, this, [this](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers,
                                                       QPoint pos) {
        if (button == Qt::LeftButton && ImageLogo->rect().contains(pos))
            ImageLogoClick();
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TFormStyleEditor::FocusWindowChanged);
    SetClientHeight(235);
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
    // The host's lines, or the file's text.
    QStringList lines;
    QString text;
    HelpFile = HelpFileFor(FStart.ProgramFile);
    Memo->raise();
    {
        // Choosing the start page here is no page change of the user's.
        const QSignalBlocker blocker(PageControl1);
        PageControl1->setCurrentWidget(TabSheetFont);
    }
    StoreChanges = false;
    HostWindow = 0;
    LinkNumber = 0;
    StyleFileName.clear();

    const TCommandLine commandLine = ParseCommandLine(FStart.Arguments);
    HostWindow = commandLine.HostWindow;
    LinkNumber = commandLine.LinkNumber;
    StyleFileName = commandLine.StyleFileName;

    QPalette panelPalette = Panel1->palette();
    std::optional<QStringList> hostFonts;
    if (HostWindow != 0) {
        panelPalette.setColor(QPalette::Window, QColor(0, 128, 150));
        if (LinkNumber != 0)
            OpenSharedLink(QString::number(LinkNumber));
        TakeHostText(lines, hostFonts);
        // A file named beside the host's text is only written.
        if (!StyleFileName.isEmpty()) {
            FFile = std::make_unique<TFileSession>(StyleFileName);
            FFile->RememberOnly();
        }
    } else {
        FDefaultStyleFile = StyleFileName.isEmpty();
        if (FDefaultStyleFile)
            StyleFileName = DefaultStyleFile(FStart.ProgramFile, LangCode());
        FFile = std::make_unique<TFileSession>(StyleFileName);
        panelPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        ReadStyleFile(text);
    }
    Panel1->setPalette(panelPalette);
    // The logo's letters stand on the panel: on a dark palette they are made readable there.
    if (IsDarkPalette(QApplication::palette()))
        ImageLogo->SetPicture(LogoPicture(panelPalette.color(QPalette::Window))
                                  .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    FillFontList(hostFonts);
    fsName->setCurrentIndex(0);
    if (HostWindow != 0)
        ParseStyles(lines);
    else
        ParseStyles(text);
    // What was read is where the history starts.
    FDocument.Reset();

    CurColor = nullptr;
    CurFont = nullptr;
    CurPar = nullptr;
    csID->SetValue(0);
    fsID->SetValue(0);
    psID->SetValue(0);
    for (TmImage *image : {ImgCol1, ImgCol2, ImgCol3, ImgCol4, ImgSample}) {
        QImage bitmap(image->size(), QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        image->SetPicture(bitmap);
    }
    ImgSample->SetHint(LangText(Txt::SampleMeasure));

    FColorSet = std::make_unique<TFormColorSet>(nullptr);
    FColorSet->setObjectName(QStringLiteral("FormColorSet"));
    FColorSet->SetPrivateStoreSource(SharedPrivateClipboard);
    FColorSet->SetColorList(&ColorList());
    FColorSet->FillDefinedColors();
    ConnectEvents();
    NameControlsAfterFirstPaint(this);
    // The offset label stands above both boxes; each box also says its axis.
    const QString offset = StripAccessKey(Label18->text());
    ieOffX->setAccessibleName(offset + QStringLiteral(" X"));
    ieOffY->setAccessibleName(offset + QStringLiteral(" Y"));
}

void TFormStyleEditor::TakeHostText(QStringList &lines, std::optional<QStringList> &hostFonts)
{
    try {
        // Takes the font list from the front and writes the rest back.
        if (std::optional<HostStartText> text = TakeSharedStartText()) {
            lines = text->StyleLines;
            hostFonts = text->FontNames;
        }
        // The document's name comes from INFO, whether or not STR is there.
        if (const std::optional<QString> docName = SharedDocName())
            SetCaption(*docName);
    } catch (const std::exception &) {
        // A failure while taking the host's text leaves what was there.
    }
}

void TFormStyleEditor::ReadStyleFile(QString &text)
{
    std::optional<QString> read = FFile->Open();
    if (read) {
        text = std::move(*read);
        SetCaption(DisplayFileName(StyleFileName));
    }
    if (FFile->ViewOnly())
        SetCaption(DisplayFileName(StyleFileName) + QStringLiteral(" (") + LangText(Txt::MsgViewOnly) + u')');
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

void TFormStyleEditor::FillFontList(const std::optional<QStringList> &hostFonts)
{
    const QSignalBlocker blocker(fsName);
    fsName->clear();
    // With a link number the host's fonts are the choice, none when STR is absent.
    if (LinkNumber == 0)
        fsName->addItems(QFontDatabase::families());
    else if (hostFonts)
        fsName->addItems(*hostFonts);
}

void TFormStyleEditor::ParseStyles(const QStringList &lines)
{
    ParseStyles(JoinLines(lines));
}

void TFormStyleEditor::ParseStyles(QStringView text)
{
    try {
        TSectionLines sections;
        StyleLists &lists = FDocument.Lists();
        ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList, &sections);
        if (FFile && HostWindow == 0)
            FFile->NoteContent(sections);
    } catch (const ConversionError &e) {
        // Going on with the styles read so far would let OK write a part of them.
        // The reader's own message stands inside the translated frame.
        const QString source = HostWindow != 0 ? LangText(Txt::MsgHostStyleText) : DisplayFileName(StyleFileName);
        throw TStartupError(1, LangText(Txt::MsgStyleTextError).arg(source).arg(e.line()).arg(e.message()));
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
        CurrentPage().IdBox->setFocus(Qt::OtherFocusReason);
        if (QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

void TFormStyleEditor::ShowStartNotes()
{
    if (FClosed)
        return;
    // Without STR, OK cannot return the edits. INFO alone only names the
    // document and asks for the private clipboard: without it the caption
    // is the plain one and the clipboard the desktop's.
    if (HostWindow != 0 && !SharedAreaOpen(SharedArea::Str))
        ErrorReport(LangText(Txt::MsgHostTextUnusable));
    if (!FFile || HostWindow != 0)
        return;
    if (FFile->ViewOnly() && AskYesNo(FFile->LockQuestion())) {
        QString error;
        if (FFile->TakeOverLock(&error))
            SetCaption(DisplayFileName(StyleFileName));
        else
            ErrorReport(error);
    }
    for (const QString &note : {FFile->ContentNote(), FFile->LinkNote()})
        if (!note.isEmpty())
            MsgDialog(this, note, LangText(Txt::WarningTitle), MB_OK | MB_ICONEXCLAMATION, 0, quint8(LangCharset()),
                      QString());
}

bool TFormStyleEditor::AskYesNo(const QString &text)
{
    return MsgDialog(this, text, LangText(Txt::WarningTitle), MB_YESNO | MB_ICONQUESTION, 0, quint8(LangCharset()),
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
    panel->setGeometry(10, panel->y(), gbColor->width() - 15, panel->height());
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
    if (FColorSet) {
        FColorSet->PanelColorSet->setParent(FColorSet.get());
        FColorSet.reset();
    }
    CloseSharedLink();
}

void TFormStyleEditor::FormDestroy()
{
    CurColor = nullptr;
    CurFont = nullptr;
    CurPar = nullptr;
    FDocument.Clear();
}

bool TFormStyleEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize)
        Panel1Resize();
    // Their hints are kept, not shown: the sample's is its measuring text.
    if ((watched == psTabs || watched == ImgSample) && event->type() == QEvent::ToolTip)
        return true;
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
    HelpRequest(HelpFile, 0);
}

int TFormStyleEditor::HelpContext() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (const TPage &page : FPages)
        if (focus && page.Sheet->isAncestorOf(focus))
            return page.HelpContext;
    return FPages[0].HelpContext;
}

void TFormStyleEditor::LoadTexts()
{
    // Qt's fonts draw every script from Unicode text, so the language's
    // character set (LangCharset) needs no counterpart in the window font.
    // The caption names the file or the host's document, so FormCreate sets it.
    SetHint(ImageLogo, LangText(Txt::HelpHint));
    PageControl1->setTabText(0, LangText(Txt::ColorTab));
    for (QGroupBox *group : {GroupBox1, GroupBox5, GroupBox4})
        group->setTitle(Group(Txt::StyleGroup));
    for (QLabel *label : {Label16, Label11, Label1})
        label->setText(LangText(Txt::IdLabel));
    for (QLabel *label : {Label17, Label12, Label2})
        label->setText(LangText(Txt::NameLabel));
    gbColor->setTitle(Group(Txt::ColorGroup));
    PageControl1->setTabText(1, LangText(Txt::FontTab));
    gbFont1->setTitle(Group(Txt::FontGroup));
    Label14->setText(LangText(Txt::FontNameLabel));
    Label19->setText(LangText(Txt::CharsetLabel));
    Label15->setText(LangText(Txt::SizeLabel));
    rbFontCol1->setText(LangText(Txt::NormalColor));
    rbFontCol2->setText(LangText(Txt::ActiveColor));
    rbFontCol3->setText(LangText(Txt::ShadowColor));
    rbFontCol4->setText(LangText(Txt::BackgroundColor));
    cbBold->setText(LangText(Txt::Bold));
    cbItalic->setText(LangText(Txt::Italic));
    cbUnderline->setText(LangText(Txt::Underline));
    cbABold->setText(LangText(Txt::ActiveBold));
    cbAItalic->setText(LangText(Txt::ActiveItalic));
    cbAUnderline->setText(LangText(Txt::ActiveUnderline));
    Label18->setText(LangText(Txt::ShadowOffset));
    PageControl1->setTabText(2, LangText(Txt::ParTab));
    gbPar1->setTitle(Group(Txt::SpacingGroup));
    Label4->setText(LangText(Txt::SpaceBefore));
    Label5->setText(LangText(Txt::SpaceAfter));
    gbPar2->setTitle(Group(Txt::MarginGroup));
    Label6->setText(LangText(Txt::MarginLeft));
    Label7->setText(LangText(Txt::MarginRight));
    Label9->setText(LangText(Txt::LineGap));
    Label10->setText(LangText(Txt::CharGap));
    Label8->setText(LangText(Txt::FirstIndent));
    Label3->setText(LangText(Txt::AlignLabel));
    Label13->setText(LangText(Txt::ParFont));
    Label20->setText(LangText(Txt::Tabs));
    const QString pixelHint = LangText(Txt::PixelHint);
    for (QWidget *box : {static_cast<QWidget *>(ieOffX), static_cast<QWidget *>(ieOffY),
                         static_cast<QWidget *>(psSpBefore), static_cast<QWidget *>(psSpAfter),
                         static_cast<QWidget *>(psMargLeft), static_cast<QWidget *>(psMargRight),
                         static_cast<QWidget *>(psLineGap), static_cast<QWidget *>(psCharGap),
                         static_cast<QWidget *>(psFirstLeft)})
        SetHint(box, pixelHint);
    // psTabs carries a hint that is never shown (see eventFilter).
    SetHint(psTabs, LangText(Txt::TabsHint));
    SetHint(btnDelete, LangText(Txt::DeleteHint));
    SetHint(btnNewStyle, LangText(Txt::NewStyleHint));
    SetHint(btnOk, LangText(Txt::OkHint));
    SetHint(btnCancel, LangText(Txt::CancelHint));
    Shape7->setToolTip(QStringLiteral("számérték képpontban"));

    Memo->setPlainText(SplitLines(LangText(Txt::NotDefinedNote)).join(u'\n'));
    FFontView.First = LangText(Txt::SampleNormalAnd) + u' ';
    FFontView.Second = LangText(Txt::SampleActive) + u' ';
    FFontView.Third = LangText(Txt::SampleText);

    // Run again, the lists keep the entry they show (none where the record's
    // value is no entry); the first run leaves it to the page's fill.
    const bool refill = psAlign->count() > 0;
    const int align = psAlign->currentIndex();
    const int charset = coCharset->currentIndex();
    psAlign->clear();
    psAlign->addItem(LangText(Txt::AlignLeft));
    psAlign->addItem(LangText(Txt::AlignCenter));
    psAlign->addItem(LangText(Txt::AlignRight));
    psAlign->addItem(LangText(Txt::AlignJustify));
    psAlign->addItem(LangText(Txt::AlignJustifyAll));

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
    coCharset->clear();
    for (const Charset &c : charsets)
        coCharset->addItem(QStringLiteral("%1=%2").arg(c.number).arg(LangText(c.name)));
    if (refill) {
        psAlign->setCurrentIndex(align);
        coCharset->setCurrentIndex(charset);
    }

    for (QLabel *label : findChildren<QLabel *>())
        label->adjustSize();
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(rbFontCol1), static_cast<QAbstractButton *>(rbFontCol2),
                                    static_cast<QAbstractButton *>(rbFontCol3), static_cast<QAbstractButton *>(rbFontCol4),
                                    static_cast<QAbstractButton *>(cbBold), static_cast<QAbstractButton *>(cbItalic),
                                    static_cast<QAbstractButton *>(cbUnderline), static_cast<QAbstractButton *>(cbABold),
                                    static_cast<QAbstractButton *>(cbAItalic),
                                    static_cast<QAbstractButton *>(cbAUnderline)})
        button->adjustSize();
}

} // namespace sorvak
