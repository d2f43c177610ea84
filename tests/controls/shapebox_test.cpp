// The shape fills with the colour it is given, red, green and blue each in
// its place and always solid, and outlines itself only when asked to.
#include "controls/shapebox.h"

#include <QImage>
#include <gtest/gtest.h>

namespace sorvak {

TEST(Shape, paintsItsColourSolid_outlineOnlyWhenAsked)
{
    const struct {
        QRgb colour;
        bool outlined;
        QRgb edge;   // what the outermost pixels show
    } cases[] = {
        {qRgb(0x12, 0x34, 0x56), true, qRgb(0, 0, 0)},
        {qRgb(0x12, 0x34, 0x56), false, qRgb(0x12, 0x34, 0x56)},
        // An alpha of its own is not used: the fill covers what lies beneath.
        {qRgba(0xC0, 0x20, 0x08, 0), false, qRgb(0xC0, 0x20, 0x08)},
    };
    for (const auto &c : cases) {
        TmShape shape;
        shape.resize(9, 6);
        shape.SetBrushColor(c.colour);
        shape.SetOutlined(c.outlined);
        EXPECT_EQ(shape.BrushColor(), c.colour);
        const QImage image = shape.grab().toImage();
        const QRgb inner = qRgb(qRed(c.colour), qGreen(c.colour), qBlue(c.colour));
        EXPECT_EQ(image.pixel(4, 3), inner) << std::hex << c.colour;
        for (const QPoint edge : {QPoint(0, 0), QPoint(8, 2), QPoint(3, 5)})
            EXPECT_EQ(image.pixel(edge), c.edge) << std::hex << c.colour << " at " << edge.x() << ',' << edge.y();
    }
}

} // namespace sorvak
