#include "editor/samplelayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLine>

namespace sorvak {

namespace {
// Wider than any sample: the line never breaks.
constexpr qreal kLineWidth = 1e6;

// One line at the top, as the painter lays out a single-line text in a
// rectangle: line breaks count as spaces.
std::unique_ptr<QTextLayout> LayOut(QString text, const QFont &font)
{
    for (QChar &c : text) {
        if (c == u'\n' || c == QChar::LineSeparator)
            c = u' ';
    }
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(kLineWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}
}

void TSampleLayout::Prepare(const QFont &font, const QString &first, const QString &second, const QString &third)
{
    if (FPrepared && font == FFont && FTexts[0] == first && FTexts[1] == second && FTexts[2] == third)
        return;
    FFont = font;
    FTexts = {first, second, third};
    const QFontMetrics metrics(font);
    FFirstAdvance = metrics.horizontalAdvance(first);
    FFirstTwoAdvance = metrics.horizontalAdvance(first + second);
    FLayouts[First] = LayOut(first, font);
    FLayouts[Second] = LayOut(second, font);
    FLayouts[Third] = LayOut(third, font);
    FLayouts[Whole] = LayOut(first + second + third, font);
    FPrepared = true;
}

void TSampleLayout::Draw(QPainter &p, Part part, int x, int y) const
{
    const QTextLayout *layout = FLayouts[part].get();
    if (!layout || layout->lineCount() == 0)
        return;
    layout->lineAt(0).draw(&p, QPointF(x, y));
}

} // namespace sorvak
