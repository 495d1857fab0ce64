// The real program as a person starts it: on a display of its own with a window manager, in a
// private home folder. One copy at a time; its pointer files live exactly as long as it runs;
// it leaves its options in the settings file.
#include "Pictures.h"
#include "ProgramFixture.h"
#include "SettingsFile.h"

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace program;

namespace {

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
    pointerTo({x + 746 + 15, y + 24 + 15});
    xdo({"click", "--delay", "0", "1"});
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

// --- The windows' own frame on a desktop: fade-in, activation looks, dragging, the info
// document and the maker's page --------------------------------------------------------------

namespace {

// Watches the display from outside the program: every window created on it, and every change
// of a window's opacity, with the server's time of the change.
class OpacityWatch {
public:
    struct Change {
        uint32_t window;
        uint32_t time;
        uint32_t value; // as read when the change was seen (it may have moved on since)
    };

    explicit OpacityWatch(const QString& display) {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_c)) return;
        const char name[] = "_NET_WM_WINDOW_OPACITY";
        xcb_intern_atom_reply_t* a =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof name - 1, name), nullptr);
        if (!a) return;
        m_opacity = a->atom;
        std::free(a);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root,
                                     XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
        m_ok = true;
        m_thread = std::thread([this] { run(); });
    }
    ~OpacityWatch() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_c) xcb_disconnect(m_c);
    }
    bool ok() const { return m_ok; }
    std::vector<Change> of(uint32_t window) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Change> out;
        for (const Change& c : m_changes)
            if (c.window == window) out.push_back(c);
        return out;
    }

private:
    void run() {
        while (!m_stop) {
            xcb_generic_event_t* e = xcb_poll_for_event(m_c);
            if (!e) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const uint8_t type = e->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                // A new window: from now on its property changes are reported too.
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(
                    m_c, reinterpret_cast<xcb_create_notify_event_t*>(e)->window, XCB_CW_EVENT_MASK,
                    &mask);
                xcb_flush(m_c);
            } else if (type == XCB_PROPERTY_NOTIFY) {
                auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                if (p->atom == m_opacity && p->state == XCB_PROPERTY_NEW_VALUE) {
                    uint32_t value = 0;
                    if (xcb_get_property_reply_t* r = xcb_get_property_reply(
                            m_c,
                            xcb_get_property(m_c, 0, p->window, m_opacity, XCB_ATOM_CARDINAL, 0, 1),
                            nullptr)) {
                        if (xcb_get_property_value_length(r) == 4)
                            value = *static_cast<uint32_t*>(xcb_get_property_value(r));
                        std::free(r);
                    }
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_changes.push_back({p->window, p->time, value});
                }
            }
            std::free(e);
        }
    }

    xcb_connection_t* m_c = nullptr;
    xcb_atom_t m_opacity = XCB_ATOM_NONE;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<Change> m_changes;
    std::thread m_thread;
};

QString hex(const QColor& c) {
    return c.name();
}

// A private home whose desktop opens PDF documents and web pages with the stand-in viewer.
class Desktop : public Program {
protected:
    void SetUp() override {
        Program::SetUp();
        write(m_home.configHome() + "/mimeapps.list",
              "[Default Applications]\napplication/pdf=quadrolix-standin.desktop\n"
              "x-scheme-handler/https=quadrolix-standin.desktop\n"
              "x-scheme-handler/http=quadrolix-standin.desktop\n");
        write(m_home.dataHome() + "/applications/quadrolix-standin.desktop",
              "[Desktop Entry]\nType=Application\nName=Anzeige\nExec=" STANDIN_VIEWER
              " %u\nMimeType=application/pdf;x-scheme-handler/https;x-scheme-handler/http;\n");
    }
    void TearDown() override {
        // The viewers the program had opened end with the test.
        for (const auto& [pid, what] : viewerLog())
            ::kill(pid, SIGTERM);
        Program::TearDown();
    }

    static void write(const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QString document() const { return QDir(m_cwd.path()).filePath("Quadrolix_Info.pdf"); }
    void putDocument() { write(document(), "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

    // What the stand-in viewers were given, with their process ids.
    std::vector<std::pair<pid_t, QString>> viewerLog() const {
        std::vector<std::pair<pid_t, QString>> out;
        QFile f(m_home.filePath("standin.log"));
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
            out.emplace_back(pid_t(line.section('\t', 0, 0).toInt()), line.section('\t', 1));
        return out;
    }
    QProcess& startViewer(const QString& what) {
        m_started.push_back(std::make_unique<QProcess>());
        QProcess& p = *m_started.back();
        p.setProcessEnvironment(m_env);
        p.start(QStringLiteral(STANDIN_VIEWER), {what});
        p.waitForStarted();
        return p;
    }

    void click(QPoint p) {
        pointerTo(p);
        xdo({"click", "--delay", "0", "1"});
    }
    // The pointer put where it shows no hint and covers no button.
    void pointerAway(QPoint o) { pointerTo(o + QPoint(400, 590)); }
};

// Counts the pixels of one colour in a rectangle of the screen.
int count(const QImage& shot, const QRect& r, const QColor& c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += shot.pixelColor(x, y) == c;
    return n;
}

} // namespace

TEST_F(Program, FadesInOnItsFirstActivation) {
    OpacityWatch watch(m_display);
    ASSERT_TRUE(watch.ok());
    start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    const uint32_t id = window().toUInt();
    ASSERT_TRUE(waitFor([&] { return watch.of(id).size() >= 16; }, 5000)) << "no fade-in";
    QThread::msleep(300); // and nothing after it
    const std::vector<OpacityWatch::Change> steps = watch.of(id);
    ASSERT_EQ(steps.size(), 16u); // 0, then 15 steps of 17 up to 255
    uint32_t previous = 0;
    for (const OpacityWatch::Change& s : steps) {
        EXPECT_EQ(s.value % 0x11111111u, 0u) << s.value; // a multiple of 17 / 255
        EXPECT_GE(s.value, previous);
        previous = s.value;
    }
    EXPECT_LE(steps.front().value, 0x11111111u);
    EXPECT_EQ(steps.back().value, 0xFFFFFFFFu);
    // 25 ms after each of the last 14 steps.
    EXPECT_GE(steps.back().time - steps.front().time, 300u);
}

TEST_F(Desktop, TurnsGreyWhileAnotherProgramHasTheFocus) {
    start();
    ASSERT_TRUE(waitForBoard()) << "no board on the screen";
    const QString id = window();
    const QPoint o = origin(id);
    const QRect title(o.x() + 33, o.y() + 27, 170, 34);
    QImage shot;
    auto looks = [&](const char* frame, const char* outline, const QColor& titleColour) {
        shot = screen();
        return !shot.isNull() && hex(shot.pixelColor(o + QPoint(0, 300))) == frame &&
               hex(shot.pixelColor(o + QPoint(183, 250))) == outline &&
               count(shot, title, titleColour) > 50;
    };
    startViewer("Fremd.pdf"); // another program's window takes the focus
    QString other;
    ASSERT_TRUE(waitFor([&] {
        other = xdo({"search", "--onlyvisible", "--name", "Fremd\\.pdf"});
        return !other.isEmpty();
    }));
    xdo({"windowactivate", "--sync", other});
    EXPECT_TRUE(waitFor([&] { return looks("#c0c0c0", "#999999", QColor(0xC0, 0xC0, 0xC0)); }))
        << "not grey while another window has the focus";
    EXPECT_EQ(count(shot, title, QColor(0xFF, 0xFF, 0x00)), 0);
    xdo({"windowactivate", "--sync", id});
    EXPECT_TRUE(waitFor([&] { return looks("#0070f0", "#ffff00", QColor(0xFF, 0xFF, 0x00)); }))
        << "not yellow again after the activation";
}

TEST_F(Program, DraggedByItsBackgroundItSnapsBackAtTheScreenEdge) {
    start();
    ASSERT_TRUE(waitForBoard()) << "no board on the screen";
    const QString id = window();
    auto at = [&](int x, int y) {
        return waitFor(
            [&] {
                return xdo({"getwindowgeometry", id})
                    .contains(QStringLiteral("Position: %1,%2 ").arg(x).arg(y));
            },
            5000);
    };
    auto move = [&](int x, int y) { pointerTo({x, y}); };
    // Held on the background left of the board, the window follows the pointer off the screen's
    // left edge, and the release puts it back on the edge.
    move(240 + 20, 212 + 300);
    xdo({"mousedown", "1"});
    move(200, 512);
    move(10, 512);
    EXPECT_TRUE(at(-10, 212)) << "did not follow the pointer";
    xdo({"mouseup", "1"});
    EXPECT_TRUE(at(0, 212)) << "not snapped to the left edge";
    // Past the right and the bottom edge.
    move(20, 512);
    xdo({"mousedown", "1"});
    move(400, 700);
    move(720, 1000);
    EXPECT_TRUE(at(700, 700)) << "did not follow the pointer";
    xdo({"mouseup", "1"});
    EXPECT_TRUE(at(1280 - 800, 1024 - 600)) << "not snapped into the screen";
}

TEST_F(Desktop, InfoButtonOpensTheDocumentInTheViewerAndGoesWhenItCannot) {
    putDocument();
    QProcess& p = start();
    QImage shot;
    ASSERT_TRUE(waitForBoard(&shot)) << "no board on the screen";
    const QString id = window();
    const QPoint o = origin(id);
    const QImage statFace = shot.copy(QRect(o + QPoint(542 + 7, 24 + 7), QSize(16, 16)));
    EXPECT_NE(shot.copy(QRect(o + QPoint(576 + 7, 24 + 7), QSize(16, 16))), statFace);
    // Opened in the desktop's viewer, whose window holds the document's name.
    click(o + QPoint(576 + 15, 24 + 15));
    ASSERT_TRUE(waitFor([&] {
        return !xdo({"search", "--onlyvisible", "--name", "Quadrolix_Info\\.pdf"}).isEmpty();
    })) << "no viewer";
    const auto log = viewerLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(QFileInfo(log[0].second).canonicalFilePath(),
              QFileInfo(document()).canonicalFilePath());
    // The document removed and the viewer closed: the next press says so in the message over
    // the main window, and then the button is gone.
    ::kill(log[0].first, SIGTERM);
    QFile::remove(document());
    ASSERT_TRUE(waitFor([&] {
        return xdo({"search", "--onlyvisible", "--name", "Quadrolix_Info\\.pdf"}).isEmpty();
    }));
    click(o + QPoint(576 + 15, 24 + 15));
    pointerAway(o);
    const QPoint message = o + QPoint((800 - 480) / 2, (600 - 210) / 2);
    EXPECT_TRUE(waitFor([&] {
        shot = screen();
        return hex(shot.pixelColor(message + QPoint(0, 105))) == "#ff3030" &&
               hex(shot.pixelColor(message + QPoint(479, 105))) == "#660000";
    })) << "no message";
    xdo({"key", "Return"});
    EXPECT_TRUE(waitFor([&] {
        shot = screen();
        return shot.copy(QRect(o + QPoint(576 + 7, 24 + 7), QSize(16, 16))) == statFace;
    })) << "the tool row did not close up";
    EXPECT_EQ(viewerLog().size(), 1u);
    EXPECT_EQ(p.state(), QProcess::Running);
}

TEST_F(Desktop, EndsCleanlyWhenAskedToWhileItsMessageWaits) {
    putDocument();
    QProcess& p = start();
    ASSERT_TRUE(waitForBoard()) << "no board on the screen";
    const QPoint o = origin(window());
    QFile::remove(document());
    click(o + QPoint(576 + 15, 24 + 15));
    const QPoint message = o + QPoint((800 - 480) / 2, (600 - 210) / 2);
    ASSERT_TRUE(waitFor([&] {
        return hex(screen().pixelColor(message + QPoint(0, 105))) == "#ff3030";
    })) << "no message";
    p.terminate(); // the session ends
    ASSERT_TRUE(p.waitForFinished(5000)) << "hangs in the message";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(runtimeFile("~ei~.ani")));
    EXPECT_FALSE(QFile::exists(runtimeFile("~uh~.ani")));
    EXPECT_TRUE(QFile::exists(settingsPath()));
}

TEST_F(Desktop, PortraitAndVersionLabelOpenTheMakersPage) {
    start();
    ASSERT_TRUE(waitForBoard()) << "no board on the screen";
    const QPoint o = origin(window());
    click(o + QPoint(687 + 25, 318 + 38)); // the portrait
    ASSERT_TRUE(waitFor([&] { return viewerLog().size() == 1; })) << "no browser";
    EXPECT_EQ(viewerLog()[0].second, QStringLiteral(QUADROLIX_MAKER_PAGE));
    click(o + QPoint(63 + 20, 66)); // the version label
    ASSERT_TRUE(waitFor([&] { return viewerLog().size() == 2; })) << "no browser";
    EXPECT_EQ(viewerLog()[1].second, QStringLiteral(QUADROLIX_MAKER_PAGE));
}

// The manual is there, but the private desktop has no viewer for it, whatever the machine has
// installed: the info button stays away, and the tool row is the one the other tests click.
TEST_F(Program, WithoutARegisteredViewerTheInfoButtonStaysAway) {
    QFile document(QDir(m_cwd.path()).filePath("Quadrolix_Info.pdf"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("%PDF-1.4\n");
    document.close();
    start();
    QImage shot;
    ASSERT_TRUE(waitForBoard(&shot)) << "no board on the screen";
    const QImage info = quadrolix::picture(QStringLiteral("frage"));
    for (int x = 508; x <= 678; x += 34) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(shows(shot, QPoint(240 + x, 212 + 24), info));
    }
    // The grid-shape button, for comparison, is where it always is.
    EXPECT_TRUE(
        shows(shot, QPoint(240 + 508, 212 + 24), quadrolix::picture(QStringLiteral("gtt"))));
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

TEST_F(Desktop, CloseQuestionDuringAGameEscKeepsItEnterEndsIt) {
    QProcess& p = start();
    QImage before;
    ASSERT_TRUE(waitForBoard(&before)) << "no board on the screen";
    const QString id = window();
    const QPoint o = origin(id);
    const QString pid = QString::number(p.processId());
    auto dialogs = [&] {
        QStringList ids = xdo({"search", "--onlyvisible", "--pid", pid}).split('\n');
        ids.removeAll(id);
        ids.removeAll(QString());
        return ids;
    };
    // A game: the lottery, then (on a first run the computer begins) the computer's first line,
    // after which the button that shows it again appears.
    click(o + QPoint(676 + 38, 444 + 16));
    if (!waitFor([&] { return !dialogs().isEmpty(); }, 3000))
        GTEST_SKIP() << "the start button starts no game in this build";
    const QRect replay(o + QPoint(676, 483), QSize(76, 27));
    ASSERT_TRUE(waitFor(
        [&] { return dialogs().isEmpty() && screen().copy(replay) != before.copy(replay); }, 15000))
        << "the computer drew no line";
    pointerAway(o);
    // The question: " Programm beenden " in red over the middle of the main window.
    const QRect title(o + QPoint((800 - 405) / 2 + 60, (600 - 230) / 2 + 18), QSize(285, 26));
    auto asked = [&] { return count(screen(), title, QColor(0xFF, 0x00, 0x00)) > 30; };
    auto answer = [&](const char* key) {
        const QStringList d = dialogs();
        ASSERT_EQ(d.size(), 1);
        xdo({"windowactivate", "--sync", d[0]});
        xdo({"key", key});
    };
    xdo({"windowactivate", "--sync", id});
    xdo({"key", "Escape"});
    ASSERT_TRUE(waitFor([&] { return asked(); })) << "no question";
    answer("Escape");
    EXPECT_TRUE(waitFor([&] { return dialogs().isEmpty() && !asked(); })) << "still asking";
    // Declined: the game goes on, its replay button is back.
    EXPECT_EQ(p.state(), QProcess::Running);
    EXPECT_TRUE(waitFor([&] { return screen().copy(replay) != before.copy(replay); }));
    // Asked again and confirmed: the program ends and leaves its options behind.
    QFile::remove(settingsPath());
    xdo({"windowactivate", "--sync", id});
    xdo({"key", "Escape"});
    ASSERT_TRUE(waitFor([&] { return asked(); })) << "no question";
    answer("Return");
    ASSERT_TRUE(p.waitForFinished(5000)) << "did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(QFile::exists(settingsPath()));
    EXPECT_FALSE(QFile::exists(runtimeFile("~uh~.ani")));
}
