// The font sample's contrast badge, its menu's fix of a text to the nearest
// readable colour and its colour-vision views, in the real window: what the
// badge says at WCAG's thresholds and after each edit, the fix as one step
// that undoes and redoes to the bytes OK writes, when the fix is off, and
// the views that change the sample's pixels alone.
#include "undotestutil.h"

#include "base/colourvision.h"
#include "base/contrast.h"
#include "editor/samplelayout.h"
#include "editor/samplemenu.h"

#include <QHelpEvent>
#include <QScreen>
#include <QMenu>
#include <QToolTip>

namespace sorvak {

namespace {
class SampleBadgeTest : public UndoTest
{
public:
    // A book of font style F0 (Arial) with lines after its name.
    TFormStyleEditor &OpenFont(const QString &lines)
    {
        return OpenActive(QStringLiteral("[F0]\r\nSNAME=Alap\r\nNAME=Arial\r\n") + lines);
    }
    TmFontSample *Sample() const { return Child<TmFontSample>(*editor, "ImgSample"); }
    // The menu is made when first needed; a test needs it too.
    TSampleMenu *Menu() const { return &editor->FontPage().SampleMenu(); }
    QAction *FixEntry() const { return Menu()->pmFixReadable; }
    QString Badge() const { return editor->FontPage().ContrastBadge(); }

    // Checks the radio button of slot 1 to 4 with a click.
    void CheckSlot(int slot) const
    {
        auto *button = Child<QRadioButton>(*editor, QStringLiteral("rbFontCol%1").arg(slot).toLatin1().constData());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    }

    // The sample's menu opened with a right click on the sample's middle.
    QMenu *RightClick() const
    {
        const QPoint at = Sample()->mapTo(editor.get(), Sample()->rect().center());
        QTest::mouseClick(editor->windowHandle(), Qt::RightButton, {}, at);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    // Or with a key on the sample, which Tab reaches.
    QMenu *MenuKey(Qt::Key key = Qt::Key_Menu, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Sample()->setFocus(Qt::TabFocusReason);
        Key(key, modifiers);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Whether the region of the picture holds a clearly red pixel (the
    // badge's warning colour, antialiased).
    static bool HasRed(const QImage &picture, const QRect &region)
    {
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    }
    // What the window shows of the sample once it has painted what is
    // pending: the window's own pixels, not a fresh rendering.
    QImage Painted() const
    {
        QApplication::processEvents();
        const QPoint at = Sample()->mapTo(editor.get(), QPoint(0, 0));
        return editor->screen()
            ->grabWindow(editor->winId(), at.x(), at.y(), Sample()->width(), Sample()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Where the badge stands: the sample's right end.
    QRect BadgeRegion() const { return QRect(Sample()->width() - 130, 1, 126, Sample()->height() - 2); }
};

QString White(const char *colours)
{
    return QString::fromLatin1(colours) + QStringLiteral("BKCOLOR=$FFFFFF\r\n");
}
}

// The badge's text at the levels' thresholds: 4.5:1 and 7:1, for large text
// (18 pt, or 14 pt bold, each text by its own style) 3:1 and 4.5:1; the
// ratio cut to one place, never rounded up to a level it misses. Colours
// resolve as the sample paints them.
TEST_F(SampleBadgeTest, badge_levelsAtTheThresholds_normalThenActive)
{
    const struct {
        QString lines;
        const char *badge;
        bool warned;   // a text below AA, in the warning colour
    } cases[] = {
        {White("SIZE=12\r\nCOLOR=$0\r\nREFCOLOR=$595959\r\n"), "21:1 AAA / 7:1 AAA", false},
        {White("SIZE=12\r\nCOLOR=$5A5A5A\r\nREFCOLOR=$767676\r\n"), "6.8:1 AA / 4.5:1 AA", false},
        {White("SIZE=12\r\nCOLOR=$777777\r\nREFCOLOR=$959595\r\n"), "4.4:1 / 2.9:1", true},
        {White("SIZE=18\r\nCOLOR=$767676\r\nREFCOLOR=$949494\r\n"), "4.5:1 AAA / 3:1 AA", false},
        {White("SIZE=17\r\nCOLOR=$767676\r\nREFCOLOR=$949494\r\n"), "4.5:1 AA / 3:1", true},
        {White("SIZE=18\r\nCOLOR=$777777\r\nREFCOLOR=$959595\r\n"), "4.4:1 AA / 2.9:1", true},
        {White("SIZE=14\r\nSTYLE=[BOLD]\r\nREFSTYLE=[BOLD]\r\nCOLOR=$949494\r\nREFCOLOR=$959595\r\n"), "3:1 AA / 2.9:1",
         true},
        {White("SIZE=14\r\nSTYLE=[]\r\nREFSTYLE=[BOLD]\r\nCOLOR=$949494\r\nREFCOLOR=$949494\r\n"), "3:1 / 3:1 AA", true},
        {White("SIZE=13\r\nSTYLE=[BOLD]\r\nREFSTYLE=[BOLD]\r\nCOLOR=$949494\r\nREFCOLOR=$949494\r\n"), "3:1 / 3:1", true},
        {White("SIZE=14\r\nSTYLE=[BOLD]\r\nREFSTYLE=[BOLD]\r\nCOLOR=$0\r\nREFCOLOR=$949494\r\n"), "21:1 AAA / 3:1 AA",
         false},
        // Light text on black.
        {QStringLiteral("SIZE=12\r\nCOLOR=$959595\r\nREFCOLOR=$747474\r\nBKCOLOR=$0\r\n"), "7:1 AAA / 4.4:1", true},
        // The text through colour style 0, the background a system colour
        // (the window's, white).
        {QStringLiteral("SIZE=12\r\nCOLOR=-1\r\nREFCOLOR=$0\r\nBKCOLOR=$80000005\r\n[C0]\r\nCOLOR=$767676\r\n"),
         "4.5:1 AA / 21:1 AAA", false},
    };
    for (const auto &c : cases) {
        OpenFont(c.lines);
        EXPECT_EQ(Badge(), QLatin1String(c.badge)) << c.lines.toStdString();
        EXPECT_EQ(HasRed(sorvak::Shown(Sample()), BadgeRegion()), c.warned) << c.lines.toStdString();
    }
}

// The badge follows each edit as it is made, the colour from the panel and
// the size that makes the text large, and their undo; the sample's hint and
// accessible description follow with it. A number without a style shows none.
TEST_F(SampleBadgeTest, badge_followsEditsLive_noneWithoutStyle)
{
    TFormStyleEditor &w = OpenFont(White("SIZE=12\r\nCOLOR=$0\r\nREFCOLOR=$0\r\n"));
    EXPECT_EQ(Badge(), QStringLiteral("21:1 AAA / 21:1 AAA"));
    EXPECT_FALSE(HasRed(Painted(), BadgeRegion()));
    CheckSlot(1);
    w.ColorSet()->SetColorValue(0x777777);
    EXPECT_EQ(Badge(), QStringLiteral("4.4:1 / 21:1 AAA"));
    EXPECT_TRUE(HasRed(Painted(), BadgeRegion()));
    Type(Child<TIntEdit>(w, "fsSize"), QStringLiteral("18"));
    EXPECT_EQ(Badge(), QStringLiteral("4.4:1 AA / 21:1 AAA"));
    EXPECT_FALSE(HasRed(Painted(), BadgeRegion()));
    EXPECT_EQ(Sample()->accessibleDescription(), w.FontPage().ContrastDetails());
    EXPECT_TRUE(Sample()->accessibleDescription().contains(QStringLiteral("4.47:1")));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Badge(), QStringLiteral("4.4:1 / 21:1 AAA"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Badge(), QStringLiteral("21:1 AAA / 21:1 AAA"));
    EXPECT_TRUE(Sample()->accessibleDescription().contains(QStringLiteral("21:1")));

    Child<TIntEdit>(w, "fsID")->SetValue(5);
    EXPECT_TRUE(Badge().isEmpty());
    EXPECT_TRUE(w.FontPage().ContrastDetails().isEmpty());
    EXPECT_TRUE(Sample()->accessibleDescription().isEmpty());
}

// The sample's hint is the badge's details: both ratios to two places, the
// level reached or the one missed, APCA Lc and the rule of large text, in
// the language of the windows.
TEST_F(SampleBadgeTest, hint_bothTextsLevelsApcaAndLargeTextRule)
{
    const int apca = int(std::lround(ApcaLc(0x95, 0x95, 0x95, 255, 255, 255)));
    const struct {
        bool english;
        QStringList lines;
    } cases[] = {
        {false,
         {QStringLiteral("Kontraszt a háttéren (WCAG 2):"),
          QStringLiteral("Normál szöveg (nagy szöveg): 21:1, AAA szint; APCA Lc 106"),
          QStringLiteral("Aktív szöveg (nagy szöveg): 2.99:1, az AA szint alatt (3:1 kell); APCA Lc %1").arg(apca),
          QStringLiteral("Nagy szöveg: legalább 18 pt, vagy 14 pt félkövér; ennek AA-hoz 3:1, AAA-hoz 4.5:1 elég, "
                         "más szövegnek 4.5:1 és 7:1 kell")}},
        {true,
         {QStringLiteral("Contrast on the background (WCAG 2):"),
          QStringLiteral("Normal text (large text): 21:1, level AAA; APCA Lc 106"),
          QStringLiteral("Active text (large text): 2.99:1, below level AA (3:1 needed); APCA Lc %1").arg(apca),
          QStringLiteral("Large text: 18 pt, or 14 pt bold; it needs 3:1 for AA and 4.5:1 for AAA, other text 4.5:1 "
                         "and 7:1")}},
    };
    for (const auto &c : cases) {
        if (c.english) {
            editor.reset();
            UseEnglish();
        }
        OpenFont(White("SIZE=18\r\nCOLOR=$0\r\nREFCOLOR=$959595\r\n"));
        const QPoint at(20, Sample()->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, Sample()->mapToGlobal(at));
        QApplication::sendEvent(Sample(), &help);
        EXPECT_EQ(QToolTip::text(), c.lines.join(u'\n')) << c.english;
        EXPECT_EQ(editor->FontPage().ContrastDetails(), c.lines.join(u'\n')) << c.english;
        QToolTip::hideText();
    }
}

// A right click on the sample, the menu key and Shift+F10 on it open the
// sample's own menu: the fix, then the five views, one checked.
TEST_F(SampleBadgeTest, menu_opensOnRightClickMenuKeyAndShiftF10)
{
    OpenFont(White("SIZE=12\r\nCOLOR=$0\r\nREFCOLOR=$0\r\n"));
    const struct {
        const char *how;
        std::function<QMenu *(SampleBadgeTest &)> open;
    } cases[] = {
        {"right click", [](SampleBadgeTest &t) { return t.RightClick(); }},
        {"menu key", [](SampleBadgeTest &t) { return t.MenuKey(); }},
        {"Shift+F10", [](SampleBadgeTest &t) { return t.MenuKey(Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const auto &c : cases) {
        QMenu *menu = c.open(*this);
        ASSERT_EQ(menu, Menu()) << c.how;
        const QList<QAction *> entries = menu->actions();
        ASSERT_EQ(entries.size(), 3) << c.how;
        EXPECT_EQ(entries[0]->text(), QStringLiteral("Javítás a legközelebbi olvasható színre")) << c.how;
        EXPECT_TRUE(entries[1]->isSeparator()) << c.how;
        EXPECT_EQ(entries[2]->text(), QStringLiteral("Látás")) << c.how;
        QStringList views;
        for (QAction *view : entries[2]->menu()->actions())
            views << view->text() + (view->isChecked() ? QStringLiteral("*") : QString());
        EXPECT_EQ(views, (QStringList{"Normál*", "Protanópia", "Deuteranópia", "Tritanópia", "Szürke"})) << c.how;
        menu->close();
    }
}

// The fix is on only for the checked text that misses AA (its hint names
// the new colour), off for a text that reaches it, for the shadow and the
// background (the hint says why), and where no style can be edited.
TEST_F(SampleBadgeTest, fixEntry_onOnlyForACheckedTextBelowAA)
{
    const struct {
        const char *what;
        QString lines;
        int slot;
        bool enabled;
        const char *hint;
    } cases[] = {
        {"normal text below 4.5:1", White("SIZE=12\r\nCOLOR=$777777\r\nREFCOLOR=$0\r\n"), 1, true,
         "Az új szín #767676, kontrasztja 4.54:1"},
        {"normal text at 4.5:1", White("SIZE=12\r\nCOLOR=$767676\r\nREFCOLOR=$777777\r\n"), 1, false,
         "A szöveg kontrasztja 4.54:1, eléri a szükséges 4.5:1 értéket"},
        {"large active text below 3:1", White("SIZE=18\r\nCOLOR=$0\r\nREFCOLOR=$959595\r\n"), 2, true,
         "Az új szín #949494, kontrasztja 3.03:1"},
        {"active text that reads, the normal not", White("SIZE=12\r\nCOLOR=$777777\r\nREFCOLOR=$0\r\n"), 2, false,
         "A szöveg kontrasztja 21:1, eléri a szükséges 4.5:1 értéket"},
        {"light text on black, lighter", QStringLiteral("SIZE=12\r\nCOLOR=$747474\r\nREFCOLOR=$0\r\nBKCOLOR=$0\r\n"), 1,
         true, "Az új szín #757575, kontrasztja 4.55:1"},
        {"shadow", White("SIZE=12\r\nCOLOR=$777777\r\nREFCOLOR=$777777\r\n"), 3, false,
         "A javítás a normál vagy az aktív szöveg színére vonatkozik"},
        {"background", White("SIZE=12\r\nCOLOR=$777777\r\nREFCOLOR=$777777\r\n"), 4, false,
         "A javítás a normál vagy az aktív szöveg színére vonatkozik"},
    };
    for (const auto &c : cases) {
        OpenFont(c.lines);
        CheckSlot(c.slot);
        QMenu *menu = RightClick();
        ASSERT_EQ(menu, Menu()) << c.what;
        EXPECT_EQ(FixEntry()->isEnabled(), c.enabled) << c.what;
        EXPECT_EQ(FixEntry()->toolTip(), QString::fromUtf8(c.hint)) << c.what;
        menu->close();
    }
    // A number without a style: nothing can be edited, nor fixed.
    TFormStyleEditor &w = OpenFont(White("SIZE=12\r\nCOLOR=$777777\r\n"));
    Child<TIntEdit>(w, "fsID")->SetValue(5);
    Menu()->popup(w.mapToGlobal(QPoint(20, 20)));
    EXPECT_FALSE(FixEntry()->isEnabled());
    EXPECT_EQ(FixEntry()->toolTip(), FixEntry()->text());   // no hint of its own
    Menu()->close();
}

// The fix picked with real input is one step that sets the checked slot to
// an RGB colour (a reference too): the panel and the badge show it, undo
// and redo bring back the very bytes OK writes.
TEST_F(SampleBadgeTest, fix_oneStep_undoAndRedoGiveTheBytesOkWrites)
{
    const struct {
        const char *what;
        QString lines;
        int slot;
        bool key;
        const char *before, *after;
        ColorValue colour;
        const char *badge;
    } cases[] = {
        {"normal text, right click and a click on the entry", White("SIZE=12\r\nCOLOR=$777777\r\nREFCOLOR=$0\r\n"), 1,
         false, "\r\nCOLOR=$777777\r\n", "\r\nCOLOR=$767676\r\n", 0x767676, "4.5:1 AA / 21:1 AAA"},
        {"large active text, menu key and Down, Enter", White("SIZE=18\r\nCOLOR=$0\r\nREFCOLOR=$959595\r\n"), 2, true,
         "\r\nREFCOLOR=$959595\r\n", "\r\nREFCOLOR=$949494\r\n", 0x949494, "21:1 AAA / 3:1 AA"},
        {"a reference to a colour style", QStringLiteral("SIZE=12\r\nCOLOR=-1\r\nREFCOLOR=$0\r\nBKCOLOR=$FFFFFF\r\n"
                                                         "[C0]\r\nCOLOR=$777777\r\n"),
         1, true, "\r\nCOLOR=$FFFFFFFF\r\n", "\r\nCOLOR=$767676\r\n", 0x767676, "4.5:1 AA / 21:1 AAA"},
    };
    for (const auto &c : cases) {
        for (bool redo : {false, true}) {
            TFormStyleEditor &w = OpenFont(c.lines);
            const QString untouched = Written();
            ASSERT_TRUE(untouched.contains(QLatin1String(c.before))) << c.what << "\n" << untouched.toStdString();
            CheckSlot(c.slot);
            QMenu *menu = c.key ? MenuKey() : RightClick();
            ASSERT_EQ(menu, Menu()) << c.what;
            if (c.key) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(FixEntry()).center());
            }
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.what;
            ASSERT_EQ(Stack().count(), 1) << c.what;
            const QString done = Written();
            EXPECT_EQ(done, QString(untouched).replace(QLatin1String(c.before), QLatin1String(c.after))) << c.what;
            EXPECT_EQ(w.FontView().Colors[size_t(c.slot - 1)], c.colour) << c.what;
            EXPECT_EQ(w.ColorSet()->GetColorValue(), c.colour) << c.what;
            EXPECT_EQ(Badge(), QLatin1String(c.badge)) << c.what;
            EXPECT_EQ(Child<QAction>(w, "pmUndo")->text(), QStringLiteral("Visszavonás: F0 színének módosítása"));

            Key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(Written(), untouched) << c.what;
            if (redo) {
                Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                EXPECT_EQ(Written(), done) << c.what;
                EXPECT_EQ(Badge(), QLatin1String(c.badge)) << c.what;
            }
            QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
            EXPECT_FALSE(w.isVisible()) << c.what;
            EXPECT_EQ(ReadCp1250(path), redo ? done : untouched) << c.what;
        }
    }
}

// A view paints the sample as its reader sees it, each colour through the
// simulation; the slots, the colour panel's field and strip stay true, and
// nothing is stored or made a step. It stays from style to style until
// normal vision is chosen again.
TEST_F(SampleBadgeTest, vision_changesTheSampleOnly_untilSwitchedBack)
{
    TFormStyleEditor &w = OpenFont(QStringLiteral("SIZE=12\r\nCOLOR=$0000C0\r\nREFCOLOR=$006000\r\nBKCOLOR=$B0FFFF\r\n"
                                                  "SHDWCOLOR=$FF8080\r\nSHDWOFFSX=1\r\nSHDWOFFSY=1\r\n"
                                                  "[F1]\r\nCOLOR=$FF0000\r\nBKCOLOR=$00FFFF\r\n"));
    const QString untouched = Written();
    const QImage plain = Painted();
    auto trueColours = [&] {
        QList<QImage> shown;
        for (const char *slot : {"ImgCol1", "ImgCol2", "ImgCol3", "ImgCol4"})
            shown << sorvak::Shown(Child<TmColorSlot>(w, slot));
        shown << sorvak::Shown(w.ColorSet()->mColor) << sorvak::Shown(w.ColorSet()->ImgSample);
        return shown;
    };
    const QList<QImage> truth = trueColours();
    const struct {
        const char *entry;
        TVision vision;
    } cases[] = {{"pmVisionProtan", TVision::Protan}, {"pmVisionDeutan", TVision::Deutan},
                 {"pmVisionTritan", TVision::Tritan}, {"pmVisionGrey", TVision::Achroma}};
    for (const auto &c : cases) {
        Child<QAction>(*Menu(), c.entry)->trigger();
        EXPECT_TRUE(Child<QAction>(*Menu(), c.entry)->isChecked()) << c.entry;
        const QImage seen = Painted();
        EXPECT_NE(seen, plain) << c.entry;
        // The background beside the plates, as the reader sees light yellow.
        const TRgb back = SimulateVision(c.vision, TRgb{1.0, 1.0, 176 / 255.0});
        EXPECT_EQ(seen.pixelColor(seen.width() - 3, seen.height() / 2),
                  QColor(SrgbByte(back.R), SrgbByte(back.G), SrgbByte(back.B)))
            << c.entry;
        EXPECT_EQ(trueColours(), truth) << c.entry;
        EXPECT_EQ(Stack().count(), 0) << c.entry;
        EXPECT_EQ(Written(), untouched) << c.entry;
    }
    // In grey, every pixel of the sample is a grey; the badge's plate is
    // black and white.
    const QImage grey = Painted();
    bool allGrey = true;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QColor p = grey.pixelColor(x, y);
            allGrey = allGrey && p.red() == p.green() && p.green() == p.blue();
        }
    EXPECT_TRUE(allGrey);
    Child<TIntEdit>(w, "fsID")->SetValue(1);
    EXPECT_EQ(w.FontView().Vision, TVision::Achroma);
    Child<TIntEdit>(w, "fsID")->SetValue(0);
    Child<QAction>(*Menu(), "pmVisionNormal")->trigger();
    EXPECT_EQ(Painted(), plain);
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_EQ(ReadCp1250(path), untouched);
}

// A change of the view repaints only what it touches (a text's runs, the
// plates), the plates that a ratio had before come from what was kept:
// after each step the window shows the very pixels of the whole sample
// painted afresh from the view, with shadow, underline and italics that
// reach past each text's advance.
TEST_F(SampleBadgeTest, sample_eachStepShowsTheWholeSamplePaintedAfresh)
{
    TFormStyleEditor &w = OpenFont(QStringLiteral("SIZE=14\r\nSTYLE=[ITALIC,UNDERLINE]\r\nCOLOR=$0\r\n"
                                                  "REFCOLOR=$C00000\r\nBKCOLOR=$E0FFFF\r\nSHDWCOLOR=$A0A0A0\r\n"
                                                  "SHDWOFFSX=2\r\nSHDWOFFSY=1\r\n"));
    const struct {
        int slot;  // 1 normal, 2 active, 3 shadow, 4 background
        ColorValue colour;
    } steps[] = {
        {1, 0x777777}, {1, 0x303030}, {1, 0x777777}, // a ratio again: its plate as kept
        {1, 0x2040FF}, {2, 0x00A000}, {2, 0x959595}, {1, 0x000000},
        {3, 0x00FFFF}, {4, 0x202020}, {1, 0xFFFFFF}, {2, 0xFFFF00},
    };
    for (const auto &step : steps) {
        CheckSlot(step.slot);
        w.ColorSet()->SetColorValue(step.colour);
        TSampleLayout fresh;
        const QImage whole = PaintFontSample(w.FontView(), Sample()->size(), &w.ColorList(), fresh);
        EXPECT_EQ(Painted(), whole) << step.slot << " " << std::hex << step.colour;
    }
}

// A paint of the whole sample, as after a page switch or an expose, shows
// the view as it is then: what changed while the sample was hidden (its
// updates go nowhere), and after a paint that found nothing changed.
TEST_F(SampleBadgeTest, sample_shownAgainShowsTheViewAsItIsThen)
{
    TFormStyleEditor &w = OpenFont(QStringLiteral("SIZE=14\r\nCOLOR=$0\r\nREFCOLOR=$C00000\r\n"
                                                  "BKCOLOR=$E0FFFF\r\nSHDWCOLOR=$A0A0A0\r\nSHDWOFFSX=2\r\n"));
    const struct {
        int slot;  // 1 normal, 2 active, 3 shadow, 4 background
        ColorValue colour;
        bool hidden; // changed while the sample is hidden
    } steps[] = {
        {1, 0x777777, true},  {1, 0x777777, false}, // the same view, painted again whole
        {2, 0x959595, true},  {1, 0x303030, false}, {4, 0x202020, true},
        {1, 0xFFFFFF, false}, {3, 0x00FFFF, true},
    };
    for (const auto &step : steps) {
        CheckSlot(step.slot);
        Painted();
        if (step.hidden)
            Sample()->hide();
        w.ColorSet()->SetColorValue(step.colour);
        Painted();
        Sample()->show();
        Sample()->repaint();
        TSampleLayout fresh;
        const QImage whole = PaintFontSample(w.FontView(), Sample()->size(), &w.ColorList(), fresh);
        EXPECT_EQ(Painted(), whole) << step.slot << " " << std::hex << step.colour << " " << step.hidden;
    }
}

} // namespace sorvak
