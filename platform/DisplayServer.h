// Which display server the program runs on: X11 wherever a desktop offers it, because the
// program places its windows and moves the pointer itself, which a Wayland client may not do.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace quadrolix::platform {

// The environment variables that decide the display server, as the program found them.
struct DisplayEnvironment {
    QString qpaPlatform;    // QT_QPA_PLATFORM: the user's own choice of platform, if any
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString sessionType;    // XDG_SESSION_TYPE ("wayland", "x11", ...)
    QString display;        // DISPLAY: an X11 server, XWayland in a Wayland session
    static DisplayEnvironment current();
};

// The platform to ask Qt for: "xcb" in a Wayland session that also offers X11, unless the user
// chose a platform; empty to leave Qt's own choice (an X11 session, or Wayland alone).
QString choosePlatform(const DisplayEnvironment& env);

// Applies choosePlatform to the program's own environment. Must run before the application
// object exists, which reads QT_QPA_PLATFORM once when it starts.
void selectPlatform();

// The two lines the program says once when it runs on Wayland after all (platform name as Qt
// reports it, e.g. "wayland" or "wayland-egl"): what does not work there. None on any other
// platform.
std::optional<std::pair<QString, QString>> waylandNotice(const QString& platformName);

} // namespace quadrolix::platform
