// The screen pipette with the screen read replaced by a drawn stand-in: the
// pick from press to release, Alt on release, unreadable pixels, the mouse
// staying with the icon outside it, and the pick cursor.
#include "widget_colortestutil.h"

#include "colour/colorarith.h"
#include "colour/pipetteicon.h"
#include "colour/screenpixel.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QSignalSpy>

namespace sorvak {

namespace {

// A stand-in screen: red left of x = 1000, green from 1000 to 1999, blue
// beyond, unreadable above y = 0; every read is recorded.
class Pipette : public ColorSetFixture
{
protected:
    void SetUp() override
    {
        ColorSetFixture::SetUp();
        SetScreenPixelReader([this](QPoint p) -> std::optional<ColorValue> {
            reads.push_back(p);
            if (p.y() < 0)
                return std::nullopt;
            if (p.x() < 1000)
                return RGB(255, 0, 0);
            if (p.x() < 2000)
                return RGB(0, 255, 0);
            return RGB(0, 0, 255);
        });
    }
    void TearDown() override
    {
        SetScreenPixelReader(nullptr);
        ColorSetFixture::TearDown();
    }

    // A point of ImgPicker's coordinates at which the stand-in shows the
    // given global point.
    QPoint At(QPoint global) const { return dlg.ImgPicker->mapFromGlobal(global); }
    QPoint Centre() const { return dlg.ImgPicker->rect().center(); }

    void Press(Qt::KeyboardModifiers mods = {}) { QTest::mousePress(dlg.ImgPicker, Qt::LeftButton, mods, Centre()); }
    void MoveTo(QPoint global) { QTest::mouseMove(dlg.ImgPicker, At(global)); }
    // A move with no button held, as the window system hands it to the
    // widget that holds the mouse (QTest moves the cursor instead).
    void Hover(QPoint global)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(At(global)), QPointF(global), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(dlg.ImgPicker, &move);
    }
    void Release(Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseRelease(dlg.ImgPicker, Qt::LeftButton, mods, dlg.ImgPicker->mapFromGlobal(QCursor::pos()));
    }

    std::vector<QPoint> reads;
};

TEST_F(Pipette, moveOverRedAndRelease_takesRedNotifiesMoveAndRelease)
{
    dlg.SetColorValue(RGB(1, 2, 3));
    changes.clear();
    Press();
    MoveTo({1500, 100});
    MoveTo({500, 100});
    EXPECT_EQ(dlg.GetColorValue(), 0x0000FF);
    Release();
    EXPECT_FALSE(dlg.Picking());
    EXPECT_EQ(dlg.GetColorValue(), 0x0000FF);
    EXPECT_EQ(dlg.PickColor(), 0x0000FF);
    EXPECT_EQ(dlg.PickStartColor(), RGB(1, 2, 3));
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[changes.size() - 3], 0x00FF00);
    EXPECT_EQ(changes[changes.size() - 2], 0x0000FF);
    EXPECT_EQ(changes.back(), 0x0000FF);
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$FF = 255"));
    EXPECT_EQ(EditValues(), (std::vector<int>{255, 0, 0}));
}

// A press and release on the icon starts a pick by click: the colour follows
// the pointer with no button held, and the next press ends it: the left
// button takes the pixel under it, the right one goes back; Escape goes back
// too. Each step notifies once.
TEST_F(Pipette, clickOnIcon_followsPointer_endedByClickRightButtonOrEscape)
{
    const struct {
        const char *name;
        int end;   // 0 left click on blue, 1 right click, 2 Escape
        ColorValue result;
    } cases[] = {{"left click takes", 0, 0xFF0000}, {"right button goes back", 1, RGB(1, 2, 3)},
                 {"Escape goes back", 2, RGB(1, 2, 3)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dlg.SetColorValue(RGB(1, 2, 3));
        changes.clear();
        QTest::mousePress(dlg.ImgPicker, Qt::LeftButton, {}, Centre());
        QTest::mouseRelease(dlg.ImgPicker, Qt::LeftButton, {}, Centre());
        ASSERT_TRUE(dlg.Picking());
        EXPECT_TRUE(dlg.PickFollowing());
        EXPECT_EQ(QWidget::mouseGrabber(), dlg.ImgPicker);
        EXPECT_EQ(QWidget::keyboardGrabber(), dlg.ImgPicker);
        ASSERT_NE(dlg.Loupe(), nullptr);
        EXPECT_TRUE(dlg.Loupe()->isVisible());
        Hover({1500, 100});
        EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);
        EXPECT_EQ(dlg.Loupe()->Centre(), 0x00FF00);
        const size_t beforeEnd = changes.size();
        if (c.end == 0)
            QTest::mousePress(dlg.ImgPicker, Qt::LeftButton, {}, At({2500, 100}));
        else if (c.end == 1)
            QTest::mousePress(dlg.ImgPicker, Qt::RightButton, {}, At({2500, 100}));
        else
            QTest::keyClick(dlg.ImgPicker, Qt::Key_Escape);
        EXPECT_FALSE(dlg.Picking());
        EXPECT_EQ(dlg.GetColorValue(), c.end == 0 ? ColorValue(0xFF0000) : c.result);
        EXPECT_EQ(changes.back(), dlg.GetColorValue());
        EXPECT_EQ(changes.size() - beforeEnd, c.end == 0 ? 2u : 1u);   // the pixel read, then the end
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
        EXPECT_FALSE(dlg.Loupe()->isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The release of the ending click belongs to nothing.
        QTest::mouseRelease(dlg.ImgPicker, c.end == 1 ? Qt::RightButton : Qt::LeftButton, {}, At({2500, 100}));
        EXPECT_FALSE(dlg.Picking());
    }
}

// Escape ends a pick by drag as Alt on release does; the release after it
// changes nothing.
TEST_F(Pipette, escapeDuringDrag_goesBack)
{
    dlg.SetColorValue(RGB(1, 2, 3));
    Press();
    MoveTo({1500, 100});
    EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);
    QTest::keyClick(dlg.ImgPicker, Qt::Key_Escape);
    EXPECT_FALSE(dlg.Picking());
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    changes.clear();
    MoveTo({2500, 100});
    Release();
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    EXPECT_TRUE(changes.empty());
}

// "Pick from screen": the pick starts with the pointer on the middle of the
// sample strip, wherever the mouse was; the arrow keys move the pointer a
// pixel (ten with Shift), Enter takes the colour.
TEST_F(Pipette, pickFromMenu_startsOnStrip_arrowsMovePointer_enterTakes)
{
    dlg.SetColorValue(RGB(1, 2, 3));
    // The strip's middle just left of where the stand-in turns green.
    const QPoint strip = dlg.ImgSample->mapToGlobal(dlg.ImgSample->rect().center());
    window.move(window.pos() + QPoint(995 - strip.x(), 0));
    for (int i = 0; i < 100 && dlg.ImgSample->mapToGlobal(dlg.ImgSample->rect().center()).x() != 995; ++i)
        QTest::qWait(5);
    const QPoint start = dlg.ImgSample->mapToGlobal(dlg.ImgSample->rect().center());
    ASSERT_EQ(start.x(), 995);
    QCursor::setPos(2500, 100);
    dlg.pmPickFromScreen->trigger();
    ASSERT_TRUE(dlg.Picking());
    EXPECT_TRUE(dlg.PickFollowing());
    EXPECT_EQ(QCursor::pos(), start);
    EXPECT_EQ(reads.back(), start);
    EXPECT_EQ(dlg.GetColorValue(), 0x0000FF);   // red under the strip's middle
    QTest::keyClick(dlg.ImgPicker, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(QCursor::pos(), start + QPoint(10, 0));
    EXPECT_EQ(reads.back(), start + QPoint(10, 0));
    EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);
    QTest::keyClick(dlg.ImgPicker, Qt::Key_Left);
    EXPECT_EQ(reads.back(), start + QPoint(9, 0));
    QTest::keyClick(dlg.ImgPicker, Qt::Key_Return);
    EXPECT_FALSE(dlg.Picking());
    EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);
    // Where the pipette is off, so is the pick from the menu.
    dlg.SetEditable(false);
    dlg.StartScreenPick();
    EXPECT_FALSE(dlg.Picking());
}

// Each arrow key of a pick from the menu is one change, the pointer's move
// that the window system reports after it included.
TEST_F(Pipette, pickFromMenu_eachArrowKeyNotifiesOnce)
{
    dlg.SetColorValue(RGB(1, 2, 3));
    // Inside the window, which hears of each move of the pointer.
    QCursor::setPos(window.mapToGlobal(QPoint(300, 150)));
    dlg.pmPickFromScreen->trigger();
    ASSERT_TRUE(dlg.Picking());
    QCoreApplication::processEvents();
    QSignalSpy spy(&dlg, &TFormColorSet::OnColorChange);
    const QPoint start = QCursor::pos();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint at;   // from the start
    } steps[] = {{Qt::Key_Right, {}, {1, 0}},  {Qt::Key_Down, {}, {1, 1}},   {Qt::Key_Left, {}, {0, 1}},
                 {Qt::Key_Up, {}, {0, 0}},     {Qt::Key_Right, Qt::ShiftModifier, {10, 0}},
                 {Qt::Key_Down, Qt::ShiftModifier, {10, 10}}};
    for (const auto &s : steps) {
        QTest::keyClick(dlg.ImgPicker, s.key, s.modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(QCursor::pos(), start + s.at) << s.at.x() << "," << s.at.y();
        EXPECT_EQ(spy.count(), 1) << s.at.x() << "," << s.at.y();
        spy.clear();
    }
    // The mouse's own moves still pick.
    Hover({1500, 100});
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);
    QTest::keyClick(dlg.ImgPicker, Qt::Key_Escape);
    EXPECT_FALSE(dlg.Picking());
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
}

// The read goes through the icon's own mapping to global coordinates.
TEST_F(Pipette, press_readsPixelUnderPointer)
{
    dlg.SetColorValue(RGB(1, 2, 3));
    Press();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0], dlg.ImgPicker->mapToGlobal(Centre()));
    EXPECT_TRUE(dlg.Picking());
    Release();
    // The window lies left of x = 1000: red, not the black of no pick yet.
    EXPECT_EQ(dlg.GetColorValue(), 0x0000FF);
}

TEST_F(Pipette, pressAndReleaseWithoutMove_takesPixelAtPressNotEarlierPick)
{
    Press();
    MoveTo({2500, 100});
    Release();
    ASSERT_EQ(dlg.GetColorValue(), 0xFF0000);
    Press();
    Release();
    EXPECT_EQ(dlg.GetColorValue(), 0x0000FF);
}

// Alt on release goes back to the colour of before the press, whatever kind
// of colour value it was, and the last notification carries it. (A reference
// or system colour set by SetColorValue leaves the pipette usable.)
TEST_F(Pipette, altRelease_restoresStartColour)
{
    AddStyle(0, QStringLiteral("Title"), RGB(255, 128, 0));
    AddStyle(2, QStringLiteral("Green"), RGB(0, 128, 0));
    UseColorList();
    struct Case {
        ColorValue start;
        QString hint;
        int tab;
        int entry;
    } const cases[] = {
        {RGB(10, 20, 30), QStringLiteral("$1E140A = 1971210"), 0, 0},
        {-3, QStringLiteral("C2 = -3"), 2, 4},
        {ColorValue(0x8000000F), QStringLiteral("$8000000F = -2147483633"), 2, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        dlg.TabColorSystem->setCurrentIndex(0);
        dlg.SetColorValue(c.start);
        ASSERT_TRUE(dlg.ImgPicker->isEnabled());
        changes.clear();
        Press();
        MoveTo({1500, 100});
        MoveTo({2500, 100});
        EXPECT_EQ(dlg.GetColorValue(), 0xFF0000);
        Release(Qt::AltModifier);
        EXPECT_EQ(dlg.GetColorValue(), c.start);
        EXPECT_EQ(dlg.PickColor(), 0xFF0000);
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), c.start);
        EXPECT_EQ(dlg.SampleHint(), c.hint);
        EXPECT_EQ(dlg.TabColorSystem->currentIndex(), c.tab);
        if (c.entry >= 0) {
            EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentIndex(), c.entry);
        } else {
            EXPECT_EQ(dlg.DefColorsPage().coDefColors->currentText(), QStringLiteral("$8000000F#Gomb felület"));
        }
    }
}

TEST_F(Pipette, hlsTab_editsShowHlsOfEachPixel)
{
    ClickTab(1);
    Press();
    MoveTo({1500, 100});
    EXPECT_EQ(EditValues(), (std::vector<int>{80, 120, 240}));
    MoveTo({2500, 100});
    EXPECT_EQ(EditValues(), (std::vector<int>{160, 120, 240}));
    Release();
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 1);
}

TEST_F(Pipette, moveWithoutPress_readsAndChangesNothing)
{
    dlg.SetColorValue(RGB(1, 2, 3));
    changes.clear();
    dlg.ImgPickerMouseMove(At({500, 100}));
    QTest::mouseMove(dlg.ImgPicker, At({2500, 100}));
    dlg.ImgPickerMouseUp({});
    EXPECT_TRUE(reads.empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Pipette, notEditable_iconDisabledNoPick)
{
    dlg.SetEditable(false);
    EXPECT_FALSE(dlg.ImgPicker->isEnabled());
    changes.clear();
    Press();
    dlg.ImgPickerMouseDown(Qt::LeftButton, {}, Centre());
    MoveTo({2500, 100});
    Release();
    EXPECT_FALSE(dlg.Picking());
    EXPECT_TRUE(reads.empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Unreadable pixels change nothing and tell nobody; a release after nothing
// but unreadable pixels keeps the colour of before the press.
TEST_F(Pipette, unreadablePixel_changesNothingNotifiesNothing)
{
    Press();
    MoveTo({2500, 100});
    Release();
    dlg.SetColorValue(RGB(1, 2, 3));
    changes.clear();
    dlg.ImgPickerMouseDown(Qt::LeftButton, {}, At({500, -5}));
    EXPECT_TRUE(dlg.Picking());
    dlg.ImgPickerMouseMove(At({1500, -1}));
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
    EXPECT_TRUE(changes.empty());
    dlg.ImgPickerMouseMove(At({1500, 10}));
    EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);
    dlg.ImgPickerMouseMove(At({2500, -10}));
    EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);
    EXPECT_EQ(changes, (std::vector<ColorValue>{0x00FF00}));
    dlg.ImgPickerMouseUp({});
    EXPECT_EQ(dlg.GetColorValue(), 0x00FF00);

    dlg.SetColorValue(RGB(1, 2, 3));
    dlg.ImgPickerMouseDown(Qt::LeftButton, {}, At({500, -5}));
    dlg.ImgPickerMouseUp({});
    EXPECT_EQ(dlg.GetColorValue(), RGB(1, 2, 3));
}

// The press keeps the mouse with the icon: moves far outside it and the
// window still reach the pick, at their true global position.
TEST_F(Pipette, movesOutsideWindow_stillPick)
{
    Press();
    const QPoint far = window.mapToGlobal(QPoint(window.width() + 300, window.height() + 200)) + QPoint(2000, 0);
    QTest::mouseMove(dlg.ImgPicker, dlg.ImgPicker->mapFromGlobal(far));
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back(), far);
    EXPECT_EQ(dlg.GetColorValue(), 0xFF0000);
    Release();
    EXPECT_EQ(dlg.GetColorValue(), 0xFF0000);
}

TEST_F(Pipette, pickCursor_eyeDropperWhileHeldThenRestored)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Press();
    const QCursor *cursor = QGuiApplication::overrideCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              PipettePicture().convertToFormat(QImage::Format_ARGB32));
    // The hot spot is the dropper's tip, an opaque pixel.
    EXPECT_EQ(cursor->hotSpot(), QPoint(0, 16));
    EXPECT_GT(qAlpha(PipettePicture().pixel(cursor->hotSpot())), 0);
    // A second button during the pick neither restarts it nor stacks cursors.
    QTest::mousePress(dlg.ImgPicker, Qt::RightButton, {}, Centre());
    Release();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(dlg.Picking());
    QTest::mouseRelease(dlg.ImgPicker, Qt::RightButton, {}, Centre());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Pipette, dialogFreedDuringPick_restoresCursor)
{
    {
        TFormColorSet other;
        other.show();
        other.ImgPickerMouseDown(Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(other.Picking());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
}

} // namespace sorvak
