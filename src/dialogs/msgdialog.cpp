/*
 * Builds and runs a modal message box from a flag word. ShowMsgDialog creates the dialog, has
 * BuildMessage lay it out, runs it and returns the number passed to done(). BuildMessage works in
 * a fixed order, because each step needs the one before: text lines, then buttons, then widths,
 * then the check against the screen, and only then positions and the final size. FButtons and
 * FResults are parallel, so an index in one is valid in the other. A result of 0 marks the help
 * button, which sends an event instead of closing.
 */
#include "dialogs/msgdialog.h"

#include "base/lines.h"
#include "controls/beep.h"
#include "dialogs/msgicons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace sorvak {

namespace {
// Set only by ShowMsgDialog, so a dialog that a caller builds directly does not appear here.
TMsgDialog *currentDialog = nullptr;

const int buttonWidth = 75;
const int buttonHeight = 25;
const int lineHeight = 13;
// The pictures end at 11 + 32 = 43, which leaves 22 pixels between icon and text.
const int textLeft = 65;
// A caption keeps this much room beside it inside its button.
const int captionPadding = 16;
// What the desktop puts around the client area: the frame on each side and
// the title bar above.
const int frameAllowance = 8;
const int titleAllowance = 32;
}

// The parent is the owner's top-level window, while FOwnerWindow keeps the widget itself as the
// receiver of help requests. CustomizeWindowHint drops the default title bar buttons, so the title
// and the close box have to be asked for by name.
TMsgDialog::TMsgDialog(QWidget *ownerWindow)
    : QDialog(ownerWindow ? ownerWindow->window() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
    , FOwnerWindow(ownerWindow)
{
    setObjectName(QStringLiteral("MsgDialog"));
    setWindowTitle(QStringLiteral("MsgDialog"));
    // The size is in pixels because the layout is: lines stand 13 pixels apart whatever the
    // screen's resolution, and a point size would not keep step with that.
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    resize(215, 139);
    ImgError = MakeImage("ImgError", MsgIconImage(TMsgIcon::Error));
    ImgWarning = MakeImage("ImgWarning", MsgIconImage(TMsgIcon::Warning));
    ImgInfo = MakeImage("ImgInfo", MsgIconImage(TMsgIcon::Info));
    ImgQuestion = MakeImage("ImgQuestion", MsgIconImage(TMsgIcon::Question));
}

TMsgDialog::~TMsgDialog()
{
    // The labels and buttons are children and go with the dialog; the tables
    // must not outlive them.
    FTextLines.clear();
    FButtons.clear();
    FResults.clear();
}

QLabel *TMsgDialog::MakeImage(const char *name, const QImage &image)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap::fromImage(image));
    label->setGeometry(11, 11, 32, 32);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->hide();
    return label;
}

QString TMsgDialog::TakeCaption(QString &captions)
{
    const qsizetype cr = captions.indexOf(QChar(13));
    if (cr < 0) {
        QString caption = captions;
        captions.clear();
        return caption;
    }
    QString caption = captions.left(cr);
    // The CR goes too, so the next call starts at the following caption: "A\rB" returns "A" and
    // leaves "B".
    captions.remove(0, cr + 1);
    return caption;
}

// Takes the next caption off the list, or the default once the list is used up. With "A\rB" and
// three buttons, the third gets its default. An empty entry between two CRs is still an entry and
// gives a button without text. Both vectors must grow together here, since ButtonResult pairs them
// by index.
QPushButton *TMsgDialog::AddButton(const QString &defaultCaption, int result, QString &captions)
{
    const QString caption = captions.isEmpty() ? defaultCaption : TakeCaption(captions);
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Button%1").arg(FButtons.size() + 1));
    button->setAutoDefault(true);
    button->resize(buttonWidth, buttonHeight);
    button->show();
    FButtons.push_back(button);
    FResults.push_back(result);
    // Only a button with a nonzero result ends the dialog; 0 leads to HelpClick and leaves it
    // open.
    if (result != 0)
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    else
        connect(button, &QPushButton::clicked, this, &TMsgDialog::HelpClick);
    return button;
}

int TMsgDialog::ButtonResult(const QPushButton *button) const
{
    for (size_t i = 0; i < FButtons.size(); ++i) {
        if (FButtons[i] == button)
            return FResults[i];
    }
    // A button that is not in this dialog gives 0 as well, the same as the help button.
    return 0;
}

// A second call would add its labels and buttons to those of the first, since nothing here removes
// the earlier ones.
void TMsgDialog::BuildMessage(const QString &text, const QString &title, quint32 flags, qint32 helpTopic,
                              quint8 charset, const QString &buttonCaptions)
{
    FHelpTopic = helpTopic;
    FCharset = charset;

    // Picture and default title: the first test that holds decides.
    QLabel *picture = nullptr;
    // The warning value 0x30 contains both 0x20 and 0x10, so it is tested as a pair before the
    // single bits. With the 0x20 test first, a warning would show the question mark.
    if (flags & 0x40) {
        picture = ImgInfo;
        setWindowTitle(QStringLiteral("Information"));
    } else if ((flags & 0x30) == 0x30) {
        picture = ImgWarning;
        setWindowTitle(QStringLiteral("Warning"));
    } else if (flags & 0x20) {
        picture = ImgQuestion;
        setWindowTitle(QStringLiteral("Confirmation"));
    } else if (flags & 0x10) {
        picture = ImgError;
        setWindowTitle(QStringLiteral("Error"));
    }
    if (picture)
        picture->show();
    // The icon's sound; every beep is the same one here.
    Beep();
    // Comes after the icon's default title so that it can replace it. With neither an icon nor a
    // title, the constructor's caption stays.
    if (!title.isEmpty())
        setWindowTitle(title);

    const QStringList lines = SplitLines(text);
    const int count = int(lines.size());
    // Up to two lines share the height 90, which puts the buttons at 90 - 33 = 57. Three lines
    // give 13 * 3 + 60 = 99: the text rows run from 8 to 47 and the buttons start at 66. From
    // there on, each further line moves the buttons down by 13.
    int clientHeight = 90;
    int firstTop = 16;
    if (count == 2) {
        firstTop = 11;
    } else if (count >= 3) {
        // Every line is shown, however many there are.
        clientHeight = lineHeight * count + 60;
        firstTop = 8;
    }
    int textWidth = 0;
    for (int i = 0; i < count; ++i) {
        auto *label = new TMsgLabel(lines[i], this);
        label->setObjectName(QStringLiteral("TextLine%1").arg(i + 1));
        label->move(textLeft, lineHeight * i + firstTop);
        label->adjustSize();
        label->show();
        FTextLines.push_back(label);
        // The widest line, still unwrapped, decides below whether the message fits on the screen.
        textWidth = std::max(textWidth, label->width());
    }

    // A working copy that the AddButton calls use up from the front. The order of the calls is
    // therefore both the order on screen and the order in which the caller's captions are handed
    // out, with the help button taking the last one.
    QString captions = buttonCaptions;
    switch (flags & MB_TYPEMASK) {
    case MB_OK:
        AddButton(QStringLiteral("&OK"), IDOK, captions);
        break;
    case MB_OKCANCEL:
        AddButton(QStringLiteral("&OK"), IDOK, captions);
        AddButton(QStringLiteral("&Mégsem"), IDCANCEL, captions);
        break;
    case MB_YESNOCANCEL:
        AddButton(QStringLiteral("&Igen"), IDYES, captions);
        AddButton(QStringLiteral("&Nem"), IDNO, captions);
        AddButton(QStringLiteral("&Mégsem"), IDCANCEL, captions);
        break;
    case MB_YESNO:
        AddButton(QStringLiteral("&Igen"), IDYES, captions);
        AddButton(QStringLiteral("&Nem"), IDNO, captions);
        break;
    default:
        break;  // no standard buttons: only Escape and the close box end it
    }
    if (flags & MB_HELP)
        AddButton(QStringLiteral("&Súgó"), 0, captions);

    // A caption wider than its button widens every button alike.
    int captionWidth = buttonWidth;
    for (const QPushButton *button : FButtons) {
        // TextShowMnemonic leaves the marking ampersand out of the width. A caption of 70 pixels
        // makes the whole row 86 wide; up to 59 the buttons keep their 75.
        const int needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width();
        captionWidth = std::max(captionWidth, needed + captionPadding);
    }
    for (QPushButton *button : FButtons)
        button->resize(captionWidth, buttonHeight);

    // The text starts at 65 and keeps 10 pixels to the right edge; the button
    // row keeps 8 at both ends and 5 between buttons.
    int neededText = textWidth + 75;
    // 8 at both ends minus the one gap too many that the loop adds: 8 + 8 - 5 = 11. Two standard
    // buttons give 11 + 80 + 80 = 171.
    int rowWidth = 11;
    for (const QPushButton *button : FButtons)
        rowWidth += button->width() + 5;
    // A message larger than the screen: long lines wrap, many lines scroll,
    // and the buttons stay below them.
    const QSize room = RoomOnScreen();
    if (neededText > room.width() || clientHeight > room.height()) {
        const QSize text = ScrollText(room);
        // The area replaces the text in the same sums, so the margins and the distance to the
        // buttons stay as they are for a message that fits.
        neededText = text.width() + 75;
        clientHeight = text.height() + 60;
    }
    int clientWidth = rowWidth;
    int x = 8;
    // Text wider than the row centres the buttons. For a text 200 wide and two standard buttons,
    // 275 against 171 gives x = 104 / 2 + 8 = 60, and the row ends 60 pixels before the right
    // edge.
    if (neededText > rowWidth) {
        clientWidth = neededText;
        x = (neededText - rowWidth) / 2 + 8;
    }
    for (QPushButton *button : FButtons) {
        button->move(x, clientHeight - 33);
        x += button->width() + 5;
    }
    setFixedSize(clientWidth, clientHeight);

    // The named default button, else the first one, has the focus.
    QPushButton *focused = nullptr;
    // The help button counts like the others: with MB_OK, MB_HELP and MB_DEFBUTTON2 it gets the
    // focus. A number beyond the last button falls back to the first.
    if (flags & MB_DEFBUTTON2) {
        if (FButtons.size() >= 2)
            focused = FButtons[1];
    } else if (flags & MB_DEFBUTTON3) {
        if (FButtons.size() >= 3)
            focused = FButtons[2];
    }
    if (!focused && !FButtons.empty())
        focused = FButtons[0];
    if (focused) {
        focused->setDefault(true);
        focused->setFocus(Qt::OtherFocusReason);
    }
}

QSize TMsgDialog::RoomOnScreen() const
{
    // Without an owner the primary screen counts, and without a screen there is no limit. An
    // available area of 1920 x 1080 leaves 1904 x 1032 for the client area.
    QScreen *screen = FOwnerWindow ? FOwnerWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect area = screen->availableGeometry();
    return QSize(area.width() - 2 * frameAllowance, area.height() - titleAllowance - 2 * frameAllowance);
}

QSize TMsgDialog::ScrollText(QSize room)
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Room for the scroll bar is set aside in any case, because whether the text scrolls is known
    // only after wrapping. The lower bound keeps the width positive on a very narrow screen.
    const int wrapWidth = std::max(lineHeight, room.width() - 75 - scrollBar);
    TextArea = new QScrollArea(this);
    TextArea->setObjectName(QStringLiteral("TextArea"));
    TextArea->setFrameShape(QFrame::NoFrame);
    TextArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the keyboard focus among the buttons.
    TextArea->setFocusPolicy(Qt::NoFocus);
    TextArea->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("TextLines"));
    content->setAutoFillBackground(false);
    int top = 0;
    int width = 0;
    for (TMsgLabel *label : FTextLines) {
        // setParent hides a widget, hence the show() further down.
        label->setParent(content);
        if (label->width() > wrapWidth) {
            label->SetWrapWidth(wrapWidth);
            label->adjustSize();
        }
        label->move(0, top);
        label->show();
        // An unwrapped line keeps the 13-pixel step whatever its label's height; a wrapped one
        // takes its full height, so the next line starts below it.
        top += std::max(lineHeight, label->WrapWidth() > 0 ? label->height() : lineHeight);
        width = std::max(width, label->width());
    }
    content->resize(width, top);
    // The scroll area takes ownership of content and with it the labels, which are still freed
    // with the dialog.
    TextArea->setWidget(content);
    // The 60 are the margin above the text and the button row below. In a room 1032 high, 100
    // lines need 1300 pixels, so 972 are visible and the dialog fills the height exactly.
    const int visible = std::min(top, room.height() - 60);
    const bool scrolls = visible < top;
    TextArea->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int areaWidth = width + (scrolls ? scrollBar : 0);
    TextArea->setGeometry(textLeft, 8, areaWidth, visible);
    TextArea->show();
    return QSize(areaWidth, visible);
}

void TMsgDialog::HelpClick()
{
    // Sent, not posted: the owner has handled it when the click returns.
    TMsgHelpEvent request(FHelpTopic);
    // FOwnerWindow turns null if the owner is destroyed while the dialog lives, and the request
    // then goes to the application object.
    QObject *target = FOwnerWindow ? static_cast<QObject *>(FOwnerWindow.data()) : QCoreApplication::instance();
    if (target)
        QCoreApplication::sendEvent(target, &request);
}

// QDialog's own version would end with 0, which is no closing button's number here. The close box
// arrives here through QDialog's close event.
void TMsgDialog::reject()
{
    done(IDCANCEL);
}

void TMsgDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        done(IDCANCEL);
        return;
    }
    // Other keys keep QDialog's handling, such as Enter pressing the default button.
    QDialog::keyPressEvent(event);
}

int ShowMsgDialog(QWidget *owner, const QString &text, const QString &title, quint32 flags, qint32 helpTopic,
                  quint8 charset, const QString &buttonCaptions)
{
    auto *dialog = new TMsgDialog(owner);
    currentDialog = dialog;
    // Has to come before the move below, which centres the dialog by its final size.
    dialog->BuildMessage(text, title, flags, helpTopic, charset, buttonCaptions);
    // With an owner, the dialog blocks the owner's window and that window's ancestors rather than
    // the whole application.
    dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    const int result = dialog->exec();
    delete dialog;
    currentDialog = nullptr;
    return result;
}

TMsgDialog *CurrentMsgDialog()
{
    return currentDialog;
}

} // namespace sorvak
