#include "colour/screenpixel.h"

#include "colour/colorarith.h"
#include "colour/qcolorvalue.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <bit>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace sorvak {

namespace {
ScreenPixelReader &InstalledReader()
{
    static ScreenPixelReader reader;
    return reader;
}

// One colour channel of a pixel value: the bits under the mask, brought to
// the 0..255 range.
struct ChannelMask {
    quint32 mask = 0;
    int shift = 0;
    int bits = 0;

    static ChannelMask From(quint32 mask)
    {
        ChannelMask c;
        c.mask = mask;
        c.shift = mask ? std::countr_zero(mask) : 0;
        c.bits = std::popcount(mask);
        return c;
    }
    // A mask of one run of 1 to 16 bits.
    bool Usable() const { return bits >= 1 && bits <= 16 && (mask >> shift) == (quint32(1) << bits) - 1; }
    int Value(quint32 pixel) const
    {
        const quint32 v = (pixel & mask) >> shift;
        if (bits >= 8)
            return int(v >> (bits - 8));
        return int(v * 255 / ((quint32(1) << bits) - 1));
    }
};

// What the read needs to know of the display; looked up once per connection.
struct RootFormat {
    xcb_connection_t *connection = nullptr;
    bool usable = false;
    xcb_window_t root = 0;
    int bytesPerPixel = 0;
    // Rows of an image the server sends are padded to this many bits.
    int scanlinePad = 32;
    bool msbFirst = false;
    ChannelMask red, green, blue;
};

RootFormat ReadRootFormat(xcb_connection_t *connection)
{
    RootFormat f;
    f.connection = connection;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (!setup)
        return f;
    // With several X screens the root of the program's own one is not known
    // here; the screen grab knows it.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (screens.rem != 1)
        return f;
    const xcb_screen_t *screen = screens.data;
    if (screen->root_depth != 24 && screen->root_depth != 32)
        return f;
    const xcb_visualtype_t *visual = nullptr;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem && !visual; xcb_depth_next(&d)) {
        if (d.data->depth != screen->root_depth)
            continue;
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                visual = v.data;
                break;
            }
        }
    }
    if (!visual || (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR && visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
        return f;
    int bitsPerPixel = 0;
    for (xcb_format_iterator_t fmt = xcb_setup_pixmap_formats_iterator(setup); fmt.rem; xcb_format_next(&fmt)) {
        if (fmt.data->depth == screen->root_depth) {
            bitsPerPixel = fmt.data->bits_per_pixel;
            f.scanlinePad = fmt.data->scanline_pad;
        }
    }
    if (f.scanlinePad <= 0 || f.scanlinePad % 8 != 0)
        return f;
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return f;
    f.red = ChannelMask::From(visual->red_mask);
    f.green = ChannelMask::From(visual->green_mask);
    f.blue = ChannelMask::From(visual->blue_mask);
    if (!f.red.Usable() || !f.green.Usable() || !f.blue.Usable())
        return f;
    f.root = screen->root;
    f.bytesPerPixel = bitsPerPixel / 8;
    f.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    f.usable = true;
    return f;
}

xcb_connection_t *XcbConnection()
{
    auto *app = qGuiApp;
    if (!app)
        return nullptr;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

const RootFormat *UsableRootFormat()
{
    xcb_connection_t *connection = XcbConnection();
    if (!connection)
        return nullptr;
    static RootFormat format;
    if (format.connection != connection)
        format = ReadRootFormat(connection);
    return format.usable ? &format : nullptr;
}

ColorValue DecodePixel(const RootFormat &f, const quint8 *data)
{
    quint32 pixel = 0;
    for (int i = 0; i < f.bytesPerPixel; ++i) {
        const int byte = f.msbFirst ? i : f.bytesPerPixel - 1 - i;
        pixel = (pixel << 8) | data[byte];
    }
    return RGB(quint8(f.red.Value(pixel)), quint8(f.green.Value(pixel)), quint8(f.blue.Value(pixel)));
}

std::optional<ColorValue> XcbPixel(const QScreen *screen, QPoint global)
{
    // A scaled screen's device pixel is not the point; the grab maps it.
    if (screen->devicePixelRatio() != 1.0)
        return std::nullopt;
    const RootFormat *f = UsableRootFormat();
    if (!f)
        return std::nullopt;
    // Without scaling a point is the root window's pixel of the same numbers.
    if (global.x() < 0 || global.y() < 0 || global.x() > 0x7FFF || global.y() > 0x7FFF)
        return std::nullopt;
    const xcb_get_image_cookie_t cookie = xcb_get_image(f->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, f->root,
                                                        qint16(global.x()), qint16(global.y()), 1, 1, ~quint32(0));
    xcb_generic_error_t *error = nullptr;
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(f->connection, cookie, &error), &std::free);
    std::free(error);
    if (!reply || xcb_get_image_data_length(reply.get()) < f->bytesPerPixel)
        return std::nullopt;
    return DecodePixel(*f, xcb_get_image_data(reply.get()));
}

// The screen's pixels of rect (global coordinates within one unscaled
// screen), one image row per row of the root window.
std::optional<QImage> XcbArea(const QScreen *screen, const QRect &rect)
{
    if (screen->devicePixelRatio() != 1.0 || rect.isEmpty())
        return std::nullopt;
    const RootFormat *f = UsableRootFormat();
    if (!f || rect.left() < 0 || rect.top() < 0 || rect.right() > 0x7FFF || rect.bottom() > 0x7FFF)
        return std::nullopt;
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(f->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, f->root, qint16(rect.x()), qint16(rect.y()),
                      quint16(rect.width()), quint16(rect.height()), ~quint32(0));
    xcb_generic_error_t *error = nullptr;
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(f->connection, cookie, &error), &std::free);
    std::free(error);
    const int rowBits = rect.width() * f->bytesPerPixel * 8;
    const int stride = (rowBits + f->scanlinePad - 1) / f->scanlinePad * f->scanlinePad / 8;
    if (!reply || xcb_get_image_data_length(reply.get()) < stride * rect.height())
        return std::nullopt;
    const quint8 *data = xcb_get_image_data(reply.get());
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            const ColorValue c = DecodePixel(*f, data + y * stride + x * f->bytesPerPixel);
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    }
    return image;
}

// QScreen::grabWindow(0, ...) takes a position relative to the screen's own
// top left corner, in device-independent pixels, and scales it by the
// screen's factor itself. Mapping the global point by a different screen, or
// scaling it here as well, is how a picker reads the wrong pixel on a second
// monitor or a scaled screen. On a scaled screen the grab of one
// device-independent pixel holds several device pixels; the top left one is
// the pixel at the point.
std::optional<ColorValue> GrabbedPixel(QScreen *screen, QPoint global)
{
    const QPoint offset = global - screen->geometry().topLeft();
    const QPixmap grab = screen->grabWindow(0, offset.x(), offset.y(), 1, 1);
    if (grab.isNull())
        return std::nullopt;
    const QImage image = grab.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    return RGBFromQColor(image.pixelColor(0, 0));
}

// The grab of rect, brought to one pixel per point: on a scaled screen the
// top left device pixel of each point, as GrabbedPixel takes it.
std::optional<QImage> GrabbedArea(QScreen *screen, const QRect &rect)
{
    const QPoint offset = rect.topLeft() - screen->geometry().topLeft();
    const QImage grab = screen->grabWindow(0, offset.x(), offset.y(), rect.width(), rect.height()).toImage();
    if (grab.isNull() || grab.width() < rect.width() || grab.height() < rect.height())
        return std::nullopt;
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            image.setPixel(x, y, grab.pixel(x * grab.width() / rect.width(), y * grab.height() / rect.height()));
    return image;
}
}

QImage ScreenAreaAt(QPoint global, int radius)
{
    const int side = 2 * radius + 1;
    QImage area(side, side, QImage::Format_RGB32);
    area.fill(Qt::black);
    QScreen *screen = ScreenContaining(global);
    if (!screen)
        return area;
    const QRect wanted(global - QPoint(radius, radius), QSize(side, side));
    const QRect part = wanted & screen->geometry();
    std::optional<QImage> read = XcbArea(screen, part);
    if (!read)
        read = GrabbedArea(screen, part);
    if (read) {
        QPainter p(&area);
        p.drawImage(part.topLeft() - wanted.topLeft(), *read);
    }
    return area;
}

std::optional<ColorValue> ScreenPixelAt(QPoint global)
{
    const ScreenPixelReader &reader = InstalledReader();
    return reader ? reader(global) : GrabScreenPixel(global);
}

void SetScreenPixelReader(ScreenPixelReader reader)
{
    InstalledReader() = std::move(reader);
}

QScreen *ScreenContaining(QPoint global)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return nullptr;
    for (QScreen *screen : primary->virtualSiblings()) {
        if (screen->geometry().contains(global))
            return screen;
    }
    return nullptr;
}

std::optional<ColorValue> GrabScreenPixel(QPoint global)
{
    QScreen *screen = ScreenContaining(global);
    if (!screen)
        return std::nullopt;
    if (const std::optional<ColorValue> c = XcbPixel(screen, global))
        return c;
    return GrabbedPixel(screen, global);
}

std::optional<ColorValue> XcbScreenPixel(QPoint global)
{
    const QScreen *screen = ScreenContaining(global);
    return screen ? XcbPixel(screen, global) : std::nullopt;
}

std::optional<ColorValue> GrabWindowPixel(QPoint global)
{
    QScreen *screen = ScreenContaining(global);
    return screen ? GrabbedPixel(screen, global) : std::nullopt;
}

} // namespace sorvak
