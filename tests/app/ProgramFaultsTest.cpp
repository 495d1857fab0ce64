// The real program when things go wrong around it: the display goes away under it, the disk is
// full, the lock's path is blocked by what an earlier run or someone else left there, and a
// second start meets the first copy while it ends. The player loses nothing and is never locked
// out, and the program says nothing on the terminal.
#include "ProgramFixture.h"
#include "SettingsFile.h"

#include <csignal>
#include <sys/resource.h>

using namespace program;

namespace {

const QString kLockFile = QStringLiteral("2S8AE0Z3-9Z45_GGR_585Q-UJD74F4CB7K2.lock");
const QString kSocket = QStringLiteral("2S8AE0Z3-9Z45_GGR_585Q-UJD74F4CB7K2.sock");
// An undrawn line of shape 3, in the colour of brightness 2.
const QPoint kGridLine(185 + 5 * 19, 188 + 3 * 24 + 10);
const QColor kBrightness2(0x30, 0x60, 0x96);
// The brightness button and the close button, in the window.
const QPoint kHelli(610 + 15, 24 + 15);
const QPoint kClose(746 + 15, 24 + 15);

class ProgramFaults : public Program {
protected:
    void click(QPoint inWindow) {
        const QPoint at = origin() + inWindow;
        xdo({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        xdo({"click", "1"});
    }
    // One step on the brightness button, as a person makes it; true once the grid shows it.
    bool brighter() {
        const QPoint line = origin() + kGridLine;
        click(kHelli);
        return waitFor([&] {
            const QImage shot = screen();
            return !shot.isNull() && shot.pixelColor(line) != kBrightness2;
        });
    }
    QByteArray bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }
};

} // namespace

TEST_F(ProgramFaults, WhenTheDisplayGoesAwayTheOptionsAreKeptAndNoPrivateFileStays) {
    Display own; // a display of this test's own, to be ended under the program
    ASSERT_FALSE(own.name().isEmpty()) << "no virtual display";
    m_display = own.name();
    m_env.insert("DISPLAY", m_display);
    QProcess& p = start(true);
    ASSERT_TRUE(waitForBoard()) << "no board on the screen";
    ASSERT_TRUE(QFileInfo::exists(runFolder() + '/' + kSocket));
    ASSERT_TRUE(brighter()) << "the brightness did not change";
    // The session ends without the usual close: the X server is gone.
    const pid_t server = pid_t(own.serverProcess());
    ASSERT_GT(server, 0);
    ASSERT_EQ(::kill(server, SIGKILL), 0);
    ASSERT_TRUE(p.waitForFinished(10000)) << "the program does not end";
    const SettingsFile file(settingsPath());
    EXPECT_EQ(file.readInteger(u"optionen", u"hell", -1), 3) << "the option changed is lost";
    EXPECT_EQ(file.readInteger(u"optionen", u"stelle", -1), 3);
    // The pointer files and their folder, the lock and the socket are gone.
    EXPECT_EQ(entries(runFolder()), QStringList());
    EXPECT_EQ(p.readAllStandardError().toStdString(), "");
    EXPECT_EQ(p.readAllStandardOutput().toStdString(), "");
}

TEST_F(ProgramFaults, OnAFullDiskTheSettingsFileStaysAsItWas) {
    // The game has run here before, so the system's libraries have written their caches into
    // the home (fontconfig writes its own where the system's are stale, and says so on the
    // terminal when it cannot).
    {
        QProcess& first = start();
        ASSERT_TRUE(waitForBoard()) << "no board on the screen";
        click(kClose);
        ASSERT_TRUE(first.waitForFinished(10000)) << "did not end";
    }
    // Options and a note of the player's, in a folder where no file may grow past 600 bytes: as
    // on a full disk, the rewrite at the end cannot be completed.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath()).path()));
    const QByteArray before = "[optionen]\r\nstelle=3\r\nstatus=2\r\nhell=2\r\nantwort=1\r\n"
                              "[notiz]\r\nk=" +
                              QByteArray(1000, 'n') + "\r\n";
    {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(before), before.size());
    }
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.setWorkingDirectory(m_cwd.path());
    p.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{600, 600};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(QStringLiteral(QUADROLIX_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted());
    ASSERT_TRUE(waitForBoard()) << "no board on the screen";
    ASSERT_TRUE(brighter()) << "the brightness did not change";
    click(kClose);
    ASSERT_TRUE(p.waitForFinished(10000)) << "did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(bytes(settingsPath()) == before) << "the settings file was damaged";
    EXPECT_EQ(entries(QFileInfo(settingsPath()).path()), QStringList{"Quadrolix_x.mrk"});
    EXPECT_EQ(p.readAllStandardError().toStdString(), "");
}

TEST_F(ProgramFaults, WhatIsLeftAtTheLockPathNeverKeepsTheGameFromStarting) {
    const QString lock = runFolder() + '/' + kLockFile;
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        // Left by a copy killed between creating the lock file and writing its owner into it.
        {"an empty file",
         [&] {
             QFile f(lock);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(lock)); }},
        {"a link that leads nowhere", [&] { ASSERT_TRUE(QFile::link(lock + ".none", lock)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(lock);
        QDir().rmdir(lock);
        c.plant();
        QProcess& p = start();
        EXPECT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "locked out";
        EXPECT_EQ(p.state(), QProcess::Running);
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_TRUE(waitFor([&] { return window().isEmpty(); }));
    }
}

TEST_F(ProgramFaults, ASecondStartWhileTheFirstCopyEndsIsNotLost) {
    QProcess& first = start();
    ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
    // The first copy is asked to end. Once it has written its options it is ending for sure;
    // it is held there, still running and holding its lock, while the second start comes.
    first.terminate();
    QElapsedTimer ending;
    ending.start();
    while (!QFile::exists(settingsPath()) && first.state() == QProcess::Running &&
           ending.elapsed() < 10000) {
    }
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGSTOP), 0);
    ASSERT_EQ(first.state(), QProcess::Running) << "ended before it could be held";
    QProcess& second = start();
    // It cannot be shown a window by a copy that is ending: it waits for that copy's lock.
    EXPECT_FALSE(second.waitForFinished(500)) << "the second start ended at once";
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGCONT), 0);
    EXPECT_TRUE(first.waitForFinished(5000));
    EXPECT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "the second start is lost";
    EXPECT_EQ(second.state(), QProcess::Running);
}
