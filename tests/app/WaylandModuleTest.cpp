// Whether the program can start on Wayland: which platforms Qt will ask for, where it looks for
// them, and which platforms the plugins found there offer.
#include "WaylandModule.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quadrolix;

namespace {

struct WantedCase {
    const char* qpaPlatform;
    const char* waylandDisplay;
    const char* sessionType;
    const char* display;
    QStringList wanted;
};

} // namespace

TEST(WaylandModule, PlatformsQtAsksForOnWaylandAlone) {
    const WantedCase cases[] = {
        // Qt's own choice on a Wayland desktop without X: its Wayland platform.
        {"", "wayland-0", "", "", {"wayland"}},
        {"", "", "wayland", "", {"wayland"}},
        {"", "", "Wayland", "", {"wayland"}},
        // With an X server (XWayland) the program runs on X11.
        {"", "wayland-0", "wayland", ":0", {}},
        {"wayland", "wayland-0", "", ":0", {}},
        // Neither Wayland nor X named: not a Wayland start.
        {"", "", "", "", {}},
        {"", "", "x11", "", {}},
        // The user's own choice: only Wayland platforms, or Qt may fall back to another.
        {"wayland-egl", "", "", "", {"wayland-egl"}},
        {" Wayland ", "", "", "", {"wayland"}},
        {"wayland-egl;wayland", "wayland-0", "", "", {"wayland-egl", "wayland"}},
        {"wayland;xcb", "wayland-0", "", "", {}},
        {"offscreen", "wayland-0", "", "", {}},
    };
    for (const WantedCase& c : cases) {
        const platform::DisplayEnvironment env{c.qpaPlatform, c.waylandDisplay, c.sessionType,
                                               c.display};
        EXPECT_EQ(waylandPlatformsWanted(env), c.wanted)
            << "QT_QPA_PLATFORM=" << c.qpaPlatform << " WAYLAND_DISPLAY=" << c.waylandDisplay
            << " XDG_SESSION_TYPE=" << c.sessionType << " DISPLAY=" << c.display;
    }
}

TEST(WaylandModule, LooksWhereQtLooks) {
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QString bin = top.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString qtOwn = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath("platforms");
    // Without a qt.conf beside the program: Qt's installed plugins.
    EXPECT_EQ(platformPluginFolders(bin, "", ""),
              QStringList({bin + "/platforms", qtOwn}));
    EXPECT_EQ(platformPluginFolders(bin, "/qpa", "/one:/two"),
              QStringList({"/qpa", bin + "/platforms", "/one/platforms", "/two/platforms", qtOwn}));
    // A qt.conf beside the program moves Qt's own plugin folder: Prefix is relative to the
    // program's folder, Plugins to the prefix; Plugins alone is relative to the program's folder.
    QFile conf(QDir(bin).filePath("qt.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPrefix=..\nPlugins=lib/plugins\n");
    conf.close();
    EXPECT_EQ(platformPluginFolders(bin, "", ""),
              QStringList({bin + "/platforms", top.filePath("lib/plugins/platforms")}));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("[Paths]\nPlugins=plugins\n");
    conf.close();
    EXPECT_EQ(platformPluginFolders(bin, "", ""),
              QStringList({bin + "/platforms", bin + "/plugins/platforms"}));
}

TEST(WaylandModule, APlatformPluginCountsByWhatItSaysItIs) {
    const QString installed = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath("platforms");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Qt's X11 platform plugin, under a name of its own: it offers xcb.
    ASSERT_TRUE(QFile::link(installed + "/libqxcb.so", dir.filePath("renamed.so")));
    // A file that only bears the Wayland module's name is no plugin.
    QFile fake(dir.filePath("libqwayland-generic.so"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a plugin");
    fake.close();
    EXPECT_EQ(platformsOffered({dir.path(), dir.filePath("missing")}), QStringList({"xcb"}));

    if (!QFile::exists(installed + "/libqwayland-generic.so"))
        GTEST_SKIP() << "Qt's Wayland module (qt6-wayland) is not installed here";
    QTemporaryDir wayland;
    ASSERT_TRUE(QFile::link(installed + "/libqwayland-generic.so",
                            wayland.filePath("libqwayland-generic.so")));
    EXPECT_EQ(platformsOffered({wayland.path()}), QStringList({"wayland"}));
}
