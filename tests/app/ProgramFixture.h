// The real program on a display of its own: a virtual screen with a window manager for the
// whole test program, and a fixture that starts the program in a private home folder and
// drives it through xdotool only, as a person would.
#pragma once

#include "PrivateHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace program {

inline const QString kCaption = QStringLiteral("Quadrolix") + QChar(0x00A0);

// Asks the condition again every `pollMs` until it holds or `ms` have passed. Conditions that
// start a helper program (xdotool) are asked every 20 ms; a look at the screen costs a few
// milliseconds and may be asked more often.
inline bool waitFor(const std::function<bool()>& condition, int ms = 10000, int pollMs = 20) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(pollMs);
    }
    return true;
}

// Whether a screen shot shows this picture at this place: every fully opaque pixel of it.
inline bool shows(const QImage& shot, QPoint at, const QImage& pic) {
    const QImage p = pic.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QColor c = p.pixelColor(x, y);
            if (c.alpha() != 255) continue;
            ++opaque;
            if (shot.pixelColor(at.x() + x, at.y() + y) != c) return false;
        }
    return opaque > 0;
}

// A virtual screen with a window manager, for the whole test program (or one test that needs a
// screen of its own). The server picks a free display itself (-displayfd), so test programs
// started side by side never share one.
class Display {
public:
    explicit Display(const QString& screen = QStringLiteral("1280x1024x24")) {
        auto x = std::make_unique<QProcess>();
        x->setStandardErrorFile(QProcess::nullDevice()); // the server's notes are no result
        x->start(QStringLiteral("Xvfb"),
                 {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
        QByteArray number;
        waitFor(
            [&] {
                x->waitForReadyRead(20);
                number += x->readAllStandardOutput();
                return number.contains('\n') || x->state() != QProcess::Running;
            },
            10000);
        if (!number.contains('\n') || x->state() != QProcess::Running) {
            x->kill();
            x->waitForFinished();
            return;
        }
        m_xvfb = std::move(x);
        m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        // The window manager is the machine's, with the system's settings and nothing of the
        // user's; it runs its start-up command once it manages the screen.
        const QString ready = m_wmFolder.filePath(QStringLiteral("wm-ready"));
        m_wm = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_name);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.insert(v, m_wmFolder.path());
        m_wm->setProcessEnvironment(env);
        m_wm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_wm->start(QStringLiteral("openbox"), {"--startup", "touch " + ready});
        m_wm->waitForStarted();
        waitFor([&] { return QFile::exists(ready) || m_wm->state() != QProcess::Running; }, 10000);
    }
    ~Display() {
        for (QProcess* p : {m_wm.get(), m_xvfb.get()}) {
            if (!p) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
        }
    }
    QString name() const { return m_name; }
    // The X server's process, for a test that ends the display under the program.
    qint64 serverProcess() const { return m_xvfb ? m_xvfb->processId() : 0; }

private:
    QTemporaryDir m_wmFolder;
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
        // A desktop of its own, in a fresh home as many have it: no documents folder yet (the
        // program makes it).
        m_env = m_home.environment();
        m_display = display().name();
        m_env.insert("DISPLAY", m_display);
        // A desktop session's locale: the caption with its no-break space goes to the window
        // system as UTF-8 only in a UTF-8 locale (a bare C locale would give Latin-1 bytes).
        m_env.insert("LC_ALL", "C.UTF-8");
        m_env.remove("QT_QPA_PLATFORM");
        m_env.remove("WAYLAND_DISPLAY");
        m_cwd.setAutoRemove(true);
    }

    void TearDown() override {
        if (m_x) xcb_disconnect(m_x);
        m_x = nullptr;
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

    // xdotool on the test's display; its output without the closing line feed. (Its click
    // waits 100 ms after the release unless told --delay 0.)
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

    // The pointer moved to a point of the screen, once the server has it there. (xdotool's
    // --sync waits for the pointer to move, which it does not when it is there already.)
    void pointerTo(QPoint p) {
        if (pointer() == p) return;
        xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    }
    QPoint pointer() {
        QPoint p(-1, -1);
        for (const QString& line : xdo({"getmouselocation", "--shell"}).split('\n')) {
            if (line.startsWith("X=")) p.setX(line.mid(2).toInt());
            if (line.startsWith("Y=")) p.setY(line.mid(2).toInt());
        }
        return p;
    }

    // The main window's X id, found by its exact caption among the visible windows.
    QString window(bool visibleOnly = true) {
        QStringList args = {"search"};
        if (visibleOnly) args << "--onlyvisible";
        args << "--name" << QStringLiteral("^%1$").arg(kCaption);
        return xdo(args).section('\n', 0, 0);
    }

    // A part of the virtual screen as the X server holds it now (black beyond the screen's
    // edges): read over a connection of the test's own, a few milliseconds a time (an outside
    // grabbing program took a hundred, and was held up on a busy machine).
    QImage grab(const QRect& part) {
        if (!m_x) m_x = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_x)) return {};
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        const QRect r =
            part.intersected(QRect(0, 0, root->width_in_pixels, root->height_in_pixels));
        if (r.isEmpty() || root->root_depth != 24) return {};
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            m_x,
            xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, int16_t(r.x()),
                          int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()), ~0u),
            nullptr);
        if (!reply) return {};
        QImage image;
        // 24 bits of colour in 32-bit pixels, blue first: the layout of Qt's RGB32.
        if (xcb_get_image_data_length(reply) == r.width() * r.height() * 4 &&
            xcb_get_setup(m_x)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) {
            image = QImage(part.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
            const uchar* data = xcb_get_image_data(reply);
            for (int y = 0; y < r.height(); ++y)
                std::memcpy(image.scanLine(r.y() - part.y() + y) + (r.x() - part.x()) * 4,
                            data + size_t(y) * size_t(r.width()) * 4, size_t(r.width()) * 4);
        }
        std::free(reply);
        return image;
    }
    // The whole virtual screen.
    QImage screen() {
        if (!m_x) m_x = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_x)) return {};
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        return grab(QRect(0, 0, root->width_in_pixels, root->height_in_pixels));
    }

    // The main window's top-left corner on the screen.
    QPoint origin() { return origin(window()); }
    QPoint origin(const QString& id) {
        const QString geometry = xdo({"getwindowgeometry", "--shell", id});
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
        return m_home.runtime() + "/Quadrolix/" + name;
    }
    QString settingsPath() const { return m_home.filePath("Documents/Quadrolix_x.mrk"); }
    QString runFolder() const { return m_home.runtime(); }

    QString m_display; // the X display the program and the helpers use
    xcb_connection_t* m_x = nullptr; // the test's own connection to it, for screen shots
    quadrolix::testsupport::PrivateHome m_home;
    QTemporaryDir m_cwd;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_started;
};

} // namespace program
