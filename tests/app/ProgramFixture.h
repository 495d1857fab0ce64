// The real program on a display of its own: a virtual screen with a window manager for the
// whole test program, and a fixture that starts the program in a private home folder and
// drives it through xdotool only, as a person would.
#pragma once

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
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace program {

inline const QString kCaption = QStringLiteral("Quadrolix") + QChar(0x00A0);

inline bool waitFor(const std::function<bool()>& condition, int ms = 10000) {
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

inline Display& display() {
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

    // The whole virtual screen (as a bitmap: several times quicker to grab than PNG).
    QImage screen() {
        QProcess grab;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        grab.setProcessEnvironment(env);
        // A machine busy with other tests can hold a grab up; one that fails is taken again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            grab.start("import", {"-window", "root", "bmp:-"});
            if (!grab.waitForFinished(20000)) {
                grab.kill();
                grab.waitForFinished();
                continue;
            }
            QImage image = QImage::fromData(grab.readAllStandardOutput(), "BMP");
            if (!image.isNull()) return image.convertToFormat(QImage::Format_RGB32);
        }
        return {};
    }

    // The main window's top-left corner on the screen.
    QPoint origin() {
        const QString geometry = xdo({"getwindowgeometry", "--shell", window()});
        QPoint p;
        for (const QString& line : geometry.split('\n')) {
            if (line.startsWith("X=")) p.setX(line.mid(2).toInt());
            if (line.startsWith("Y=")) p.setY(line.mid(2).toInt());
        }
        return p;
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

} // namespace program
