// The font sample painted from the font page's state alone, without a window.
#include "colour/colorarith.h"
#include "editor/fontview.h"
#include "editor/samplelayout.h"

#include "qtprinters.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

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

// The plates at the sample's right end, three pixels of background from its
// frame: the contrast badge when the view shows one, the vision's label left
// of it while a view other than normal vision is chosen. They keep their own
// colours in every view: the warning red of the red text (4:1 on white)
// stays red in grey.
TEST(FontSample, platesAtTheRight_badgeAndVisionsLabel_inTheirOwnColours)
{
    const struct {
        const char *what;
        bool badge;
        TVision vision;
        const char *label;
        bool plates;
        bool red;
    } cases[] = {
        {"none", false, TVision::Normal, "", false, false},
        {"normal vision has no label", false, TVision::Normal, "Normál", false, false},
        {"badge", true, TVision::Normal, "", true, true},
        {"label", false, TVision::Protan, "Protanópia", true, false},
        {"badge and label, grey", true, TVision::Achroma, "Szürke", true, true},
    };
    std::optional<int> badgeLeft;
    for (const auto &c : cases) {
        TFontView view = SampleView();
        view.Badge = c.badge;
        view.Vision = c.vision;
        view.VisionName = QString::fromUtf8(c.label);
        TSampleLayout layout;
        const QImage sample = PaintFontSample(view, QSize(353, 24), nullptr, layout);
        EXPECT_EQ(sample.pixel(350, 12), qRgb(255, 255, 255)) << c.what;
        EXPECT_EQ(sample.pixel(348, 12) == qRgb(0, 0, 0), c.plates) << c.what;
        // The plates' ink is the only black right of the middle.
        std::optional<int> left;
        bool red = false;
        for (int x = 352 - 1; x >= 176; --x)
            for (int y = 1; y < 23; ++y) {
                const QColor p = sample.pixelColor(x, y);
                if (p == Qt::black)
                    left = x;
                red = red || (p.red() > 150 && p.green() < 80 && p.blue() < 80 && p != QColor(255, 0, 0));
            }
        EXPECT_EQ(left.has_value(), c.plates) << c.what;
        EXPECT_EQ(red, c.red) << c.what;
        // The badge alone comes first; with the label the row is wider.
        if (c.badge && c.label[0] == 0) {
            badgeLeft = left;
        } else if (c.badge) {
            ASSERT_TRUE(badgeLeft && left) << c.what;
            EXPECT_LT(*left, *badgeLeft) << c.what;
        }
    }
}

} // namespace sorvak
