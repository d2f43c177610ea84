#include "colour/colorfield.h"

#include "colour/colorarith.h"
#include "colour/qcolorvalue.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace sorvak {

namespace {
constexpr int kPictureWidth = 123;
constexpr int kPictureHeight = 86;

// Hue 8..233 across the columns, luminance 226..8 down the rows, full
// saturation: HLSToRGB of each pixel, integer arithmetic only, so every
// build gives the same pixels. Each row's 41 channel values are worked out
// once and each column's three steps into them once, so a pixel is three
// look-ups (the picture is made before the first paint).
QImage MakePicture()
{
    struct ColumnSteps {
        quint8 r, g, b;
    };
    std::array<ColumnSteps, kPictureWidth> columns;
    for (int x = 0; x < kPictureWidth; ++x) {
        const int H = 8 + 225 * x / (kPictureWidth - 1);
        columns[size_t(x)] = {quint8(HueRampStep(H + HLSMAX / 3)), quint8(HueRampStep(H)),
                              quint8(HueRampStep(H - HLSMAX / 3))};
    }
    QImage img(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPictureHeight; ++y) {
        const int L = 226 - 218 * y / (kPictureHeight - 1);
        const THueRamp ramp = HueRamp(quint8(L), 240);
        // Straight into the row: setPixel's checks cost as much as the colour.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < kPictureWidth; ++x) {
            const ColumnSteps &c = columns[size_t(x)];
            line[x] = qRgb(ramp[c.r], ramp[c.g], ramp[c.b]);
        }
    }
    return img;
}
}

const QImage &TmColor::Picture()
{
    static const QImage picture = MakePicture();
    return picture;
}

TmColor::TmColor(QWidget *parent)
    : QWidget(parent), FBitmap(Picture())
{
    resize(FBitmap.size());
}

void TmColor::SetAutoSize(bool value)
{
    FSizeToPicture = value;
    if (value)
        resize(FBitmap.size());
}

void TmColor::SetDrawMarker(bool value)
{
    if (value == FMarkerOn)
        return;
    FMarkerOn = value;
    repaint();
}

ColorValue TmColor::PickColor(int X, int Y)
{
    if (X > 0 && X < FBitmap.width() && Y > 0 && Y < FBitmap.height()) {
        FPickedColor = RGBFromQColor(QColor(FBitmap.pixel(X, Y)));
        FMarkX = X;
        FMarkY = Y;
    }
    return FPickedColor;
}

void TmColor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(rect(), FBitmap);
    if (!FMarkerOn)
        return;
    // Black outline, white fill; each bar's right and bottom are exclusive.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    const auto bar = [&p](int l, int t, int r, int b) { p.drawRect(QRect(l, t, r - l - 1, b - t - 1)); };
    bar(FMarkX - 4, FMarkY - 2, FMarkX + 4, FMarkY + 2);
    bar(FMarkX - 2, FMarkY - 4, FMarkX + 2, FMarkY + 4);
    bar(FMarkX - 2, FMarkY - 2, FMarkX + 2, FMarkY + 2);
}

void TmColor::mousePressEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    emit MouseDown(event->button(), event->buttons(), event->modifiers(), pt.x(), pt.y());
}

// Without mouse tracking the moves arrive only while a button is held; the
// press grabs the mouse, so they keep coming when the pointer leaves the field.
void TmColor::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    emit MouseMove(event->buttons(), event->modifiers(), pt.x(), pt.y());
}

void TmColor::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    emit MouseUp(event->button(), event->buttons(), event->modifiers(), pt.x(), pt.y());
    if (rect().contains(pt))
        emit Click();
}

} // namespace sorvak
