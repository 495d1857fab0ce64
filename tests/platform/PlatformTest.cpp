// The platform layer: the version text, the private temporary folder and the single-instance
// lock with its wake-up channel.
#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quadrolix::platform;

TEST(Version, MajorAndMinorOfTheCompiledVersion) {
    const std::initializer_list<std::pair<const char*, const char*>> cases = {
        {"1.0.0", "1.0"},
        {"1.3", "1.3"},
        {"12.34.5.6", "12.34"},
        {"", "nicht ermittelt"},
        {"1", "nicht ermittelt"},
        {"1.x", "nicht ermittelt"},
        {"70000.1", "nicht ermittelt"},
        {"v1.2", "nicht ermittelt"}};
    for (const auto& [version, text] : cases)
        EXPECT_EQ(versionText(QString::fromLatin1(version)), QString::fromLatin1(text)) << version;
    EXPECT_EQ(compiledVersion(), "1.0.0");
}

TEST(Version, ReadFromTheProgramFileOnly) {
    EXPECT_EQ(dateiversion(QCoreApplication::applicationFilePath()), "1.0");
    EXPECT_EQ(dateiversion(QDir::temp().filePath("no-such-program-file")), "nicht ermittelt");
    EXPECT_EQ(dateiversion(QString()), "nicht ermittelt");
}

TEST(TempFolder, IsPrivateToTheUser) {
    const QString folder = privateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & 0x0077, 0) << std::oct << int(info.permissions());
    // A folder someone else could enter is refused rather than used.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    EXPECT_EQ(privateTempFolder(), folder); // it tightens its own folder again
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
}

TEST(TempFolder, ALinkInItsPlaceIsNotFollowed) {
    const QString folder = privateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    EXPECT_EQ(privateTempFolder(), QString());
    QFile::remove(folder);
    EXPECT_EQ(privateTempFolder(), folder);
}

TEST(SingleInstance, SecondLockFailsWhileTheFirstIsHeld) {
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_TRUE(first->tryLock());
    SingleInstance second(dir.path());
    EXPECT_FALSE(second.tryLock());
    first.reset();
    SingleInstance third(dir.path());
    EXPECT_TRUE(third.tryLock());
}

TEST(SingleInstance, StaleLockOfACrashedCopyIsTakenOver) {
    QTemporaryDir dir;
    SingleInstance probe(dir.path());
    // A lock left by a process that has ended: its owner's number no longer runs.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    QFile lock(probe.lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\nquadrolix\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance next(dir.path());
    EXPECT_TRUE(next.tryLock());
}

TEST(SingleInstance, LaterCopyWakesTheRunningOne) {
    QTemporaryDir dir;
    SingleInstance running(dir.path());
    ASSERT_TRUE(running.tryLock());
    int raised = 0;
    ASSERT_TRUE(running.listen([&] { ++raised; }));
    SingleInstance later(dir.path());
    EXPECT_FALSE(later.tryLock());
    EXPECT_TRUE(later.wakeRunningCopy());
    for (int i = 0; i < 100 && raised == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(raised, 1);
    // The channel is only the user's.
    EXPECT_EQ(QFileInfo(running.serverName()).permissions() & 0x0077, 0);
}

TEST(SingleInstance, NobodyToWakeIsNoError) {
    QTemporaryDir dir;
    SingleInstance alone(dir.path());
    EXPECT_FALSE(alone.wakeRunningCopy());
}

int main(int argc, char** argv) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
