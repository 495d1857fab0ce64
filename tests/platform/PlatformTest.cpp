// The platform layer: the version text, the private temporary folder and its files, the info
// document's place and the single-instance lock with its wake-up channel.
#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
        {"v1.2", "nicht ermittelt"},
        {"1.2.", "nicht ermittelt"},
        {"1..2", "nicht ermittelt"},
        {"1.2 ", "nicht ermittelt"},
        {"+1.2", "nicht ermittelt"},
        {"99999999999.1", "nicht ermittelt"}};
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

namespace {

QFileDevice::Permissions ownerOnly() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Sets an environment variable for one scope (unset when `value` is null).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Counts what Qt would have printed on the terminal.
QStringList g_messages;
void collectMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_messages << text;
}

} // namespace

TEST(TempFolder, MadeByTheRunIsRemovedWhenEmptyAtItsEnd) {
    const QString folder = privateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        PrivateTempFolder run;
        EXPECT_EQ(run.path(), folder);
        EXPECT_TRUE(run.made());
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    EXPECT_FALSE(QFileInfo::exists(folder)) << "an empty folder the run made stays behind";
    {
        PrivateTempFolder run;
        ASSERT_TRUE(run.made());
        writeAll(QDir(folder).filePath("left"), "x");
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("left"))) << "a file was removed";
    {
        PrivateTempFolder run;
        EXPECT_FALSE(run.made());
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath("left")));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "a folder the run found was removed";
}

TEST(TempFolder, WithoutAPrivateRuntimeFolderTheCacheFolderServesQuietly) {
    QTemporaryDir cache;
    QTemporaryDir shared;
    QFile::setPermissions(shared.path(),
                          ownerOnly() | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const ScopedEnv cacheHome("XDG_CACHE_HOME", cache.path().toUtf8());
    const QByteArray runtimes[] = {QByteArray(), QByteArray(""), shared.path().toUtf8(),
                                   QByteArray("relative/run")};
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    for (const QByteArray& runtime : runtimes) {
        SCOPED_TRACE(runtime.isNull() ? "unset" : runtime.constData());
        const ScopedEnv env("XDG_RUNTIME_DIR", runtime);
        g_messages.clear();
        const QString folder = privateTempFolder();
        EXPECT_EQ(folder, cache.path() + "/Quadrolix");
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
        EXPECT_TRUE(QDir(shared.path()).isEmpty()) << "used a folder others can enter";
        SingleInstance lock;
        EXPECT_FALSE(lock.lockPath().startsWith(shared.path()));
        EXPECT_EQ(g_messages, QStringList());
    }
    qInstallMessageHandler(previous);
}

TEST(TempFolder, StandsInForAMissingRuntimeFolderOnlyWhileQtStarts) {
    QTemporaryDir mine;
    QFile::setPermissions(mine.path(), ownerOnly());
    QTemporaryDir session;
    QFile::setPermissions(session.path(), ownerOnly());
    QTemporaryDir open;
    QFile::setPermissions(open.path(),
                          ownerOnly() | QFileDevice::ReadOther | QFileDevice::ExeOther);
    struct Case {
        const char* what;
        QByteArray runtime; // the session's XDG_RUNTIME_DIR (null: not set)
        QByteArray during;  // what Qt sees while it starts
    };
    const Case cases[] = {
        {"not set", QByteArray(), mine.path().toUtf8()},
        {"others may enter it", open.path().toUtf8(), mine.path().toUtf8()},
        {"the session's own", session.path().toUtf8(), session.path().toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv env("XDG_RUNTIME_DIR", c.runtime);
        {
            const StartupRuntimeFolder start(mine.path());
            EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), c.during);
        }
        EXPECT_EQ(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"), !c.runtime.isNull());
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), c.runtime);
    }
}

TEST(PrivateFile, IsNewAndTheUsersAloneWhateverStoodInItsPlace) {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath("target");
    writeAll(target, "precious");
    const QString path = QDir(dir.path()).filePath("~ei~.ani");
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"an old file", [&] { writeAll(path, "an old file that is longer than the new one"); }},
        {"a link to another file", [&] { ASSERT_TRUE(QFile::link(target, path)); }},
        {"a dangling link", [&] { ASSERT_TRUE(QFile::link(target + ".none", path)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        c.prepare();
        EXPECT_TRUE(writePrivateFile(path, "RIFF"));
        const QFileInfo info(path);
        EXPECT_FALSE(info.isSymLink());
        EXPECT_EQ(readAll(path), "RIFF");
        EXPECT_EQ(info.permissions() & 0x0777 & ~0x0600, 0);
        EXPECT_EQ(readAll(target), "precious");
        EXPECT_FALSE(QFileInfo::exists(target + ".none"));
    }
    // What cannot be written leaves nothing behind and touches nothing.
    QDir(dir.path()).mkdir("folder");
    EXPECT_FALSE(writePrivateFile(QDir(dir.path()).filePath("folder"), "RIFF"));
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath("folder")).isDir());
    EXPECT_FALSE(writePrivateFile(QDir(dir.path()).filePath("none/~uh~.ani"), "RIFF"));
    EXPECT_FALSE(writePrivateFile(QDir(dir.path()).filePath("empty"), ""));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath("empty")));
    EXPECT_FALSE(writePrivateFile(QString(), "RIFF"));
    // Nor is anything but a file or a link removed to make room.
    const QString fifo = QDir(dir.path()).filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(writePrivateFile(fifo, "RIFF"));
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST(InfoDocument, CurrentFolderThenBesideTheProgramThenTheDataFolder) {
    QTemporaryDir root;
    QDir r(root.path());
    for (const char* sub : {"cwd", "usr/bin", "usr/share/quadrolix"})
        ASSERT_TRUE(r.mkpath(sub));
    const QString cwd = r.filePath("cwd"), bin = r.filePath("usr/bin"),
                  data = r.filePath("usr/share/quadrolix");
    const QString name = QString::fromLatin1(kInfoDocument);
    struct Case {
        const char* what;
        QStringList placed; // folders holding the document
        QString expected;   // folder of the document found; empty: the bare name
    };
    const Case cases[] = {
        {"everywhere", {cwd, bin, data}, cwd},
        {"beside the program and installed", {bin, data}, bin},
        {"installed only", {data}, data},
        {"nowhere", {}, {}},
    };
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& folder : {cwd, bin, data})
            QFile::remove(QDir(folder).filePath(name));
        for (const QString& folder : c.placed)
            writeAll(QDir(folder).filePath(name), "%PDF-1.4\n");
        EXPECT_EQ(findInfoDocument(bin),
                  c.expected.isEmpty() ? name : QDir(c.expected).filePath(name));
    }
    // A folder of that name is no document.
    ASSERT_TRUE(QDir(cwd).mkdir(name));
    writeAll(QDir(data).filePath(name), "%PDF-1.4\n");
    EXPECT_EQ(findInfoDocument(bin), QDir(data).filePath(name));
    EXPECT_EQ(findInfoDocument(QString()), name);
    QDir::setCurrent(before);
}

TEST(SingleInstance, LockFileWithoutOwnerIsTakenOverUnlessSomeoneHoldsIt) {
    struct Case {
        const char* what;
        QByteArray content;
        bool heldOpen;    // a live process still has the file locked
        bool copyAnswers; // a running copy listens on the channel
        bool taken;
    };
    const Case cases[] = {
        {"empty, nobody", "", false, false, true},
        {"garbage, nobody", "\xff\xfe\n", false, false, true},
        {"empty, its maker still writing it", "", true, false, false},
        {"empty, a running copy answers", "", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        SingleInstance probe(dir.path());
        writeAll(probe.lockPath(), c.content);
        int held = -1;
        if (c.heldOpen) {
            held = ::open(QFile::encodeName(probe.lockPath()).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(held, 0);
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        }
        SingleInstance running(dir.path());
        if (c.copyAnswers) {
            ASSERT_TRUE(running.listen([] {}));
        }
        SingleInstance next(dir.path());
        EXPECT_EQ(next.tryLock(), c.taken);
        if (c.taken) {
            QFile check(probe.lockPath());
            ASSERT_TRUE(check.open(QIODevice::ReadOnly));
            EXPECT_EQ(check.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
        } else {
            EXPECT_TRUE(QFileInfo::exists(probe.lockPath()));
        }
        if (held >= 0) ::close(held);
    }
}

TEST(SingleInstance, SecondLockFailsWhileTheFirstIsHeld) {
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_TRUE(first->tryLock());
    SingleInstance second(dir.path());
    EXPECT_FALSE(second.tryLock());
    const QString file = first->lockPath();
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(file)) << "the lock file stays behind";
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

TEST(SingleInstance, TheSocketOfACrashedCopyIsReplacedAndOnlyTheWakeUpCallRaises) {
    QTemporaryDir dir;
    SingleInstance running(dir.path());
    ASSERT_TRUE(running.tryLock());
    // A socket file whose listener is gone, as a crash leaves it.
    const QByteArray path = QFile::encodeName(running.serverName());
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(stale);
    int raised = 0;
    ASSERT_TRUE(running.listen([&] { ++raised; }));
    auto settle = [] {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    // Callers that hang up without the call, or say something else, raise nothing.
    for (const QByteArray& said : {QByteArray(), QByteArray("hallo\n"), QByteArray(200, 'x')}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        if (!said.isEmpty()) {
            ASSERT_EQ(::write(fd, said.constData(), size_t(said.size())), said.size());
        }
        ::close(fd);
        settle();
    }
    EXPECT_EQ(raised, 0);
    // Every later copy's call is answered.
    SingleInstance later(dir.path());
    EXPECT_TRUE(later.wakeRunningCopy());
    EXPECT_TRUE(later.wakeRunningCopy());
    for (int i = 0; i < 100 && raised < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    settle();
    EXPECT_EQ(raised, 2);
}

TEST(SingleInstance, TheSocketGoesWithTheCopyThatListened) {
    QTemporaryDir dir;
    QString socket;
    {
        SingleInstance running(dir.path());
        ASSERT_TRUE(running.tryLock());
        ASSERT_TRUE(running.listen([] {}));
        socket = running.serverName();
        EXPECT_TRUE(QFileInfo::exists(socket));
    }
    EXPECT_FALSE(QFileInfo::exists(socket));
    SingleInstance later(dir.path());
    EXPECT_FALSE(later.wakeRunningCopy());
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
