/*
 * Draws the style editor's small pictures in memory: a 32 by 32 logo, and button glyphs in a
 * normal and a grey look. LogoPicture paints a ground and a page, then writes stored letter pixels
 * over its left part, adjusted to the colour they will stand on. The glyphs all pass through
 * DrawGlyph, which picks the colours and hands them to one drawing function for each kind.
 * GlyphBitmap uses it to put both looks side by side in one image, while GlyphIcon wraps it in an
 * icon engine that draws a look on its first request and keeps it.
 */
#include "editor/editorpictures.h"

#include "controls/contrast.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <optional>

namespace sorvak {

namespace {
// The size of one glyph, not of the pair. The drawing functions below hold fixed coordinates made
// for this box, so a change here does not scale them.
constexpr int kGlyphWidth = 21;
constexpr int kGlyphHeight = 22;

// The logo's blue "f" and "p" and red "F" in a bold serif face of 12 pixels,
// as they came out over the ground: columns 2 to 9 of each of the 32 rows.
constexpr int kLetterLeft = 2;
// LogoPicture writes these columns straight into a scan line without clipping, so kLetterLeft +
// kLetterColumns must stay within the logo's 32 pixels; now it is 2 + 8 = 10.
constexpr int kLetterColumns = 8;
constexpr QRgb kLetters[32][kLetterColumns] = {
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xffffff00, 0xffffff00},
    {0x00000000, 0x00000000, 0x00000000, 0x0b00000b, 0xb10000b1, 0xca0000ca, 0xff6d6d92, 0xffffff00},
    {0x00000000, 0x00000000, 0x00000000, 0x6e00006e, 0xff0000ff, 0x2d00002d, 0xffcbcb34, 0xffffff00},
    {0x00000000, 0x00000000, 0x00000000, 0x91000091, 0xff0000ff, 0x1c00001c, 0xffffff00, 0xffffff00},
    {0x00000000, 0x00000000, 0x32000032, 0xd50000d5, 0xff0000ff, 0xae0000ae, 0x26000026, 0x00000000},
    {0x00000000, 0x00000000, 0x00000000, 0x94000094, 0xff0000ff, 0x1c00001c, 0x00000000, 0x00000000},
    {0x00000000, 0x00000000, 0x00000000, 0x94000094, 0xff0000ff, 0x1c00001c, 0x00000000, 0x00000000},
    {0x00000000, 0x00000000, 0x00000000, 0x94000094, 0xff0000ff, 0x1c00001c, 0x00000000, 0x00000000},
    {0x00000000, 0x00000000, 0x00000000, 0x94000094, 0xff0000ff, 0x1c00001c, 0xffffff00, 0xffffff00},
    {0x00000000, 0x00000000, 0x13000013, 0xcc0000cc, 0xff0000ff, 0x8e00008e, 0xfffefe01, 0xffffff00},
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xffffff00, 0xffffff00},
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xffffff00, 0xffffff00},
    {0x05050000, 0x8c8c0000, 0xffff0000, 0xf2f20000, 0xb8b80000, 0xb8b80000, 0xc8c80000, 0x80800000},
    {0x00000000, 0x08080000, 0xffff0000, 0xd0d00000, 0x00000000, 0x00000000, 0x24240000, 0x80800000},
    {0x00000000, 0x08080000, 0xffff0000, 0xd0d00000, 0x00000000, 0x00000000, 0x03030000, 0x1c1c0000},
    {0x00000000, 0x08080000, 0xffff0000, 0xd0d00000, 0x00000000, 0x2d2d0000, 0x6c6c0000, 0x00000000},
    {0x00000000, 0x08080000, 0xffff0000, 0xefef0000, 0xa8a80000, 0xbfbf0000, 0xffff9300, 0xffffff00},
    {0x00000000, 0x08080000, 0xffff0000, 0xd0d00000, 0x00000000, 0x23230000, 0xffffa800, 0xffffff00},
    {0x00000000, 0x08080000, 0xffff0000, 0xd0d00000, 0x00000000, 0x00000000, 0xffffff00, 0xffffff00},
    {0x00000000, 0x7a7a0000, 0xffff0000, 0xe9e90000, 0x78780000, 0x0b0b0000, 0xffffff00, 0xffffff00},
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {0x00000000, 0x89000089, 0xff0000ff, 0xb30000b3, 0x90000090, 0xe10000e1, 0xffa6a659, 0xffffff00},
    {0x00000000, 0x40000040, 0xff0000ff, 0x74000074, 0x00000000, 0xb00000b0, 0xff0f0ff0, 0xfff8f807},
    {0x00000000, 0x40000040, 0xff0000ff, 0x74000074, 0x00000000, 0x8f00008f, 0xff0000ff, 0xffdbdb24},
    {0x00000000, 0x40000040, 0xff0000ff, 0x74000074, 0x00000000, 0x91000091, 0xff0000ff, 0xffe2e21d},
    {0x00000000, 0x40000040, 0xff0000ff, 0x74000074, 0x00000000, 0xbf0000bf, 0xde0000de, 0x02000002},
    {0x00000000, 0x40000040, 0xff0000ff, 0xcc0000cc, 0xb40000b4, 0xd20000d2, 0x3a00003a, 0x00000000},
    {0x00000000, 0x40000040, 0xff0000ff, 0x70000070, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {0x00000000, 0x40000040, 0xff0000ff, 0x74000074, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
};

void DrawOk(QPainter &p, const QColor &c)
{
    // The pen reaches 1.6 beyond each point, so the mark spans 1.9 to 19.1 across and 3.4 to 18.1
    // down, inside the 21 by 22 box. Points moved further out could spill into the other half of
    // GlyphBitmap.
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
    // The half coordinates centre a pen of width 1 on whole pixels: an edge at 4.5 covers 4 to 5.
    // At whole coordinates antialiasing would smear it over two pixels.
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
    // The fold's shade is derived from the page's fill, so it follows the grey look as well: 192
    // becomes about 249. The fold is painted after the page so that it lies on top.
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
    // The ribs come after the body, whose fill would otherwise cover them.
    p.drawLine(QPointF(8.5, 9.5), QPointF(8.5, 17.5));
    p.drawLine(QPointF(10.5, 9.5), QPointF(10.5, 17.5));
    p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 17.5));
}

// Each drawing function sets the pen and any brush it needs, so glyphs can follow one another on
// the same painter with nothing carried over. The caller chooses the position by translating the
// painter and turns antialiasing on.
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

QImage LogoPicture(const QColor &ground)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the letters are written into its memory.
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
        // Bars stand 5 apart from y = 6 to y = 26 and are 12 wide at even i, 9 at odd, which gives
        // the ragged right edge of text.
        for (int i = 0; i < 5; ++i)
            p.fillRect(15, 6 + 5 * i, i % 2 ? 9 : 12, 2, lineColors[i]);
    }
    // The letters at its left, kept as pixels: drawing them would load a font
    // of its own at every start for three letters.
    for (int y = 0; y < 32; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kLetterColumns; ++x) {
            QRgb pixel = kLetters[y][x];
            // On a dark ground a letter's colour that would vanish is made readable.
            if (ground.isValid() && qAlpha(pixel) > 0) {
                // fromRgb drops the alpha, so Legible judges the colour as if opaque, and the
                // table's alpha is put back afterwards to keep the letters' soft edges. Fully
                // transparent pixels skip this, and an invalid ground leaves all the table's
                // colours as they are.
                const QColor readable = Legible(QColor::fromRgb(pixel), ground);
                pixel = qRgba(readable.red(), readable.green(), readable.blue(), qAlpha(pixel));
            }
            // This replaces the pixel instead of blending it. In columns 8 and 9, where the checks
            // begin, the table therefore decides what is seen, and a transparent entry clears the
            // check beneath it.
            line[kLetterLeft + x] = pixel;
        }
    }
    return image;
}

QImage GlyphBitmap(TGlyphKind kind)
{
    QImage image(2 * kGlyphWidth, kGlyphHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGlyph(p, kind, false);
    // Moves the origin to the right half: the grey glyph's x = 4.5 lands at 25.5 in the image.
    p.translate(kGlyphWidth, 0);
    DrawGlyph(p, kind, true);
    return image;
}

namespace {
// One half of GlyphBitmap drawn alone: no glyph reaches past its half.
QImage GlyphHalf(TGlyphKind kind, bool grey)
{
    QImage image(kGlyphWidth, kGlyphHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGlyph(p, kind, grey);
    return image;
}

// The glyph's normal and grey pictures, each drawn when first asked for: a
// button shows one of them at a time, and at start the enabled buttons never
// need the grey one nor the disabled button the normal one. Each is a
// pixmap icon of its one picture, so both are picked and scaled as an icon
// of the two pixmaps would pick and scale them.
class TGlyphIconEngine final : public QIconEngine
{
public:
    // Nothing is drawn here; the first request that needs a picture does it through Half.
    explicit TGlyphIconEngine(TGlyphKind kind)
        : FKind(kind)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Half(mode).pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Half(mode).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Half(mode).actualSize(size, mode, state);
    }
    // Answers from the constants, without drawing a half; it must agree with the size of
    // GlyphHalf's image.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(kGlyphWidth, kGlyphHeight)}; }
    bool isNull() override { return false; }
    // The copy takes along the halves drawn so far, so they are not drawn again for it.
    QIconEngine *clone() const override { return new TGlyphIconEngine(*this); }
    QString key() const override { return QStringLiteral("sorvak-glyph"); }

private:
    const QIcon &Half(QIcon::Mode mode)
    {
        // Only Disabled takes the grey half. Active and Selected go to the normal one, and QIcon
        // derives their look from its Normal pixmap.
        const bool grey = mode == QIcon::Disabled;
        std::optional<QIcon> &half = FHalves[grey ? 1 : 0];
        if (!half) {
            half.emplace();
            // The grey picture is registered as Disabled, the mode it will be asked for in, so
            // QIcon takes it as it is and does not grey it a second time.
            half->addPixmap(QPixmap::fromImage(GlyphHalf(FKind, grey)), grey ? QIcon::Disabled : QIcon::Normal);
        }
        return *half;
    }

    TGlyphKind FKind;
    // Index 0 is the normal half and 1 the grey one; an empty entry has not been asked for yet.
    std::array<std::optional<QIcon>, 2> FHalves;
};
}

QIcon GlyphIcon(TGlyphKind kind)
{
    // The QIcon takes ownership of the engine and deletes it with the last copy that shares it.
    return QIcon(new TGlyphIconEngine(kind));
}

} // namespace sorvak
