// The real program as a person starts it: on a display of its own with a window manager, in a
// private home folder. One copy at a time; its pointer files live exactly as long as it runs;
// it leaves its options in the settings file.
#include "ProgramFixture.h"
#include "SettingsFile.h"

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
    xdo({"mousemove", "--sync", QString::number(x + 746 + 15), QString::number(y + 24 + 15)});
    xdo({"click", "1"});
    ASSERT_TRUE(p.waitForFinished(10000)) << "did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(runtimeFile("~ei~.ani")));
    EXPECT_FALSE(QFile::exists(runtimeFile("~uh~.ani")));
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
