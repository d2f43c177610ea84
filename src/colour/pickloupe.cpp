/*
 * Magnifies a small square of pixels in a window beside the pointer. ShowAt stores the area, finds
 * the pointer's screen, moves the window there and asks for a repaint. Painting, Centre and
 * CentreCode read that stored image, which starts out black so that they have pixels before the
 * first ShowAt.
 */
#include "colour/pickloupe.h"

#include "colour/qcolorvalue.h"
#include "colour/screenpixel.h"

#include <QPainter>
#include <QScreen>

namespace sorvak {

namespace {
constexpr int kSide = 2 * TPickLoupe::Radius + 1;
constexpr int kPixels = kSide * TPickLoupe::Zoom;
constexpr int kCodeHeight = 16;
}

TPickLoupe::TPickLoupe()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("PickLoupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont codeFont(QStringLiteral("Arial"));
    codeFont.setPixelSize(11);
    setFont(codeFont);
    // 11 pixels at zoom 8 make 88; with the border and the code strip the window is 90 by 106.
    setFixedSize(kPixels + 2, kPixels + 2 + kCodeHeight);
    FArea = QImage(kSide, kSide, QImage::Format_RGB32);
    FArea.fill(Qt::black);
}

ColorValue TPickLoupe::Centre() const
{
    return RGBFromQColor(FArea.pixelColor(Radius, Radius));
}

QString TPickLoupe::CentreCode() const
{
    return FArea.pixelColor(Radius, Radius).name(QColor::HexRgb).toUpper();
}

QPoint TPickLoupe::PlaceFor(QPoint global, const QRect &screen, QSize size)
{
    QPoint at = global + QPoint(Gap, Gap);
    // right() is the last column inside, hence the + 1. On a screen from 0 to 1919, a loupe 90
    // wide for a pointer at 1850 would end at 1964, so it goes to 1850 - 24 - 90 = 1736. Each axis
    // flips on its own.
    if (at.x() + size.width() > screen.right() + 1)
        at.setX(global.x() - Gap - size.width());
    if (at.y() + size.height() > screen.bottom() + 1)
        at.setY(global.y() - Gap - size.height());
    return at;
}

void TPickLoupe::ShowAt(QPoint global, const QImage &area)
{
    FArea = area.convertToFormat(QImage::Format_RGB32);
    QScreen *screen = ScreenContaining(global);
    // The area is already stored here, so Centre follows the pointer even when no screen is found
    // and the window stays put.
    if (!screen)
        return;
    if (this->screen() != screen)
        setScreen(screen);
    move(PlaceFor(global, screen->geometry(), size()));
    if (!isVisible())
        show();
    update();
}

void TPickLoupe::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    p.setPen(palette().color(QPalette::ToolTipText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            p.fillRect(1 + x * Zoom, 1 + y * Zoom, Zoom, Zoom, QColor(FArea.pixel(x, y)));
    // The middle pixel framed black and white, so the frame shows on any colour.
    const QRect middle(1 + Radius * Zoom, 1 + Radius * Zoom, Zoom, Zoom);
    p.setPen(Qt::black);
    p.drawRect(middle.adjusted(-2, -2, 1, 1));
    p.setPen(Qt::white);
    // The middle pixel fills columns 41 to 48; the white frame lies on 40 and 49, the black one on
    // 39 and 50, so neither covers it.
    p.drawRect(middle.adjusted(-1, -1, 0, 0));
    p.setPen(palette().color(QPalette::ToolTipText));
    p.drawText(QRect(1, kPixels + 1, kPixels, kCodeHeight), Qt::AlignCenter, CentreCode());
}

} // namespace sorvak
