// The fills draw the very pixels of the pen and the toolkit's bevel they
// stand in for.
#include "controls/pixelfill.h"
#include "imagediff.h"

#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>
#include <qdrawutil.h>

namespace sorvak {

namespace {
// An opaque green that none of the test colours equals, so a pixel left unpainted differs from a
// painted one. At 40 by 30 it holds the largest bevel, which ends before x 15 and y 16, with room
// around it to show stray pixels.
QImage Ground()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 200, 90));
    return image;
}

// Translucent shadow and dark edges reveal a pixel painted twice: black at alpha 128 leaves about
// half of the ground after one pass but only a quarter after two. With opaque colours such an
// overlap at a corner would go unseen.
QPalette Palette(bool translucent)
{
    QPalette pal;
    pal.setColor(QPalette::Light, QColor(255, 255, 255));
    pal.setColor(QPalette::Shadow, QColor(0, 0, 0, translucent ? 128 : 255));
    pal.setColor(QPalette::Dark, QColor(128, 128, 128, translucent ? 100 : 255));
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    return pal;
}
}

TEST(PixelFill, drawWinButton_everySize_matchesToolkitBevel)
{
    for (bool translucent : {false, true}) {
        for (bool sunken : {false, true}) {
            // Sizes start at 0 to cover empty rectangles and those too small for the two edge
            // rings, where opposite edges meet or overlap.
            for (int w = 0; w <= 12; ++w) {
                for (int h = 0; h <= 12; ++h) {
                    const QRect r(3, 4, w, h);
                    const QPalette pal = Palette(translucent);
                    QImage expected = Ground(), actual = Ground();
                    {
                        // The inner scope ends the painter before the image is compared.
                        QPainter p(&expected);
                        // Without a fill brush the toolkit leaves the interior alone, so the
                        // ground must show through there in both images.
                        qDrawWinButton(&p, r, pal, sunken, nullptr);
                    }
                    {
                        QPainter p(&actual);
                        DrawWinButton(p, r, pal, sunken, nullptr);
                    }
                    EXPECT_EQ(ImageDifference(actual, expected), "") << w << 'x' << h << " sunken " << sunken << " translucent " << translucent;
                }
            }
        }
    }
}

TEST(PixelFill, drawWinButton_ownFill_matchesToolkitBevel)
{
    // This blue differs from the palette's Button grey, so filling with the palette's colour
    // instead of the given brush would show.
    const QBrush fill(QColor(10, 20, 250));
    QImage expected = Ground(), actual = Ground();
    {
        QPainter p(&expected);
        qDrawWinButton(&p, QRect(1, 1, 15, 13), Palette(false), false, &fill);
    }
    {
        QPainter p(&actual);
        DrawWinButton(p, QRect(1, 1, 15, 13), Palette(false), false, &fill);
    }
    EXPECT_EQ(ImageDifference(actual, expected), "");
}

TEST(PixelFill, fillOutline_everySize_matchesOnePixelPen)
{
    // The colour with alpha 120 makes a corner covered by two sides come out darker than the rest
    // of the outline.
    for (const QColor &colour : {QColor(0, 0, 0), QColor(200, 0, 0, 120)}) {
        for (int w = 0; w <= 6; ++w) {
            for (int h = 0; h <= 6; ++h) {
                const QRect r(5, 6, w, h);
                QImage expected = Ground(), actual = Ground();
                // An empty rectangle expects untouched ground. The pen cannot serve as reference
                // there, since the shrunken rectangle would have a negative size and could still
                // leave marks.
                if (w > 0 && h > 0) {
                    QPainter p(&expected);
                    p.setPen(colour);
                    p.setBrush(Qt::NoBrush);
                    // A one-pixel pen reaches one pixel beyond the rectangle's width and height,
                    // hence the shrinking: for w 6 at x 5 it is given width 5 and covers x 5 to
                    // 10.
                    p.drawRect(r.adjusted(0, 0, -1, -1));
                }
                {
                    QPainter p(&actual);
                    FillOutline(p, r, colour);
                }
                EXPECT_EQ(ImageDifference(actual, expected), "") << w << 'x' << h << " alpha " << colour.alpha();
            }
        }
    }
}

TEST(PixelFill, paintsWholePixels_scaledOrHalfPixelPainter_isFalse)
{
    QImage image = Ground();
    QPainter p(&image);
    EXPECT_TRUE(PaintsWholePixels(p));
    p.translate(2, 3);
    EXPECT_TRUE(PaintsWholePixels(p));
    // Translations add up, so the origin is now at 2.5, 3 and one half-pixel axis is enough for
    // false.
    p.translate(0.5, 0);
    EXPECT_FALSE(PaintsWholePixels(p));
    p.resetTransform();
    // Doubling keeps pixel corners on whole pixels, yet the answer must be false because one unit
    // no longer equals one pixel.
    p.scale(2, 2);
    EXPECT_FALSE(PaintsWholePixels(p));
}

TEST(PixelFill, drawWinButton_scaledPainter_matchesToolkitBevel)
{
    QImage expected = Ground(), actual = Ground();
    {
        QPainter p(&expected);
        // At 1.5 the left edge at 1 falls on 1.5, between pixels, so the result depends on how the
        // toolkit draws its lines, and the bevel must still match it.
        p.scale(1.5, 1.5);
        qDrawWinButton(&p, QRect(1, 1, 15, 13), Palette(false), true, nullptr);
    }
    {
        QPainter p(&actual);
        p.scale(1.5, 1.5);
        DrawWinButton(p, QRect(1, 1, 15, 13), Palette(false), true, nullptr);
    }
    EXPECT_EQ(ImageDifference(actual, expected), "");
}

TEST(PixelFill, fillOutline_scaledPainter_matchesOnePixelPen)
{
    QImage expected = Ground(), actual = Ground();
    {
        QPainter p(&expected);
        p.scale(1.5, 1.5);
        // The pen's width of one unit grows with the painter to 1.5 pixels, and the outline has to
        // follow that as well.
        p.setPen(Qt::black);
        p.drawRect(QRect(2, 2, 9, 7).adjusted(0, 0, -1, -1));
    }
    {
        QPainter p(&actual);
        p.scale(1.5, 1.5);
        FillOutline(p, QRect(2, 2, 9, 7), Qt::black);
    }
    EXPECT_EQ(ImageDifference(actual, expected), "");
}

} // namespace sorvak
