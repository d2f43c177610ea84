// The font sample painted from the font page's state alone, without a window.
#include "colour/colorarith.h"
#include "editor/fontview.h"
#include "editor/samplelayout.h"

#include "qtprinters.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>

namespace sorvak {

namespace {
bool HasColour(const QImage &picture, QRgb colour)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == colour)
                return true;
    return false;
}

TFontView SampleView()
{
    TFontView view;
    view.Colors = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 255, 255)};
    view.ShadowX = 3;
    view.ShadowY = 3;
    view.Font = QFont(QStringLiteral("Liberation Sans"));
    view.Font.setPixelSize(16);
    view.First = QStringLiteral("Normál és ");
    view.Second = QStringLiteral("aktív ");
    view.Third = QStringLiteral("szöveg");
    return view;
}
}

TEST(FontSample, framedBackgroundShadowAndTexts_inTheirColours)
{
    TSampleLayout layout;
    const QImage sample = PaintFontSample(SampleView(), QSize(353, 24), nullptr, layout);
    ASSERT_EQ(sample.size(), QSize(353, 24));
    EXPECT_EQ(sample.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(sample.pixel(352, 23), qRgb(0, 0, 0));
    // The right end holds no text: the background.
    EXPECT_EQ(sample.pixel(340, 12), qRgb(255, 255, 255));
    EXPECT_TRUE(HasColour(sample, qRgb(255, 0, 0)));
    EXPECT_TRUE(HasColour(sample, qRgb(0, 0, 255)));
    EXPECT_TRUE(HasColour(sample, qRgb(0, 255, 0)));
}

TEST(FontSample, referencesResolveAgainstColourStyles)
{
    TColorList colours;
    auto yellow = std::make_unique<TColorRec>();
    InitColorRec(*yellow);
    yellow->Color = RGB(255, 255, 0);
    colours.place(0, std::move(yellow));
    TFontView view = SampleView();
    view.Colors[TFontView::Background] = -1;   // colour style 0
    TSampleLayout layout;
    const QImage sample = PaintFontSample(view, QSize(353, 24), &colours, layout);
    EXPECT_EQ(sample.pixel(340, 12), qRgb(255, 255, 0));

    QImage slot(40, 20, QImage::Format_RGB32);
    PaintColorSlot(slot, -1, &colours);
    EXPECT_EQ(slot.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(slot.pixel(20, 10), qRgb(255, 255, 0));
}

} // namespace sorvak
