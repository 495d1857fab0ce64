// Which display server the program runs on.
#include "DisplayServer.h"

#include <QtGlobal>

namespace quadrolix::platform {

DisplayEnvironment DisplayEnvironment::current() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("DISPLAY")};
}

QString choosePlatform(const DisplayEnvironment& env) {
    // A platform the user set is theirs, whatever it is.
    if (!env.qpaPlatform.trimmed().isEmpty()) return {};
    // Qt goes to Wayland when the session is one or a compositor's socket is named.
    const bool wayland =
        !env.waylandDisplay.isEmpty() ||
        env.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    if (!wayland || env.display.isEmpty()) return {};
    return QStringLiteral("xcb");
}

void selectPlatform() {
    const QString platform = choosePlatform(DisplayEnvironment::current());
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

std::optional<std::pair<QString, QString>> waylandNotice(const QString& platformName) {
    if (!platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive))
        return std::nullopt;
    return std::pair{QStringLiteral("Wayland: Fenster platzieren und einrasten"),
                     QStringLiteral("und Zeiger mit Pfeiltasten gehen nicht.")};
}

} // namespace quadrolix::platform
