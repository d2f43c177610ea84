// Copy and paste on the sample strip: the codes copied for each kind of
// colour, pasting text and pictures, the double click, the menus, the private
// store the host can ask for (a real INFO area), and failures while reading
// the clipboard.
#include "widget_colortestutil.h"

#include "colour/colorarith.h"
#include "colour/colorcodeentry.h"
#include "colour/qcolorvalue.h"
#include "host/hostareas.h"
#include "host/sharedlink.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace sorvak {

namespace {

// Checks what the colour dialog's sample strip copies and what it takes back. A copy turns the
// dialog's colour value into text or a picture on the one system clipboard returned here, and a
// paste reads that clipboard, sets the colour and adds it to `changes`. In private-store mode both
// go through a colour kept inside the dialog, and the clipboard stays as it was. The fixture
// therefore leaves a known text on the clipboard before each test, and tests empty `changes` just
// before the step they measure. Colour values hold red in the low byte, so RGB(255, 128, 0) is
// $80FF, or 33023.
QClipboard *Clip() { return QGuiApplication::clipboard(); }

// Colour styles 0 and 2 (slot 1 empty), so that -3 is colour style 2.
class ColorClip : public ColorSetFixture
{
protected:
    // The base fixture must be set up first, because the styles and the list go into the dialog it
    // provides. A reference to style n is the value -(n + 1): style 0 is -1 and style 2 is -3.
    void SetUp() override
    {
        ColorSetFixture::SetUp();
        AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
        AddStyle(2, QStringLiteral("Green"), RGB(0, 128, 0));
        UseColorList();
        // Tests that expect no copy look for this text afterwards. An empty clipboard could not
        // tell "nothing written" from "cleared".
        Clip()->setText(QStringLiteral("sentinel"));
        // Drops whatever the preparation reported, so that a test sees just its own changes.
        changes.clear();
    }
    void TearDown() override
    {
        // The clipboard belongs to the whole process, so its content would otherwise reach the
        // next test. Clearing it also deletes any mime data object a test handed over.
        Clip()->clear();
        ColorSetFixture::TearDown();
    }
    // The modifiers travel with the click itself; no separate key events are sent.
    void DoubleClick(Qt::KeyboardModifiers mods)
    {
        QTest::mouseDClick(dlg.ImgSample, Qt::LeftButton, mods, dlg.ImgSample->rect().center());
    }
    // A right click: the press, then the toolkit's request for the context
    // menu, as the window system delivers them.
    void RightClick()
    {
        const QPoint pos = dlg.ImgSample->rect().center();
        QTest::mousePress(dlg.ImgSample, Qt::RightButton, {}, pos);
        // A simulated press brings no context-menu request of its own, so one is built here with
        // both the local and the global position. sendEvent delivers it before returning, which is
        // why it can live on the stack.
        QContextMenuEvent request(QContextMenuEvent::Mouse, pos, dlg.ImgSample->mapToGlobal(pos));
        QApplication::sendEvent(dlg.ImgSample, &request);
        QTest::mouseRelease(dlg.ImgSample, Qt::RightButton, {}, pos);
    }
};

TEST(ExtractFieldTest, fieldsSplitAtEveryDelimiter)
{
    // Fields count from 1 and adjacent delimiters are not merged: "a==c" gives "a", "" and "c".
    // Spaces stay with their field, so field 1 of "$80FF = 33023" is "$80FF " with its blank. A
    // number of 0, below 0 or past the last field gives an empty string.
    struct Case {
        const char *text;
        int n;
        const char *expected;
    } const cases[] = {
        {"$80FF = 33023", 1, "$80FF "}, {"$80FF = 33023", 2, " 33023"}, {"$80FF = 33023", 3, ""},
        {"a==c", 2, ""},                {"a==c", 3, "c"},               {"abc", 2, ""},
        {"abc", 1, "abc"},              {"abc", 0, ""},                 {"abc", -1, ""},
        {"", 1, ""},                    {"=x", 1, ""},                  {"=x", 2, "x"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ExtractField(QString::fromUtf8(c.text), c.n, u'='), QString::fromUtf8(c.expected))
            << c.text << " field " << c.n;
    }
}

// The texts copied and, pasted back, the colour and the tab they give.
TEST_F(ColorClip, textCopies_codesOfEachKindAndPasteBack)
{
    // A plain colour returns to tab 0, while references and system colours return to tab 2. The
    // system value 0x8000000F is negative as a signed number: -2147483648 + 15 = -2147483633. The
    // last value has no code, so both copies put empty text on the clipboard, and pasting that is
    // the blank paste that does nothing.
    struct Case {
        ColorValue color;
        const char *hex;
        const char *decimal;
        int tab;   // after pasting either back; -1: the paste changes nothing
    } const cases[] = {
        {RGB(255, 128, 0), "$80FF", "33023", 0},
        {-3, "C2", "-3", 2},
        {ColorValue(0x8000000F), "$8000000F", "-2147483633", 2},
        {ColorValue(0x80000019), "", "", -1},
    };
    for (const Case &c : cases) {
        for (const TCopyKind kind : {TCopyKind::Hex, TCopyKind::Decimal}) {
            SCOPED_TRACE(testing::Message() << c.color << " kind " << int(kind));
            // Tab 1 is none of the tabs in the table, so the later tab check can pass just when
            // the paste itself moved the dialog.
            dlg.TabColorSystem->setCurrentIndex(1);
            dlg.SetColorValue(c.color);
            dlg.CopyColor(kind);
            const char *expected = kind == TCopyKind::Hex ? c.hex : c.decimal;
            EXPECT_EQ(Clip()->text(), QString::fromUtf8(expected));
            // The dialog moves away from the colour, then takes it back.
            dlg.TabColorSystem->setCurrentIndex(1);
            // This colour is not in the table. A paste that did nothing would leave it standing
            // and be noticed.
            dlg.SetColorValue(RGB(1, 2, 3));
            // Emptied after the colour is set, so that the single entry expected below belongs to
            // the paste.
            changes.clear();
            dlg.PasteColor();
            if (c.tab < 0) {
                EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
                EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 1);
                EXPECT_TRUE(changes.empty());
                continue;
            }
            EXPECT_EQ(dlg.GetColorValue(), c.color);
            EXPECT_EQ(dlg.TabColorSystem->currentIndex(), c.tab);
            // Exactly one report per paste: setting the colour and changing the tab must not each
            // announce it.
            EXPECT_EQ(changes, (std::vector<ColorValue>{c.color}));
        }
    }
    // A reference pasted back selects its style's entry.
    dlg.SetColorValue(-3);
    dlg.CopyColor(TCopyKind::Hex);
    // Leaves the reference first; otherwise the paste would find -3 already set and prove nothing.
    dlg.SetColorValue(0);
    dlg.PasteColor();
    EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), 4);
    // The hint carries both codes in one text, hexadecimal form first, with " = " between them.
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("C2 = -3"));
}

TEST_F(ColorClip, pictureCopy_100x50OfResolvedColour)
{
    // The value is a reference to style 2, and a picture can hold just a real colour, so the
    // pixels must show that style's green, RGB(0, 128, 0).
    dlg.SetColorValue(-3);
    dlg.CopyColor(TCopyKind::Picture);
    const QImage picture = Clip()->image();
    // Stops here on a wrong size, since the loops take their limits from the picture and an empty
    // one would pass without a single comparison.
    ASSERT_EQ(picture.size(), QSize(100, 50));
    EXPECT_EQ(picture.depth(), 24);
    // The assertion ends the test at the first wrong pixel instead of reporting up to 5000 of
    // them.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), qRgb(0, 128, 0)) << x << "," << y;
    // A picture copy replaces the clipboard's content as a whole; the text from SetUp must not
    // remain beside it.
    EXPECT_FALSE(Clip()->mimeData()->hasText());
}

TEST_F(ColorClip, unknownKind_copiesNothing)
{
    // A value outside the known kinds must leave the old content in place, not clear it and not
    // fall back to some default form.
    dlg.SetColorValue(RGB(255, 128, 0));
    dlg.CopyColor(TCopyKind(4));
    dlg.CopyColor(TCopyKind(-1));
    EXPECT_EQ(Clip()->text(), QStringLiteral("sentinel"));
}

TEST_F(ColorClip, pastePicture_takesCentrePixelRoundingDown)
{
    // Each pixel encodes its own place, red as x * 10 and green as y * 10, so the pasted colour
    // tells which pixel was read. Halving 7 and 5 and rounding down gives (3, 2), hence RGB(30,
    // 20, 99).
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, qRgb(x * 10, y * 10, 99));
    Clip()->setImage(picture);
    dlg.TabColorSystem->setCurrentIndex(1);
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), RGB(30, 20, 99));
    // A picture always yields a plain colour, so the paste leaves tab 1 for tab 0.
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 0);
    EXPECT_EQ(changes, (std::vector<ColorValue>{RGB(30, 20, 99)}));
}

TEST_F(ColorClip, pasteText_readAsColourCode)
{
    // "#102030" is in web order, red first, and becomes 0x302010, because the stored value has red
    // lowest. "C0" and "-3" become style references. Text that is no colour, such as "abc", gives
    // black here, unlike the code entry, which refuses it and stays open. White space around a
    // code is ignored.
    struct Case {
        const char *text;
        ColorValue expected;
    } const cases[] = {
        {"red", 0x0000FF}, {"#102030", 0x302010}, {"abc", 0}, {"  $80FF \t\n", 0x80FF},
        {"C0", -1},        {"-3", -3},            {"33023", 33023},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starts each case from a colour no case expects, so that the black from "abc" counts as a
        // real change.
        dlg.SetColorValue(RGB(1, 2, 3));
        Clip()->setText(QString::fromUtf8(c.text));
        dlg.PasteColor();
        EXPECT_EQ(dlg.GetColorValue(), c.expected);
    }
}

TEST_F(ColorClip, pasteBlankOrNothing_changesNothing)
{
    // One check at the end covers four pastes: empty text, blanks, a cleared clipboard and data in
    // an unknown format. None of them may touch the colour, the tab or `changes`, so nothing is
    // reset in between.
    dlg.TabColorSystem->setCurrentIndex(1);
    dlg.SetColorValue(RGB(1, 2, 3));
    changes.clear();
    for (const char *text : {"", "   \t"}) {
        Clip()->setText(QString::fromUtf8(text));
        dlg.PasteColor();
    }
    Clip()->clear();
    dlg.PasteColor();
    auto *other = new QMimeData;
    other->setData(QStringLiteral("application/x-unknown"), "x");
    // The clipboard takes ownership of the object, so the test must not delete it.
    Clip()->setMimeData(other);
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 1);
    EXPECT_TRUE(changes.empty());
}

// Where editing is not allowed (an undefined style) a paste changes nothing,
// from the clipboard as from the private store.
TEST_F(ColorClip, pasteWhereEditingNotAllowed_changesNothing)
{
    // The clipboard holds a valid code, $FF, which is RGB(255, 0, 0). The same content is pasted
    // twice, first with editing off and then with it on, so the first refusal can come just from
    // the editing state and not from the text.
    dlg.SetColorValue(RGB(1, 2, 3));
    Clip()->setText(QStringLiteral("$FF"));
    dlg.SetEditable(false);
    // Cleared after the switch, so that anything the switch itself reports is not taken for the
    // paste's work.
    changes.clear();
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    EXPECT_TRUE(changes.empty());
    dlg.SetEditable(true);
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), RGB(255, 0, 0));
    EXPECT_EQ(changes, (std::vector<ColorValue>{RGB(255, 0, 0)}));
}

// Clipboard data whose reading fails: the failure stays inside the paste.
class FailingMime : public QMimeData
{
public:
    explicit FailingMime(QString format) : m_format(std::move(format)) {}
    // One format is announced and nothing else. The paste therefore believes the data is there and
    // goes on to read it, which is where the failure waits.
    QStringList formats() const override { return {m_format}; }
    bool hasFormat(const QString &mimeType) const override { return mimeType == m_format; }

protected:
    // QMimeData's text, image and raw reads all end in this virtual, so throwing here fails
    // whichever way the paste reads.
    QVariant retrieveData(const QString &, QMetaType) const override
    {
        throw std::runtime_error("clipboard owner went away");
    }

private:
    // The single format offered; it decides whether the paste takes its text path or its picture
    // path.
    QString m_format;
};

TEST_F(ColorClip, failingOrUnreadableClipboard_swallowedNothingChanges)
{
    dlg.TabColorSystem->setCurrentIndex(1);
    dlg.SetColorValue(RGB(1, 2, 3));
    changes.clear();
    // The first format leads the paste to read text. The second is Qt's own name for an image,
    // which makes hasImage() true and leads it to read a picture.
    for (const char *format : {"text/plain", "application/x-qt-image"}) {
        SCOPED_TRACE(format);
        // Ownership passes to the clipboard, which deletes the previous object when new data is
        // set.
        Clip()->setMimeData(new FailingMime(QString::fromUtf8(format)));
        EXPECT_NO_THROW(dlg.PasteColor());
    }
    // A picture that does not decode.
    auto *broken = new QMimeData;
    // Here the image format is announced but its bytes are plain text, so no usable image comes
    // out. The null QImage below is the other way to arrive at a picture without a centre pixel.
    broken->setData(QStringLiteral("application/x-qt-image"), "not a picture");
    Clip()->setMimeData(broken);
    EXPECT_NO_THROW(dlg.PasteColor());
    Clip()->setImage(QImage());
    EXPECT_NO_THROW(dlg.PasteColor());
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 1);
    // The hint must still describe the old colour: 3 * 65536 + 2 * 256 + 1 = 197121, or $30201.
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$30201 = 197121"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ColorClip, doubleClick_kindByKeysAtPress)
{
    // Control comes first and means paste whatever else is held. Without it Alt copies the decimal
    // code, even together with Shift. Shift alone copies the picture, and no key the hexadecimal
    // code.
    struct Case {
        Qt::KeyboardModifiers mods;
        const char *clipText;   // nullptr: a picture; "pasted": the paste ran
    } const cases[] = {
        {Qt::NoModifier, "$80FF"},
        {Qt::AltModifier, "33023"},
        {Qt::ShiftModifier, nullptr},
        {Qt::ControlModifier, "pasted"},
        {Qt::ControlModifier | Qt::ShiftModifier, "pasted"},
        {Qt::ControlModifier | Qt::AltModifier, "pasted"},
        {Qt::AltModifier | Qt::ShiftModifier, "33023"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mods));
        dlg.SetColorValue(RGB(255, 128, 0));
        // Both sides are reset for each case. This text pastes as 0x302010, which differs from the
        // colour shown, and a copy overwrites it, so the two outcomes cannot be confused.
        Clip()->setText(QStringLiteral("#102030"));
        DoubleClick(c.mods);
        // The dialog remembers the modifiers the click came with, and the choice of kind rests on
        // them.
        EXPECT_EQ(dlg.SampleShift(), c.mods);
        if (!c.clipText) {
            EXPECT_EQ(Clip()->image().size(), QSize(100, 50));
            EXPECT_EQ(Clip()->image().pixel(0, 0), qRgb(255, 128, 0));
        } else if (QByteArray(c.clipText) == "pasted") {
            EXPECT_EQ(dlg.GetColorValue(), 0x302010);
        } else {
            EXPECT_EQ(Clip()->text(), QString::fromUtf8(c.clipText));
            // A copy must leave the dialog's own colour alone.
            EXPECT_EQ(dlg.GetColorValue(), RGB(255, 128, 0));
        }
    }
}

// Only the left button double-clicks.
TEST_F(ColorClip, rightDoubleClick_copiesNothing)
{
    dlg.SetColorValue(RGB(255, 128, 0));
    QTest::mouseDClick(dlg.ImgSample, Qt::RightButton, {}, dlg.ImgSample->rect().center());
    // Whatever menu opened (none is made without a menu request) goes.
    for (QMenu *menu : {dlg.PopupColor1, dlg.PopupColor2})
        if (menu)
            menu->hide();
    EXPECT_EQ(Clip()->text(), QStringLiteral("sentinel"));
}

// The two menus are made at the first right click, menu key or call that
// needs them, once, with the paste entries as editing stands then.
TEST(ColorClipMenus, madeOnFirstNeed_onceAsEditingStands)
{
    // `how` names the case in failure messages and `need` does the one thing that should bring the
    // menus into being. The right click is written out because this test has no fixture and so no
    // RightClick().
    const struct {
        const char *how;
        bool editable;
        std::function<void(TFormColorSet &)> need;
    } cases[] = {
        {"right click", false,
         [](TFormColorSet &d) {
             const QPoint pos = d.ImgSample->rect().center();
             QTest::mousePress(d.ImgSample, Qt::RightButton, {}, pos);
             QContextMenuEvent request(QContextMenuEvent::Mouse, pos, d.ImgSample->mapToGlobal(pos));
             QApplication::sendEvent(d.ImgSample, &request);
             QTest::mouseRelease(d.ImgSample, Qt::RightButton, {}, pos);
         }},
        {"menu key", true, [](TFormColorSet &d) { QTest::keyClick(d.ImgSample, Qt::Key_Menu); }},
        {"the menu asked for", false, [](TFormColorSet &d) { d.SamplePopupMenu(); }},
    };
    for (const auto &c : cases) {
        // A new dialog for each case: menus are made once per dialog, so a shared one would show
        // the first need and no other.
        TFormColorSet dlg;
        // Editing is set while no menu exists yet. The paste entries have to pick the state up
        // when they are made, not just follow later switches.
        dlg.SetEditable(c.editable);
        EXPECT_EQ(dlg.PopupColor1, nullptr) << c.how;
        EXPECT_EQ(dlg.PopupColor2, nullptr) << c.how;
        // The search by object name catches a menu that was already made as a child while the
        // pointer was still null.
        EXPECT_EQ(dlg.findChild<QMenu *>(QStringLiteral("PopupColor2")), nullptr) << c.how;
        c.need(dlg);
        // Fatal checks, because the pointers are used from here on.
        ASSERT_NE(dlg.PopupColor1, nullptr) << c.how;
        ASSERT_NE(dlg.PopupColor2, nullptr) << c.how;
        QMenu *const made = dlg.PopupColor2;
        // A second call must keep the same objects. New ones would leave earlier pointers stale
        // and the entries doubled.
        dlg.MakeSampleMenus();
        EXPECT_EQ(dlg.PopupColor2, made) << c.how;
        // With no private store source set, the clipboard menu is the one in use.
        EXPECT_EQ(dlg.SamplePopupMenu(), made) << c.how;
        EXPECT_EQ(dlg.MenuItem5->isEnabled(), c.editable) << c.how;
        EXPECT_EQ(dlg.pmPasteColor->isEnabled(), c.editable) << c.how;
        // Copying needs no permission to edit, so this entry is enabled in both states.
        EXPECT_TRUE(dlg.MenuItem2->isEnabled()) << c.how;
        // An open popup holds the mouse and keyboard, so it is closed before its dialog goes out
        // of scope and the next case begins.
        for (QMenu *menu : {dlg.PopupColor1, dlg.PopupColor2})
            menu->hide();
    }
}

TEST_F(ColorClip, menus_fixedCaptionsAndKinds)
{
    dlg.MakeSampleMenus();
    const QList<QAction *> first = dlg.PopupColor1->actions();
    // The count is checked fatally, since the lines after it index the list.
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first[0], dlg.pmCopyColor);
    EXPECT_EQ(first[0]->text(), QStringLiteral("Színkód tárolása"));
    // The copy kind travels in the action's data, and the click takes it from there.
    EXPECT_EQ(first[0]->data().toInt(), 0);
    EXPECT_EQ(first[1], dlg.pmPasteColor);
    EXPECT_EQ(first[1]->text(), QStringLiteral("Színkód visszaállítása"));
    EXPECT_TRUE(first[2]->isSeparator());
    EXPECT_EQ(first[3], dlg.pmColorCode);
    EXPECT_EQ(first[4], dlg.pmPickFromScreen);

    const QList<QAction *> second = dlg.PopupColor2->actions();
    ASSERT_EQ(second.size(), 5);
    // The copy entry is no command but the heading of a submenu, whose actions are checked further
    // down.
    EXPECT_EQ(second[0]->menu(), dlg.MenuItem1);
    EXPECT_EQ(second[0]->text(), QStringLiteral("Vágólapra másolás"));
    EXPECT_EQ(second[1], dlg.MenuItem5);
    EXPECT_EQ(second[1]->text(), QStringLiteral("Beillesztés a vágólapról"));
    EXPECT_TRUE(second[2]->isSeparator());
    // The very same action objects as in the first menu, so enabling or disabling one takes effect
    // in both menus at once.
    EXPECT_EQ(second[3], dlg.pmColorCode);
    EXPECT_EQ(second[4], dlg.pmPickFromScreen);
    // The code entry's and the pick's captions are the language table's.
    EXPECT_EQ(dlg.pmColorCode->text(), QStringLiteral("Színkód…"));
    EXPECT_EQ(dlg.pmPickFromScreen->text(), QStringLiteral("Szín a képernyőről"));
    const QList<QAction *> sub = dlg.MenuItem1->actions();
    ASSERT_EQ(sub.size(), 4);
    const struct {
        const char *caption;
        TCopyKind kind;
    } items[] = {{"Decimális számként", TCopyKind::Decimal},
                 {"Hexadecimális számként", TCopyKind::Hex},
                 {"Webes színkódként (#RRGGBB)", TCopyKind::Web},
                 {"Minta bitképként", TCopyKind::Picture}};
    // Caption and data are checked as a pair: a caption attached to another entry's kind would
    // copy the wrong form without any visible sign.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sub[i]->text(), QString::fromUtf8(items[i].caption));
        EXPECT_EQ(sub[i]->data().toInt(), int(items[i].kind));
    }
}

// "#RRGGBB" of the colour shown, references and system colours resolved; it
// pastes back as the plain colour.
TEST_F(ColorClip, webCopy_resolvedColourInWebOrder_pastesBack)
{
    AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
    AddStyle(2, QStringLiteral("Green"), RGB(0, 128, 0));
    UseColorList();
    dlg.MakeSampleMenus();
    // The web form names red first, so the value 0x0080FF is written #FF8000. It also loses where
    // the colour came from: -3 is copied as #008000 and pasted as plain RGB(0, 128, 0), which is
    // why `pasted` is listed apart from `color`.
    const struct {
        ColorValue color;
        const char *web;
        ColorValue pasted;
    } cases[] = {
        {RGB(255, 128, 0), "#FF8000", RGB(255, 128, 0)},
        {-3, "#008000", RGB(0, 128, 0)},
        {ColorValue(0x8000000F), "#C0C0C0", RGB(192, 192, 192)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.web);
        dlg.SetColorValue(c.color);
        dlg.MenuItemWeb->trigger();
        EXPECT_EQ(Clip()->text(), QLatin1String(c.web));
        // Black in between makes sure the colour found afterwards came from the paste.
        dlg.SetColorValue(0);
        dlg.PasteColor();
        EXPECT_EQ(dlg.GetColorValue(), c.pasted);
    }
}

// "Színkód…": a code typed over the strip. Enter takes what reads as a
// colour, once; a text that does not stays, with the reason; Escape and the
// focus leaving change nothing.
TEST_F(ColorClip, codeEntry_enterTakesEscapeGoesBack_wrongTextShownWithReason)
{
    // A child of a hidden window is never visible, so the isVisible() checks below need the dialog
    // shown.
    dlg.show();
    dlg.SetColorValue(RGB(1, 2, 3));
    changes.clear();
    dlg.pmColorCode->trigger();
    // The pointer is fetched after the first opening and used for the rest of the test; later
    // openings show this same entry again.
    TColorCodeEntry *entry = dlg.edColorCode;
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->geometry().topLeft(), dlg.ImgSample->geometry().topLeft());
    // The entry opens with the current code fully selected, so the first key typed replaces it.
    EXPECT_EQ(entry->text(), QStringLiteral("$30201"));
    EXPECT_EQ(entry->selectedText(), entry->text());
    // Taken before any refusal, as the colour the warning must differ from.
    const QColor normalText = entry->palette().color(QPalette::Text);

    // A comma after 1 but none after 2 mixes the two rgb() notations. Enter must keep the entry
    // open and report no change.
    entry->setText(QStringLiteral("rgb(1,2 3)"));
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->Refusal(), QStringLiteral("Ez nem színkód (rgb(): a comma is missing before '3')"));
    EXPECT_EQ(entry->toolTip(), entry->Refusal());
    EXPECT_NE(entry->palette().color(QPalette::Text), normalText);
    EXPECT_TRUE(changes.empty());
    // Typing again takes the warning away.
    QTest::keyClick(entry, Qt::Key_Backspace);
    EXPECT_TRUE(entry->Refusal().isEmpty());

    // All of these read as colours. "C2" stays a reference, " red " loses its blanks, and the 95%
    // opacity is dropped: 29, 164, 192 are 1D, A4, C0, stored as 0xC0A41D. Lightness 25% at full
    // saturation gives a green of 128, or 0x008000. "Coral" stands last, and the Escape check
    // below relies on its value.
    const struct {
        const char *text;
        ColorValue colour;
    } taken[] = {{"#102030", 0x302010}, {" red ", 0x0000FF}, {"C2", -3}, {"$80FF", 0x80FF},
                 {"hsl(120deg 100% 25%)", 0x008000}, {"rgb(29 164 192 / 95%)", 0xC0A41D}, {"Coral", 0x507FFF}};
    for (const auto &c : taken) {
        SCOPED_TRACE(c.text);
        changes.clear();
        dlg.pmColorCode->trigger();
        entry->setText(QString::fromUtf8(c.text));
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_FALSE(entry->isVisible());
        EXPECT_EQ(dlg.GetColorValue(), c.colour);
        // One change in all. The entry also loses the focus as it closes, and that must not report
        // the colour a second time.
        EXPECT_EQ(changes, std::vector<ColorValue>{c.colour});
    }

    changes.clear();
    dlg.pmColorCode->trigger();
    // A valid colour, so it is Escape and not the text that prevents the change.
    entry->setText(QStringLiteral("#FFFFFF"));
    QTest::keyClick(entry, Qt::Key_Escape);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(dlg.GetColorValue(), ColorValue(0x507FFF));
    EXPECT_TRUE(changes.empty());

    // Read-only (no style to take the colour): not offered.
    dlg.SetEditable(false);
    EXPECT_FALSE(dlg.pmColorCode->isEnabled());
    // Called directly, past the disabled action, to show that the handler checks the editing state
    // itself.
    dlg.pmColorCodeClick();
    EXPECT_FALSE(entry->isVisible());
    dlg.SetEditable(true);
    EXPECT_TRUE(dlg.pmColorCode->isEnabled());
}

// The paste entries of both menus are offered only where a paste does
// something: where the colour may be edited, a defined colour chosen or not.
TEST_F(ColorClip, pasteEntries_offeredOnlyWhereEditingIsAllowed)
{
    dlg.MakeSampleMenus();
    // The last false matters: the entries must follow the state back as well, not just the first
    // time it is switched on.
    for (const bool editable : {false, true, false}) {
        dlg.SetEditable(editable);
        EXPECT_EQ(dlg.MenuItem5->isEnabled(), editable);
        EXPECT_EQ(dlg.pmPasteColor->isEnabled(), editable);
    }
    dlg.SetEditable(true);
    ClickTab(2);
    ChooseEntry(2);
    // A precondition: were the colour still a custom one, the two checks after it would only
    // repeat the loop above.
    ASSERT_FALSE(dlg.CustomColor());
    EXPECT_TRUE(dlg.MenuItem5->isEnabled());
    EXPECT_TRUE(dlg.pmPasteColor->isEnabled());
}

// The pick from the menu is offered only where the pipette is.
TEST_F(ColorClip, pickFromScreen_enabledAsThePipette)
{
    // Both ways to start the pick are checked against the same state, so they cannot drift apart.
    for (const bool editable : {false, true}) {
        dlg.SetEditable(editable);
        EXPECT_EQ(dlg.pmPickFromScreen->isEnabled(), editable);
        EXPECT_EQ(dlg.ImgPicker->isEnabled(), editable);
    }
}

TEST_F(ColorClip, menuItems_copyByTagAndPaste)
{
    // The actions exist only after this call; triggering one earlier would go through a null
    // pointer.
    dlg.MakeSampleMenus();
    dlg.SetColorValue(RGB(255, 128, 0));
    dlg.MenuItem2->trigger();
    EXPECT_EQ(Clip()->text(), QStringLiteral("33023"));
    dlg.MenuItem3->trigger();
    EXPECT_EQ(Clip()->text(), QStringLiteral("$80FF"));
    dlg.MenuItem4->trigger();
    EXPECT_EQ(Clip()->image().size(), QSize(100, 50));
    // Replaces the picture just copied, so that the paste entry has text to read.
    Clip()->setText(QStringLiteral("red"));
    dlg.MenuItem5->trigger();
    EXPECT_EQ(dlg.GetColorValue(), 0x0000FF);
}

// The right button's press chooses the clipboard menu, which then opens.
TEST_F(ColorClip, rightClick_opensClipboardMenu)
{
    RightClick();
    // The choice of menu is settled by the press, so it is checked at once. Visibility is given up
    // to two seconds, with events processed meanwhile.
    EXPECT_EQ(dlg.SamplePopupMenu(), dlg.PopupColor2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return dlg.PopupColor2->isVisible(); }, 2000));
    EXPECT_FALSE(dlg.PopupColor1->isVisible());
    dlg.PopupColor2->hide();
}

// Private-store mode, switched by the host through a real INFO area that
// the panel reads through the source the editor gives it.
class ColorClipPrivate : public ColorClip
{
protected:
    // The order counts: the name prefix before the area is created, the area filled before the
    // link opens on it, and the link open before the dialog gets its source. The process id in the
    // prefix keeps test programs running side by side out of each other's areas.
    void SetUp() override
    {
        ColorClip::SetUp();
        SetHostLinkNamePrefix(QStringLiteral("sorvakclip%1_").arg(getpid()));
        QString error;
        ASSERT_TRUE(areas.Create(QStringLiteral("77"), &error)) << error.toStdString();
        // This leaves private-store mode on, so the tests start in it without calling
        // SetPrivate().
        ASSERT_TRUE(FillHostInfo(areas.View(SharedArea::Info), QStringLiteral("Book"), true, &error));
        OpenSharedLink(QStringLiteral("77"));
        ASSERT_TRUE(SharedAreaOpen(SharedArea::Info));
        // As the editor window sets it.
        dlg.SetPrivateStoreSource(SharedPrivateClipboard);
    }
    // Undone in reverse: the link closes before the area it reads is removed, and the prefix
    // returns to empty so that later tests do not inherit it.
    void TearDown() override
    {
        CloseSharedLink();
        areas.Remove();
        SetHostLinkNamePrefix(QString());
        ColorClip::TearDown();
    }
    // Writes straight into the shared INFO area, as a host would. The dialog is not told, so it
    // can notice just by reading the byte again.
    void SetPrivate(bool on) { areas.View(SharedArea::Info)[kPrivateClipboardOffset] = on ? 1 : 0; }

    // Holds the INFO area from SetUp until Remove() in TearDown.
    HostAreas areas;
};

TEST_F(ColorClipPrivate, everyCopyStoresEveryPasteRestoresClipboardUntouched)
{
    EXPECT_TRUE(dlg.PrivateStoreMode());
    // Nothing stored yet: black.
    dlg.SetColorValue(RGB(1, 2, 3));
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), 0);
    // The kind has no effect in this mode, not even 5. The colour value itself is stored, so -3
    // comes back as a reference and not as a code or a resolved colour.
    struct Case {
        ColorValue color;
        int kind;
    } const cases[] = {{RGB(255, 128, 0), 0}, {-3, 1}, {ColorValue(0x8000000F), 2}, {RGB(9, 9, 9), 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        dlg.SetColorValue(c.color);
        dlg.CopyColor(TCopyKind(c.kind));
        EXPECT_EQ(dlg.StoredColor(), c.color);
        dlg.SetColorValue(RGB(1, 2, 3));
        dlg.TabColorSystem->setCurrentIndex(1);
        changes.clear();
        dlg.PasteColor();
        EXPECT_EQ(dlg.GetColorValue(), c.color);
        EXPECT_EQ(changes, (std::vector<ColorValue>{c.color}));
        // The paste itself selects no tab; only a defined colour moves to
        // the defined-colours tab, as SetColorValue does.
        EXPECT_EQ(dlg.TabColorSystem->currentIndex(), c.color >= 0 ? 1 : 2);
    }
    EXPECT_EQ(Clip()->text(), QStringLiteral("sentinel"));
    // The menu items and the double click store and restore as well.
    dlg.MakeSampleMenus();
    dlg.SetColorValue(RGB(4, 5, 6));
    dlg.pmCopyColor->trigger();
    // With Shift this would put a picture on the clipboard in the other mode; here it just stores
    // the colour again.
    DoubleClick(Qt::ShiftModifier);
    dlg.SetColorValue(0);
    dlg.pmPasteColor->trigger();
    EXPECT_EQ(dlg.GetColorValue(), RGB(4, 5, 6));
    EXPECT_EQ(Clip()->text(), QStringLiteral("sentinel"));
}

// The host can switch the mode at any time: each use reads the INFO byte.
TEST_F(ColorClipPrivate, modeReadAtEachUse)
{
    // A press is needed after each switch, since the press chooses the menu SamplePopupMenu() then
    // returns. The place and the button do not matter: a left press at (5, 5) chooses as well as a
    // right one.
    QTest::mousePress(dlg.ImgSample, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(dlg.ImgSample, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(dlg.SamplePopupMenu(), dlg.PopupColor1);
    dlg.SetColorValue(RGB(255, 128, 0));
    dlg.CopyColor(TCopyKind::Hex);
    EXPECT_EQ(Clip()->text(), QStringLiteral("sentinel"));

    SetPrivate(false);
    EXPECT_FALSE(dlg.PrivateStoreMode());
    QTest::mousePress(dlg.ImgSample, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(dlg.ImgSample, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(dlg.SamplePopupMenu(), dlg.PopupColor2);
    dlg.CopyColor(TCopyKind::Hex);
    EXPECT_EQ(Clip()->text(), QStringLiteral("$80FF"));
    dlg.SetColorValue(0);
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), RGB(255, 128, 0));

    SetPrivate(true);
    dlg.SetColorValue(RGB(7, 7, 7));
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), RGB(255, 128, 0));   // the store, not "$80FF"
    dlg.SetColorValue(RGB(7, 7, 7));
    dlg.CopyColor(TCopyKind::Hex);
    // RGB(7, 7, 7) went into the store, so the clipboard still holds the text from the copy made
    // while the mode was off.
    EXPECT_EQ(Clip()->text(), QStringLiteral("$80FF"));

    // Without a link the mode is off.
    CloseSharedLink();
    EXPECT_FALSE(dlg.PrivateStoreMode());
    dlg.CopyColor(TCopyKind::Hex);
    // The code has no leading zero: 0x070707 is written $70707.
    EXPECT_EQ(Clip()->text(), QStringLiteral("$70707"));
}

// A panel nobody gave a source keeps to the clipboard, whatever INFO says.
TEST_F(ColorClipPrivate, noSource_clipboardWhateverTheHostAsks)
{
    // An empty source takes back the one given in SetUp, while the INFO byte still asks for the
    // private store.
    dlg.SetPrivateStoreSource({});
    EXPECT_FALSE(dlg.PrivateStoreMode());
    dlg.SetColorValue(RGB(255, 128, 0));
    dlg.CopyColor(TCopyKind::Hex);
    EXPECT_EQ(Clip()->text(), QStringLiteral("$80FF"));
    // Still the initial black: the copy went to the clipboard alone and not to both places.
    EXPECT_EQ(dlg.StoredColor(), 0);
    RightClick();
    EXPECT_EQ(dlg.SamplePopupMenu(), dlg.PopupColor2);
    dlg.PopupColor2->hide();
}

TEST_F(ColorClipPrivate, rightClick_opensPrivateStoreMenu)
{
    // The counterpart of rightClick_opensClipboardMenu: the same click, and the mode alone decides
    // which menu opens.
    RightClick();
    EXPECT_EQ(dlg.SamplePopupMenu(), dlg.PopupColor1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return dlg.PopupColor1->isVisible(); }, 2000));
    EXPECT_FALSE(dlg.PopupColor2->isVisible());
    dlg.PopupColor1->hide();
}

}

} // namespace sorvak
