#pragma once
// TSampleLayout: the font sample's texts shaped once for a font and kept, so
// that a colour change repaints the sample without shaping the texts again.
// The texts are placed as QPainter::drawText places a single left-aligned
// line at the top of a rectangle.
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <array>
#include <memory>

class QPainter;

namespace sorvak {

class TSampleLayout
{
public:
    // The parts, in their drawing order's terms: the first text, the second,
    // the third, and the three as one line (the shadow).
    enum Part { First, Second, Third, Whole, PartCount };

    // Shapes the texts anew only when the font or a text has changed.
    void Prepare(const QFont &font, const QString &first, const QString &second, const QString &third);
    // The whole-pixel advance of the first part, and of the first two.
    int FirstAdvance() const { return FFirstAdvance; }
    int FirstTwoAdvance() const { return FFirstTwoAdvance; }
    // Draws a part with the painter's pen, its line's top-left at (x, y).
    void Draw(QPainter &p, Part part, int x, int y) const;

private:
    QFont FFont;
    std::array<QString, 3> FTexts;
    bool FPrepared = false;
    int FFirstAdvance = 0;
    int FFirstTwoAdvance = 0;
    std::array<std::unique_ptr<QTextLayout>, PartCount> FLayouts;
};

} // namespace sorvak
