// The real program on a Wayland desktop whose Qt lacks its Wayland module (Debian's qt6-wayland):
// a copy of the program with a qt.conf beside it that shows it every one of Qt's plugins but the
// Wayland module's, as a system without that package has them.
#include "ProgramFixture.h"

#include <QLibraryInfo>

using namespace program;

namespace {

// SetUp builds a throwaway tree under m_top: bin with the program and its qt.conf, plugins with
// links to the installed ones, and empty home and run folders. The tests add to m_env what they
// need before start() hands it over. m_process is declared last, so it is destroyed before the
// folder it works in.
class WaylandWithoutModule : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_top.isValid());
        QDir top(m_top.path());
        ASSERT_TRUE(top.mkpath("bin") && top.mkpath("plugins/platforms") && top.mkpath("home") &&
                    top.mkpath("run"));
        // Qt can warn on stderr about a runtime folder that others may enter, and the first test
        // expects exactly one line there.
        QFile::setPermissions(top.filePath("run"), QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
        const QDir installed(QLibraryInfo::path(QLibraryInfo::PluginsPath));
        for (const QFileInfo& entry :
             installed.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            // "platforms" is already a real folder here and is filled file by file below; a link
            // to the installed one would bring the Wayland plugins back in.
            if (entry.fileName() == "platforms" || entry.fileName().startsWith("wayland")) continue;
            ASSERT_TRUE(QFile::link(entry.absoluteFilePath(), top.filePath("plugins/" + entry.fileName())));
        }
        for (const QFileInfo& plugin : QDir(installed.filePath("platforms")).entryInfoList(QDir::Files)) {
            if (plugin.fileName().startsWith("libqwayland")) continue;
            ASSERT_TRUE(QFile::link(plugin.absoluteFilePath(),
                                    top.filePath("plugins/platforms/" + plugin.fileName())));
        }
        m_program = top.filePath("bin/quadrolix");
        // A copy, not a link: Qt looks for qt.conf in the folder of the resolved executable, so a
        // link would lead it back to the build folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUADROLIX_PROGRAM), m_program));
        QFile conf(top.filePath("bin/qt.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPlugins=" + top.filePath("plugins").toUtf8() + "\n");
        conf.close();

        // m_env starts empty and replaces the inherited environment, so a DISPLAY, QT_QPA_PLATFORM
        // or QT_PLUGIN_PATH of the tester's own session can't change the outcome.
        m_env.insert("PATH", qEnvironmentVariable("PATH"));
        m_env.insert("HOME", top.filePath("home"));
        m_env.insert("XDG_RUNTIME_DIR", top.filePath("run"));
        m_env.insert("XDG_CONFIG_HOME", top.filePath("home/config"));
        m_env.insert("LC_ALL", "C.UTF-8");
        // A Wayland desktop: the compositor's socket named, the session a Wayland one.
        m_env.insert("WAYLAND_DISPLAY", "wayland-quadrolix-test");
        m_env.insert("XDG_SESSION_TYPE", "wayland");
    }

    void TearDown() override {
        // A check that fails midway leaves the program running; it has to be gone before the
        // temporary folder is removed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void start() {
        m_process.setProcessEnvironment(m_env);
        m_process.setWorkingDirectory(m_top.path());
        m_process.start(m_program, {});
        ASSERT_TRUE(m_process.waitForStarted());
    }

    // Hidden entries are listed too, so a dot file left by the program also counts as a trace.
    QStringList listing(const QString& folder) const {
        return QDir(QDir(m_top.path()).filePath(folder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_top;
    QString m_program;
    QProcessEnvironment m_env;
    QProcess m_process;
};

} // namespace

// m_env names no DISPLAY, so Wayland is the platform wanted, and none of the linked plugins has
// the Wayland module's file name.
TEST_F(WaylandWithoutModule, WithoutAnXServerItSaysWhichPackageIsMissingAndEnds) {
    start();
    ASSERT_TRUE(m_process.waitForFinished(20000)) << "did not end";
    const QString err = QString::fromLocal8Bit(m_process.readAllStandardError());
    // One plain line, not Qt's abort with its list of plugins.
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(m_process.exitCode(), 1) << err.toStdString();
    // One newline, and that at the very end, means a single complete line.
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.endsWith('\n')) << err.toStdString();
    EXPECT_TRUE(err.contains("Wayland-Modul von Qt")) << err.toStdString();
    EXPECT_TRUE(err.contains("qt6-wayland")) << err.toStdString();
    EXPECT_TRUE(m_process.readAllStandardOutput().isEmpty());
    // It ended before anything of a run: no lock, no pointer files, no settings.
    EXPECT_EQ(listing("run"), QStringList());
    // XDG_CONFIG_HOME lies inside home, so a settings folder would show up here too.
    EXPECT_EQ(listing("home"), QStringList());
}

// The same tree and Wayland variables as before; the added DISPLAY alone turns the start into an
// X11 one.
TEST_F(WaylandWithoutModule, WithAnXServerItPlaysOnX11AndSaysNothing) {
    ASSERT_FALSE(display().name().isEmpty()) << "no virtual display";
    m_env.insert("DISPLAY", display().name());
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    start();
    // xdotool prints the ids of the visible windows whose whole title is the caption, so any
    // output means the window is there. If xdotool can't run, the output stays empty and counts as
    // no window.
    const auto window = [&] {
        QProcess x;
        QProcessEnvironment env;
        env.insert("DISPLAY", display().name());
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("LC_ALL", "C.UTF-8");
        x.setProcessEnvironment(env);
        x.start("xdotool", {"search", "--onlyvisible", "--name", QStringLiteral("^%1$").arg(kCaption)});
        x.waitForFinished(10000);
        return !x.readAllStandardOutput().trimmed().isEmpty();
    };
    EXPECT_TRUE(waitFor(window, 20000)) << "no window on the X server";
    EXPECT_EQ(m_process.state(), QProcess::Running);
    // terminate() sends SIGTERM; the exit code 0 expected below means the program has to end in an
    // orderly way on it.
    m_process.terminate();
    ASSERT_TRUE(m_process.waitForFinished(10000));
    const QString err = QString::fromLocal8Bit(m_process.readAllStandardError());
    EXPECT_FALSE(err.contains("qt6-wayland")) << err.toStdString();
    EXPECT_EQ(m_process.exitCode(), 0) << err.toStdString();
}
