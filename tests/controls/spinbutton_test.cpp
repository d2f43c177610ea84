// The spin button: layout of the halves, glyphs, focus rules, keyboard and
// the auto-repeat of a held half (driven tick by tick).
#include "controls/spinbutton.h"
#include "controls/spinglyph.h"
#include "qtprinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <stdexcept>
#include <vector>

namespace sorvak {

namespace {

// The expected picture is worked out pixel by pixel rather than read from a stored image, so the
// size, both colours and the margins around the triangle are all checked together.
TEST(SpinGlyph, builtInArrows_navyTrianglesOnOlive)
{
    const QRgb olive = qRgb(128, 128, 0);
    const QRgb navy = qRgb(0, 0, 128);
    for (bool up : {true, false}) {
        const QImage image = SpinArrowGlyph(up);
        ASSERT_EQ(image.size(), QSize(9, 6));
        for (int y = 0; y < 6; ++y) {
            // Rows 1..4 hold 1, 3, 5, 7 navy pixels (up) or 7, 5, 3, 1 (down).
            int half = -1;
            // half is the triangle's reach to each side of column 4, and -1 marks a row without
            // navy. For y = 3 the up arrow gives half = 2, so columns 2 to 6 are navy. The down
            // arrow gives half = 1 there, so only columns 3 to 5 are.
            if (y >= 1 && y <= 4)
                half = up ? y - 1 : 4 - y;
            for (int x = 0; x < 9; ++x) {
                const bool inTriangle = half >= 0 && x >= 4 - half && x <= 4 + half;
                EXPECT_EQ(image.pixel(x, y), inTriangle ? navy : olive) << (up ? "up" : "down") << " " << x << "," << y;
            }
        }
    }
}

// The key colour is taken from the glyph's own bottom-left pixel and is not a fixed olive. The 2 x
// 2 image shows this: its corner is red, so red turns transparent while the green pixel stays
// opaque. A null image comes back null.
TEST(SpinGlyph, transparentGlyph_keysOutBottomLeftColour)
{
    const QImage glyph = TransparentGlyph(SpinArrowGlyph(true));
    EXPECT_EQ(qAlpha(glyph.pixel(0, 5)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(0, 0)), 0);
    EXPECT_EQ(glyph.pixel(4, 1), qRgb(0, 0, 128));
    QImage other(2, 2, QImage::Format_RGB32);
    other.fill(Qt::red);
    other.setPixel(1, 0, qRgb(0, 255, 0));
    const QImage keyed = TransparentGlyph(other);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 1)), 0);
    EXPECT_EQ(keyed.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_TRUE(TransparentGlyph(QImage()).isNull());
}

// Each test gets a fresh window with a spin button and two line edits. One edit serves as the
// focus control in some tests. The other holds the focus at the start, so a test can tell when a
// press or key moves it.
class SpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        // The window is the parent of the spin button and both edits, so it deletes them. The raw
        // pointers in the fixture only refer to them and must not be deleted separately.
        spin = new TmSpinBtn(window.get());
        spin->move(10, 10);
        edit = new QLineEdit(window.get());
        edit->setGeometry(60, 10, 80, 23);
        other = new QLineEdit(window.get());
        other->setGeometry(60, 50, 80, 23);
        // Both signals write to one list with a flag, so the tests can check the order of up and
        // down clicks as well as their number. The sender is kept because it must be the spin
        // button and not the half that was pressed.
        QObject::connect(spin, &TmSpinBtn::OnUpClick, [this](QObject *sender) { clicks.push_back({sender, true}); });
        QObject::connect(spin, &TmSpinBtn::OnDownClick, [this](QObject *sender) { clicks.push_back({sender, false}); });
        window->show();
        QApplication::setActiveWindow(window.get());
        // Focus checks mean something only in an active window. A fatal failure here keeps the
        // test body from running, so a window that never becomes active is reported once, at its
        // cause.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        other->setFocus();
    }

    int UpClicks() const { return int(std::count_if(clicks.begin(), clicks.end(), [](auto &c) { return c.up; })); }
    // Each record is either up or down, so what is left after the up clicks is the down count.
    int DownClicks() const { return int(clicks.size()) - UpClicks(); }

    struct ClickRecord {
        QObject *sender;
        bool up;
    };
    std::unique_ptr<QWidget> window;
    TmSpinBtn *spin = nullptr;
    QLineEdit *edit = nullptr;
    QLineEdit *other = nullptr;
    std::vector<ClickRecord> clicks;
};

// This pins the state that the other tests start from. The flags are compared as a whole, which
// also shows that the up half has no focus frame yet although it is the focused half.
TEST_F(SpinButtonTest, construction_20x25_upHalfFocused_halvesRepeat)
{
    EXPECT_EQ(spin->size(), QSize(20, 25));
    EXPECT_EQ(spin->FocusedHalf(), spin->UpHalf());
    EXPECT_FALSE(spin->TabStop());
    EXPECT_EQ(spin->UpHalf()->RepeatFlags(), TmTimerSBtn::TRepeatFlags(TmTimerSBtn::AllowRepeat));
    EXPECT_EQ(spin->UpGlyph(), SpinArrowGlyph(true));
    EXPECT_EQ(spin->DownGlyph(), SpinArrowGlyph(false));
    EXPECT_EQ(spin->UpHalf()->RepeatTimer(), nullptr) << "created at the first press";
}

// The first two numbers are the size asked for and the rest is the layout expected from it. The
// height is never adjusted, so there is no fitted height.
struct FitCase {
    int width, height;
    int fittedWidth;
    int upHeight, downTop, downHeight;
};

// With m = height / 2 rounded down, the up half is m + 1 high and the down half starts at m and
// takes the rest. The halves therefore share one row. Height 25 gives m = 12: up covers rows 0 to
// 12, down covers rows 12 to 24. Widths below 15 are raised to 15, and height 0 still leaves the
// up half one row.
TEST_F(SpinButtonTest, fitHalves_table)
{
    const FitCase cases[] = {
        {20, 25, 20, 13, 12, 13}, {20, 16, 20, 9, 8, 8}, {20, 21, 20, 11, 10, 11}, {20, 0, 20, 1, 0, 0},
        {14, 25, 15, 13, 12, 13}, {5, 16, 15, 9, 8, 8},  {0, 21, 15, 11, 10, 11},  {15, 25, 15, 13, 12, 13},
        {31, 2, 31, 2, 1, 1},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        // Both ways of setting the size must end in the same layout. SetBounds goes first because
        // it also sets the position, which the later resize has to leave at (3, 4).
        for (int via = 0; via < 2; ++via) {
            if (via == 0)
                spin->SetBounds(3, 4, c.width, c.height);
            else
                spin->resize(c.width, c.height);
            EXPECT_EQ(spin->size(), QSize(c.fittedWidth, c.height)) << (via ? "resize" : "SetBounds");
            EXPECT_EQ(spin->UpHalf()->geometry(), QRect(0, 0, c.fittedWidth, c.upHeight));
            EXPECT_EQ(spin->DownHalf()->geometry(), QRect(0, c.downTop, c.fittedWidth, c.downHeight));
        }
        EXPECT_EQ(spin->pos(), QPoint(3, 4));
    }
}

// The glyph count belongs to the picture: a null glyph restores the built-in arrow and also puts
// the count back from 2 to 1. Otherwise the single arrow would be cut into two. A count of 9 is
// limited to 4.
TEST_F(SpinButtonTest, glyphs_nullBringsBackBuiltInWithOneGlyph)
{
    QImage custom(18, 6, QImage::Format_RGB32);
    custom.fill(Qt::green);
    spin->SetDownGlyph(custom);
    spin->SetDownNumGlyphs(2);
    EXPECT_EQ(spin->DownGlyph(), custom);
    EXPECT_EQ(spin->DownNumGlyphs(), 2);
    spin->SetDownGlyph(QImage());
    EXPECT_EQ(spin->DownGlyph(), SpinArrowGlyph(false));
    EXPECT_EQ(spin->DownNumGlyphs(), 1);
    spin->SetUpNumGlyphs(9);
    EXPECT_EQ(spin->UpNumGlyphs(), 4);
}

// Three clicks are made but two records expected, since the right button must not raise an event.
TEST_F(SpinButtonTest, halfClick_raisesEventWithSpinButtonAsSender)
{
    QTest::mouseClick(spin->UpHalf(), Qt::LeftButton);
    QTest::mouseClick(spin->DownHalf(), Qt::LeftButton);
    QTest::mouseClick(spin->DownHalf(), Qt::RightButton);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].sender, spin);
    EXPECT_TRUE(clicks[0].up);
    EXPECT_EQ(clicks[1].sender, spin);
    EXPECT_FALSE(clicks[1].up);
}

// The test calls RepeatTick itself instead of waiting for the timer, so it does not depend on real
// time. Only the timer's interval and active state are read to check the delays.
TEST_F(SpinButtonTest, heldPress_repeatsAfter400ThenEvery100_plusReleaseClick)
{
    TmTimerSBtn *up = spin->UpHalf();
    QTest::mousePress(up, Qt::LeftButton);
    QTimer *timer = up->RepeatTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 400);
    EXPECT_TRUE(clicks.empty()) << "the press itself does not click";

    // A press held 650 ms: ticks at 400, 500 and 600, then the release.
    for (int tick = 1; tick <= 3; ++tick) {
        // The first tick both clicks and shortens the interval from 400 to 100. The later ticks
        // must leave it at 100.
        up->RepeatTick();
        EXPECT_EQ(timer->interval(), 100);
        EXPECT_EQ(UpClicks(), tick);
    }
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    // Three clicks come from the ticks and the fourth from the release over the half.
    EXPECT_EQ(UpClicks(), 4);
    EXPECT_EQ(DownClicks(), 0);

    // The timer is reused and starts again with the first delay.
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(up->RepeatTimer(), timer);
    EXPECT_EQ(timer->interval(), 400);
    EXPECT_TRUE(timer->isActive());
    QTest::mouseRelease(up, Qt::LeftButton);
}

// The down count tells which ticks had an effect. It is 1 after the first tick, still 1 after two
// ticks with the mouse outside, 2 after the mouse returns, and still 2 after the release outside.
TEST_F(SpinButtonTest, dragOffHalf_ticksDoNothing_backOnResumes)
{
    TmTimerSBtn *down = spin->DownHalf();
    QTest::mousePress(down, Qt::LeftButton);
    down->RepeatTick();
    EXPECT_EQ(DownClicks(), 1);
    QTest::mouseMove(down, QPoint(down->width() + 30, down->height() / 2));
    EXPECT_FALSE(down->isDown());
    down->RepeatTick();
    down->RepeatTick();
    EXPECT_EQ(DownClicks(), 1);
    QTest::mouseMove(down, down->rect().center());
    EXPECT_TRUE(down->isDown());
    down->RepeatTick();
    EXPECT_EQ(DownClicks(), 2);
    // Released off the half: no release click.
    QTest::mouseMove(down, QPoint(down->width() + 30, 2));
    // The position has to be given, because without one QTest releases at the widget's centre,
    // which would be a release over the half.
    QTest::mouseRelease(down, Qt::LeftButton, Qt::NoModifier, QPoint(down->width() + 30, 2));
    EXPECT_EQ(DownClicks(), 2);
    EXPECT_FALSE(down->RepeatTimer()->isActive());
}

// A press of any button may run the timer, so a running timer does not mean that clicks follow.
// Here two ticks and the release leave the list empty, and the release still has to stop the
// timer.
TEST_F(SpinButtonTest, rightButtonPress_startsTimerButNeverClicks)
{
    TmTimerSBtn *up = spin->UpHalf();
    QTest::mousePress(up, Qt::RightButton);
    ASSERT_NE(up->RepeatTimer(), nullptr);
    EXPECT_TRUE(up->RepeatTimer()->isActive());
    up->RepeatTick();
    up->RepeatTick();
    QTest::mouseRelease(up, Qt::RightButton);
    EXPECT_FALSE(up->RepeatTimer()->isActive());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(SpinButtonTest, throwingHandlerDuringRepeat_stopsThatHalfsTimer)
{
    int calls = 0;
    // A null receiver and slot remove every connection of this signal, including the fixture's
    // recorder. Up clicks are therefore counted in calls from here on, while down clicks still
    // reach the list.
    QObject::disconnect(spin, &TmSpinBtn::OnUpClick, nullptr, nullptr);
    QObject::connect(spin, &TmSpinBtn::OnUpClick, [&](QObject *) {
        ++calls;
        throw std::runtime_error("handler failed");
    });
    TmTimerSBtn *up = spin->UpHalf();
    QTest::mousePress(up, Qt::LeftButton);
    ASSERT_TRUE(up->RepeatTimer()->isActive());
    // The exception passes through the signal and RepeatTick to this call, which is possible
    // because the test calls the tick directly and not from the event loop. By the time it arrives
    // the timer has to be stopped, or the failing handler would be called again every interval.
    EXPECT_THROW(up->RepeatTick(), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(up->RepeatTimer()->isActive());

    // The other half keeps its own timer.
    QTest::mousePress(spin->DownHalf(), Qt::LeftButton);
    spin->DownHalf()->RepeatTick();
    EXPECT_TRUE(spin->DownHalf()->RepeatTimer()->isActive());
    EXPECT_EQ(DownClicks(), 1);
    // An ordinary click's error passes on unchanged.
    EXPECT_THROW(up->Click(), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

// Without a tab stop a press does not change the focused half: the down half is pressed, yet the
// up half remains the focused one. With the tab stop on, the same press would move it.
TEST_F(SpinButtonTest, tabStopOff_pressFocusesFocusControl_focusedHalfStays)
{
    spin->SetFocusControl(edit);
    QTest::mousePress(spin->DownHalf(), Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(spin->hasFocus());
    EXPECT_EQ(spin->FocusedHalf(), spin->UpHalf());
    QTest::mouseRelease(spin->DownHalf(), Qt::LeftButton);
    EXPECT_FALSE(spin->DownHalf()->RepeatFlags().testFlag(TmTimerSBtn::FocusFrame));
}

TEST_F(SpinButtonTest, focusControlDestroyed_isForgotten_pressFocusesSpinButton)
{
    spin->SetTabStop(true);
    auto *doomed = new QLineEdit(window.get());
    doomed->show();
    spin->SetFocusControl(doomed);
    // The control is deleted while the spin button still refers to it. The reference must become
    // null by itself, since the next press would otherwise try to focus a destroyed widget.
    delete doomed;
    EXPECT_EQ(spin->FocusControl(), nullptr);
    QTest::mouseClick(spin->UpHalf(), Qt::LeftButton);
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(UpClicks(), 1);
}

// The focus control stays set but is disabled, so it cannot accept the focus. The press must then
// fall back to the spin button and not leave the focus where it was.
TEST_F(SpinButtonTest, focusControlThatCannotTakeFocus_spinButtonTakesIt)
{
    spin->SetTabStop(true);
    edit->setEnabled(false);
    spin->SetFocusControl(edit);
    QTest::mousePress(spin->UpHalf(), Qt::LeftButton);
    EXPECT_TRUE(spin->hasFocus());
    QTest::mouseRelease(spin->UpHalf(), Qt::LeftButton);
}

// The steps build on each other, because Space clicks whichever half is focused at that moment.
// Down clicks come from the mouse, the first Space and the Down key, up clicks from the Up key and
// the second Space. That makes 3 + 2 = 5, and the A key adds nothing.
TEST_F(SpinButtonTest, tabStopOn_focusFrameFollowsPressesKeysAndFocus)
{
    spin->SetTabStop(true);
    spin->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(spin->hasFocus());
    EXPECT_TRUE(spin->UpHalf()->RepeatFlags().testFlag(TmTimerSBtn::FocusFrame));

    QTest::mouseClick(spin->DownHalf(), Qt::LeftButton);
    EXPECT_EQ(spin->FocusedHalf(), spin->DownHalf());
    EXPECT_TRUE(spin->DownHalf()->RepeatFlags().testFlag(TmTimerSBtn::FocusFrame));
    EXPECT_FALSE(spin->UpHalf()->RepeatFlags().testFlag(TmTimerSBtn::FocusFrame));

    QTest::keyClick(spin, Qt::Key_Space);
    EXPECT_EQ(DownClicks(), 2);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->FocusedHalf(), spin->UpHalf());
    EXPECT_EQ(UpClicks(), 1);
    EXPECT_TRUE(spin->UpHalf()->RepeatFlags().testFlag(TmTimerSBtn::FocusFrame));
    QTest::keyClick(spin, Qt::Key_Space);
    EXPECT_EQ(UpClicks(), 2);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(DownClicks(), 3);
    QTest::keyClick(spin, Qt::Key_A);
    EXPECT_EQ(clicks.size(), 5u);

    // Losing the focus removes the frame but not the choice of half, so the down half is still the
    // focused one.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(spin->DownHalf()->RepeatFlags().testFlag(TmTimerSBtn::FocusFrame));
    EXPECT_EQ(spin->FocusedHalf(), spin->DownHalf());
}

TEST_F(SpinButtonTest, focusFrame_isPaintedOnlyWhenSet)
{
    TmTimerSBtn *up = spin->UpHalf();
    const QImage plain = up->grab().toImage();
    // The flag is added to those already set, so that AllowRepeat is kept and the frame is the
    // only difference between the two pictures.
    up->SetRepeatFlags(up->RepeatFlags() | TmTimerSBtn::FocusFrame);
    const QImage framed = up->grab().toImage();
    EXPECT_NE(plain, framed);
    // A dotted frame 3 pixels inside the edge: every other pixel of row 3.
    const auto row = [](const QImage &image, int y) {
        // The row is turned into text, with # for a pixel darker than grey 100. Three pixels are
        // left out at each end, so a half 20 wide gives 14 characters, of which 7 must be # with
        // no two side by side.
        QString marks;
        for (int x = 3; x < image.width() - 3; ++x)
            marks += qGray(image.pixel(x, y)) < 100 ? u'#' : u'.';
        return marks;
    };
    EXPECT_EQ(row(plain, 3), QString(up->width() - 6, u'.'));
    EXPECT_EQ(row(framed, 3).count(u'#'), (up->width() - 6) / 2);
    EXPECT_FALSE(row(framed, 3).contains(QStringLiteral("##")));
    EXPECT_EQ(row(plain, 2), row(framed, 2));
}

// A half keeps its picture from paint to paint: after any change of its
// look it shows what a half made in that look shows at once.
TEST(SpinHalfPicture, afterEachChangeOfLook_showsWhatAFreshHalfShows)
{
    // Starting from the application's palette keeps all other colours equal, so the change shows
    // through these two alone.
    QPalette other = QApplication::palette();
    other.setColor(QPalette::Button, QColor(200, 40, 40));
    other.setColor(QPalette::Light, QColor(250, 240, 10));
    struct Case {
        const char *what;
        std::function<void(TmTimerSBtn &)> change;
    };
    const Case cases[] = {
        {"pressed", [](TmTimerSBtn &h) { h.setDown(true); }},
        {"checked", [](TmTimerSBtn &h) {
             // A button ignores setChecked until it is checkable, so the order matters.
             h.setCheckable(true);
             h.setChecked(true);
         }},
        {"disabled", [](TmTimerSBtn &h) { h.setEnabled(false); }},
        {"focus frame", [](TmTimerSBtn &h) { h.SetRepeatFlags(TmTimerSBtn::FocusFrame); }},
        {"palette", [&other](TmTimerSBtn &h) { h.setPalette(other); }},
        {"size", [](TmTimerSBtn &h) { h.resize(21, 14); }},
        {"glyph", [](TmTimerSBtn &h) { h.SetGlyph(SpinArrowGlyph(false)); }},
        {"glyph count", [](TmTimerSBtn &h) { h.SetNumGlyphs(2); }},
    };
    // Two glyphs side by side on the keyed-out olive: a navy dot, a red one.
    QImage glyphs(18, 6, QImage::Format_RGB32);
    glyphs.fill(qRgb(128, 128, 0));
    // Both dots sit at column 4 of their own 9-pixel picture, since 13 = 9 + 4. With a count of 1
    // the whole 18-pixel image is one picture and both dots belong to it, so setting the count to
    // 2 changes what is shown.
    glyphs.setPixel(4, 2, qRgb(0, 0, 128));
    glyphs.setPixel(13, 2, qRgb(255, 0, 0));
    const auto make = [&glyphs] {
        auto half = std::make_unique<TmTimerSBtn>();
        half->resize(20, 11);
        half->SetGlyph(glyphs);
        return half;
    };
    for (const Case &c : cases) {
        const auto kept = make();
        // This grab makes the half paint once before the change, so it has an old picture to
        // replace. The fresh half is changed before its first paint and cannot have one.
        const QImage before = kept->grab().toImage();
        c.change(*kept);
        const auto fresh = make();
        c.change(*fresh);
        const QImage expected = fresh->grab().toImage();
        // If the change made no visible difference, a stale picture would pass the next comparison
        // too. This check rules that out.
        EXPECT_NE(expected, before) << c.what << ": the change shows";
        EXPECT_EQ(kept->grab().toImage(), expected) << c.what;
    }
}

}  // namespace

} // namespace sorvak
