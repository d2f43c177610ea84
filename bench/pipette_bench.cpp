// One pipette step on the real X server: ScreenPixelAt, against a raw
// one-pixel xcb_get_image of the root window (one round trip), and for
// comparison Qt's generic screen grab of one pixel.
//   pipette_bench [STEPS]
#include "benchclock.h"
#include "benchresult.h"

#include "colour/screenpixel.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

using namespace sorvak;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 3000;
    // Null when Qt runs on another platform plugin, where there is no X connection to measure.
    auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "not on the xcb platform\n");
        return 1;
    }
    // The connection is Qt's own, so it is used here but never closed.
    xcb_connection_t *connection = x11->connection();
    // The iterator starts at the first screen, so this is that screen's root window.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto rawRead = [&](int x, int y) {
        const xcb_get_image_cookie_t cookie =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(x), qint16(y), 1, 1, ~quint32(0));
        xcb_generic_error_t *error = nullptr;
        // Blocks until the server answers, which makes the call one full round trip. On failure
        // the reply is null and error is set.
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, &error);
        // Worked out before the frees, since the image data lies inside the reply.
        const bool ok = reply && xcb_get_image_data_length(reply) >= 3;
        // Both blocks are the caller's to free, and free accepts the null one.
        std::free(reply);
        std::free(error);
        return ok;
    };

    std::vector<double> raw, pixel, grab;
    for (int i = 0; i < steps + 100; ++i) {
        // A pointer moving about, as during a pick.
        const int x = 10 + i % 300, y = 10 + i % 200;
        // The three reads of a round follow each other on the same pixel, each clock reading
        // ending one span and starting the next.
        const std::int64_t t0 = MonotonicNs();
        const bool ok = rawRead(x, y);
        const std::int64_t t1 = MonotonicNs();
        const bool ok2 = ScreenPixelAt(QPoint(x, y)).has_value();
        const std::int64_t t2 = MonotonicNs();
        const bool ok3 = GrabWindowPixel(QPoint(x, y)).has_value();
        const std::int64_t t3 = MonotonicNs();
        if (!ok || !ok2 || !ok3) {
            std::fprintf(stderr, "a screen read failed at %d, %d\n", x, y);
            return 1;
        }
        // The first 100 rounds are warm-up and are left out of the medians.
        if (i >= 100) {
            raw.push_back(double(t1 - t0) / 1e3);
            pixel.push_back(double(t2 - t1) / 1e3);
            grab.push_back(double(t3 - t2) / 1e3);
        }
    }
    std::printf("pipette step, median of %d: ScreenPixelAt %.1f us, raw xcb_get_image %.1f us, "
                "Qt screen grab %.1f us (%.2fx)\n",
                steps, Median(pixel), Median(raw), Median(grab), Median(grab) / Median(raw));
    // The goal is a ratio to the raw read: at 40 us raw, up to 60 us meets it. The Qt grab is only
    // printed above.
    PrintResult("pipette step (ScreenPixelAt)", Median(pixel), Median(raw), "us", 1.5);
    return 0;
}
