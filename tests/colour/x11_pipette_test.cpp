// The pipette on a real X server: the pointer pressed on the icon, moved by
// the X server over a window painted pure red, and released there.
#include "widget_colortestutil.h"
#include "x11_colourtestutil.h"

#include "colour/colorarith.h"
#include "colour/screenpixel.h"

#include <QGuiApplication>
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

}

} // namespace sorvak
