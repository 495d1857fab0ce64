// What the settings file survives: writes that fail at any step (a full disk among them), other
// programs changing the file meanwhile, links planted in its place and line ends of every kind.
// A failure may cost the write, never what is on disk.
#include "HighScore.h"
#include "HighScoreStore.h"
#include "Options.h"
#include "SettingsFile.h"
#include "TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace quadrolix;
using SettingsFaults = TempFolder;

// System calls that fail where a test says, and a record of what was asked of them.
class FaultyWrites : public FileWrites {
public:
    int failWrite = -1;         // this write (counted from 0) fails as on a full disk
    qsizetype mostPerWrite = 0; // each write takes at most this many bytes (0: all)
    bool failFsync = false, failClose = false, failRename = false;
    std::function<void()> onFirstWrite, onFsync; // another program at work meanwhile
    std::vector<std::string> calls;

    ssize_t write(int fd, const void* data, size_t size) override {
        const int n = m_writes++;
        calls.push_back("write");
        if (n == 0 && onFirstWrite) onFirstWrite();
        if (n == failWrite) {
            errno = ENOSPC;
            return -1;
        }
        if (mostPerWrite > 0) size = std::min(size, size_t(mostPerWrite));
        return FileWrites::write(fd, data, size);
    }
    int fsync(int fd) override {
        calls.push_back("fsync");
        if (onFsync) onFsync();
        if (failFsync) {
            errno = EIO;
            return -1;
        }
        return FileWrites::fsync(fd);
    }
    int close(int fd) override {
        calls.push_back("close");
        const int rc = FileWrites::close(fd);
        if (failClose) {
            errno = EIO;
            return -1;
        }
        return rc;
    }
    int rename(const char* from, const char* to) override {
        calls.push_back("rename");
        if (failRename) {
            errno = EXDEV;
            return -1;
        }
        return FileWrites::rename(from, to);
    }

private:
    int m_writes = 0;
};

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A file of options and a list, large enough that its rewrite takes several writes.
QByteArray bigFile() {
    QByteArray content = "; kept by the player\r\n[optionen]\r\nstelle=5\r\nhell=1\r\n";
    for (int i = 0; content.size() < 300'000; ++i)
        content += "[pad" + QByteArray::number(i) + "]\r\nk=" + QByteArray(200, 'p') + "\r\n";
    return content;
}

void appendTo(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST_F(SettingsFaults, AWriteThatFailsAtAnyStepLeavesTheOldFileByteForByte) {
    const QByteArray before = bigFile();
    const QByteArray theirs = "[fremd]\r\nx=1\r\n";
    struct Case {
        const char* what;
        std::function<void(FaultyWrites&)> fault;
        QByteArray after; // what the file holds afterwards; empty: as before
    };
    const QString file = path();
    const Case cases[] = {
        {"no space at the first write", [](FaultyWrites& w) { w.failWrite = 0; }, {}},
        {"no space further on", [](FaultyWrites& w) { w.failWrite = 3; }, {}},
        {"the flush to the disk fails", [](FaultyWrites& w) { w.failFsync = true; }, {}},
        {"the close fails", [](FaultyWrites& w) { w.failClose = true; }, {}},
        {"the rename fails", [](FaultyWrites& w) { w.failRename = true; }, {}},
        {"another program appends while it is copied",
         [&](FaultyWrites& w) { w.onFirstWrite = [&] { appendTo(file, theirs); }; },
         before + theirs},
        {"another program appends after it was read",
         [&](FaultyWrites& w) { w.onFsync = [&] { appendTo(file, theirs); }; }, before + theirs},
        {"another program puts a new file in its place",
         [&](FaultyWrites& w) {
             w.onFsync = [&] {
                 writeRaw(file + ".theirs", theirs);
                 ASSERT_EQ(::rename(QFile::encodeName(file + ".theirs").constData(),
                                    QFile::encodeName(file).constData()),
                           0);
             };
         },
         theirs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw(file, before);
        FaultyWrites writes;
        c.fault(writes);
        SettingsFile f(file, writes);
        EXPECT_FALSE(f.writeInteger(u"optionen", u"stelle", 7));
        EXPECT_TRUE(readRaw(file) == (c.after.isEmpty() ? before : c.after).toStdString());
        EXPECT_EQ(entries(m_dir.path()), QStringList{"Quadrolix_x.mrk"}) << "a file left behind";
    }
}

TEST_F(SettingsFaults, AWriteIsFlushedToTheDiskBeforeItReplacesTheFileAndShortWritesGoOn) {
    QByteArray content = bigFile();
    writeRaw(path(), content);
    FaultyWrites writes;
    writes.mostPerWrite = 1000; // the system takes a little at a time
    SettingsFile f(path(), writes);
    ASSERT_TRUE(f.writeInteger(u"optionen", u"stelle", 7));
    content.replace("stelle=5", "stelle=7");
    EXPECT_TRUE(readRaw(path()) == content.toStdString());
    EXPECT_EQ(entries(m_dir.path()), QStringList{"Quadrolix_x.mrk"});
    // Every write, then the flush, the close and only then the rename.
    ASSERT_GE(writes.calls.size(), 4u);
    const std::vector<std::string> last(writes.calls.end() - 3, writes.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"fsync", "close", "rename"}));
    EXPECT_GT(std::count(writes.calls.begin(), writes.calls.end(), "write"), 300);
}

// Runs `save` in a child process whose files may grow to `limit` bytes at most: as on a full
// disk, a write past it fails (with SIGXFSZ ignored, the signal the limit would send).
void saveInChild(const std::function<void()>& save, rlim_t limit) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit r{limit, limit};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &r);
        save();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(SettingsFaults, OnAFullDiskTheOptionsAndTheListsSurviveEverySave) {
    HighScoreList list;
    for (int i = 0; i < kListLength; ++i)
        list[std::size_t(i)] = emptyLine(i + 1);
    list[0] = completeLine(myformat2(1) + u"120", u"Jürgen", u"SP");
    const QString file = path();
    struct Case {
        const char* what;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"the options at the end of the program",
         [&] {
             saveOptions(file, Options{1, 0, 4, false});
         }},
        {"a high-score line after a game",
         [&] { HighScoreStore(file).schreiben(u"Exakt45", list); }},
        {"a deleted list", [&] { HighScoreStore(file).loeschen(u"Standard187"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        saveOptions(file, Options{5, 1, 2, true});
        HighScoreStore(file).schreiben(u"Standard187", list);
        HighScoreStore(file).schreiben(u"Zerstreut45", list);
        const std::string before = readRaw(file);
        ASSERT_GT(before.size(), 1000u);
        ASSERT_NO_FATAL_FAILURE(saveInChild(c.save, 600));
        EXPECT_EQ(readRaw(file), before);
        EXPECT_EQ(entries(m_dir.path()), QStringList{"Quadrolix_x.mrk"}) << "a file left behind";
        // With room on the disk the same save goes through.
        ASSERT_NO_FATAL_FAILURE(saveInChild(c.save, RLIM_INFINITY));
        EXPECT_NE(readRaw(file), before);
    }
}

// --- Links in the file's place ----------------------------------------------------------------

TEST_F(SettingsFaults, ALinkIsFollowedOnlyWhenItAndItsFileAreTheUsersOwn) {
    const bool root = ::geteuid() == 0;
    const uid_t other = 65534; // nobody
    QDir dir(m_dir.path());
    dir.mkpath("elsewhere");
    const QString link = path();
    const QString target = dir.filePath("elsewhere/Quadrolix_x.mrk");
    const QByteArray theirs = "# the victim's own file\r\nalias ll='ls -l'\r\n[optionen]\r\n"
                              "stelle=5\r\n";
    struct Case {
        const char* what;
        std::function<void()> plant; // makes `link`; `target` holds `theirs`
        bool needsRoot;
        bool followed;
    };
    auto symlink = [](const QString& to, const QString& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()),
                  0);
    };
    auto lchown = [&](const QString& at) {
        ASSERT_EQ(::lchown(QFile::encodeName(at).constData(), other, other), 0);
    };
    const Case cases[] = {
        {"the user's link to a file of the user's", [&] { symlink(target, link); }, false, true},
        {"a relative link through a second link of the user's",
         [&] {
             symlink("elsewhere/second", link);
             symlink("Quadrolix_x.mrk", dir.filePath("elsewhere/second"));
         },
         false, true},
        {"another user's link to a file of the user's",
         [&] {
             symlink(target, link);
             lchown(link);
         },
         true, false},
        {"the user's link to another user's file",
         [&] {
             symlink(target, link);
             ASSERT_EQ(::chown(QFile::encodeName(target).constData(), other, other), 0);
         },
         true, false},
        {"a link that leads nowhere", [&] { symlink(target + ".none", link); }, false, false},
        {"a link to a folder", [&] { symlink(dir.filePath("elsewhere"), link); }, false, false},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(target + ".pipe").constData(), 0600), 0);
             symlink(target + ".pipe", link);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) {
            // Only root can give a link or a file to another user.
            std::cout << "row not run here: \"" << c.what << "\": needs root to hand a link or a "
                      << "file to another user\n";
            continue;
        }
        QFile::remove(link);
        QFile::remove(dir.filePath("elsewhere/second"));
        QFile::remove(target + ".pipe");
        QFile::remove(target + ".none");
        QFile::remove(target);
        writeRaw(target, theirs);
        c.plant();
        SettingsFile f(link);
        if (c.followed) {
            EXPECT_TRUE(f.exists());
            EXPECT_EQ(loadOptions(link).stelle, 5);
            saveOptions(link, Options{7, 0, 1, false});
            EXPECT_EQ(readRaw(target), "# the victim's own file\r\nalias ll='ls -l'\r\n"
                                       "[optionen]\r\nstelle=7\r\nstatus=0\r\nhell=1\r\n"
                                       "antwort=0\r\n");
            EXPECT_EQ(entries(dir.filePath("elsewhere")).filter("Quadrolix").size(), 1);
        } else {
            // Nothing read from it, nothing written through it: the options of this run are
            // the defaults, and they stay this run's.
            EXPECT_FALSE(f.exists());
            EXPECT_EQ(loadOptions(link).stelle, 3);
            saveOptions(link, Options{7, 0, 1, false});
            HighScoreStore(link).schreiben(u"Exakt45", {});
            EXPECT_FALSE(f.writeString(u"optionen", u"stelle", u"1"));
            EXPECT_FALSE(f.eraseSection(u"optionen"));
            EXPECT_EQ(readRaw(target), theirs.toStdString());
            EXPECT_FALSE(QFileInfo::exists(target + ".none"));
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link itself was replaced";
        EXPECT_EQ(entries(m_dir.path()).filter("Quadrolix").size(), 1) << "a file left behind";
    }
}

// --- Line ends -----------------------------------------------------------------------------

TEST_F(SettingsFaults, LineEndsOfEveryKindAreReadAndTheFileKeepsItsOwn) {
    HighScoreList list;
    for (int i = 0; i < kListLength; ++i)
        list[std::size_t(i)] = emptyLine(i + 1);
    list[0] = completeLine(myformat2(1) + u"120", u"Jürgen", u"SP");
    // The list as stored, to be put into files of each kind.
    HighScoreStore(path("list.mrk")).schreiben(u"Exakt45", list);
    const QByteArray stored = QByteArray::fromStdString(readRaw(path("list.mrk")));
    struct Case {
        const char* what;
        QByteArray end;
    };
    const Case cases[] = {{"CR alone", "\r"}, {"LF", "\n"}, {"CR LF", "\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = [&](QByteArray text) { return text.replace("\n", c.end); };
        const QByteArray storedList = QByteArray(stored).replace("\r\n", c.end);
        writeRaw(path(), lines("; note \n[optionen]\nstelle=5\nhell=1\n") + storedList);
        const Options o = loadOptions(path());
        EXPECT_EQ(o.stelle, 5);
        EXPECT_EQ(o.hell, 1);
        EXPECT_EQ(HighScoreStore(path()).lesen(u"Exakt45")[0], list[0]) << "the list is hidden";
        // Changed and added lines end as the file's own lines do; the others stay as they were.
        SettingsFile f(path());
        ASSERT_TRUE(f.writeInteger(u"optionen", u"stelle", 7));
        ASSERT_TRUE(f.writeInteger(u"neu", u"k", 1));
        EXPECT_TRUE(readRaw(path()) == (lines("; note \n[optionen]\nstelle=7\nhell=1\n") +
                                        storedList + lines("[neu]\nk=1\n"))
                                           .toStdString());
    }
    // A CR at the very end of a read block and its LF at the start of the next are one line end:
    // the key added to the block goes after it, not between the two.
    const QByteArray head = "[optionen]\r\nstelle=4\r\nk=" + QByteArray(65511, 'x');
    ASSERT_EQ(head.size(), 65535);
    writeRaw(path(), head + "\r\n[x]\r\ny=1\r\n");
    EXPECT_EQ(loadOptions(path()).stelle, 4);
    SettingsFile f(path());
    ASSERT_TRUE(f.writeInteger(u"optionen", u"hell", 0));
    EXPECT_TRUE(readRaw(path()) == (head + "\r\nhell=0\r\n[x]\r\ny=1\r\n").toStdString());
}

} // namespace
