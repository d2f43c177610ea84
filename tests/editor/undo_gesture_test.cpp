// One step per gesture: a drag on a track bar or the colour field, a pick
// with the pipette, a spin button held with its repeats, an arrow key held,
// typing into a number box, a burst of typing into a name; and where each
// ends, so that the next gesture is a step of its own.
#include "undotestutil.h"

#include "colour/colorarith.h"
#include "colour/screenpixel.h"

#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

namespace sorvak {

namespace {
class UndoGestureTest : public UndoTest
{
protected:
    void SetUp() override
    {
        UndoTest::SetUp();
        // A stand-in screen whose red follows the position across.
        SetScreenPixelReader([](QPoint p) -> std::optional<ColorValue> { return RGB(quint8(p.x()), 7, 7); });
    }
    void TearDown() override
    {
        SetScreenPixelReader(nullptr);
        UndoTest::TearDown();
    }

    // The page and style, with the stack's steps counted from here.
    TFormStyleEditor &OpenAt(int page, int n)
    {
        TFormStyleEditor &w = OpenActive();
        ShowPage(page);
        (page == 0 ? Child<TIntEdit>(w, "csID") : page == 1 ? Child<TIntEdit>(w, "fsID") : Child<TIntEdit>(w, "psID"))->SetValue(n);
        steps = std::make_unique<QSignalSpy>(&Stack(), &QUndoStack::indexChanged);
        return w;
    }

    static QPoint HandleCentre(QSlider *slider)
    {
        QStyleOptionSlider opt;
        opt.initFrom(slider);
        opt.orientation = slider->orientation();
        opt.minimum = slider->minimum();
        opt.maximum = slider->maximum();
        opt.sliderPosition = slider->sliderPosition();
        opt.sliderValue = slider->value();
        opt.tickPosition = slider->tickPosition();
        opt.tickInterval = slider->tickInterval();
        return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
    }

    // A key as the window system delivers it while it is held: the press,
    // then a release and a press for each repeat, then the release.
    static void HoldKey(QWidget *widget, Qt::Key key, int repeats)
    {
        const auto send = [widget, key](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
            QApplication::sendEvent(widget, &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    }

    ColorValue Colour(int n) const { return editor->ColorList().at(n)->Color; }

    std::unique_ptr<QSignalSpy> steps;
};
}

TEST_F(UndoGestureTest, trackBarDrag_oneStep_aPressOnTheGrooveAnother)
{
    TFormStyleEditor &w = OpenAt(0, 1);
    QSlider *track = w.ColorSet()->tbGLVal;
    const ColorValue before = Colour(1);
    ASSERT_EQ(track->value(), 255);
    const QPoint from = HandleCentre(track);
    QTest::mousePress(track, Qt::LeftButton, {}, from);
    for (int dx : {10, 25, 40})
        QTest::mouseMove(track, from - QPoint(dx, 0));
    QTest::mouseRelease(track, Qt::LeftButton, {}, from - QPoint(40, 0));
    ASSERT_LT(track->value(), 200);
    EXPECT_EQ(Colour(1), RGB(0, track->value(), 0));
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_GE(steps->count(), 3);   // one push, then a merge at each move
    // A press on the groove steps by a page: a gesture of its own.
    QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() - 2, track->height() / 2));
    EXPECT_EQ(Stack().count(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colour(1), before);
    EXPECT_EQ(track->value(), 255);
}

TEST_F(UndoGestureTest, colourFieldDrag_oneStepPerDrag)
{
    TFormStyleEditor &w = OpenAt(0, 0);
    TmColor *field = w.ColorSet()->mColor;
    const ColorValue before = Colour(0);
    for (int drag = 1; drag <= 2; ++drag) {
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(10, 10 * drag));
        for (QPoint p : {QPoint(30, 20), QPoint(50, 30), QPoint(61, 40 + drag)})
            QTest::mouseMove(field, p);
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(61, 40 + drag));
        EXPECT_EQ(Stack().count(), drag);
    }
    const ColorValue second = Colour(0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Colour(0), second);
    EXPECT_NE(Colour(0), before);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colour(0), before);
}

// A drag from the icon, a pick by click and one that goes back with Alt.
TEST_F(UndoGestureTest, pipettePick_oneStep_aPickThatGoesBackNone)
{
    TFormStyleEditor &w = OpenAt(0, 2);
    TmImage *picker = w.ColorSet()->ImgPicker;
    const QPoint centre = picker->rect().center();
    const auto at = [picker](int x) { return picker->mapFromGlobal(QPoint(x, 300)); };
    const ColorValue before = Colour(2);

    QTest::mousePress(picker, Qt::LeftButton, {}, centre);
    for (int x : {10, 20, 30})
        QTest::mouseMove(picker, at(x));
    QTest::mouseRelease(picker, Qt::LeftButton, {}, at(30));
    EXPECT_EQ(Colour(2), RGB(30, 7, 7));
    EXPECT_EQ(Stack().count(), 1);

    QTest::mousePress(picker, Qt::LeftButton, {}, centre);
    QTest::mouseMove(picker, at(50));
    QTest::mouseRelease(picker, Qt::LeftButton, Qt::AltModifier, at(50));
    EXPECT_EQ(Colour(2), RGB(30, 7, 7));
    EXPECT_EQ(Stack().count(), 1);

    // By click: the colour follows the pointer until the click that takes it.
    QTest::mouseClick(picker, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(w.ColorSet()->PickFollowing());
    for (int x : {60, 70})
        w.ColorSet()->ImgPickerMouseMove(at(x));
    QTest::mousePress(picker, Qt::LeftButton, {}, at(80));
    QTest::mouseRelease(picker, Qt::LeftButton, {}, at(80));
    EXPECT_FALSE(w.ColorSet()->Picking());
    EXPECT_EQ(Colour(2), RGB(80, 7, 7));
    EXPECT_EQ(Stack().count(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colour(2), RGB(30, 7, 7));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colour(2), before);
}

// The spin button: a press held with its repeats, the release's click
// included, is one step; the next click another.
TEST_F(UndoGestureTest, spinButtonHeldWithRepeats_oneStep)
{
    TFormStyleEditor &w = OpenAt(1, 0);
    TmTimerSBtn *up = Child<TIntEdit>(w, "fsSize")->SpinButton()->UpHalf();
    ASSERT_EQ(Child<TIntEdit>(w, "fsSize")->Value(), 12);
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    for (int i = 0; i < 3; ++i)
        up->RepeatTick();
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
    EXPECT_EQ(w.FontList().at(0)->Size, 16);
    EXPECT_EQ(Stack().count(), 1);
    QTest::mouseClick(up, Qt::LeftButton, {}, up->rect().center());
    EXPECT_EQ(w.FontList().at(0)->Size, 17);
    EXPECT_EQ(Stack().count(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Child<TIntEdit>(w, "fsSize")->Value(), 16);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Child<TIntEdit>(w, "fsSize")->Value(), 12);
    EXPECT_EQ(w.FontList().at(0)->Size, 12);
}

// An arrow key held on a number box or a track bar, with the window
// system's repeats, is one step up to its release.
TEST_F(UndoGestureTest, arrowKeyHeld_oneStepUntilItsRelease)
{
    const struct {
        int page;
        std::function<QWidget *(TFormStyleEditor &)> control;
        Qt::Key key;
        std::function<int(TFormStyleEditor &)> value;
        int start, held, again;
    } cases[] = {
        {1, [](TFormStyleEditor &w) { return Child<TIntEdit>(w, "fsSize"); }, Qt::Key_Up,
         [](TFormStyleEditor &w) { return w.FontList().at(0)->Size; }, 12, 16, 17},
        {2, [](TFormStyleEditor &w) { return Child<TIntEdit>(w, "psSpBefore"); }, Qt::Key_Down,
         [](TFormStyleEditor &w) { return w.ParList().at(0)->SpBefore; }, 3, 0, 0},
        {0, [](TFormStyleEditor &w) { return w.ColorSet()->tbRHVal; }, Qt::Key_Left,
         [](TFormStyleEditor &w) { return int(GetRValue(w.ColorList().at(0)->Color)); }, 255, 251, 250},
    };
    for (const auto &c : cases) {
        TFormStyleEditor &w = OpenAt(c.page, 0);
        QWidget *control = c.control(w);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(c.value(w), c.start);
        HoldKey(control, c.key, 3);
        EXPECT_EQ(c.value(w), c.held) << control->objectName().toStdString();
        EXPECT_EQ(Stack().count(), c.held == c.start ? 0 : 1) << control->objectName().toStdString();
        const int before = Stack().count();
        HoldKey(control, c.key, 0);
        EXPECT_EQ(c.value(w), c.again) << control->objectName().toStdString();
        EXPECT_EQ(Stack().count(), before + (c.again == c.held ? 0 : 1)) << control->objectName().toStdString();
        while (Stack().canUndo())
            Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(c.value(w), c.start) << control->objectName().toStdString();
    }
}

// A turn of the wheel over a track bar leaves the focus where it was, in the
// number box typed into: the turn is a step of its own all the same.
TEST_F(UndoGestureTest, wheelOverTrackBar_aStepOfItsOwnAfterTyping)
{
    TFormStyleEditor &w = OpenAt(0, 0);
    Type(w.ColorSet()->ieGLVal, QStringLiteral("40"));
    QSlider *track = w.ColorSet()->tbBSVal;
    const QPointF at(track->width() / 2, track->height() / 2);
    QWheelEvent turn(at, track->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(track, &turn);
    ASSERT_EQ(QApplication::focusWidget(), w.ColorSet()->ieGLVal);
    EXPECT_EQ(Colour(0), RGB(255, 40, track->value()));
    EXPECT_GT(track->value(), 0);
    EXPECT_EQ(Stack().count(), 2);
}

// Typing into a number box is one step until the focus leaves or Enter.
TEST_F(UndoGestureTest, typingIntoNumberBox_oneStepUntilFocusLeavesOrEnter)
{
    TFormStyleEditor &w = OpenAt(2, 0);
    Type(Child<TIntEdit>(w, "psMargLeft"), QStringLiteral("245"));
    EXPECT_EQ(w.ParList().at(0)->MargLeft, 245);
    EXPECT_EQ(Stack().count(), 1);
    // Pulled back to the box's limit as the focus leaves: still the typing's step.
    Child<TIntEdit>(w, "psMargRight")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.ParList().at(0)->MargLeft, 100);
    EXPECT_EQ(Stack().count(), 1);
    Type(Child<TIntEdit>(w, "psMargLeft"), QStringLiteral("3"));
    EXPECT_EQ(Stack().count(), 2);
    QTest::keyClick(Child<TIntEdit>(w, "psMargLeft"), Qt::Key_Return);
    TypeText(Child<TIntEdit>(w, "psMargLeft"), QStringLiteral("1"));
    EXPECT_EQ(w.ParList().at(0)->MargLeft, 31);
    EXPECT_EQ(Stack().count(), 3);
    for (int margin : {3, 100, 7}) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Child<TIntEdit>(w, "psMargLeft")->Value(), margin);
    }
}

// A burst of typing into a name is one step; a pause, Enter or the focus
// leaving ends it.
TEST_F(UndoGestureTest, typingIntoName_oneStepPerBurst)
{
    TFormStyleEditor &w = OpenAt(0, 0);
    const QTimer *pause = w.Gestures()->PauseTimer();
    EXPECT_FALSE(pause->isActive());
    Type(Child<QLineEdit>(w, "csSName"), QStringLiteral("Vörös"));
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_TRUE(pause->isActive());
    EXPECT_EQ(pause->interval(), TEditGestures::kTypingPause);
    EXPECT_EQ(TEditGestures::kTypingPause, 1000);
    // What the pause timer's end does.
    w.Gestures()->TypingPaused();
    TypeText(Child<QLineEdit>(w, "csSName"), QStringLiteral("x"));
    EXPECT_EQ(Stack().count(), 2);
    QTest::keyClick(Child<QLineEdit>(w, "csSName"), Qt::Key_Return);
    TypeText(Child<QLineEdit>(w, "csSName"), QStringLiteral("y"));
    EXPECT_EQ(Stack().count(), 3);
    Child<TIntEdit>(w, "csID")->setFocus(Qt::TabFocusReason);
    Type(Child<QLineEdit>(w, "csSName"), QStringLiteral("z"), false);
    QTest::keyClick(Child<QLineEdit>(w, "csSName"), Qt::Key_Backspace);
    TypeText(Child<QLineEdit>(w, "csSName"), QStringLiteral("zz"));
    EXPECT_EQ(Stack().count(), 4);
    // A move of the cursor ends the burst too.
    QTest::keyClick(Child<QLineEdit>(w, "csSName"), Qt::Key_Home);
    TypeText(Child<QLineEdit>(w, "csSName"), QStringLiteral("-"));
    EXPECT_EQ(Stack().count(), 5);
    for (const char *name : {"Vörösxyzz", "Vörösxy", "Vörösx", "Vörös", "A"}) {
        Child<QAction>(w, "pmUndo")->trigger();
        EXPECT_EQ(Child<QLineEdit>(w, "csSName")->text(), QString::fromUtf8(name));
    }
}

// Undo in the middle of a burst takes back what was typed so far; the
// typing after it is a new step, and the undone one cannot be redone.
TEST_F(UndoGestureTest, undoDuringBurst_typingAfterIsANewStep)
{
    TFormStyleEditor &w = OpenAt(1, 0);
    Type(Child<QLineEdit>(w, "fsSName"), QStringLiteral("Kiemel"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Child<QLineEdit>(w, "fsSName")->text(), QStringLiteral("Normál"));
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(w, "fsSName"));
    Type(Child<QLineEdit>(w, "fsSName"), QStringLiteral("Törzs"));
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_FALSE(Stack().canRedo());
    EXPECT_EQ(Child<QAction>(w, "pmUndo")->text(), QStringLiteral("Visszavonás: F0 nevének módosítása"));
}

} // namespace sorvak
