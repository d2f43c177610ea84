// solid-window X Y WIDTH HEIGHT RRGGBB: shows a borderless window of one
// colour at a fixed place of the screen until it is stopped, a known patch
// for the screen pipette to read. It prints its window id once it shows.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {
bool ParseNumber(const char *text, int base, long &value)
{
    char *end = nullptr;
    value = std::strtol(text, &end, base);
    return end != text && *end == '\0';
}
}

int main(int argc, char **argv)
{
    long x = 0, y = 0, width = 0, height = 0, rgb = 0;
    if (argc != 6 || !ParseNumber(argv[1], 10, x) || !ParseNumber(argv[2], 10, y) ||
        !ParseNumber(argv[3], 10, width) || !ParseNumber(argv[4], 10, height) ||
        !ParseNumber(argv[5], 16, rgb) || width <= 0 || height <= 0 || rgb < 0 || rgb > 0xFFFFFF) {
        std::fprintf(stderr, "usage: solid-window X Y WIDTH HEIGHT RRGGBB\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "solid-window: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    Visual *visual = DefaultVisual(display, screen);
    if (DefaultDepth(display, screen) != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
        visual->blue_mask != 0xFF) {
        std::fprintf(stderr, "solid-window: the screen is not 24-bit RGB\n");
        return 1;
    }
    // Override-redirect: placed where asked, with or without a window manager.
    XSetWindowAttributes attributes{};
    attributes.background_pixel = static_cast<unsigned long>(rgb);
    attributes.override_redirect = True;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), int(x), int(y), unsigned(width), unsigned(height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    // Named, so that it is not taken for one of the editor's popup lists.
    XStoreName(display, window, "solid-window");
    XSelectInput(display, window, StructureNotifyMask);
    XMapRaised(display, window);
    XEvent event{};
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    XClearWindow(display, window);
    XSync(display, False);
    std::printf("0x%lx\n", static_cast<unsigned long>(window));
    std::fflush(stdout);
    for (;;)
        XNextEvent(display, &event);
}
