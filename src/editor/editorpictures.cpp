#include "editorpictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kGlyphWidth = 21;
constexpr int kGlyphHeight = 22;

void DrawOk(QPainter &p, const QColor &c)
{
    QPen pen(c, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const QPointF mark[3] = {{3.5, 11.5}, {8.5, 16.5}, {17.5, 5.0}};
    p.drawPolyline(mark, 3);
}

void DrawCancel(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 5.0), QPointF(16.5, 17.0));
    p.drawLine(QPointF(16.5, 5.0), QPointF(4.5, 17.0));
}

void DrawNewPage(QPainter &p, const QColor &fill, const QColor &line)
{
    QPainterPath page;
    page.moveTo(4.5, 2.5);
    page.lineTo(12.5, 2.5);
    page.lineTo(16.5, 6.5);
    page.lineTo(16.5, 19.5);
    page.lineTo(4.5, 19.5);
    page.closeSubpath();
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
    p.drawPath(page);
    // The folded corner.
    QPainterPath fold;
    fold.moveTo(12.5, 2.5);
    fold.lineTo(12.5, 6.5);
    fold.lineTo(16.5, 6.5);
    fold.closeSubpath();
    p.setBrush(fill.lighter(130));
    p.drawPath(fold);
}

void DrawBin(QPainter &p, const QColor &fill, const QColor &line)
{
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
    // Lid with its handle, then the tapering body with its ribs.
    p.drawRect(QRectF(3.5, 4.5, 14, 2));
    p.drawRect(QRectF(8.5, 2.5, 4, 2));
    QPainterPath body;
    body.moveTo(5.5, 7.5);
    body.lineTo(15.5, 7.5);
    body.lineTo(14.5, 19.5);
    body.lineTo(6.5, 19.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(QPointF(8.5, 9.5), QPointF(8.5, 17.5));
    p.drawLine(QPointF(10.5, 9.5), QPointF(10.5, 17.5));
    p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 17.5));
}

void DrawGlyph(QPainter &p, TGlyphKind kind, bool grey)
{
    const QColor greyLine(128, 128, 128);
    const QColor greyFill(192, 192, 192);
    switch (kind) {
    case TGlyphKind::Ok:
        DrawOk(p, grey ? greyLine : QColor(0, 128, 0));
        break;
    case TGlyphKind::Cancel:
        DrawCancel(p, grey ? greyLine : QColor(200, 0, 0));
        break;
    case TGlyphKind::NewStyle:
        DrawNewPage(p, grey ? greyFill : QColor(255, 255, 0), grey ? greyLine : QColor(0, 0, 0));
        break;
    case TGlyphKind::Delete:
        DrawBin(p, grey ? greyFill : QColor(0, 160, 0), grey ? greyLine : QColor(0, 64, 0));
        break;
    }
}
}

QImage LogoPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The yellow-checked ground behind the page.
    for (int y = 0; y < 32; y += 4)
        for (int x = 8; x < 32; x += 4)
            if (((x + y) / 4) % 2 == 0)
                p.fillRect(x, y, 4, 4, QColor(255, 255, 0));
    // The page with its coloured text lines.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(12, 2, 17, 27);
    const QColor lineColors[5] = {Qt::red, Qt::blue, QColor(0, 128, 0), Qt::magenta, Qt::blue};
    for (int i = 0; i < 5; ++i)
        p.fillRect(15, 6 + 5 * i, i % 2 ? 9 : 12, 2, lineColors[i]);
    // The letters at its left.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::blue);
    p.drawText(QRect(1, 0, 11, 11), Qt::AlignCenter, QStringLiteral("f"));
    p.drawText(QRect(1, 20, 11, 12), Qt::AlignCenter, QStringLiteral("p"));
    p.setPen(Qt::red);
    p.drawText(QRect(1, 10, 11, 11), Qt::AlignCenter, QStringLiteral("F"));
    return image;
}

QImage GlyphBitmap(TGlyphKind kind)
{
    QImage image(2 * kGlyphWidth, kGlyphHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGlyph(p, kind, false);
    p.translate(kGlyphWidth, 0);
    DrawGlyph(p, kind, true);
    return image;
}

QIcon GlyphIcon(TGlyphKind kind)
{
    const QImage bitmap = GlyphBitmap(kind);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(bitmap.copy(0, 0, kGlyphWidth, kGlyphHeight)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(bitmap.copy(kGlyphWidth, 0, kGlyphWidth, kGlyphHeight)), QIcon::Disabled);
    return icon;
}
