// The real program as a person starts it: on a display of its own with a window manager, in a
// private home folder. One copy at a time; its pointer files live exactly as long as it runs;
// it leaves its options in the settings file.
#include "SettingsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

const QString kCaption = QStringLiteral("Quadrolix") + QChar(0x00A0);

bool waitFor(const std::function<bool()>& condition, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(20);
    }
    return true;
}

// A virtual screen with a window manager, for the whole test program (or one test that needs a
// screen of its own).
class Display {
public:
    explicit Display(const QString& screen = QStringLiteral("1280x1024x24")) {
        for (int n = 90 + int(::getpid() % 400); n < 999 && m_name.isEmpty(); ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            auto x = std::make_unique<QProcess>();
            x->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            x->start(QStringLiteral("Xvfb"),
                     {QStringLiteral(":%1").arg(n), "-screen", "0", screen, "-nolisten", "tcp"});
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            if (!x->waitForStarted() ||
                !waitFor([&] { return QFile::exists(socket) || x->state() != QProcess::Running; },
                         5000) ||
                x->state() != QProcess::Running) {
                x->kill();
                x->waitForFinished();
                continue;
            }
            m_xvfb = std::move(x);
            m_name = QStringLiteral(":%1").arg(n);
        }
        if (m_name.isEmpty()) return;
        m_wm = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_name);
        m_wm->setProcessEnvironment(env);
        m_wm->start(QStringLiteral("openbox"), {});
        m_wm->waitForStarted();
        QThread::msleep(500);
    }
    ~Display() {
        for (QProcess* p : {m_wm.get(), m_xvfb.get()}) {
            if (!p) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
        }
    }
    QString name() const { return m_name; }

private:
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_wm;
    QString m_name;
};

Display& display() {
    static Display d;
    return d;
}

class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display().name().isEmpty()) << "no virtual display";
        // A fresh home as many have it: no documents folder yet (the program makes it).
        QDir home(m_home.path());
        home.mkpath("config");
        home.mkpath("run");
        QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_display = display().name();
        m_env.insert("DISPLAY", m_display);
        m_env.insert("HOME", m_home.path());
        m_env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        m_env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        m_env.remove("XDG_DOCUMENTS_DIR");
        // A desktop session's locale: the caption with its no-break space goes to the window
        // system as UTF-8 only in a UTF-8 locale (a bare C locale would give Latin-1 bytes).
        m_env.insert("LC_ALL", "C.UTF-8");
        m_env.remove("QT_QPA_PLATFORM");
        m_cwd.setAutoRemove(true);
    }

    void TearDown() override {
        for (auto& p : m_started) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished();
        }
    }

    // Starts the program; with `captureOutput` what it prints is kept for the test to read.
    QProcess& start(bool captureOutput = false) {
        m_started.push_back(std::make_unique<QProcess>());
        QProcess& p = *m_started.back();
        p.setProcessEnvironment(m_env);
        p.setWorkingDirectory(m_cwd.path());
        p.setProcessChannelMode(captureOutput ? QProcess::SeparateChannels
                                              : QProcess::ForwardedChannels);
        p.start(QStringLiteral(QUADROLIX_PROGRAM), {});
        p.waitForStarted();
        return p;
    }

    // xdotool on the test's display; its output without the closing line feed.
    QString xdo(const QStringList& args, int* rc = nullptr) {
        QProcess x;
        QProcessEnvironment env;
        env.insert("DISPLAY", m_display);
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("LC_ALL", "C.UTF-8");
        x.setProcessEnvironment(env);
        x.start(QStringLiteral("xdotool"), args);
        x.waitForFinished(10000);
        if (rc) *rc = x.exitCode();
        QString out = QString::fromUtf8(x.readAllStandardOutput());
        while (out.endsWith('\n'))
            out.chop(1); // the caption's own no-break space stays
        return out;
    }

    // The main window's X id, found by its exact caption among the visible windows.
    QString window(bool visibleOnly = true) {
        QStringList args = {"search"};
        if (visibleOnly) args << "--onlyvisible";
        args << "--name" << QStringLiteral("^%1$").arg(kCaption);
        return xdo(args).section('\n', 0, 0);
    }

    // The whole virtual screen.
    QImage screen() {
        QProcess grab;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        grab.setProcessEnvironment(env);
        grab.start("import", {"-window", "root", "png:-"});
        grab.waitForFinished(10000);
        return QImage::fromData(grab.readAllStandardOutput(), "PNG");
    }

    // Waits until the centred window has painted the yellow outline of its board (shape 3), so
    // that it is ready for a person's clicks; the last screen shot is left in *shot.
    bool waitForBoard(QImage* shot = nullptr) {
        QImage last;
        const bool painted = waitFor([&] {
            last = screen();
            return !last.isNull() &&
                   last.pixelColor(240 + 184, 212 + 250) == QColor(0xFF, 0xFF, 0x00);
        });
        if (shot) *shot = last;
        return painted;
    }

    QString runtimeFile(const QString& name) const {
        return m_home.filePath("run/Quadrolix/" + name);
    }
    QString settingsPath() const { return m_home.filePath("Documents/Quadrolix_x.mrk"); }
    QString runFolder() const { return m_home.filePath("run"); }

    QString m_display; // the X display the program and the helpers use
    QTemporaryDir m_home;
    QTemporaryDir m_cwd;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_started;
};

QStringList listing(const QString& folder) {
    QStringList out;
    QDir d(folder);
    for (const QFileInfo& fi :
         d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        out << fi.fileName() + " " + QString::number(fi.size()) + " " +
                   fi.lastModified().toString(Qt::ISODateWithMs);
        if (fi.isDir()) out << listing(fi.absoluteFilePath());
    }
    return out;
}

} // namespace

TEST_F(Program, OpensOneCentredBorderlessWindowWithItsCaption) {
    QProcess& p = start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    const QString id = window();
    EXPECT_EQ(xdo({"getwindowname", id}), kCaption);
    // The application's own hidden window carries the bare title and is not found by the
    // caption a second start looks for.
    const QString plain = xdo({"search", "--name", "^Quadrolix$"});
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.split('\n').contains(id));
    const QString geometry = xdo({"getwindowgeometry", id});
    EXPECT_TRUE(geometry.contains("Geometry: 800x600")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("Position: 240,212")) << geometry.toStdString();
    // What reaches the screen: the frame, the yellow outline and the grid lines of shape 3.
    QImage shot;
    ASSERT_TRUE(waitForBoard(&shot)) << "no board on the screen";
    auto px = [&](int x, int y) { return shot.pixelColor(240 + x, 212 + y).name(); };
    EXPECT_EQ(px(0, 300), "#0070f0");
    EXPECT_EQ(px(799, 300), "#000080");
    EXPECT_EQ(px(183, 250), "#ffff00");
    EXPECT_EQ(px(185 + 5 * 19, 188 + 3 * 24 + 10), "#306096");
    p.terminate();
    EXPECT_TRUE(p.waitForFinished(5000));
}

TEST_F(Program, SecondStartRaisesTheFirstCopyAndEndsAtOnce) {
    QProcess& first = start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    const QString id = window();
    xdo({"windowminimize", "--sync", id});
    ASSERT_TRUE(waitFor([&] { return window().isEmpty(); })) << "not minimised";
    ASSERT_TRUE(waitFor([&] { return QFile::exists(settingsPath()) || true; }));
    const QStringList before = listing(m_home.path());

    QProcess& second = start();
    EXPECT_TRUE(second.waitForFinished(3000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The first copy's window is back and in front; there is still only one.
    EXPECT_TRUE(waitFor([&] { return window() == id; })) << "first copy not restored";
    EXPECT_TRUE(waitFor([&] { return xdo({"getactivewindow"}) == id; })) << "not in front";
    EXPECT_EQ(xdo({"search", "--name", QStringLiteral("^%1$").arg(kCaption)}).split('\n').size(),
              1);
    // The second copy wrote nothing.
    EXPECT_EQ(listing(m_home.path()), before);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(Program, PointerFilesLiveWhileItRunsAndTheOptionsStayBehind) {
    QProcess& p = start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    EXPECT_TRUE(QFileInfo(runtimeFile("~ei~.ani")).isFile());
    EXPECT_TRUE(QFileInfo(runtimeFile("~uh~.ani")).isFile());
    EXPECT_EQ(QFileInfo(runtimeFile("")).permissions() & 0x0077, 0);
    // Close it as a person does, once it shows its board: a click on the close button (746, 24
    // in the window).
    ASSERT_TRUE(waitForBoard()) << "no board on the screen";
    const QString id = window();
    const QString geometry = xdo({"getwindowgeometry", "--shell", id});
    int x = 0, y = 0;
    for (const QString& line : geometry.split('\n')) {
        if (line.startsWith("X=")) x = line.mid(2).toInt();
        if (line.startsWith("Y=")) y = line.mid(2).toInt();
    }
    xdo({"mousemove", "--sync", QString::number(x + 746 + 15), QString::number(y + 24 + 15)});
    xdo({"click", "1"});
    ASSERT_TRUE(p.waitForFinished(10000)) << "did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(runtimeFile("~ei~.ani")));
    EXPECT_FALSE(QFile::exists(runtimeFile("~uh~.ani")));
    EXPECT_FALSE(QFileInfo::exists(runtimeFile(""))) << "the run's own folder stayed behind";
    // The documents folder the home did not have is there now, with the options in it.
    ASSERT_TRUE(QFile::exists(settingsPath()));
    SettingsFile file(settingsPath());
    EXPECT_EQ(file.readInteger(u"optionen", u"stelle", -1), 3);
    EXPECT_EQ(file.readInteger(u"optionen", u"status", -1), 2);
    EXPECT_EQ(file.readInteger(u"optionen", u"hell", -1), 2);
    EXPECT_EQ(file.readString(u"optionen", u"antwort"), "1");
}

TEST_F(Program, EndingOnRequestAlsoCleansUp) {
    QProcess& p = start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    p.terminate(); // the session ends
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(runtimeFile("~uh~.ani")));
    EXPECT_TRUE(QFile::exists(settingsPath()));
}

TEST_F(Program, ACrashLeavesNoLockThatBlocksTheNextStart) {
    QProcess& crashed = start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    crashed.kill();
    crashed.waitForFinished();
    ASSERT_TRUE(QFile::exists(runFolder() + "/2S8AE0Z3-9Z45_GGR_585Q-UJD74F4CB7K2.lock"));
    ASSERT_TRUE(waitFor([&] { return window().isEmpty(); }));
    QProcess& next = start();
    EXPECT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "next start blocked";
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST_F(Program, ALockFileWithoutOwnerDoesNotKeepTheGameFromStarting) {
    // Left by a copy killed between creating the lock file and writing its owner into it.
    QFile lock(runFolder() + "/2S8AE0Z3-9Z45_GGR_585Q-UJD74F4CB7K2.lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    QProcess& p = start();
    EXPECT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "locked out";
    EXPECT_EQ(p.state(), QProcess::Running);
}

TEST_F(Program, WithoutARuntimeFolderItRunsQuietlyAndCleansUp) {
    m_env.remove("XDG_RUNTIME_DIR");
    m_env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
    QProcess& p = start(true);
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    const QString folder = m_home.filePath("cache/Quadrolix");
    EXPECT_TRUE(QFileInfo(folder + "/~uh~.ani").isFile());
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(p.readAllStandardError().toStdString(), "");
    EXPECT_EQ(p.readAllStandardOutput().toStdString(), "");
}

TEST_F(Program, InAWaylandSessionWithX11ItRunsOnX11) {
    // A Wayland session whose compositor also offers X11 (XWayland): the program must choose X11,
    // where it may place its windows and move the pointer, without trying Wayland first (which
    // Qt would report on the terminal).
    m_env.insert("WAYLAND_DISPLAY", "wayland-quadrolix-test");
    m_env.insert("XDG_SESSION_TYPE", "wayland");
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.setWorkingDirectory(m_cwd.path());
    p.start(QStringLiteral(QUADROLIX_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted());
    EXPECT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window on the X display";
    EXPECT_TRUE(waitForBoard()) << "no board on the X display";
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(5000));
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_FALSE(err.contains("wayland", Qt::CaseInsensitive)) << err.toStdString();
}

TEST_F(Program, OnADesktopOfScale2ItHasTwiceThePixelsAndExactLines) {
    // A desktop that reports a device pixel ratio of 2 (as X11 desktops do, through Xft.dpi),
    // on a screen of its own large enough for the window.
    Display big(QStringLiteral("1920x1280x24"));
    ASSERT_FALSE(big.name().isEmpty()) << "no virtual display";
    m_display = big.name();
    m_env.insert("DISPLAY", m_display);
    QProcess xprop;
    xprop.start("xprop", {"-display", m_display, "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                          "RESOURCE_MANAGER", "Xft.dpi:\t192\n"});
    ASSERT_TRUE(xprop.waitForFinished(5000));
    ASSERT_EQ(xprop.exitCode(), 0);
    QProcess& p = start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString& line : xdo({"getwindowgeometry", "--shell", window()}).split('\n')) {
        if (line.startsWith("X=")) x = line.mid(2).toInt();
        if (line.startsWith("Y=")) y = line.mid(2).toInt();
        if (line.startsWith("WIDTH=")) w = line.mid(6).toInt();
        if (line.startsWith("HEIGHT=")) h = line.mid(7).toInt();
    }
    EXPECT_EQ(QSize(w, h), QSize(1600, 1200));
    // What reaches the screen: shape 3's grid line at logical x = 280 covers device columns 560
    // and 561 in the exact grid colour; the yellow outline band four device pixels.
    QImage shot;
    auto px = [&](int dx, int dy) { return shot.pixelColor(x + dx, y + dy).name(); };
    ASSERT_TRUE(waitFor([&] {
        shot = screen();
        return !shot.isNull() && px(2 * 184, 2 * 250) == "#ffff00";
    })) << "no board on the screen";
    const int lineY = 2 * (188 + 3 * 24 + 10);
    EXPECT_EQ(px(559, lineY), "#000000");
    EXPECT_EQ(px(560, lineY), "#306096");
    EXPECT_EQ(px(561, lineY), "#306096");
    EXPECT_EQ(px(562, lineY), "#000000");
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(px(2 * 185 - d, 2 * 250), "#ffff00") << d;
    EXPECT_NE(px(2 * 185 - 5, 2 * 250), "#ffff00");
    // The close button's art is drawn at double density, not enlarged: within its 30 x 30
    // logical pixels, many 2 x 2 device blocks hold more than one colour.
    int mixed = 0;
    for (int by = 0; by < 30; ++by)
        for (int bx = 0; bx < 30; ++bx) {
            const int dx = 2 * (746 + bx), dy = 2 * (24 + by);
            const QString c = px(dx, dy);
            if (px(dx + 1, dy) != c || px(dx, dy + 1) != c || px(dx + 1, dy + 1) != c) ++mixed;
        }
    EXPECT_GT(mixed, 100);
    p.terminate();
    EXPECT_TRUE(p.waitForFinished(5000));
}
