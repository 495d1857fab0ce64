// The single-instance lock and its wake-up channel: whatever is left at the lock's path, the game
// starts or the running copy shows its window; a later copy is answered only once the window is
// shown, and takes over the lock of a copy that is ending.
#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <iostream>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quadrolix::platform;

namespace {

const QString kLockFile = QString::fromLatin1(kLockName) + QStringLiteral(".lock");
const QString kSocket = QString::fromLatin1(kLockName) + QStringLiteral(".sock");

// The runtime folder and the stand-in for the folder in the user's data folder, both the
// user's alone; waits short enough for a test.
struct Folders {
    QTemporaryDir runtime;
    QTemporaryDir data;
    Folders() {
        for (const QTemporaryDir* d : {&runtime, &data})
            QFile::setPermissions(d->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    }
    InstanceSetup setup(int answerMs = 2000, int giveUpMs = 5000) const {
        return InstanceSetup{runtime.path(), fallback(), answerMs, giveUpMs, 10, {}};
    }
    QString fallback() const { return data.filePath(QStringLiteral("Quadrolix")); }
    QString lock() const { return runtime.filePath(kLockFile); }
    QString fallbackLock() const { return fallback() + '/' + kLockFile; }
    QString socket() const { return runtime.filePath(kSocket); }
};

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Whether the lock file at `path` names this process as its owner.
bool ownedHere(const QString& path) {
    return readAll(path).split('\n').value(0).toLongLong() == QCoreApplication::applicationPid();
}

// Runs `work` on a thread of its own (a later copy, which waits for answers) while this thread's
// event loop serves the running copy; `meanwhile` runs between two rounds of the loop.
template <class Work> auto whileServing(Work work, const std::function<void()>& meanwhile = {}) {
    auto result = std::async(std::launch::async, work);
    while (result.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (meanwhile) meanwhile();
    }
    return result.get();
}

} // namespace

TEST(SingleInstance, ALockPathLeftInAnyStateNeverKeepsTheGameFromStarting) {
    const bool root = ::geteuid() == 0;
    enum class Outcome {
        runtimeFolder,  // the lock is taken where it belongs
        fallbackFolder, // taken in the folder in the user's data folder
        runningCopy,    // another copy may run: it is asked to show its window, and does
        heldOn,         // a process holds the lock and answers nothing: no second copy
    };
    struct Case {
        const char* what;
        std::function<void(const Folders&)> plant;
        bool needsRoot;
        Outcome outcome;
        bool copyRuns;               // a copy of the program runs (it started before the plant)
        bool copyInFallback = false; // it found a folder at the lock's path and locked elsewhere
    };
    int held = -1;
    const Case cases[] = {
        {"an empty file nobody holds", [](const Folders& f) { writeAll(f.lock(), ""); }, false,
         Outcome::runtimeFolder, false},
        {"garbage nobody holds", [](const Folders& f) { writeAll(f.lock(), "\xff\xfe\n"); }, false,
         Outcome::runtimeFolder, false},
        {"a folder", [](const Folders& f) { ASSERT_TRUE(QDir().mkdir(f.lock())); }, false,
         Outcome::fallbackFolder, false},
        {"a link that leads nowhere",
         [](const Folders& f) { ASSERT_TRUE(QFile::link(f.lock() + ".none", f.lock())); }, false,
         Outcome::fallbackFolder, false},
        {"a link to a file",
         [](const Folders& f) {
             writeAll(f.runtime.filePath("target"), "precious");
             ASSERT_TRUE(QFile::link(f.runtime.filePath("target"), f.lock()));
         },
         false, Outcome::fallbackFolder, false},
        // Root opens it all the same, so it serves root as it is.
        {"a file of mode 000",
         [](const Folders& f) {
             writeAll(f.lock(), "");
             ASSERT_EQ(::chmod(QFile::encodeName(f.lock()).constData(), 0), 0);
         },
         false, root ? Outcome::runtimeFolder : Outcome::fallbackFolder, false},
        {"a file of another user's",
         [](const Folders& f) {
             writeAll(f.lock(), "");
             ASSERT_EQ(::chown(QFile::encodeName(f.lock()).constData(), 65534, 65534), 0);
         },
         true, Outcome::fallbackFolder, false},
        {"an empty file its maker still holds",
         [&](const Folders& f) {
             writeAll(f.lock(), "");
             held = ::open(QFile::encodeName(f.lock()).constData(), O_RDONLY | O_CLOEXEC);
             ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
         },
         false, Outcome::heldOn, false},
        {"the lock of a running copy", [](const Folders&) {}, false, Outcome::runningCopy, true},
        {"a running copy's lock made mode 000",
         [](const Folders& f) {
             ASSERT_EQ(::chmod(QFile::encodeName(f.lock()).constData(), 0), 0);
         },
         false, Outcome::runningCopy, true},
        {"a running copy's lock file removed",
         [](const Folders& f) { ASSERT_TRUE(QFile::remove(f.lock())); }, false,
         Outcome::runningCopy, true},
        {"a folder, and a copy running with its lock in the fallback folder", [](const Folders&) {},
         false, Outcome::runningCopy, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) {
            std::cout << "row not run here: \"" << c.what
                      << "\": only root can give a file to another user\n";
            continue;
        }
        Folders f;
        int shown = 0;
        std::unique_ptr<SingleInstance> running;
        if (c.copyRuns) {
            if (c.copyInFallback) {
                ASSERT_TRUE(QDir().mkdir(f.lock()));
            }
            running = std::make_unique<SingleInstance>(f.setup());
            ASSERT_TRUE(running->tryLock());
            ASSERT_TRUE(running->listen([&] { return ++shown > 0; }));
            if (c.copyInFallback) {
                ASSERT_TRUE(ownedHere(f.fallbackLock()));
            }
        }
        c.plant(f);
        struct stat before {};
        ::lstat(QFile::encodeName(f.lock()).constData(), &before);

        SingleInstance next(f.setup(300, 600));
        switch (c.outcome) {
        case Outcome::runtimeFolder:
        case Outcome::fallbackFolder: {
            ASSERT_TRUE(next.tryLock()) << "locked out";
            const bool inRuntime = c.outcome == Outcome::runtimeFolder;
            EXPECT_TRUE(ownedHere(inRuntime ? f.lock() : f.fallbackLock()));
            // The lock taken keeps every later copy out.
            SingleInstance later(f.setup(300, 600));
            EXPECT_FALSE(later.tryLock()) << "a second copy got the lock too";
            if (!inRuntime) {
                // What stood in the lock's place stays as it was.
                struct stat after {};
                ASSERT_EQ(::lstat(QFile::encodeName(f.lock()).constData(), &after), 0);
                EXPECT_EQ(after.st_mode, before.st_mode);
                EXPECT_EQ(after.st_uid, before.st_uid);
                EXPECT_EQ(after.st_ino, before.st_ino);
                if (QFileInfo::exists(f.runtime.filePath("target"))) {
                    EXPECT_EQ(readAll(f.runtime.filePath("target")), "precious");
                }
            }
            break;
        }
        case Outcome::runningCopy:
            EXPECT_FALSE(next.tryLock()) << "a second copy runs";
            EXPECT_FALSE(whileServing([&] { return next.start(); })) << "a second copy runs";
            EXPECT_EQ(shown, 1) << "the running copy was not asked to show its window";
            break;
        case Outcome::heldOn:
            EXPECT_FALSE(next.tryLock());
            EXPECT_FALSE(next.start()) << "a second copy runs";
            break;
        }
        if (held >= 0) ::close(held);
        held = -1;
    }
}

TEST(SingleInstance, ALaterCopyIsAnsweredOnceTheWindowIsShownOrTakesOverFromACopyThatEnds) {
    struct Case {
        const char* what;
        bool listens;       // the running copy listens (until it has stopped, below)
        bool stopped;       // it has stopped listening: its end has begun
        bool shows;         // it shows its window when asked (false: it is ending)
        int endsAfterCalls; // the running copy ends once it has heard this many calls (-1: not)
        bool laterRuns;     // the later copy's start: true, it runs; false, it ends
    };
    const Case cases[] = {
        {"the running copy shows its window", true, false, true, -1, false},
        {"the running copy is ending when the call comes", true, false, false, 1, true},
        {"the running copy has stopped listening and ends", true, true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folders f;
        int calls = 0;
        auto running = std::make_unique<SingleInstance>(f.setup());
        ASSERT_TRUE(running->tryLock());
        if (c.listens) {
            ASSERT_TRUE(running->listen([&] {
                ++calls;
                return c.shows;
            }));
        }
        if (c.stopped) running->stopListening();
        SingleInstance later(f.setup(2000, 5000));
        const bool runs = whileServing([&] { return later.start(); },
                                       [&] {
                                           if (running && calls == c.endsAfterCalls) {
                                               // Once it has heard the call, it stops
                                               // listening at once and ends a little later.
                                               EXPECT_FALSE(QFileInfo::exists(f.socket()));
                                               running.reset();
                                           }
                                       });
        EXPECT_EQ(runs, c.laterRuns);
        EXPECT_EQ(calls, c.listens && !c.stopped ? 1 : 0);
        if (runs) {
            EXPECT_TRUE(ownedHere(f.lock()));
            EXPECT_FALSE(SingleInstance(f.setup()).tryLock()) << "the lock was not taken over";
        }
    }
}

TEST(SingleInstance, ACopyStillStartingIsAskedAgainUntilItAnswers) {
    Folders f;
    SingleInstance running(f.setup());
    ASSERT_TRUE(running.tryLock()); // it has its lock, and listens only a little later
    int calls = 0;
    int rounds = 0;
    SingleInstance later(f.setup());
    EXPECT_FALSE(whileServing([&] { return later.start(); },
                              [&] {
                                  if (++rounds == 20) {
                                      ASSERT_TRUE(running.listen([&] { return ++calls > 0; }));
                                  }
                              }));
    EXPECT_EQ(calls, 1);
}

TEST(SingleInstance, ACopyThatNeverAnswersKeepsTheLockAndTheLaterCopyGivesUp) {
    Folders f;
    SingleInstance running(f.setup());
    ASSERT_TRUE(running.tryLock());
    int calls = 0;
    ASSERT_TRUE(running.listen([&] { return ++calls > 0; }));
    // Busy: its event loop does not run while the later copy waits.
    SingleInstance later(f.setup(50, 200));
    EXPECT_FALSE(later.start());
    EXPECT_FALSE(SingleInstance(f.setup()).tryLock());
}

TEST(SingleInstance, ALockFileRemovedWhileItIsBeingOpenedIsNotTrusted) {
    Folders f;
    auto first = std::make_unique<SingleInstance>(f.setup());
    ASSERT_TRUE(first->tryLock());
    InstanceSetup setup = f.setup();
    int opened = 0;
    setup.openLockFile = [&](const char* path, int flags) {
        const int fd = ::open(path, flags, 0600);
        // The first copy ends (and removes its lock file) just after this copy opened it.
        if (opened++ == 0) first.reset();
        return fd;
    };
    SingleInstance second(setup);
    EXPECT_TRUE(second.tryLock());
    EXPECT_TRUE(ownedHere(f.lock()));
    SingleInstance third(f.setup());
    EXPECT_FALSE(third.tryLock()) << "two copies hold a lock, one of them on a removed file";
}

TEST(SingleInstance, SecondLockFailsWhileTheFirstIsHeld) {
    Folders f;
    auto first = std::make_unique<SingleInstance>(f.setup());
    ASSERT_TRUE(first->tryLock());
    SingleInstance second(f.setup());
    EXPECT_FALSE(second.tryLock());
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(f.lock())) << "the lock file stays behind";
    SingleInstance third(f.setup());
    EXPECT_TRUE(third.tryLock());
}

TEST(SingleInstance, StaleLockOfACrashedCopyIsTakenOver) {
    Folders f;
    // A lock left by a process that has ended: its owner's number no longer runs.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    writeAll(f.lock(), QByteArray::number(deadPid) + "\nquadrolix\n" +
                           QSysInfo::machineHostName().toUtf8() + "\n");
    SingleInstance next(f.setup());
    EXPECT_TRUE(next.tryLock());
    EXPECT_TRUE(ownedHere(f.lock()));
}

TEST(SingleInstance, LaterCopyWakesTheRunningOne) {
    Folders f;
    SingleInstance running(f.setup());
    ASSERT_TRUE(running.tryLock());
    int raised = 0;
    ASSERT_TRUE(running.listen([&] { return ++raised > 0; }));
    SingleInstance later(f.setup());
    EXPECT_FALSE(later.tryLock());
    EXPECT_TRUE(whileServing([&] { return later.wakeRunningCopy(); }));
    EXPECT_EQ(raised, 1);
    // The channel is only the user's.
    EXPECT_EQ(QFileInfo(f.socket()).permissions() & 0x0077, 0);
}

TEST(SingleInstance, TheSocketOfACrashedCopyIsReplacedAndOnlyTheWakeUpCallRaises) {
    Folders f;
    SingleInstance running(f.setup());
    ASSERT_TRUE(running.tryLock());
    // A socket file whose listener is gone, as a crash leaves it.
    const QByteArray path = QFile::encodeName(f.socket());
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(stale);
    int raised = 0;
    ASSERT_TRUE(running.listen([&] { return ++raised > 0; }));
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
    SingleInstance later(f.setup());
    EXPECT_TRUE(whileServing([&] { return later.wakeRunningCopy(); }));
    EXPECT_TRUE(whileServing([&] { return later.wakeRunningCopy(); }));
    EXPECT_EQ(raised, 2);
}

TEST(SingleInstance, TheSocketGoesWithTheCopyThatListened) {
    Folders f;
    {
        SingleInstance running(f.setup());
        ASSERT_TRUE(running.tryLock());
        ASSERT_TRUE(running.listen([] { return true; }));
        EXPECT_TRUE(QFileInfo::exists(f.socket()));
    }
    EXPECT_FALSE(QFileInfo::exists(f.socket()));
    SingleInstance later(f.setup());
    EXPECT_FALSE(later.wakeRunningCopy());
    // At an end without the event loop, the lock and the socket go at once.
    SingleInstance running(f.setup());
    ASSERT_TRUE(running.tryLock());
    ASSERT_TRUE(running.listen([] { return true; }));
    running.endNow();
    EXPECT_FALSE(QFileInfo::exists(f.socket()));
    EXPECT_FALSE(QFileInfo::exists(f.lock()));
    EXPECT_TRUE(SingleInstance(f.setup()).tryLock());
}

TEST(SingleInstance, NobodyToWakeIsNoError) {
    Folders f;
    SingleInstance alone(f.setup());
    EXPECT_FALSE(alone.wakeRunningCopy());
}
