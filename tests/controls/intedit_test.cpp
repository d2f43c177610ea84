// The integer edit: reading and clamping, typing, stepping, clipboard and
// focus, driven through real key and mouse input.
#include "controls/beep.h"
#include "controls/intedit.h"
#include "qtprinters.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontDatabase>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>

#include <memory>
#include <optional>

namespace sorvak {

namespace {

// Drives a TIntEdit inside a real, active window, where a plain line edit stands by to take the
// focus away. A typical test sets limits, focuses the edit, changes its text by key, mouse,
// clipboard or call, and then compares text, Value() or the beep count. Clamping of typed text
// shows only once the focus leaves, so tests of it must go through FocusEdit and LeaveEdit in that
// order. Many expectations are tables of cases run on the one edit, so a case has to put back
// whatever state the previous one left.
class IntEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window owns both child widgets, so the raw pointers below stay valid as long as it
        // does. Googletest builds a new fixture for each test, so limits, text and focus do not
        // carry over from one test to the next.
        window = std::make_unique<QWidget>();
        window->resize(200, 120);
        edit = new TIntEdit(window.get());
        edit->setGeometry(10, 10, 40, 23);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 60, 80, 23);
        window->show();
        // hasFocus() is true only in the active window, so the focus helpers would fail without
        // this. A fatal failure of the wait below makes googletest skip the test body.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Lower limit first, then upper, so between the two calls the new minimum stands with the old
    // maximum. Crossed pairs such as 10..5 and equal ones such as 0..0 are passed on purpose.
    void SetLimits(qint32 min, qint32 max)
    {
        edit->SetMinValue(min);
        edit->SetMaxValue(max);
    }

    // Entering by Tab selects the whole text, which matters to a test that types next: it must
    // drop the selection or the key replaces everything. A failed ASSERT returns from this helper
    // only; the calling test goes on.
    void FocusEdit()
    {
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(edit->hasFocus());
    }

    // Giving the focus to the other edit is what makes the edit under test bring a number back
    // within its limits.
    void LeaveEdit()
    {
        other->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(edit->hasFocus());
    }

    std::unique_ptr<QWidget> window;
    TIntEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

// Both limits at 0 mean no limits at all, as the later tables show. The spin button is a child of
// the edit, hands its focus to it and is no tab stop of its own.
TEST_F(IntEditTest, construction_defaults)
{
    EXPECT_EQ(edit->text(), "0");
    EXPECT_EQ(edit->MinValue(), 0);
    EXPECT_EQ(edit->MaxValue(), 0);
    EXPECT_EQ(edit->Increment(), 1);
    EXPECT_TRUE(edit->EditorEnabled());
    ASSERT_NE(edit->SpinButton(), nullptr);
    EXPECT_EQ(edit->SpinButton()->parentWidget(), edit);
    EXPECT_EQ(edit->SpinButton()->FocusControl(), edit);
    EXPECT_FALSE(edit->SpinButton()->TabStop());
}

// read is what Value() gives while the text still stands as typed; afterLeaving is the text once
// the focus has gone.
struct ReadCase {
    qint32 min, max;
    const char *text;
    qint32 read;
    const char *afterLeaving;
};

TEST_F(IntEditTest, valueRead_andLeaving_clampOnlyNumbersOutsideLimits)
{
    // The separator is a character the edit lets one type, yet "1", separator, "5" is no integer:
    // it reads as the minimum, 0, and survives leaving unchanged. Taking it from the locale keeps
    // the check true whatever the locale is.
    const QString sep = QLocale().decimalPoint();
    const ReadCase cases[] = {
        {0, 255, "300", 300, "255"},
        {0, 255, "-5", -5, "0"},
        {0, 255, "", 0, ""},
        {0, 255, "-", 0, "-"},
        {0, 255, "+-3", 0, "+-3"},
        {0, 255, "12a", 0, "12a"},
        {0, 255, "+007", 7, "+007"},
        {10, 20, "99999999999", 10, "99999999999"},
        {0, 0, "-2147483648", -2147483648, "-2147483648"},
        {0, 0, "2147483648", 0, "2147483648"},
        {0, 0, "123456", 123456, "123456"},
        {10, 5, "7", 7, "10"},
        {10, 5, "12", 12, "5"},
        // Pasted text is read with the program's integer syntax.
        {0, 255, " 12", 12, " 12"},
        {0, 255, "$FF", 255, "$FF"},
        {0, 255, "$1FF", 511, "255"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        SetLimits(c.min, c.max);
        // The edit needs the focus before it can lose it, as the clamping is tied to the loss.
        // Each round ends with the focus on the other edit, ready for the next.
        FocusEdit();
        edit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit->Value(), c.read);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << "reading changes nothing";
        LeaveEdit();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.afterLeaving));
    }
    // The locale's decimal separator makes a number unparsable.
    SetLimits(0, 255);
    FocusEdit();
    edit->setText("1" + sep + "5");
    EXPECT_EQ(edit->Value(), 0);
    LeaveEdit();
    EXPECT_EQ(edit->text(), "1" + sep + "5");
}

struct ClampCase {
    qint32 min, max, written;
    const char *text;
};

// The lower limit is tested first, which decides the outcome when the limits are crossed. In
// 10..5, 7 is below 10 and becomes 10, while 12 passes that test, exceeds 5 and becomes 5. Equal
// limits switch clamping off, so 99 written in 7..7 stays 99.
TEST_F(IntEditTest, valueWrite_clampsToLimits_lowerTestFirst)
{
    const ClampCase cases[] = {
        {0, 255, 300, "255"},  {0, 255, -1, "0"},   {0, 255, 17, "17"},
        {10, 5, 7, "10"},      {10, 5, 3, "10"},    {10, 5, 12, "5"},
        {0, 0, -123, "-123"},  {0, 0, 2147483647, "2147483647"},
        {7, 7, 99, "99"},
    };
    for (const ClampCase &c : cases) {
        SetLimits(c.min, c.max);
        edit->SetValue(c.written);
        EXPECT_EQ(edit->text(), c.text) << c.min << ".." << c.max << " write " << c.written;
        // ClampValue must agree with what SetValue wrote for the same number, so the two cannot
        // drift apart.
        EXPECT_EQ(edit->ClampValue(c.written), edit->text().toInt());
    }
}

// With limits 10..5, "12" becomes "5" on the first leave. Clamping that 5 afresh, lower limit
// first, would give 10, and the value would change though nobody typed. The repeated leaves demand
// that it stays at 5.
TEST_F(IntEditTest, crossedLimits_leavingSettlesOnOneValue)
{
    SetLimits(10, 5);
    for (const auto &[typed, settled] : {std::pair{"12", "5"}, std::pair{"7", "10"}, std::pair{"3", "10"}}) {
        FocusEdit();
        edit->setText(QLatin1String(typed));
        for (int i = 0; i < 3; ++i) {
            LeaveEdit();
            EXPECT_EQ(edit->text(), QLatin1String(settled)) << typed << " leave " << i;
            FocusEdit();
        }
    }
}

// The default limits 0..0 let the 5 through. Lowering the maximum to 3 afterwards leaves a text
// that is out of range, without a signal, until a later write, step or leave clamps it.
TEST_F(IntEditTest, valueWrite_raisesTextChanged)
{
    int changes = 0;
    QObject::connect(edit, &QLineEdit::textChanged, [&] { ++changes; });
    edit->SetValue(5);
    EXPECT_EQ(changes, 1);
    edit->SetMaxValue(3);  // limits alone do not touch the text
    EXPECT_EQ(edit->text(), "5");
    EXPECT_EQ(changes, 1);
}

// Writing the value the edit holds leaves it as setText leaves it, whatever
// was done to it before: the caret at the end, nothing selected, no typing
// to undo.
TEST_F(IntEditTest, valueWrite_sameValue_leavesTheEditAsSetTextDoes)
{
    struct Case {
        const char *what;
        std::function<void(TIntEdit &)> prepare;
    };
    // Each preparation disturbs one thing a plain setText would reset (caret, selection, undo or
    // redo history) and must end with the text "42" again; the ASSERT after it holds the cases to
    // that.
    const Case cases[] = {
        {"untouched", [](TIntEdit &) {}},
        {"caret moved", [](TIntEdit &e) { e.setCursorPosition(0); }},
        {"text selected", [](TIntEdit &e) { e.setSelection(0, 1); }},
        {"typed and typed back", [](TIntEdit &e) {
             e.setFocus(Qt::TabFocusReason);
             // The Tab focus has selected "42", so without this Backspace would delete both digits
             // instead of only the 2.
             e.end(false);
             QTest::keyClick(&e, Qt::Key_Backspace);
             QTest::keyClick(&e, Qt::Key_2);
         }},
        {"typed and undone", [](TIntEdit &e) {
             e.setFocus(Qt::TabFocusReason);
             e.end(false);
             QTest::keyClick(&e, Qt::Key_7);
             // The undo brings "42" back but leaves the typed 7 to redo, which is the state the
             // check of isRedoAvailable needs.
             e.undo();
         }},
    };
    SetLimits(0, 255);
    for (const Case &c : cases) {
        // Writing 0 first makes the write of 42 a real text change, so each case starts from a
        // freshly set text and not from what the previous case left behind.
        edit->SetValue(0);
        edit->SetValue(42);
        c.prepare(*edit);
        ASSERT_EQ(edit->text(), "42") << c.what;
        int changes = 0;
        // Connected only after the preparation, whose own typing raises textChanged too. It is
        // disconnected within the same round because the lambda refers to that round's counter.
        const QMetaObject::Connection counting =
            QObject::connect(edit, &QLineEdit::textChanged, [&] { ++changes; });
        edit->SetValue(42);
        QObject::disconnect(counting);
        EXPECT_EQ(changes, 0) << c.what;
        EXPECT_EQ(edit->text(), "42") << c.what;
        EXPECT_EQ(edit->cursorPosition(), 2) << c.what;
        EXPECT_FALSE(edit->hasSelectedText()) << c.what;
        EXPECT_FALSE(edit->isUndoAvailable()) << c.what;
        EXPECT_FALSE(edit->isRedoAvailable()) << c.what;
        LeaveEdit();
    }
}

// A value written or stepped repaints the edit but not its spin button,
// which looks the same whatever the text; what the window shows is what a
// repaint of all of it shows, also when a listener of the change alters the
// edit.
TEST_F(IntEditTest, textChange_repaintsTheEditButNotItsSpinButton)
{
    // The listener runs inside the text change, before the change call returns, so it alters the
    // edit while its repaint is still being arranged. An unset buttonRepaints skips the paint
    // count but not the comparison of pixels.
    struct Case {
        const char *what;
        bool focused;  // and the text selected
        std::function<void(TIntEdit &)> change;
        std::function<void(TIntEdit &)> listener;  // run at the text change
        std::optional<bool> buttonRepaints;  // unset: as Qt moves it
    };
    const auto none = [](TIntEdit &) {};
    // Each case starts from the value 12, and the untouched limits 0..0 let even 1234 through
    // unclamped.
    const Case cases[] = {
        {"a longer value", false, [](TIntEdit &e) { e.SetValue(1234); }, none, false},
        {"a value of the same length", false, [](TIntEdit &e) { e.SetValue(13); }, none, false},
        {"a shorter value", false, [](TIntEdit &e) { e.SetValue(6); }, none, false},
        {"a step up", false, [](TIntEdit &e) { e.StepUp(); }, none, false},
        {"a step down, focused and selected", true, [](TIntEdit &e) { e.StepDown(); }, none, false},
        {"a longer value, focused and selected", true, [](TIntEdit &e) { e.SetValue(123); }, none, false},
        {"a value whose listener disables the edit", false, [](TIntEdit &e) { e.SetValue(77); },
         [](TIntEdit &e) { e.setEnabled(false); }, true},
        {"a value whose listener gives the edit its sunken frame", false, [](TIntEdit &e) { e.SetValue(78); },
         [](TIntEdit &e) { e.SetCtl3D(true); }, std::nullopt},
        {"a value whose listener recolours the edit", false, [](TIntEdit &e) { e.SetValue(79); },
         [](TIntEdit &e) {
             QPalette pal = e.palette();
             pal.setColor(QPalette::Base, QColor(255, 240, 200));
             pal.setColor(QPalette::Button, QColor(200, 230, 255));
             e.setPalette(pal);
         },
         true},
    };
    // Counts paint events and returns false, so the watched widgets still receive and paint them.
    struct TPaints : QObject {
        int Count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            Count += event->type() == QEvent::Paint;
            return false;
        }
    } buttonPaints;
    TmSpinBtn *button = edit->SpinButton();
    // The two halves are widgets of their own with their own paint events, so a filter on the spin
    // button alone would miss them.
    for (QObject *o : {static_cast<QObject *>(button), static_cast<QObject *>(button->UpHalf()),
                       static_cast<QObject *>(button->DownHalf())})
        o->installEventFilter(&buttonPaints);
    edit->setGeometry(10, 10, 80, 23);
    // A steady caret: a blink between two looks would differ.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int flashTime = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    // The flash time belongs to the whole application, so it is put back even if the test ends
    // early; otherwise later tests would run with a caret that never blinks.
    const auto restoreFlash = qScopeGuard([&] { hints->setCursorFlashTime(flashTime); });
    // Pending paints are carried out before the grab, so the image shows the finished window. The
    // conversion gives both sides of a comparison the same pixel format.
    const auto shown = [this] {
        QApplication::processEvents();
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const Case &c : cases) {
        // Undoes what an earlier listener did: disabling, the frame, the palette. Enabling is
        // needed before FocusEdit, as a disabled widget cannot take the focus.
        edit->setEnabled(true);
        edit->SetCtl3D(false);
        edit->setPalette(QPalette());
        edit->SetValue(12);
        LeaveEdit();
        if (c.focused) {
            FocusEdit();
            edit->selectAll();
        }
        // Carries out the repaints caused by the reset above, so that they are not counted as the
        // work of the change under test.
        shown();
        const QMetaObject::Connection listening =
            QObject::connect(edit, &QLineEdit::textChanged, [&] { c.listener(*edit); });
        buttonPaints.Count = 0;
        c.change(*edit);
        const QImage after = shown();
        QObject::disconnect(listening);
        if (c.buttonRepaints) {
            EXPECT_EQ(buttonPaints.Count > 0, *c.buttonRepaints) << c.what;
        }
        // Marks the whole window for painting, so the second image owes nothing to partial
        // repaints. Pixels left stale by the change would show up as a difference from the first
        // image.
        window->update();
        EXPECT_EQ(after, shown()) << c.what;
    }
}

struct StepCase {
    qint32 min, max, increment;
    const char *text;
    bool up;
    const char *after;
};

// A step reads the value, adds or subtracts the increment and clamps the result: 98 plus 5 is 103
// and becomes 100. Unreadable text counts as the minimum, so "" in 1..999 steps up to 2. Without
// limits the ends of the 32-bit range hold instead of wrapping. An increment of 0 still rewrites
// the text, "007" to "7", and a negative one swaps the directions.
TEST_F(IntEditTest, stepping_clampsAtLimits_andNeverWraps)
{
    const StepCase cases[] = {
        {1, 999, 1, "", true, "2"},
        {0, 100, 1, "100", true, "100"},
        {0, 100, 1, "0", false, "0"},
        {0, 100, 5, "98", true, "100"},
        {0, 255, 1, "2147483647", true, "255"},
        {0, 255, 1, "-2147483648", false, "0"},
        {0, 0, 1, "2147483647", true, "2147483647"},
        {0, 0, 1, "-2147483648", false, "-2147483648"},
        {0, 0, 1, "0", false, "-1"},
        {0, 0, 1, "0", true, "1"},
        {5, 5, 3, "5", true, "8"},
        {10, 5, 1, "7", true, "10"},
        {10, 5, 1, "7", false, "10"},
        {10, 5, 1, "12", false, "5"},
        {0, 100, 0, "007", true, "7"},
        {3, 100, 0, "x", true, "3"},
        {0, 100, -2, "50", true, "48"},
        {0, 100, -2, "50", false, "52"},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " inc " << c.increment << " '" << c.text
                                          << "' " << (c.up ? "up" : "down"));
        SetLimits(c.min, c.max);
        edit->SetIncrement(c.increment);
        edit->setText(QString::fromLatin1(c.text));
        FocusEdit();
        QTest::keyClick(edit, c.up ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.after)) << "arrow key";

        // The arrow key has already changed the text, so it is set again for the spin half, which
        // must reach the same result from the same start.
        edit->setText(QString::fromLatin1(c.text));
        TmTimerSBtn *half = c.up ? edit->SpinButton()->UpHalf() : edit->SpinButton()->DownHalf();
        QTest::mouseClick(half, Qt::LeftButton);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.after)) << "spin half";
    }
}

// Refused steps beep once each, two arrow keys and one click making three, while refused clipboard
// edits are silent. The clipboard still holding "77" shows that the cut did not copy the text
// either.
TEST_F(IntEditTest, readOnly_stepsBeepAndChangeNothing_clipboardEditsDropped)
{
    SetLimits(0, 100);
    edit->setText("5");
    edit->setReadOnly(true);
    FocusEdit();
    const int before = BeepCount();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::mouseClick(edit->SpinButton()->UpHalf(), Qt::LeftButton);
    EXPECT_EQ(BeepCount(), before + 3);
    EXPECT_EQ(edit->text(), "5");

    QApplication::clipboard()->setText("77");
    // With all the text selected, a paste would replace it and a cut would have something to take,
    // so an unchanged text proves both were dropped.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "5");
    EXPECT_EQ(QApplication::clipboard()->text(), "77");
    EXPECT_EQ(BeepCount(), before + 3) << "dropped without a beep";
}

struct CharCase {
    QChar key;
    bool editorEnabled;
    bool accepted;
};

// With the editor enabled, digits, signs, the decimal separator and the listed control characters
// other than 13 pass. With it disabled, digits, signs, 8 and 13 are refused, yet 3, 22 and 24
// still pass.
TEST_F(IntEditTest, acceptsChar_table)
{
    const QChar sep = QLocale().decimalPoint().at(0);
    const CharCase cases[] = {
        {u'0', true, true},   {u'9', true, true},   {u'+', true, true},  {u'-', true, true},
        {sep, true, true},    {u'a', true, false},  {u' ', true, false}, {u'$', true, false},
        {QChar(13), true, false}, {QChar(8), true, true}, {QChar(3), true, true}, {QChar(22), true, true},
        {QChar(27), true, true},
        {u'5', false, false}, {u'-', false, false}, {QChar(8), false, false}, {QChar(13), false, false},
        {QChar(3), false, true}, {QChar(22), false, true}, {QChar(24), false, true},
    };
    for (const CharCase &c : cases) {
        edit->SetEditorEnabled(c.editorEnabled);
        EXPECT_EQ(edit->AcceptsChar(c.key), c.accepted)
            << "char " << int(c.key.unicode()) << " editor " << c.editorEnabled;
    }
}

struct TypingCase {
    bool editorEnabled;
    Qt::Key key;
    const char *text;  // typed text of the key
    bool beeps;
    const char *after;  // text after typing into "12" with the caret at the end
};

// The filter looks at single characters, not at the resulting text: "-" after "12" is accepted
// although "12-" is no number. A refused key costs exactly one beep, and Return is refused here
// because the window has no default button to take it.
TEST_F(IntEditTest, typing_refusedKeysBeepAndChangeNothing)
{
    const TypingCase cases[] = {
        {true, Qt::Key_5, "5", false, "125"},
        {true, Qt::Key_Minus, "-", false, "12-"},
        {true, Qt::Key_A, "a", true, "12"},
        {true, Qt::Key_Space, " ", true, "12"},
        {true, Qt::Key_Return, "\r", true, "12"},
        {true, Qt::Key_Backspace, "\b", false, "1"},
        {false, Qt::Key_5, "5", true, "12"},
        {false, Qt::Key_Backspace, "\b", true, "12"},
        {false, Qt::Key_Return, "\r", true, "12"},
    };
    SetLimits(0, 999);
    for (const TypingCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.text << " editor " << c.editorEnabled);
        edit->SetEditorEnabled(c.editorEnabled);
        edit->setText("12");
        FocusEdit();
        // Drops the selection made on entering; otherwise typing 5 would give "5" instead of
        // "125".
        edit->end(false);
        const int before = BeepCount();
        QTest::keyClick(edit, c.key, Qt::NoModifier);
        EXPECT_EQ(BeepCount() - before, c.beeps ? 1 : 0);
        EXPECT_EQ(edit->text(), c.after);
    }
}

// Disabling the editor bars changes to the text by hand but not stepping. Delete, paste and cut
// are dropped without a beep, unlike typed characters.
TEST_F(IntEditTest, editorDisabled_arrowsAndSpinStillStep_deleteAndClipboardDropped)
{
    SetLimits(0, 100);
    edit->SetEditorEnabled(false);
    edit->setText("12");
    FocusEdit();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "13");
    QTest::mouseClick(edit->SpinButton()->DownHalf(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "12");

    const int before = BeepCount();
    // Puts the caret before the 1, so that Delete would have a character to remove if it were let
    // through.
    edit->home(false);
    QTest::keyClick(edit, Qt::Key_Delete);
    QApplication::clipboard()->setText("99");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(BeepCount(), before);
    // Copying is never restricted.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
}

// A paste brings in the "x" that could not be typed, and "4x" then reads as the minimum, 0. The
// pasted 300 stays above the maximum of 255 because the focus has not left the edit.
TEST_F(IntEditTest, paste_isNotFilteredByAcceptsChar)
{
    SetLimits(0, 255);
    edit->setText("");
    FocusEdit();
    QApplication::clipboard()->setText("4x");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "4x");
    EXPECT_EQ(edit->Value(), 0);
    QApplication::clipboard()->setText("300");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "300");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "300");
}

struct MenuCase {
    bool editorEnabled, readOnly;
    bool cut, paste, del, copy;
};

TEST_F(IntEditTest, contextMenu_cutAndPasteFollowTheClipboardRules)
{
    const MenuCase cases[] = {
        {true, false, true, true, true, true},
        {false, false, false, false, false, true},
        {true, true, false, false, false, true},
    };
    // Qt greys out the paste entry when the clipboard is empty, so there must be text in it for
    // the table to test the edit's own rules.
    QApplication::clipboard()->setText("5");
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << "editor " << c.editorEnabled << " read-only " << c.readOnly);
        edit->SetEditorEnabled(c.editorEnabled);
        edit->setReadOnly(c.readOnly);
        edit->setText("12");
        edit->selectAll();
        // The caller owns the menu. It is built after the state is set, so its entries reflect
        // this case.
        std::unique_ptr<QMenu> menu(edit->CreateContextMenu());
        // Entries are found by object name, which does not change with the language as their
        // captions do. A missing entry is reported as a failure and counts as disabled.
        const auto enabled = [&](const char *name) {
            const auto actions = menu->actions();
            for (const QAction *a : actions) {
                if (a->objectName() == QLatin1String(name))
                    return a->isEnabled();
            }
            ADD_FAILURE() << "no action " << name;
            return false;
        };
        EXPECT_EQ(enabled("edit-cut"), c.cut);
        EXPECT_EQ(enabled("edit-paste"), c.paste);
        EXPECT_EQ(enabled("edit-delete"), c.del);
        EXPECT_EQ(enabled("edit-copy"), c.copy);
        EXPECT_TRUE(enabled("select-all"));
    }
    // The last case left the edit read-only, which would keep the paste triggered below from
    // replacing the selected "12".
    edit->SetEditorEnabled(true);
    edit->setReadOnly(false);
    edit->setText("12");
    edit->selectAll();
    std::unique_ptr<QMenu> menu(edit->CreateContextMenu());
    for (QAction *a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste"))
            a->trigger();
    }
    EXPECT_EQ(edit->text(), "5");
}

// Return is not a character the edit accepts, but in a dialog with a default button it must pass
// on to that button instead of beeping. The result turns to Accepted only through the button's
// click.
TEST_F(IntEditTest, enter_inDialogWithDefaultButton_goesToTheButtonWithoutBeep)
{
    QDialog dialog;
    auto *dialogEdit = new TIntEdit(&dialog);
    auto *ok = new QPushButton("OK", &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(dialogEdit);
    layout->addWidget(ok);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialogEdit->setFocus(Qt::TabFocusReason);
    const int before = BeepCount();
    QTest::keyClick(dialogEdit, Qt::Key_Return);
    EXPECT_EQ(BeepCount(), before);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(IntEditTest, entering_selectsAll_butNotWhenClickedIntoText)
{
    edit->setText("123");
    other->setFocus(Qt::TabFocusReason);
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->selectedText(), "123");

    other->setFocus(Qt::TabFocusReason);
    edit->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(edit->selectedText(), "123") << "programmatic focus is entering too";

    other->setFocus(Qt::TabFocusReason);
    // The point lies in the text area: in an edit 40 wide the spin button starts only at x = 24.
    // The click places the caret, so selecting everything would undo the user's choice of
    // position.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 11));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "");

    other->setFocus(Qt::TabFocusReason);
    edit->SetAutoSelect(false);
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->selectedText(), "");
}

// The press alone moves the focus to the edit without selecting its text; the text is checked for
// the step, 42 to 43, once the button is released.
TEST_F(IntEditTest, spinHalfPress_focusesEditWithoutSelecting)
{
    edit->setText("42");
    other->setFocus(Qt::TabFocusReason);
    QTest::mousePress(edit->SpinButton()->UpHalf(), Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "");
    QTest::mouseRelease(edit->SpinButton()->UpHalf(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "43");
}

// The spin button is 15 wide and keeps one pixel clear at the right, top and bottom: for 40 by 23
// it starts at 40 - 1 - 15 = 24 and is 21 high. Its halves are 11 high and share one row, the
// lower starting at 10, so that 10 + 11 = 21.
TEST_F(IntEditTest, flatPlacement_spinButtonAtRightEndInsideFrame)
{
    struct Case {
        int width, height;
        QRect spin, up, down;
    };
    QFont font(QStringLiteral("Arial"));  // the forms' font
    font.setPixelSize(11);
    edit->setFont(font);
    const int minHeight = edit->MinEditHeight();
    const Case cases[] = {
        {40, 23, QRect(24, 1, 15, 21), QRect(0, 0, 15, 11), QRect(0, 10, 15, 11)},
        {55, 27, QRect(39, 1, 15, 25), QRect(0, 0, 15, 13), QRect(0, 12, 15, 13)},
    };
    for (const Case &c : cases) {
        // Heights below the minimum are raised, so with a font too tall for the case the
        // rectangles below would not apply.
        ASSERT_LE(minHeight, c.height);
        edit->resize(c.width, c.height);
        EXPECT_EQ(edit->SpinButton()->geometry(), c.spin) << c.width << "x" << c.height;
        EXPECT_EQ(edit->SpinButton()->UpHalf()->geometry(), c.up);
        EXPECT_EQ(edit->SpinButton()->DownHalf()->geometry(), c.down);
        EXPECT_GE(edit->textMargins().right(), 15) << "the text keeps clear of the spin button";
    }
}

TEST_F(IntEditTest, minEditHeight_fromFontMetrics_andHeightRaisedToIt)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    edit->setFont(font);
    const int textHeight = QFontMetrics(font).height();
    const int systemHeight = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    // The division drops the remainder: with a text height of 13 and a system height of 17 this is
    // 4 + 3 + 13 + 2 = 22.
    const int expected = 4 + std::min(textHeight, systemHeight) / 4 + textHeight + 2;
    EXPECT_EQ(edit->MinEditHeight(), expected);
    edit->resize(40, 10);
    EXPECT_EQ(edit->height(), expected);
    EXPECT_EQ(edit->SpinButton()->height(), expected - 2);

    QFont big = font;
    big.setPixelSize(30);
    edit->setFont(big);
    EXPECT_GT(edit->MinEditHeight(), expected);
    // No resize is called here: setting the larger font must by itself raise the height to the new
    // minimum.
    EXPECT_GE(edit->height(), edit->MinEditHeight());
}

// Deleted while it has the focus and its up half is held (the mouse on it,
// the repeat timer running), with a spin button elsewhere that hands the
// focus to it: the spin button, its halves and the timer go with it, the
// other spin button forgets it, and the window goes on without it.
TEST_F(IntEditTest, destroyingEdit_withSpinButtonInside_isClean)
{
    auto *second = new TIntEdit(window.get());
    second->setGeometry(100, 10, 40, 23);
    second->SetMaxValue(100);
    second->show();
    // Being a local, it is destroyed before the fixture's window and leaves its parent's child
    // list then, so the window does not delete it a second time.
    TmSpinBtn lone(window.get());
    lone.SetBounds(150, 10, 15, 23);
    lone.SetFocusControl(second);
    lone.show();
    // A QPointer turns null when its object is destroyed, which is how the checks after the delete
    // can tell without touching freed memory.
    const QPointer<TmSpinBtn> spin = second->SpinButton();
    const QPointer<TmTimerSBtn> up = spin->UpHalf();
    QTest::mousePress(up, Qt::LeftButton);
    ASSERT_TRUE(second->hasFocus());
    // The press has not stepped the value yet, so the edit is deleted in the middle of a held
    // click, with the repeat timer still active.
    ASSERT_EQ(second->Value(), 0);
    const QPointer<QTimer> repeat = up->findChild<QTimer *>(QStringLiteral("RepeatTimer"));
    ASSERT_TRUE(repeat && repeat->isActive());

    delete second;

    EXPECT_TRUE(spin.isNull());
    EXPECT_TRUE(up.isNull());
    EXPECT_TRUE(repeat.isNull());
    EXPECT_EQ(lone.FocusControl(), nullptr);
    EXPECT_EQ(window->findChildren<TmSpinBtn *>(), (QList<TmSpinBtn *>{edit->SpinButton(), &lone}));
    // The release of the held button and a press on the other spin button
    // find nothing of it; the first edit still steps.
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(105, 15));
    // Its focus control is gone by now, so this press must cope with having no edit to hand the
    // focus to.
    QTest::mousePress(lone.UpHalf(), Qt::LeftButton);
    QTest::mouseRelease(lone.UpHalf(), Qt::LeftButton);
    SetLimits(0, 10);
    QTest::mouseClick(edit->SpinButton()->UpHalf(), Qt::LeftButton);
    EXPECT_EQ(edit->Value(), 1);
    EXPECT_TRUE(edit->hasFocus());
}

}  // namespace

} // namespace sorvak
