// Copy and paste of colours on the sample strip of the colour chooser.
#include "colour/colorset.h"

#include "base/textutil.h"
#include "colour/colorcodeentry.h"
#include "colour/qcolorvalue.h"
#include "lang/langtexts.h"
#include "style/stylereader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>
#include <QMimeData>

#include <algorithm>

namespace sorvak {

namespace {
constexpr QSize kCopyPictureSize(100, 50);

QAction *CopyItem(QMenu *menu, const QString &caption, TCopyKind kind)
{
    QAction *item = menu->addAction(caption);
    item->setData(int(kind));
    return item;
}

// The colour the clipboard offers: its text read as a colour code, or the
// centre pixel of its picture. Nothing when it holds neither, when the text
// is blank, or when what it holds cannot be read.
std::optional<ColorValue> ClipboardColor()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    if (data->hasText()) {
        const QString all = data->text();
        const QStringView text = TrimBlanks(all);
        if (text.isEmpty())
            return std::nullopt;
        return ParseColorText(text);
    }
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull())
            return std::nullopt;
        return RGBFromQColor(image.pixelColor(image.width() / 2, image.height() / 2));
    }
    return std::nullopt;
}
}

void TFormColorSet::MakeSampleMenus()
{
    if (PopupColor1)
        return;
    // The captions are fixed: the host's own texts, not the language table's.
    PopupColor1 = new QMenu(this);
    PopupColor1->setObjectName(QStringLiteral("PopupColor1"));
    pmCopyColor = CopyItem(PopupColor1, QStringLiteral("Színkód tárolása"), TCopyKind::Decimal);
    pmCopyColor->setObjectName(QStringLiteral("pmCopyColor"));
    pmPasteColor = PopupColor1->addAction(QStringLiteral("Színkód visszaállítása"));
    pmPasteColor->setObjectName(QStringLiteral("pmPasteColor"));

    PopupColor2 = new QMenu(this);
    PopupColor2->setObjectName(QStringLiteral("PopupColor2"));
    MenuItem1 = PopupColor2->addMenu(QStringLiteral("Vágólapra másolás"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = CopyItem(MenuItem1, QStringLiteral("Decimális számként"), TCopyKind::Decimal);
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
    MenuItem3 = CopyItem(MenuItem1, QStringLiteral("Hexadecimális számként"), TCopyKind::Hex);
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItemWeb = CopyItem(MenuItem1, QStringLiteral("Webes színkódként (#RRGGBB)"), TCopyKind::Web);
    MenuItemWeb->setObjectName(QStringLiteral("MenuItemWeb"));
    MenuItem4 = CopyItem(MenuItem1, QStringLiteral("Minta bitképként"), TCopyKind::Picture);
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    MenuItem5 = PopupColor2->addAction(QStringLiteral("Beillesztés a vágólapról"));
    MenuItem5->setObjectName(QStringLiteral("MenuItem5"));
    for (QAction *entry : {pmPasteColor, MenuItem5})
        entry->setEnabled(FEditAllowed);
    for (QMenu *menu : {PopupColor1, PopupColor2}) {
        menu->addSeparator();
        menu->addAction(pmColorCode);
        menu->addAction(pmPickFromScreen);
    }
    for (QAction *item : {pmCopyColor, MenuItem2, MenuItem3, MenuItemWeb, MenuItem4})
        connect(item, &QAction::triggered, this, [this, item] { pmCopyColorClick(item); });
    for (QAction *item : {pmPasteColor, MenuItem5})
        connect(item, &QAction::triggered, this, [this] { pmPasteColorClick(); });
}

QMenu *TFormColorSet::SamplePopupMenu()
{
    MakeSampleMenus();
    return FPrivateMenu ? PopupColor1 : PopupColor2;
}

void TFormColorSet::BuildSampleActions()
{
    // The pipette for the keyboard, in the language of the windows.
    pmPickFromScreen = new QAction(LangText(Txt::PickFromScreen), this);
    pmPickFromScreen->setObjectName(QStringLiteral("pmPickFromScreen"));
    // A code typed in, for what is neither on the clipboard nor on the screen.
    pmColorCode = new QAction(LangText(Txt::ColorCodeEntry), this);
    pmColorCode->setObjectName(QStringLiteral("pmColorCode"));
    connect(pmPickFromScreen, &QAction::triggered, this, &TFormColorSet::StartScreenPick);
    connect(pmColorCode, &QAction::triggered, this, &TFormColorSet::pmColorCodeClick);
    edColorCode = new TColorCodeEntry(ImgSample->parentWidget());
    connect(edColorCode, &TColorCodeEntry::Taken, this, [this](ColorValue colour) {
        if (!FEditAllowed)
            return;
        TabColorSystem->setCurrentIndex(0);
        SetColorValue(colour);
    });

    ImgSample->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ImgSample, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { PopupSampleMenu(ImgSample->mapToGlobal(pos)); });
    connect(ImgSample, &TmImage::MouseDown, this,
            [this](Qt::MouseButton b, Qt::MouseButtons buttons, Qt::KeyboardModifiers m, QPoint) {
                FSampleButtons = buttons;
                ImgSampleMouseDown(b, m);
            });
    connect(ImgSample, &TmImage::DblClick, this, [this] { ImgSampleDblClick(); });
}

void TFormColorSet::pmColorCodeClick()
{
    if (!FEditAllowed)
        return;
    // The strip's own code to start from: "$80FF", "C2", or the web code of
    // a system colour the hint does not name.
    QString code = TrimBlanks(ExtractField(SampleHint(), 1, u'=')).toString();
    if (code.isEmpty())
        code = WebColorCode(DisplayRGB(FColor, FColorList));
    // Over the strip, as wide as it and at least as high as a line edit wants.
    QRect area = ImgSample->geometry();
    area.setHeight(std::max(area.height(), edColorCode->sizeHint().height()));
    edColorCode->Open(area, code);
}

void TFormColorSet::PopupSampleMenu(QPoint global)
{
    // The menus belong to the dialog, which stays hidden while its panel is
    // lent; a Wayland popup opens only beside a window that shows, so the
    // menu goes with the window that holds the strip.
    QMenu *popup = SamplePopupMenu();
    popup->winId();
    if (QWindow *menu = popup->windowHandle())
        menu->setTransientParent(ImgSample->window()->windowHandle());
    popup->popup(global);
}

// The right button's press comes before the toolkit's request for the context
// menu, so the menu chosen here is the one that opens.
void TFormColorSet::ImgSampleMouseDown(Qt::MouseButton, Qt::KeyboardModifiers Shift)
{
    FSampleShift = Shift;
    FPrivateMenu = PrivateStoreMode();
}

bool TFormColorSet::ImgSampleKey(QKeyEvent *Key)
{
    if (Key->matches(QKeySequence::Copy)) {
        CopyColor(TCopyKind::Hex);
        return true;
    }
    if (Key->matches(QKeySequence::Paste)) {
        PasteColor();
        return true;
    }
    const bool menuKey = Key->key() == Qt::Key_Menu && Key->modifiers() == Qt::NoModifier;
    if (menuKey || (Key->key() == Qt::Key_F10 && Key->modifiers() == Qt::ShiftModifier)) {
        // The menu is chosen as a right click chooses it, and opens below the strip.
        ImgSampleMouseDown(Qt::NoButton, Qt::NoModifier);
        PopupSampleMenu(ImgSample->mapToGlobal(QPoint(0, ImgSample->height())));
        return true;
    }
    return false;
}

void TFormColorSet::ImgSampleDblClick()
{
    if (FSampleShift.testFlag(Qt::ControlModifier))
        PasteColor();
    else if (FSampleShift.testFlag(Qt::AltModifier))
        CopyColor(TCopyKind::Decimal);
    else if (FSampleShift.testFlag(Qt::ShiftModifier))
        CopyColor(TCopyKind::Picture);
    else
        CopyColor(TCopyKind::Hex);
}

void TFormColorSet::pmCopyColorClick(QAction *Sender)
{
    CopyColor(TCopyKind(Sender->data().toInt()));
}

void TFormColorSet::pmPasteColorClick()
{
    PasteColor();
}

void TFormColorSet::CopyColor(TCopyKind Kind)
{
    if (PrivateStoreMode()) {
        FStoredColor = FColor;
        return;
    }
    // The hint is "$80FF = 33023", "C2 = -3", or empty for a system colour
    // the list does not hold; the codes copied are its two halves.
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (Kind) {
    case TCopyKind::Decimal:
        clipboard->setText(TrimBlanks(ExtractField(SampleHint(), 2, u'=')).toString());
        break;
    case TCopyKind::Hex:
        clipboard->setText(TrimBlanks(ExtractField(SampleHint(), 1, u'=')).toString());
        break;
    case TCopyKind::Web:
        clipboard->setText(WebColorCode(DisplayRGB(FColor, FColorList)));
        break;
    case TCopyKind::Picture: {
        QImage picture(kCopyPictureSize, QImage::Format_RGB888);
        picture.fill(QColorFromRGB(DisplayRGB(FColor, FColorList)));
        clipboard->setImage(picture);
        break;
    }
    default:
        break;
    }
}

void TFormColorSet::PasteColor()
{
    // Where editing is not allowed (no style to take the colour) a paste
    // changes nothing, as the value controls and the base colours do not.
    if (!FEditAllowed)
        return;
    if (PrivateStoreMode()) {
        SetColorValue(FStoredColor);
        return;
    }
    // Whatever goes wrong while the clipboard is read leaves the dialog as it
    // was. Only the reading is guarded: an error of the listener that hears
    // of the new colour is its own and goes on to the error report.
    std::optional<ColorValue> value;
    try {
        value = ClipboardColor();
    } catch (...) {
        value.reset();
    }
    if (!value)
        return;
    TabColorSystem->setCurrentIndex(0);
    SetColorValue(*value);
}

QString ExtractField(QStringView text, int n, QChar delimiter)
{
    QString result;
    int passed = 0;
    for (const QChar ch : text) {
        if (passed + 1 > n)
            break;
        if (ch == delimiter)
            ++passed;
        else if (passed + 1 == n)
            result += ch;
    }
    return result;
}

} // namespace sorvak
