// Whether a window can open, decided before the application object exists: with no display named, a platform
// that draws through a display server cannot; one that draws without a display server (the tests' offscreen)
// can.
#include <gtest/gtest.h>

#include "ui/shell/display_check.h"

TEST(NoDisplayMessage, OnlyADisplayServersPlatformWithNoDisplayNamedCannotOpenAWindow) {
    const QString noDisplay = QStringLiteral("cannot open a window: no display (DISPLAY / WAYLAND_DISPLAY unset)");
    const struct {
        const char* platforms;
        const char* display;
        const char* waylandDisplay;
        bool cannotOpen;
    } cases[] = {
        {"", "", "", true},  // Qt's default: X11
        {"xcb", "", "", true},
        {"xcb:nomitshm", "", "", true},
        {"wayland", "", "", true},
        {"wayland-egl", "", "", true},
        {"wayland;xcb", "", "", true},
        {"", ":0", "", false},
        {"", "", "wayland-0", false},
        {"xcb", ":1", "", false},
        {"wayland", "", "wayland-1", false},
        {"offscreen", "", "", false},
        {"minimal", "", "", false},
        {"linuxfb", "", "", false},
        {"vnc:size=800x600", "", "", false},
        {"wayland;offscreen", "", "", false},
        {"xcb;minimal", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platforms) + " | " + c.display + " | " + c.waylandDisplay);
        EXPECT_EQ(NoDisplayMessage(QString::fromLatin1(c.platforms), QString::fromLatin1(c.display),
                                   QString::fromLatin1(c.waylandDisplay)),
                  c.cannotOpen ? noDisplay : QString());
    }
}
