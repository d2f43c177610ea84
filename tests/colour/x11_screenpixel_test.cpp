// The screen read on a real X server: the direct read of the root window's
// pixel against Qt's screen grab, over a window of a known colour. On a
// scaled screen the direct read stands back and the grab answers.
#include "x11_colourtestutil.h"

#include "colour/colorarith.h"
#include "colour/screenpixel.h"

#include <QPalette>
#include <QWidget>

namespace sorvak {

namespace {

constexpr ColorValue kKnown = RGB(18, 164, 86);

class X11ScreenPixel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Inside the screen also when it is scaled by 2 (640 x 512).
        ASSERT_TRUE(ShowSolidWindow(known, QColor(18, 164, 86), QRect(300, 200, 120, 90)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return GrabWindowPixel(Inside()) == kKnown; }, 5000));
    }

    QPoint Inside() const { return known.mapToGlobal(QPoint(60, 45)); }
    bool Scaled() const { return known.screen()->devicePixelRatio() != 1.0; }

    QWidget known;
};

TEST_F(X11ScreenPixel, knownWindow_directReadAgreesWithGrab)
{
    const QPoint points[] = {
        Inside(),
        known.mapToGlobal(QPoint(0, 0)),     // the window's corners: no pixel off by one
        known.mapToGlobal(QPoint(119, 89)),
        known.mapToGlobal(QPoint(120, 89)),  // just outside it
        known.mapToGlobal(QPoint(-1, 0)),
        QPoint(0, 0),                        // the screen's corner
    };
    for (const QPoint p : points) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        const std::optional<ColorValue> grabbed = GrabWindowPixel(p);
        ASSERT_TRUE(grabbed.has_value());
        if (Scaled())
            EXPECT_EQ(XcbScreenPixel(p), std::nullopt);
        else
            EXPECT_EQ(XcbScreenPixel(p), grabbed);
        EXPECT_EQ(GrabScreenPixel(p), grabbed);
        EXPECT_EQ(ScreenPixelAt(p), grabbed);
    }
    EXPECT_EQ(GrabScreenPixel(Inside()), kKnown);
    EXPECT_EQ(GrabScreenPixel(known.mapToGlobal(QPoint(119, 89))), kKnown);
    EXPECT_NE(GrabScreenPixel(known.mapToGlobal(QPoint(120, 89))), kKnown);
}

// Each channel lands in its own place: a read that swaps red and blue, or
// takes the wrong bytes of the pixel, gives other values for these.
TEST_F(X11ScreenPixel, colourChanges_directReadFollows)
{
    if (Scaled())
        GTEST_SKIP() << "the direct read is off on a scaled screen";
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(1, 2, 3),
                              QColor(254, 128, 7)};
    for (const QColor &c : colours) {
        QPalette pal = known.palette();
        pal.setColor(QPalette::Window, c);
        known.setPalette(pal);
        known.repaint();
        const ColorValue want = RGB(quint8(c.red()), quint8(c.green()), quint8(c.blue()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return XcbScreenPixel(Inside()) == want; }, 3000))
            << c.name().toStdString();
        EXPECT_EQ(GrabWindowPixel(Inside()), want);
    }
}

TEST(X11ScreenPixelOutside, pointOnNoScreen_nothing)
{
    for (const QPoint p : {QPoint(-5, -5), QPoint(100000, 10), QPoint(10, 70000)}) {
        EXPECT_EQ(XcbScreenPixel(p), std::nullopt);
        EXPECT_EQ(GrabScreenPixel(p), std::nullopt);
    }
}

}

} // namespace sorvak
