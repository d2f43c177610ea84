// The colour field: its picture, picking with exclusive lower bounds, the
// marker and the size rules, and the mouse as its owner sees it.
#include "colour/colorarith.h"
#include "colour/colorfield.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace sorvak {

namespace {

// Holds TmColor to its fixed picture of 123 by 86 pixels. The picture is first checked against the
// hue and luminance formula, and then serves as the reference for picking: PickColor takes the
// pixel under a point, keeps it as the picked colour and moves the marker there. The marker and
// repaint tests look at what is painted, and the last test at the mouse signals an owner receives.
// Picks are made by calling PickColor directly, so just the repaint and drag tests need a window
// on screen.
ColorValue PixelAt(const QImage &img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return RGB(quint8(qRed(p)), quint8(qGreen(p)), quint8(qBlue(p)));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Public, so a test can read it between steps without processing events.
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event through, so the widget still paints while being counted.
        return false;
    }
};

TEST(ColorField, create_sizeToPictureBlackAndMarkerOff)
{
    TmColor field;
    EXPECT_EQ(field.size(), QSize(123, 86));
    EXPECT_EQ(TmColor::Picture().size(), QSize(123, 86));
    EXPECT_EQ(field.PickedColor(), 0);
    // Far enough out to be invisible: a marker at 30 covers 26 to 33, so one at -10 would cover
    // -14 to -7, all left of and above the picture.
    EXPECT_EQ(field.MarkX(), -10);
    EXPECT_EQ(field.MarkY(), -10);
    EXPECT_TRUE(field.AutoSize());
    EXPECT_FALSE(field.DrawMarker());
}

// Each pixel is HLSToRGB of its column's hue (8..233), its row's luminance
// (226..8) and full saturation.
TEST(ColorField, picture_everyPixelIsHlsToRgbOfItsPlace)
{
    const QImage &img = TmColor::Picture();
    ASSERT_EQ(img.size(), QSize(123, 86));
    int wrong = 0;
    for (int y = 0; y < 86; ++y) {
        // Whole-number division rounds down. Row 0 gives 226, row 85 gives 8, and row 43 gives 226
        // - 110 = 116.
        const int L = 226 - 218 * y / 85;
        for (int x = 0; x < 123; ++x) {
            // Column 0 gives 8, column 122 gives 233, and column 61 gives 8 + 112 = 120.
            const int H = 8 + 225 * x / 122;
            const ColorValue want = HLSToRGB(quint8(H), quint8(L), 240);
            // Just the first wrong pixel is described; the rest are counted, so a wrong formula
            // does not print thousands of lines.
            if (PixelAt(img, x, y) != want && wrong++ == 0)
                ADD_FAILURE() << "pixel " << x << ',' << y << " is " << PixelAt(img, x, y) << ", not " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Hue across, lightness down, high saturation, smooth.
TEST(ColorField, picture_huesAcrossLightnessDownSaturated)
{
    const QImage &img = TmColor::Picture();
    // Pairs of column and hue, read along the middle row. Going to 8-bit RGB and back loses a
    // little, hence the tolerance of 3.
    const int hueAt[][2] = {{0, 8}, {20, 45}, {61, 120}, {82, 159}, {122, 233}};
    for (const auto &[x, hue] : hueAt) {
        const THLS hls = RGBToHLS(PixelAt(img, x, 43));
        EXPECT_NEAR(hls.H, hue, 3) << "column " << x;
    }
    for (int x = 0; x < 123; x += 11) {
        // The top row is made with luminance 226 and the bottom one with 8; the limits leave room
        // for rounding.
        EXPECT_GE(RGBToHLS(PixelAt(img, x, 0)).L, 218) << "column " << x;
        EXPECT_NEAR(RGBToHLS(PixelAt(img, x, 43)).L, 116, 3) << "column " << x;
        EXPECT_LE(RGBToHLS(PixelAt(img, x, 85)).L, 14) << "column " << x;
    }
    // The picture has 123 * 86 = 10578 pixels. More than 9000 different colours among them rules
    // out visible steps or blocks.
    std::set<ColorValue> distinct;
    int unsaturated = 0;
    for (int y = 0; y < 86; ++y) {
        for (int x = 0; x < 123; ++x) {
            const ColorValue c = PixelAt(img, x, y);
            distinct.insert(c);
            // The picture is made with saturation 240, but very light and very dark pixels have
            // few RGB levels left, so the value read back can be much lower.
            if (RGBToHLS(c).S < 160)
                ++unsaturated;
        }
    }
    EXPECT_EQ(unsaturated, 0);
    EXPECT_GT(distinct.size(), 9000u);
}

TEST(ColorField, pickColor_insideTakesPixelAndMovesMarker)
{
    TmColor field;
    const ColorValue expected = PixelAt(TmColor::Picture(), 61, 43);
    EXPECT_EQ(field.PickColor(61, 43), expected);
    const THLS hls = RGBToHLS(expected);
    EXPECT_NEAR(hls.H, 120, 3);   // a cyan
    EXPECT_EQ(field.PickedColor(), expected);
    EXPECT_EQ(field.MarkX(), 61);
    EXPECT_EQ(field.MarkY(), 43);

    // The upper bounds belong to the field: (122, 85) is its last pixel. The lower ones do not, so
    // (1, 1) is the first point that can be picked.
    EXPECT_EQ(field.PickColor(122, 85), PixelAt(TmColor::Picture(), 122, 85));
    EXPECT_EQ(field.MarkX(), 122);
    EXPECT_EQ(field.PickColor(1, 1), PixelAt(TmColor::Picture(), 1, 1));
    EXPECT_EQ(field.MarkY(), 1);
}

TEST(ColorField, pickColor_outsideKeepsPreviousColorAndMarker)
{
    // The first two points fail by one coordinate at zero, though the picture has pixels there.
    // The next two lie one step past the right and the bottom edge.
    const QPoint outside[] = {{0, 43}, {61, 0}, {123, 43}, {61, 86}, {-5, -5}, {500, 40}, {0, 0}};
    for (const QPoint &pt : outside) {
        TmColor field;
        // Without an earlier pick the result is the initial black. The second half repeats the
        // point after a pick at (30, 20), which must survive it.
        EXPECT_EQ(field.PickColor(pt.x(), pt.y()), 0) << pt.x() << "," << pt.y();
        EXPECT_EQ(field.MarkX(), -10);
        const ColorValue before = field.PickColor(30, 20);
        EXPECT_EQ(field.PickColor(pt.x(), pt.y()), before) << pt.x() << "," << pt.y();
        EXPECT_EQ(field.MarkX(), 30);
        EXPECT_EQ(field.MarkY(), 20);
    }
}

TEST(ColorField, drawMarker_repaintsAtOnceOnlyOnChange)
{
    TmColor field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    // Works off the paints left from showing the window before the counter is installed; they
    // would spoil the exact counts.
    QCoreApplication::processEvents();
    PaintCounter counter;
    field.installEventFilter(&counter);

    field.SetDrawMarker(false);
    EXPECT_EQ(counter.count, 0);
    // The count must rise before control returns to the event loop, so the paint has to be
    // immediate; a merely scheduled update would still read 0 here.
    field.SetDrawMarker(true);
    EXPECT_EQ(counter.count, 1);   // before any event processing
    field.SetDrawMarker(true);
    EXPECT_EQ(counter.count, 1);
    field.SetDrawMarker(false);
    EXPECT_EQ(counter.count, 2);
    field.removeEventFilter(&counter);
}

// The marker is a plus of three outlined rectangles around the last pick.
TEST(ColorField, marker_plusShapeAroundPick)
{
    TmColor field;
    field.PickColor(30, 30);
    // Taken before the marker is switched on, as the reference for pixels the marker must not
    // touch. grab() paints the field without showing it.
    const QImage plain = field.grab().toImage();
    field.SetDrawMarker(true);
    const QImage marked = field.grab().toImage();
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    EXPECT_EQ(marked.pixel(29, 29), white);    // centre inside
    EXPECT_EQ(marked.pixel(28, 28), black);    // centre outline
    // For a pick at 30 the bars run from 26 to 33: four pixels before the point and three after
    // it.
    EXPECT_EQ(marked.pixel(26, 29), black);    // left end of the wide bar
    EXPECT_EQ(marked.pixel(27, 29), white);
    EXPECT_EQ(marked.pixel(33, 30), black);    // right end (right edge exclusive)
    EXPECT_EQ(marked.pixel(29, 26), black);    // top end of the tall bar
    EXPECT_EQ(marked.pixel(30, 33), black);
    EXPECT_EQ(marked.pixel(34, 30), plain.pixel(34, 30));
    EXPECT_EQ(marked.pixel(26, 26), plain.pixel(26, 26));   // corners stay the picture
    EXPECT_EQ(marked.pixel(33, 33), plain.pixel(33, 33));
}

TEST(ColorField, autoSize_trueRestoresPictureSizeFalseKeepsSize)
{
    TmColor field;
    // AutoSize is already on in a new field, so this shows that setting it again still restores
    // the size and is not skipped as no change.
    field.resize(50, 40);
    field.SetAutoSize(true);
    EXPECT_EQ(field.size(), QSize(123, 86));
    field.resize(50, 40);
    EXPECT_EQ(field.size(), QSize(50, 40));   // no resistance to later resizing
    field.SetAutoSize(false);
    EXPECT_FALSE(field.AutoSize());
    EXPECT_EQ(field.size(), QSize(50, 40));
}

// A drag that leaves the field keeps reporting moves with the button held.
TEST(ColorField, mouse_dragOutsideStillReportsMoves)
{
    QWidget window;
    window.resize(300, 200);
    auto *field = new TmColor(&window);
    field->move(10, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Moves keep the buttons as well as the place, because the held button is how an owner tells a
    // drag from mere passing over.
    std::vector<std::pair<Qt::MouseButtons, QPoint>> moves;
    std::vector<Qt::MouseButtons> downs;
    QObject::connect(field, &TmColor::MouseDown,
                     [&](Qt::MouseButton, Qt::MouseButtons b, Qt::KeyboardModifiers, int, int) { downs.push_back(b); });
    QObject::connect(field, &TmColor::MouseMove,
                     [&](Qt::MouseButtons b, Qt::KeyboardModifiers, int x, int y) { moves.push_back({b, {x, y}}); });

    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(field, QPoint(40, 30));
    // Coordinates are the field's own. With the field at (10, 10) this point is (210, 160) in the
    // window, past the field's 123 by 86.
    QTest::mouseMove(field, QPoint(200, 150));   // outside the field, inside the window
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(200, 150));

    ASSERT_EQ(downs.size(), 1u);
    EXPECT_TRUE(downs[0].testFlag(Qt::LeftButton));
    // Exactly the two moves made: neither the press nor the release may add one.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_TRUE(moves[0].first.testFlag(Qt::LeftButton));
    EXPECT_EQ(moves[0].second, QPoint(40, 30));
    EXPECT_TRUE(moves[1].first.testFlag(Qt::LeftButton));
    // The position arrives as it is, not pulled back to the edge. PickColor keeps the previous
    // colour for such a point.
    EXPECT_EQ(moves[1].second, QPoint(200, 150));
}

}

} // namespace sorvak
