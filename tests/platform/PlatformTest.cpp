// The platform layer: the version text, the private temporary folder and its files, the info
// document's place (the single-instance lock: SingleInstanceTest.cpp).
#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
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
    // The running test program serves as the file to read, so this result has to agree with the
    // compiled "1.0.0" cut to two parts.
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
    // Qt keeps one hex digit per class of user in its permission flags, so 0x0077 covers group and
    // others. It is not the octal mode 077.
    EXPECT_EQ(info.permissions() & 0x0077, 0) << std::oct << int(info.permissions());
    // A folder someone else could enter is refused rather than used.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    EXPECT_EQ(privateTempFolder(), folder); // it tightens its own folder again
    // A new QFileInfo is needed, because the one above may still hold the permissions it cached
    // before the change.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
}

// The link leads to a real folder that could be used, so an empty result shows that the link
// itself was refused and not that its target was missing.
TEST(TempFolder, ALinkInItsPlaceIsNotFollowed) {
    const QString folder = privateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    EXPECT_EQ(privateTempFolder(), QString());
    // This removes the link and not the folder it leads to; with the path free again, the next
    // call makes a real folder there.
    QFile::remove(folder);
    EXPECT_EQ(privateTempFolder(), folder);
}

namespace {

// The execute bit belongs here because a folder cannot be entered without it.
QFileDevice::Permissions ownerOnly() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
}

// The marker keeps a file that cannot be opened apart from one that is empty, so a comparison with
// the expected bytes fails visibly.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT leaves only this helper, not the test that called it. The file is flushed and
// closed when `f` goes out of scope, so callers can read it back at once.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Sets an environment variable for one scope (unset when `value` is null).
class ScopedEnv {
public:
    // The old state is read in the initialiser list, before the body changes the variable. Null
    // and empty differ here: QByteArray() unsets the variable, QByteArray("") sets it to an empty
    // value.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // The flag is needed because the saved value alone does not tell an unset variable from an
    // empty one; without it, an unset one would come back set.
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; string literals do.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Counts what Qt would have printed on the terminal.
QStringList g_messages;
// Qt takes a plain function pointer as handler, which cannot capture anything, hence the list at
// namespace scope. The message type is ignored, so a debug line counts as much as a warning.
void collectMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_messages << text;
}

} // namespace

// A folder goes at the end of a run only if that run made it and it is empty. The scopes below
// take this in turn: made and empty, made but holding a file, found and then emptied. Each scope
// starts from what the one before it left.
TEST(TempFolder, MadeByTheRunIsRemovedWhenEmptyAtItsEnd) {
    const QString folder = privateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        PrivateTempFolder run;
        EXPECT_EQ(run.path(), folder);
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    EXPECT_FALSE(QFileInfo::exists(folder)) << "an empty folder the run made stays behind";
    {
        PrivateTempFolder run;
        writeAll(QDir(folder).filePath("left"), "x");
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("left"))) << "a file was removed";
    {
        PrivateTempFolder run;
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath("left")));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "a folder the run found was removed";
    // Removed on the spot, at an end that skips the normal shutdown; once only.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The folder was just deleted, so this object makes it anew and owns it until remove() is
    // called.
    PrivateTempFolder run;
    run.remove();
    EXPECT_FALSE(QFileInfo::exists(folder));
    // This folder has the same path but was not made by `run`, so the second remove() has to leave
    // it, empty as it is.
    ASSERT_TRUE(QDir().mkdir(folder));
    run.remove();
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "removed a folder it no longer owns";
}

TEST(TempFolder, WithoutAPrivateRuntimeFolderTheCacheFolderServesQuietly) {
    QTemporaryDir cache;
    QTemporaryDir shared;
    QFile::setPermissions(shared.path(),
                          ownerOnly() | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const ScopedEnv cacheHome("XDG_CACHE_HOME", cache.path().toUtf8());
    QTemporaryDir data;
    const ScopedEnv dataHome("XDG_DATA_HOME", data.path().toUtf8());
    // In order: unset, set but empty, a folder others may enter, and a path that is not absolute.
    // Each has to lead to the cache folder.
    const QByteArray runtimes[] = {QByteArray(), QByteArray(""), shared.path().toUtf8(),
                                   QByteArray("relative/run")};
    // The handler stays in place for all rows and is put back after the loop, so that later tests
    // print their messages as usual.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    for (const QByteArray& runtime : runtimes) {
        SCOPED_TRACE(runtime.isNull() ? "unset" : runtime.constData());
        const ScopedEnv env("XDG_RUNTIME_DIR", runtime);
        g_messages.clear();
        const QString folder = privateTempFolder();
        // The first row makes this folder and the later ones find it, so both ways have to give
        // the same path and private permissions.
        EXPECT_EQ(folder, cache.path() + "/Quadrolix");
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
        EXPECT_TRUE(QDir(shared.path()).isEmpty()) << "used a folder others can enter";
        // The lock is released at the end of each round, before `env` restores the variable, so
        // the next row can take it again.
        SingleInstance lock;
        EXPECT_TRUE(lock.tryLock());
        EXPECT_TRUE(QDir(shared.path()).isEmpty()) << "locked in a folder others can enter";
        EXPECT_TRUE(QFileInfo(data.filePath("Quadrolix")).isDir());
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
            // The replacement lasts as long as this object: the inner block shows the value during
            // the start, and the checks after it show the session's value restored.
            const StartupRuntimeFolder start(mine.path());
            EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), c.during);
        }
        // A null and an empty QByteArray compare equal, so the value check below would not notice
        // a variable left set to an empty string. This one does.
        EXPECT_EQ(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"), !c.runtime.isNull());
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), c.runtime);
    }
}

// Each row plants something at the path that a plain open and write would get wrong: a longer old
// file could leave its tail behind "RIFF", a link would pass the bytes on to `target`, and a
// dangling link would create the file it names.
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
        // Clears what the previous row left; if that was a link, its target stays.
        QFile::remove(path);
        c.prepare();
        EXPECT_TRUE(writePrivateFile(path, "RIFF"));
        const QFileInfo info(path);
        EXPECT_FALSE(info.isSymLink());
        EXPECT_EQ(readAll(path), "RIFF");
        // The hex mask leaves out the user's read and write bits, so what must be zero is the
        // user's execute bit and everything for group and others.
        EXPECT_EQ(info.permissions() & 0x0777 & ~0x0600, 0);
        EXPECT_EQ(readAll(target), "precious");
        EXPECT_FALSE(QFileInfo::exists(target + ".none"));
    }
    // What cannot be written leaves nothing behind and touches nothing.
    QDir(dir.path()).mkdir("folder");
    EXPECT_FALSE(writePrivateFile(QDir(dir.path()).filePath("folder"), "RIFF"));
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath("folder")).isDir());
    // The parent folder does not exist, and the call fails rather than making it.
    EXPECT_FALSE(writePrivateFile(QDir(dir.path()).filePath("none/~uh~.ani"), "RIFF"));
    // Empty content counts as a failure, and not even an empty file may appear.
    EXPECT_FALSE(writePrivateFile(QDir(dir.path()).filePath("empty"), ""));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath("empty")));
    EXPECT_FALSE(writePrivateFile(QString(), "RIFF"));
    // Nor is anything but a file or a link removed to make room.
    const QString fifo = QDir(dir.path()).filePath("pipe");
    // Opening a pipe for writing normally waits until someone reads from it, so a call that simply
    // opened this path could hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(writePrivateFile(fifo, "RIFF"));
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST(InfoDocument, CurrentFolderThenBesideTheProgramThenTheDataFolder) {
    QTemporaryDir root;
    QDir r(root.path());
    for (const char* sub : {"cwd", "usr/bin", "usr/share/quadrolix"})
        ASSERT_TRUE(r.mkpath(sub));
    // The search is given only `bin`, so the data folder has to be worked out from it, one level
    // up and then share/quadrolix.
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
    // The current folder belongs to the whole process, so it is put back at the end of the test.
    ASSERT_TRUE(QDir::setCurrent(cwd));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three places are emptied first, otherwise a document from an earlier row could be
        // found in place of the expected one.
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
    // The last row left no documents, so the folder in `cwd` and the file in `data` are the only
    // candidates, and the search has to pass over the folder.
    EXPECT_EQ(findInfoDocument(bin), QDir(data).filePath(name));
    // Without a program folder there is nothing to derive the other places from, so the bare name
    // comes back even though `data` holds the document.
    EXPECT_EQ(findInfoDocument(QString()), name);
    QDir::setCurrent(before);
}

int main(int argc, char** argv) {
    // Declared first, so it is destroyed last and the folder exists for as long as the application
    // object and the tests need it.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set before the application object exists, so Qt and the tests see this private folder from
    // the start and leave the user's real one alone.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // The tests need this object for the path of the program file and for Qt's event loop.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
