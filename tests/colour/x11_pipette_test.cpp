// The pipette on a real X server: the pointer pressed on the icon, moved by
// the X server over a window painted pure red, and released there.
#include "widget_colortestutil.h"
#include "x11_colourtestutil.h"

#include "colour/colorarith.h"
#include "colour/screenpixel.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPalette>

namespace sorvak {

namespace {

class X11Pipette : public ColorSetFixture
{
protected:
    void SetUp() override
    {
        ColorSetFixture::SetUp();
        window.move(40, 40);
        // Inside the screen also when it is scaled by 2 (640 x 512).
        ASSERT_TRUE(ShowSolidWindow(red, QColor(255, 0, 0), QRect(400, 300, 200, 150)));
        // The red is on the screen once the X server shows it there.
        ASSERT_TRUE(QTest::qWaitFor([this] { return GrabScreenPixel(RedPoint()) == RGB(255, 0, 0); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.ImgPicker->isVisible(); }, 5000));
    }

    QPoint IconPoint() const { return dlg.ImgPicker->mapToGlobal(dlg.ImgPicker->rect().center()); }
    QPoint RedPoint() const { return red.mapToGlobal(QPoint(100, 75)); }

    // Press on the icon, move over the red window, release (with the keys
    // given held at the release).
    void PickRed(const QString &key = {})
    {
        QStringList args = QStringList{QStringLiteral("mousemove")} + PointArgs(IconPoint());
        args << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("mousemove") << PointArgs(RedPoint())
             << QStringLiteral("sleep") << QStringLiteral("0.3");
        if (!key.isEmpty())
            args << QStringLiteral("keydown") << key;
        args << QStringLiteral("mouseup") << QStringLiteral("1");
        if (!key.isEmpty())
            args << QStringLiteral("keyup") << key;
        XDoTool(args);
        ASSERT_TRUE(QTest::qWaitFor([this] { return pressed && !dlg.Picking(); }, 5000));
    }

    void WatchPress()
    {
        QObject::connect(dlg.ImgPicker, &TmImage::MouseDown, &red, [this] { pressed = true; });
    }

    QWidget red;
    bool pressed = false;
};

TEST_F(X11Pipette, pressOnIconMoveOverRedRelease_colourIsRed)
{
    WatchPress();
    dlg.SetColorValue(RGB(10, 20, 30));
    changes.clear();
    PickRed();
    EXPECT_EQ(dlg.GetColorValue(), 0x0000FF);
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[changes.size() - 2], 0x0000FF);
    EXPECT_EQ(changes.back(), 0x0000FF);
    EXPECT_EQ(dlg.SampleHint(), QStringLiteral("$FF = 255"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(X11Pipette, altOnRelease_restoresStartColour)
{
    WatchPress();
    dlg.SetColorValue(RGB(10, 20, 30));
    changes.clear();
    PickRed(QStringLiteral("alt"));
    EXPECT_EQ(dlg.GetColorValue(), RGB(10, 20, 30));
    // It was red during the pick.
    EXPECT_NE(std::find(changes.begin(), changes.end(), 0x0000FF), changes.end());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), RGB(10, 20, 30));
}

// The real screen read: inside the red window, on the dialog's black sample
// strip, and outside every screen.
TEST_F(X11Pipette, grabScreenPixel_readsThePixelAtThePoint)
{
    dlg.SetColorValue(RGB(0, 0, 255));
    QTest::qWait(50);
    EXPECT_EQ(GrabScreenPixel(RedPoint()), RGB(255, 0, 0));
    const QPoint sample = dlg.ImgSample->mapToGlobal(dlg.ImgSample->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return GrabScreenPixel(sample) == RGB(0, 0, 255); }, 3000));
    // The edge pixels of the red window: the grab is not off by one.
    EXPECT_EQ(GrabScreenPixel(red.mapToGlobal(QPoint(0, 0))), RGB(255, 0, 0));
    EXPECT_EQ(GrabScreenPixel(red.mapToGlobal(QPoint(199, 149))), RGB(255, 0, 0));
    EXPECT_NE(GrabScreenPixel(red.mapToGlobal(QPoint(200, 149))), RGB(255, 0, 0));
    EXPECT_EQ(GrabScreenPixel(QPoint(-5, -5)), std::nullopt);
    EXPECT_EQ(GrabScreenPixel(QPoint(100000, 10)), std::nullopt);
}

// Red with one blue line a pixel wide down the middle (x = 60).
class LineWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 0, 0));
        p.fillRect(QRect(60, 0, 1, height()), QColor(0, 0, 255));
    }
};

class X11PickByClick : public X11Pipette
{
protected:
    void SetUp() override
    {
        X11Pipette::SetUp();
        line.setWindowFlag(Qt::FramelessWindowHint);
        line.setGeometry(100, 300, 121, 100);
        line.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
        ASSERT_TRUE(QTest::qWaitFor([this] { return GrabScreenPixel(LinePoint()) == RGB(0, 0, 255); }, 5000));
        dlg.SetColorValue(RGB(10, 20, 30));
        changes.clear();
    }

    QPoint LinePoint() const { return line.mapToGlobal(QPoint(60, 50)); }

    // A click on the icon without leaving it: the pick then follows the pointer.
    void ClickIcon()
    {
        XDoTool(QStringList{QStringLiteral("mousemove")} + PointArgs(IconPoint()) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.PickFollowing(); }, 5000));
    }

    void MoveTo(QPoint global) { XDoTool(QStringList{QStringLiteral("mousemove")} + PointArgs(global)); }

    // Hovering over the one-pixel line: the loupe beside the pointer shows it
    // in the middle with red on both sides, and the colour is that pixel.
    void CheckLoupeOnLine()
    {
        MoveTo(LinePoint());
        ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.GetColorValue() == RGB(0, 0, 255); }, 5000));
        const TPickLoupe *loupe = dlg.Loupe();
        ASSERT_NE(loupe, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([loupe] { return loupe->isVisible(); }, 5000));
        const int r = TPickLoupe::Radius;
        EXPECT_EQ(loupe->Centre(), dlg.GetColorValue());
        EXPECT_EQ(loupe->CentreCode(), QStringLiteral("#0000FF"));
        EXPECT_EQ(loupe->Area().pixel(r - 1, r), qRgb(255, 0, 0));
        EXPECT_EQ(loupe->Area().pixel(r + 1, r), qRgb(255, 0, 0));
        EXPECT_EQ(loupe->Area().pixel(r, r - 1), qRgb(0, 0, 255));
        // Beside the pointer, never over the pixels it shows.
        const QRect shown(LinePoint() - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1));
        EXPECT_FALSE(loupe->frameGeometry().intersects(shown));
        // What the screen shows where the loupe draws its middle pixel is
        // the pixel taken.
        const QPoint middle = loupe->mapToGlobal(QPoint(1 + r * TPickLoupe::Zoom + TPickLoupe::Zoom / 2,
                                                        1 + r * TPickLoupe::Zoom + TPickLoupe::Zoom / 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return GrabScreenPixel(middle) == dlg.GetColorValue(); }, 3000));
    }

    LineWindow line;
};

TEST_F(X11PickByClick, clickOnIcon_followsPointer_clickTakesTheLine)
{
    ClickIcon();
    MoveTo(RedPoint());
    ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.GetColorValue() == RGB(255, 0, 0); }, 5000));
    EXPECT_TRUE(dlg.Picking());
    CheckLoupeOnLine();
    XDoTool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.Picking(); }, 5000));
    EXPECT_EQ(dlg.GetColorValue(), RGB(0, 0, 255));
    EXPECT_FALSE(dlg.Loupe()->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(X11PickByClick, escapeOrRightButton_goBack)
{
    for (const QStringList &end : {QStringList{QStringLiteral("key"), QStringLiteral("Escape")},
                                   QStringList{QStringLiteral("click"), QStringLiteral("3")}}) {
        SCOPED_TRACE(end.join(u' ').toStdString());
        ClickIcon();
        MoveTo(RedPoint());
        ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.GetColorValue() == RGB(255, 0, 0); }, 5000));
        XDoTool(end);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.Picking(); }, 5000));
        EXPECT_EQ(dlg.GetColorValue(), RGB(10, 20, 30));
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), RGB(10, 20, 30));
    }
}

// The keyboard's way: the sample strip's menu, opened with a real right
// click, then "Pick from screen", the pointer moved, Enter.
TEST_F(X11PickByClick, pickFromScreenMenu_enterTakes)
{
    const QPoint strip = dlg.ImgSample->mapToGlobal(dlg.ImgSample->rect().center());
    XDoTool(QStringList{QStringLiteral("mousemove")} + PointArgs(strip) + QStringList{QStringLiteral("click"), QStringLiteral("3")});
    QMenu *menu = dlg.SamplePopupMenu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
    const QPoint item = menu->mapToGlobal(menu->actionGeometry(dlg.pmPickFromScreen).center());
    XDoTool(QStringList{QStringLiteral("mousemove")} + PointArgs(item) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return dlg.PickFollowing(); }, 5000));
    CheckLoupeOnLine();
    XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.Picking(); }, 5000));
    EXPECT_EQ(dlg.GetColorValue(), RGB(0, 0, 255));
}

// "Pick from screen" for the keyboard on the real X server: the pick starts
// with the pointer on the middle of the sample strip, wherever it was, and
// each arrow key is one change of the colour, the X server's later report of
// the pointer's move included (Escape, the last key, comes after those).
TEST_F(X11PickByClick, pickFromScreenMenu_startsOnStrip_eachArrowKeyOneChange)
{
    XDoTool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    dlg.SetColorValue(RGB(10, 20, 30));
    changes.clear();
    dlg.pmPickFromScreen->trigger();
    ASSERT_TRUE(dlg.PickFollowing());
    const QPoint strip = dlg.ImgSample->mapToGlobal(dlg.ImgSample->rect().center());
    EXPECT_EQ(QCursor::pos(), strip);
    XDoTool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("Right"),
             QStringLiteral("Down"), QStringLiteral("Left"), QStringLiteral("Escape")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg.Picking(); }, 5000));
    EXPECT_EQ(QCursor::pos(), strip + QPoint(0, 1));
    // The start, the three arrow keys, the end.
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_EQ(dlg.GetColorValue(), RGB(10, 20, 30));
}

}

} // namespace sorvak
