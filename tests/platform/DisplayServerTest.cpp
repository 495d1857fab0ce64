// The display server the program asks for, over the environments a desktop session may have.
#include "DisplayServer.h"

#include <gtest/gtest.h>

using namespace quadrolix::platform;

// The rows fix the rule: "xcb" comes out when the user has chosen nothing, WAYLAND_DISPLAY or
// XDG_SESSION_TYPE names Wayland, and DISPLAY is set. Take one of these away and the result is
// empty, as in the row with a socket but no DISPLAY.
TEST(DisplayServer, X11WhereverAWaylandSessionOffersIt) {
    struct Case {
        const char* what;
        DisplayEnvironment env; // QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY
        const char* platform;
    };
    const Case cases[] = {
        {"Wayland with XWayland", {"", "wayland-0", "wayland", ":0"}, "xcb"},
        {"compositor socket alone names Wayland", {"", "wayland-0", "", ":0"}, "xcb"},
        {"session type alone names Wayland", {"", "", "wayland", ":1"}, "xcb"},
        {"session type in capitals", {"", "", "Wayland", ":1"}, "xcb"},
        {"Wayland without X11 stays Wayland", {"", "wayland-0", "wayland", ""}, ""},
        {"X11 session", {"", "", "x11", ":0"}, ""},
        {"bare X server", {"", "", "", ":0"}, ""},
        {"nothing at all", {"", "", "", ""}, ""},
        {"user chose Wayland", {"wayland", "wayland-0", "wayland", ":0"}, ""},
        {"user chose offscreen", {"offscreen", "wayland-0", "", ":0"}, ""},
        {"blank choice counts as none", {" ", "wayland-0", "", ":0"}, "xcb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choosePlatform(c.env), QString::fromLatin1(c.platform)) << c.what;
}

TEST(DisplayServer, NoticeOnlyOnWayland) {
    // An exact comparison with "wayland" would miss the other two names, so the match has to allow
    // a suffix and ignore case.
    for (const char* name : {"wayland", "wayland-egl", "Wayland"}) {
        // The result may be empty, so it is asserted before it is dereferenced below.
        const auto notice = waylandNotice(QString::fromLatin1(name));
        ASSERT_TRUE(notice) << name;
        EXPECT_EQ(notice->first, "Wayland: Fenster platzieren und einrasten");
        EXPECT_EQ(notice->second, "und Zeiger mit Pfeiltasten gehen nicht.");
    }
    // An empty platform name gives no notice either.
    for (const char* name : {"xcb", "offscreen", ""})
        EXPECT_FALSE(waylandNotice(QString::fromLatin1(name))) << name;
}
