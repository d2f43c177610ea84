// The message dialog: layout arithmetic, pictures and titles, captions,
// focus, and the modal run with its results and help requests.
#include "controls/beep.h"
#include "dialogs/msgdialog.h"
#include "dialogs/msgicons.h"
#include "qtprinters.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sorvak {

namespace {

// The dialog is built but not shown, so layout and captions can be checked without an event loop.
// The title comes last here, unlike in BuildMessage, because few tests give one. The caller owns
// the dialog.
std::unique_ptr<TMsgDialog> Build(const QString &text, quint32 flags, const QString &captions = {},
                                  const QString &title = {})
{
    auto dialog = std::make_unique<TMsgDialog>();
    dialog->BuildMessage(text, title, flags, 0, 0, captions);
    return dialog;
}

QStringList Captions(const TMsgDialog &dialog)
{
    QStringList captions;
    for (const QPushButton *button : dialog.Buttons())
        captions << button->text();
    return captions;
}

// The expected width is measured with the dialog's own font, so the tests do not depend on which
// font is installed. TextShowMnemonic leaves the accelerator's ampersand out of the width.
int LabelWidth(const TMsgDialog &dialog, const QString &line)
{
    return QFontMetrics(dialog.font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic, line).width();
}

TEST(MsgDialog, oneLine_mbOk_noIcon)
{
    auto dialog = Build("Jó.", MB_OK);
    EXPECT_EQ(dialog->windowTitle(), "MsgDialog");
    EXPECT_EQ(dialog->objectName(), "MsgDialog");
    ASSERT_EQ(dialog->TextLines().size(), 1u);
    EXPECT_EQ(dialog->TextLines()[0]->pos(), QPoint(65, 16));
    EXPECT_EQ(dialog->TextLines()[0]->text(), "Jó.");
    ASSERT_EQ(Captions(*dialog), QStringList{"&OK"});
    QPushButton *ok = dialog->Buttons()[0];
    EXPECT_EQ(ok->geometry(), QRect(8, 57, 75, 25));
    EXPECT_EQ(dialog->ButtonResult(ok), IDOK);
    // The text needs its own width plus 75, that is 65 to its left and 10 to its right. One button
    // needs 91. The check makes sure that the button row is the one that decides, or the size
    // below would depend on the font.
    ASSERT_LT(dialog->TextLines()[0]->width() + 75, 91);
    EXPECT_EQ(dialog->size(), QSize(91, 90)) << "the button row is wider than the short text";
    // isHidden is asked and not isVisible, because in a dialog that is not shown no child is
    // visible, whatever its own setting.
    for (QLabel *img : {dialog->ImgError, dialog->ImgWarning, dialog->ImgInfo, dialog->ImgQuestion})
        EXPECT_TRUE(img->isHidden());
}

// The two lists also carry the expected numbers of lines and buttons through their lengths, so an
// empty list means that there must be none.
struct LayoutCase {
    const char *name;
    QString text;
    quint32 flags;
    int clientHeight;
    std::vector<int> lineTops;
    std::vector<int> buttonLefts;
};

// Lines are 13 high and the client height is 13 for each line plus 60, but at least 90. Three
// lines give 99, while two would give 86 and so get 90. CR, LF and the pair CR LF each count as
// one break.
TEST(MsgDialog, layout_table)
{
    const QString longLine = "Ez egy nagyon hosszú sor, amely szélesebb a gombok soránál, ezért ő dönt.";
    const LayoutCase cases[] = {
        {"no text, two buttons", "", MB_OKCANCEL, 90, {}, {8, 88}},
        {"no text, one button", "", MB_OK, 90, {}, {8}},
        {"two lines", "Első\r\nMásodik", MB_YESNO, 90, {11, 24}, {8, 88}},
        {"three lines", "a\rb\nc", MB_YESNOCANCEL, 99, {8, 21, 34}, {8, 88, 168}},
        {"trailing break adds no line", "a\r\n", MB_OK, 90, {16}, {8}},
        {"help button", "", MB_OK | MB_HELP, 90, {}, {8, 88}},
        {"help after three", "", MB_YESNOCANCEL | MB_HELP, 90, {}, {8, 88, 168, 248}},
        {"twelve lines all shown", "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12", MB_OK, 12 * 13 + 60,
         {8, 21, 34, 47, 60, 73, 86, 99, 112, 125, 138, 151}, {8}},
        {"no standard buttons", "x", 0x7, 90, {16}, {}},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Build(c.text, c.flags);
        EXPECT_EQ(dialog->height(), c.clientHeight);
        // The count must be right before the loop indexes the labels by the table's entries.
        ASSERT_EQ(dialog->TextLines().size(), c.lineTops.size());
        int textWidth = 0;
        for (size_t i = 0; i < c.lineTops.size(); ++i) {
            const TMsgLabel *label = dialog->TextLines()[i];
            EXPECT_EQ(label->pos(), QPoint(65, c.lineTops[i]));
            EXPECT_EQ(label->width(), LabelWidth(*dialog, label->text()));
            textWidth = std::max(textWidth, label->width());
        }
        ASSERT_EQ(dialog->Buttons().size(), c.buttonLefts.size());
        for (size_t i = 0; i < c.buttonLefts.size(); ++i) {
            EXPECT_EQ(dialog->Buttons()[i]->geometry(), QRect(c.buttonLefts[i], c.clientHeight - 33, 75, 25));
        }
        // Each button takes 75 plus a gap of 5, with 8 free at both ends, so n buttons need 8 +
        // 80n - 5 + 8 = 80n + 11. Three buttons give 251. With no buttons only 11 is left, and the
        // text decides the width.
        const int rowWidth = 11 + 80 * int(c.buttonLefts.size());
        EXPECT_EQ(dialog->width(), std::max(rowWidth, textWidth + 75));
    }

    // A line wider than the row decides the width and centres the row.
    auto dialog = Build(longLine, MB_YESNO);
    const int neededText = LabelWidth(*dialog, longLine) + 75;
    ASSERT_GT(neededText, 171);
    EXPECT_EQ(dialog->width(), neededText);
    // Two buttons need 171, and half of what remains is put before the row. If the text needed
    // 471, the buttons would stand at 150 + 8 = 158 and 150 + 88 = 238.
    EXPECT_EQ(dialog->Buttons()[0]->x(), (neededText - 171) / 2 + 8);
    EXPECT_EQ(dialog->Buttons()[1]->x(), (neededText - 171) / 2 + 88);
}

// A message larger than the screen's available area: the dialog stays within
// it (with room for the frame), long lines wrap, many lines scroll, and the
// buttons stay at the bottom.
TEST(MsgDialog, largerThanScreen_fitsWrapsAndScrolls)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList many;
    // Unlimited, 80 lines would make the dialog 80 * 13 + 60 = 1100 high. The case relies on a
    // screen whose available height is less than that.
    for (int i = 1; i <= 80; ++i)
        many << QStringLiteral("sor %1").arg(i);
    const QString words = QStringLiteral("hosszú szöveg ").repeated(22);   // 308 characters
    const QString oneWord = QStringLiteral("x").repeated(300);
    const struct {
        const char *name;
        QString text;
        bool wraps;
        bool scrolls;
    } cases[] = {
        {"80 lines", many.join(u'\r'), false, true},
        {"300 characters with blanks", words, true, false},
        {"300 characters in one word", oneWord, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Build(c.text, MB_OKCANCEL);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // 16 pixels of width and 48 of height are kept free for the window frame, which is not
        // part of the dialog's own size.
        EXPECT_LE(dialog->width(), area.width() - 16);
        EXPECT_LE(dialog->height(), area.height() - 48);
        // The text area exists only when the message does not fit, so its presence is checked
        // before it is used.
        ASSERT_NE(dialog->TextArea, nullptr);
        const QRect text = dialog->TextArea->geometry();
        EXPECT_TRUE(dialog->rect().contains(text));
        for (const QPushButton *button : dialog->Buttons()) {
            EXPECT_TRUE(dialog->rect().contains(button->geometry()));
            EXPECT_GE(button->y(), text.bottom());
            EXPECT_EQ(button->y(), dialog->height() - 33);
        }
        const QWidget *lines = dialog->TextArea->widget();
        EXPECT_EQ(dialog->TextArea->verticalScrollBar()->maximum() > 0, c.scrolls);
        for (const TMsgLabel *label : dialog->TextLines()) {
            // In this layout the labels belong to the widget inside the scroll area and not to the
            // dialog. Their positions are therefore relative to that widget and they move with it
            // when scrolled.
            EXPECT_EQ(label->parentWidget(), lines);
            EXPECT_LE(label->width(), text.width());
            EXPECT_EQ(label->WrapWidth() > 0, c.wraps);
            if (c.wraps) {
                // Taller than two lines of 13 means that the text was broken into at least three.
                // This must hold for the single long word as well, which has no blank to break at.
                EXPECT_GT(label->height(), 2 * 13);
            }
        }
        // When scrolling, the inner widget is as high as all 80 lines. The two wrapped cases
        // contain no line break, so they have one label, and its height is the whole content.
        EXPECT_EQ(lines->height(), c.scrolls ? 80 * 13 : dialog->TextLines()[0]->height());
    }
    // A message that fits keeps its lines in the dialog itself.
    EXPECT_EQ(Build(QStringLiteral("Rövid"), MB_OK)->TextArea, nullptr);
}

// A translated caption wider than the button widens all buttons alike.
TEST(MsgDialog, wideCaption_widensEveryButtonAlike)
{
    // Only the first of the three captions is wide, so the other two buttons can reach that width
    // only by following it.
    const QString wide = QStringLiteral("&Igen, az összes stílust törlöm");
    auto dialog = Build(QStringLiteral("Kérdés"), MB_YESNOCANCEL, wide + u'\r' + QStringLiteral("&Nem\r&Mégsem"));
    const int width = dialog->Buttons()[0]->width();
    // The button must leave at least 16 pixels beyond the caption's measured text, and the dialog
    // must grow so that 8 pixels stay free after the last button.
    EXPECT_GE(width, QFontMetrics(dialog->Buttons()[0]->font()).size(Qt::TextShowMnemonic, wide).width() + 16);
    EXPECT_GT(width, 75);
    for (const QPushButton *button : dialog->Buttons())
        EXPECT_EQ(button->width(), width);
    EXPECT_LE(dialog->Buttons()[2]->x() + width + 8, dialog->width());
}

// A single ampersand marks the accelerator and takes no room, while a doubled one is shown as one
// ampersand. The expected width is therefore that of the text as the user sees it.
TEST(MsgDialog, accelerator_ampersandNotCountedInWidth)
{
    auto dialog = Build("&Mentés && kilépés", MB_OK);
    const TMsgLabel *label = dialog->TextLines()[0];
    EXPECT_EQ(label->width(), QFontMetrics(dialog->font()).horizontalAdvance("Mentés & kilépés"));
}

// The picture is named by a pointer to member, so one table can serve a new dialog in each case.
// Null means that no picture may show.
struct IconCase {
    quint32 flags;
    QLabel *TMsgDialog::*picture;
    const char *title;
};

// Bit 0x40 gives the information picture whatever else is set, as in 0x50 and 0x70. Without it,
// 0x10 and 0x20 together mean a warning, and each alone means error or question. Bit 0x80 has no
// effect: 0xB0 acts as 0x30 and 0x90 as 0x10, and alone it gives neither picture nor title.
TEST(MsgDialog, iconBits_pictureAndDefaultTitle_firstTestDecides)
{
    const IconCase cases[] = {
        {0x10, &TMsgDialog::ImgError, "Error"},       {0x20, &TMsgDialog::ImgQuestion, "Confirmation"},
        {0x30, &TMsgDialog::ImgWarning, "Warning"},   {0x40, &TMsgDialog::ImgInfo, "Information"},
        {0x70, &TMsgDialog::ImgInfo, "Information"},  {0x50, &TMsgDialog::ImgInfo, "Information"},
        {0xB0, &TMsgDialog::ImgWarning, "Warning"},   {0x90, &TMsgDialog::ImgError, "Error"},
        {0x80, nullptr, "MsgDialog"},
    };
    for (const IconCase &c : cases) {
        SCOPED_TRACE(c.flags);
        // The counter runs on across tests, so only its difference counts. Building alone must
        // beep once, before the dialog is shown and even when there is no picture.
        const int beeps = BeepCount();
        auto dialog = Build("x", MB_OK | c.flags);
        EXPECT_EQ(BeepCount(), beeps + 1);
        EXPECT_EQ(dialog->windowTitle(), c.title);
        for (QLabel *TMsgDialog::*img : {&TMsgDialog::ImgError, &TMsgDialog::ImgWarning, &TMsgDialog::ImgInfo,
                                          &TMsgDialog::ImgQuestion}) {
            QLabel *label = (*dialog).*img;
            EXPECT_EQ(label->geometry(), QRect(11, 11, 32, 32));
            // Exactly the picture named in the table may be unhidden. A null pointer equals none
            // of the four, so all must then be hidden.
            EXPECT_EQ(!label->isHidden(), img == c.picture);
        }
    }
    // A title that is given wins over the default title of the picture.
    auto titled = Build("x", MB_ICONASTERISK, {}, "Figyelem!");
    EXPECT_EQ(titled->windowTitle(), "Figyelem!");
}

// The corners have to be transparent so that the dialog's background shows around the picture, and
// the opaque middle rules out an empty image.
TEST(MsgDialog, icons_32x32_transparentCorners_opaqueMiddle)
{
    for (TMsgIcon icon : {TMsgIcon::Error, TMsgIcon::Warning, TMsgIcon::Info, TMsgIcon::Question}) {
        const QImage image = MsgIconImage(icon);
        EXPECT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
    }
    EXPECT_EQ(qAlpha(MsgIconImage(TMsgIcon::Warning).pixel(31, 31)), 0) << "the warning picture is 31 x 31";
    EXPECT_NE(MsgIconImage(TMsgIcon::Info), MsgIconImage(TMsgIcon::Question));
}

// shown lists what the buttons must display from left to right, with defaults filled in.
struct CaptionCase {
    quint32 flags;
    QString captions;
    QStringList shown;
};

// A default is used when the remaining caption text is empty, not when a caption is. "A\r" leaves
// nothing after A, so the second button gets its default. "A\r\r" leaves one more separator, so
// the second button gets an empty caption. Captions beyond the last button are ignored.
TEST(MsgDialog, captions_takenOneByOne_defaultsWhenUsedUp)
{
    const CaptionCase cases[] = {
        {MB_YESNOCANCEL, "", {"&Igen", "&Nem", "&Mégsem"}},
        {MB_YESNOCANCEL, "&Yes", {"&Yes", "&Nem", "&Mégsem"}},
        {MB_YESNOCANCEL, "&Yes\r&No\r&Cancel\rExtra", {"&Yes", "&No", "&Cancel"}},
        {MB_YESNOCANCEL, "A\r\rC", {"A", "", "C"}},
        {MB_YESNO, "A\r", {"A", "&Nem"}},
        {MB_YESNO, "A\r\r", {"A", ""}},
        {MB_OKCANCEL, "", {"&OK", "&Mégsem"}},
        {MB_OK | MB_HELP, "", {"&OK", "&Súgó"}},
        {MB_OK | MB_HELP, "Rendben\r&Help", {"Rendben", "&Help"}},
        {MB_YESNO | MB_HELP, "I\rN", {"I", "N", "&Súgó"}},
    };
    for (const CaptionCase &c : cases) {
        auto dialog = Build("", c.flags, c.captions);
        EXPECT_EQ(Captions(*dialog), c.shown) << c.captions.toStdString();
    }
}

TEST(MsgDialog, takeCaption_splitsAtFirstCarriageReturn)
{
    QString captions = "a\r\rb";
    // The call changes its argument: it removes the caption and the separator after it. From
    // "a\r\rb" it takes "a" and leaves "\rb", then takes an empty caption and leaves "b", then
    // takes "b" and leaves nothing.
    EXPECT_EQ(TMsgDialog::TakeCaption(captions), "a");
    EXPECT_EQ(captions, "\rb");
    EXPECT_EQ(TMsgDialog::TakeCaption(captions), "");
    EXPECT_EQ(TMsgDialog::TakeCaption(captions), "b");
    EXPECT_TRUE(captions.isEmpty());
}

// Runs ShowMsgDialog with an action done inside its modal loop.
int RunModal(QWidget *owner, const QString &text, quint32 flags, const std::function<void(TMsgDialog *)> &action,
             qint32 helpTopic = 0)
{
    bool ran = false;
    // ShowMsgDialog does not return until the dialog is closed, so the action has to be queued
    // first. The timer then fires inside the modal loop, when the dialog already exists.
    QTimer::singleShot(0, [&] {
        TMsgDialog *dialog = CurrentMsgDialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return;
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        ran = true;
        // The action may close the dialog or leave it open. If it is still visible, done(-1) is
        // queued with the dialog as context, so it is dropped should the dialog be destroyed
        // first. A result of -1 differs from that of each button and shows that the action did not
        // end the dialog.
        action(dialog);
        // Whatever the action did, the loop must end.
        if (CurrentMsgDialog() && dialog->isVisible())
            QTimer::singleShot(0, dialog, [dialog] { dialog->done(-1); });
    });
    const int result = ShowMsgDialog(owner, text, QString(), flags, helpTopic, 238, QString());
    // Without this check a dialog that closed before the action ran could pass with a plausible
    // result.
    EXPECT_TRUE(ran);
    EXPECT_EQ(CurrentMsgDialog(), nullptr);
    return result;
}

// The button is given by its place in the row, counted from 0 at the left.
struct PressCase {
    quint32 flags;
    int button;
    int result;
};

TEST(MsgDialogModal, clickingEachButton_returnsItsResult)
{
    const PressCase cases[] = {
        {MB_OK, 0, IDOK},       {MB_OKCANCEL, 0, IDOK},    {MB_OKCANCEL, 1, IDCANCEL},
        {MB_YESNOCANCEL, 0, IDYES}, {MB_YESNOCANCEL, 1, IDNO}, {MB_YESNOCANCEL, 2, IDCANCEL},
        {MB_YESNO, 0, IDYES},   {MB_YESNO, 1, IDNO},
    };
    for (const PressCase &c : cases) {
        const int result = RunModal(nullptr, "Kérdés", c.flags, [&](TMsgDialog *dialog) {
            QTest::mouseClick(dialog->Buttons().at(size_t(c.button)), Qt::LeftButton);
        });
        EXPECT_EQ(result, c.result) << c.flags << " button " << c.button;
    }
}

// Yes/No has no Cancel button and OK has only one, yet leaving the dialog without a button must
// still return IDCANCEL. Callers can therefore get a result that belongs to none of the buttons
// shown.
TEST(MsgDialogModal, escapeAndCloseBox_give2_evenForYesNo)
{
    EXPECT_EQ(RunModal(nullptr, "x", MB_YESNO,
                       [](TMsgDialog *dialog) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape); }),
              IDCANCEL);
    EXPECT_EQ(RunModal(nullptr, "x", MB_OK, [](TMsgDialog *dialog) { dialog->close(); }), IDCANCEL);
    EXPECT_EQ(RunModal(nullptr, "x", 0x5, [](TMsgDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }),
              IDCANCEL)
        << "a set outside the table has no buttons and closes with Escape";
}

// focused is the place of the button that must have the focus when the dialog opens.
struct FocusCase {
    quint32 flags;
    int focused;
};

// A default that points past the last button falls back to the first, as for OK with the second or
// Yes/No with the third. If both flags are set, the second button wins. The help button counts as
// a place in the row, so it can be the default beside OK.
TEST(MsgDialogModal, defaultButtonFlags_chooseTheFocusedButton_enterPressesIt)
{
    const FocusCase cases[] = {
        {MB_YESNOCANCEL, 0}, {MB_YESNOCANCEL | MB_DEFBUTTON2, 1}, {MB_YESNOCANCEL | MB_DEFBUTTON3, 2},
        {MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_DEFBUTTON3, 1}, {MB_OK | MB_DEFBUTTON2, 0},
        {MB_YESNO | MB_DEFBUTTON3, 0}, {MB_OK | MB_HELP | MB_DEFBUTTON2, 1},
    };
    for (const FocusCase &c : cases) {
        int expected = 0;
        const int result = RunModal(nullptr, "x", c.flags, [&](TMsgDialog *dialog) {
            QPushButton *button = dialog->Buttons().at(size_t(c.focused));
            EXPECT_EQ(QApplication::focusWidget(), button) << c.flags;
            // The help button has the result 0 and does not close the dialog, so Enter cannot end
            // the loop there. That case is ended by hand with -1, which is also what the check
            // after the run expects.
            expected = dialog->ButtonResult(button);
            if (expected != 0)
                QTest::keyClick(button, Qt::Key_Return);
            else
                dialog->done(-1);
        });
        EXPECT_EQ(result, expected == 0 ? -1 : expected) << c.flags;
    }
}

TEST(MsgDialogModal, altAccelerator_pressesItsButton)
{
    EXPECT_EQ(RunModal(nullptr, "x", MB_YESNOCANCEL,
                       [](TMsgDialog *dialog) {
                           // N is the accelerator of the default caption "&Nem". The wait has to
                           // be inside the action: if it returned while the button is still shown
                           // pressed, RunModal would see an open dialog and close it with -1.
                           QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
                           // The button shows itself pressed for a moment before it clicks.
                           EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }));
                       }),
              IDNO);
}

// This owner stands in for a main window that receives help requests. It notes each topic and
// whether the dialog was still open when the request came.
class HelpOwner : public QWidget {
public:
    std::vector<qint32> topics;
    bool dialogOpenDuringRequest = false;

protected:
    bool event(QEvent *event) override
    {
        // The event's type must be checked before the cast, since every event of the widget passes
        // through here. Returning true marks the request as handled, and all others go on to
        // QWidget.
        if (event->type() == TMsgHelpEvent::EventType()) {
            topics.push_back(static_cast<TMsgHelpEvent *>(event)->HelpTopic());
            dialogOpenDuringRequest = CurrentMsgDialog() && CurrentMsgDialog()->isVisible();
            return true;
        }
        return QWidget::event(event);
    }
};

TEST(MsgDialogModal, helpButton_sendsTopicToOwner_andStaysOpen)
{
    HelpOwner owner;
    owner.resize(300, 200);
    owner.show();
    const int result = RunModal(&owner, "x", MB_OKCANCEL | MB_HELP, [&](TMsgDialog *dialog) {
        // A fatal failure in here leaves only the action, not the test. RunModal then closes the
        // dialog, so the modal loop still ends.
        ASSERT_EQ(dialog->Buttons().size(), 3u);
        EXPECT_EQ(dialog->OwnerWindow(), &owner);
        EXPECT_EQ(dialog->Charset(), 238);
        QPushButton *help = dialog->Buttons()[2];
        QTest::mouseClick(help, Qt::LeftButton);
        // The topic is already there right after the click, so the request is delivered at once
        // and not queued. The owner thus handles it while the dialog's modal loop is still
        // running.
        EXPECT_EQ(owner.topics, std::vector<qint32>{2000}) << "handled before the click returns";
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(help, Qt::Key_Space);
        EXPECT_EQ(owner.topics.size(), 2u);
        // Help leaves the dialog open however often it is pressed, so Cancel is needed to end it
        // and gives the result checked below.
        QTest::mouseClick(dialog->Buttons()[1], Qt::LeftButton);
    }, 2000);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(owner.dialogOpenDuringRequest);
}

TEST(MsgDialogModal, deletionQuestion_asTheEditorAsksIt)
{
    const QString text = QStringLiteral("A kijelölt stílusbejegyzésnél van nagyobb sorszámú bejegyzés is\r"
                                        "Akarja a mögötte lévőket előbbre csúsztatni a sorban?");
    int result = 0;
    // RunModal passes an empty title and no captions, so this test calls ShowMsgDialog itself and
    // queues its own action in the same way.
    QTimer::singleShot(0, [] {
        TMsgDialog *dialog = CurrentMsgDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Figyelem!");
        EXPECT_FALSE(dialog->ImgWarning->isHidden());
        EXPECT_EQ(dialog->TextLines().size(), 2u);
        EXPECT_EQ(Captions(*dialog), (QStringList{"&Igen", "&Nem", "&Mégsem"}));
        QTest::mouseClick(dialog->Buttons()[0], Qt::LeftButton);
    });
    // 0x33 is the Yes/No/Cancel set, 3, with the warning picture, 0x30. The title given replaces
    // the default "Warning", and the CR in the text makes the two lines.
    result = ShowMsgDialog(nullptr, text, "Figyelem!", 0x33, 0, 238, "&Igen\r&Nem\r&Mégsem");
    EXPECT_EQ(result, IDYES);
}

}  // namespace

} // namespace sorvak
