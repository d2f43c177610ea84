// The font sample's kept layout draws exactly what the painter's own
// single-line text drawing draws, in every font and style the sample can take.
#include "editor/samplelayout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

namespace sorvak {

namespace {
struct Texts {
    QString first, second, third;
};

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 200));
    return image;
}

// The three texts in their colours over the shadow line, as drawText places them.
QImage DrawnByPainter(const QFont &font, const Texts &t, int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const auto draw = [&](const QColor &colour, int x, int y, const QString &text) {
        p.setPen(colour);
        p.drawText(QRect(x, y, width + metrics.horizontalAdvance(text), height + metrics.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    draw(Qt::gray, 5, 4, t.first + t.second + t.third);
    draw(Qt::black, 3, 1, t.first);
    draw(Qt::blue, 3 + metrics.horizontalAdvance(t.first), 1, t.second);
    draw(Qt::black, 3 + metrics.horizontalAdvance(t.first + t.second), 1, t.third);
    return image;
}

QImage DrawnByLayout(TSampleLayout &layout, const QFont &font, const Texts &t, int width, int height)
{
    layout.Prepare(font, t.first, t.second, t.third);
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::gray);
    layout.Draw(p, TSampleLayout::Whole, 5, 4);
    p.setPen(Qt::black);
    layout.Draw(p, TSampleLayout::First, 3, 1);
    p.setPen(Qt::blue);
    layout.Draw(p, TSampleLayout::Second, 3 + layout.FirstAdvance(), 1);
    p.setPen(Qt::black);
    layout.Draw(p, TSampleLayout::Third, 3 + layout.FirstTwoAdvance(), 1);
    return image;
}
}

TEST(SampleLayout, draw_everyFontAndStyle_matchesPainterText)
{
    const Texts texts[] = {
        {QStringLiteral("Normál és "), QStringLiteral("aktív "), QStringLiteral("szöveg")},
        {QStringLiteral("Normal and "), QStringLiteral("active "), QStringLiteral("text")},
        // A line break counts as a space on a single line.
        {QStringLiteral("two\nlines "), QString(), QStringLiteral("x")},
    };
    QStringList families = QFontDatabase::families();
    // Faces only reached through substitution or the fallback.
    families << QStringLiteral("Arial") << QStringLiteral("Times New Roman") << QStringLiteral("No Such Font");
    // One layout throughout, so every new font and text must replace the kept one.
    TSampleLayout layout;
    for (const QString &family : families) {
        for (int pixels : {1, 8, 11, 16, 21, 40}) {
            for (int style = 0; style < 8; ++style) {
                QFont font(family);
                font.setPixelSize(pixels);
                font.setBold(style & 1);
                font.setItalic(style & 2);
                font.setUnderline(style & 4);
                for (const Texts &t : texts) {
                    const int height = QFontMetrics(font).height() + 4;
                    EXPECT_EQ(DrawnByLayout(layout, font, t, 353, height), DrawnByPainter(font, t, 353, height))
                        << family.toStdString() << ' ' << pixels << "px style " << style << ' '
                        << t.first.toStdString();
                }
            }
        }
    }
}

TEST(SampleLayout, prepare_sameFontAndTexts_keepsAdvances)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    TSampleLayout layout;
    layout.Prepare(font, QStringLiteral("ab "), QStringLiteral("cd "), QStringLiteral("ef"));
    const QFontMetrics metrics(font);
    EXPECT_EQ(layout.FirstAdvance(), metrics.horizontalAdvance(QStringLiteral("ab ")));
    EXPECT_EQ(layout.FirstTwoAdvance(), metrics.horizontalAdvance(QStringLiteral("ab cd ")));
    // A larger font gives larger advances: the kept ones are not reused.
    font.setPixelSize(32);
    layout.Prepare(font, QStringLiteral("ab "), QStringLiteral("cd "), QStringLiteral("ef"));
    EXPECT_EQ(layout.FirstAdvance(), QFontMetrics(font).horizontalAdvance(QStringLiteral("ab ")));
}

} // namespace sorvak
