// Tests of the settings file: value round trips, damaged files, and that writes keep the rest.
#include "SettingsFile.h"
#include "TempDir.h"

#include <QFileDevice>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

using SettingsFileTest = TempFolder;

// What one object writes is read back through a second one, so the values must have come from the
// disk. The raw comparison at the end fixes the layout: keys follow in the order written, and the
// first write to [b] adds its header after the last line of [a].
TEST_F(SettingsFileTest, ValuesRoundTripAndCreateFileAndSection) {
    SettingsFile f(path());
    EXPECT_FALSE(f.exists());
    f.writeInteger(u"a", u"n", -42);
    f.writeInteger(u"a", u"big", 2147483647);
    f.writeBool(u"a", u"yes", true);
    f.writeBool(u"b", u"no", false);
    f.writeString(u"b", u"s", u"0123 456 789");
    // An empty value still gets its line, "empty=", so the read below finds it and returns ""
    // instead of the default "x".
    f.writeString(u"b", u"empty", u"");
    EXPECT_TRUE(f.exists());
    EXPECT_TRUE(SettingsFile::exists(path()));

    const SettingsFile g(path());
    EXPECT_EQ(g.readInteger(u"a", u"n", 7), -42);
    EXPECT_EQ(g.readInteger("a", QStringLiteral("N"), 7), -42); // any string type, any case
    EXPECT_EQ(g.readInteger(u"a", u"big", 7), 2147483647);
    EXPECT_TRUE(g.readBool(u"a", u"yes", false));
    EXPECT_FALSE(g.readBool(u"b", u"no", true));
    EXPECT_EQ(g.readString(u"b", u"s"), "0123 456 789");
    EXPECT_EQ(g.readString(u"b", u"empty", "x"), "");
    EXPECT_EQ(g.readString(u"b", u"missing", "x"), "x");
    EXPECT_EQ(g.readInteger(u"nosection", u"n", 7), 7);
    // A file the program makes has CR LF line ends.
    EXPECT_EQ(readRaw(path()), "[a]\r\nn=-42\r\nbig=2147483647\r\nyes=1\r\n[b]\r\nno=0\r\n"
                               "s=0123 456 789\r\nempty=\r\n");
}

// A value counts only if the whole of it, apart from blanks around it, is a decimal number that
// fits an int; otherwise the default comes back. So 12abc gives 7, not 12, and 99999999999 gives 7
// because it is above 2147483647. Booleans rest on the same reading: 0 is false, 5 and -1 are
// true, and abc leaves the default true.
TEST_F(SettingsFileTest, IntegerAndBooleanParsing) {
    struct Case {
        const char* stored;
        int integer;  // read with default 7
        bool boolean; // read with default true
    };
    const Case cases[] = {
        {"0", 0, false},   {"5", 5, true},           {" -1 ", -1, true},
        {"abc", 7, true},  {"12abc", 7, true},       {"", 7, true},
        {"0x10", 7, true}, {"99999999999", 7, true}, {"+3", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The first piece has to be a QByteArray, since two plain char pointers cannot be joined
        // with +.
        writeRaw(path(), QByteArray("[s]\nk=") + c.stored + "\n");
        const SettingsFile f(path());
        EXPECT_EQ(f.readInteger(u"s", u"k", 7), c.integer);
        EXPECT_EQ(f.readBool(u"s", u"k", true), c.boolean);
    }
}

TEST_F(SettingsFileTest, NamesMatchWithoutCaseAndBlanksAndOnlyFirstBlockCounts) {
    writeRaw(path(),
             "k=outside\r\n [Optionen] \r\n  Stelle = 5 \r\n[optionen]\r\nstelle=6\r\nhell=1\r\n");
    SettingsFile f(path());
    EXPECT_EQ(f.readInteger(u"optionen", u"stelle", 0), 5);
    EXPECT_EQ(f.readInteger(u"optionen", u"hell", 0), 0); // second block is ignored
    // The k line stands before any header, so it belongs to no section, not even to one with an
    // empty name.
    EXPECT_EQ(f.readString(u"", u"k", "d"), "d");

    // Writing replaces the line in the first block, keeps the file's line ends.
    f.writeInteger(u"optionen", u"stelle", 8);
    // The first block has no status line, so one is added after that block's last line. The
    // replaced line loses its old spelling and blanks ("  Stelle = 5 " becomes "stelle=8"), while
    // the header line keeps its own.
    f.writeInteger(u"optionen", u"status", 1);
    EXPECT_EQ(readRaw(path()), "k=outside\r\n [Optionen] \r\nstelle=8\r\nstatus=1\r\n[optionen]\r\n"
                               "stelle=6\r\nhell=1\r\n");
}

TEST_F(SettingsFileTest, WritesKeepEveryOtherByteAndInsertBeforeTrailingBlanks) {
    // The content mixes what a rewrite could easily spoil: a comment, blank lines at the end of a
    // block, a line without "=", bytes that are not valid UTF-8, and a last line without a line
    // end.
    const QByteArray before = "; comment\n[eins]\nx=1\n\n\n[zwei]\ngarbage line \xff\x01\n"
                              "y = 2\n[drei]\nz=3";
    writeRaw(path(), before);
    SettingsFile f(path());
    // The new key goes after x=1, the last line of [eins] that is not blank, so the two blank
    // lines still part the blocks.
    f.writeInteger(u"eins", u"neu", 9);
    f.writeString(u"zwei", u"y", u"zwei");
    // There is no [vier], so the block is appended. The last line, z=3, must first be given its
    // missing line end, or the file would hold "z=3[vier]".
    f.writeInteger(u"vier", u"w", 4);
    EXPECT_EQ(readRaw(path()), "; comment\n[eins]\nx=1\nneu=9\n\n\n[zwei]\ngarbage line \xff\x01\n"
                               "y=zwei\n[drei]\nz=3\n[vier]\nw=4\n");
}

TEST_F(SettingsFileTest, EraseSectionRemovesEveryBlockOfItAndNothingElse) {
    writeRaw(path(), "[a]\nx=1\n[HS]\nL0=1\nL1=2\n[b]\ny=2\n[hs]\nL0=3\n");
    SettingsFile f(path());
    // Unlike a read or a write, which uses the first block only, erasing must take all blocks of
    // the name. If [hs] stayed, it would become the first block and L0 would read as 3.
    f.eraseSection(u"HS");
    EXPECT_EQ(readRaw(path()), "[a]\nx=1\n[b]\ny=2\n");
    EXPECT_EQ(f.readString(u"HS", u"L0", "none"), "none");
    f.eraseSection(u"missing");
    EXPECT_EQ(readRaw(path()), "[a]\nx=1\n[b]\ny=2\n");
}

TEST_F(SettingsFileTest, ValuesCannotBreakOutOfTheirLineAndBadNamesAreRefused) {
    SettingsFile f(path());
    // Each line break character in a value becomes one blank: "\n" gives one, "\r\n" gives two.
    // The text [optionen] therefore stays inside the value of k and never starts a line, where it
    // would be a header.
    f.writeString(u"s", u"k", u"a\n[optionen]\r\nstelle=1");
    EXPECT_EQ(readRaw(path()), "[s]\r\nk=a [optionen]  stelle=1\r\n");
    const std::string kept = readRaw(path());
    // Names are refused, not altered: a line "a=b=v" would read back as key a with the value b=v.
    // The calls below try a bracket that would end the header early, an empty key and a line break
    // in a key, and the file must not change by a byte.
    EXPECT_FALSE(f.writeString(u"s", u"a=b", u"v"));
    f.writeString(u"s]x", u"k", u"v");
    f.writeString(u"s", u"", u"v");
    f.writeString(u"s", u"k\nj", u"v");
    EXPECT_EQ(readRaw(path()), kept);
}

TEST_F(SettingsFileTest, DamagedFilesGiveDefaultsOrWhatTheyStillHold) {
    QByteArray binary;
    // One of each byte value, so the block contains NUL, LF and CR and splits into lines at odd
    // places.
    for (int i = 0; i < 256; ++i)
        binary += char(i);
    struct Case {
        const char* name;
        QByteArray content;
        int stelle; // expected read of [optionen] stelle with default 3
    };
    // The reader has to skip what it cannot use and still find what follows. In the first row
    // "[optionen" without its bracket opens no section and "=5" has no key, so 6 is read. The NUL
    // row passes its length, 11 + 10 + 9 = 30 bytes, because a plain C string would end at the
    // NUL. A value of 100,000 ones fits no int, hence the default 3.
    const Case cases[] = {
        {"garbage lines", "xx\n==\n[\n]\n[optionen\nstelle\n[optionen]\n=5\nstelle=6\n", 6},
        {"binary bytes", binary + "\n[optionen]\nstelle=4\n" + binary, 4},
        {"nul in key", QByteArray("[optionen]\nst\0elle=1\nstelle=2\n", 30), 2},
        {"only binary", binary + binary, 3},
        {"empty", "", 3},
        {"overlong line", QByteArray(3'000'000, 'x') + "\n[optionen]\nstelle=8\n", 8},
        {"overlong value", "[optionen]\nstelle=" + QByteArray(100'000, '1') + "\n", 3},
        {"no line end", "[optionen]\nstelle=9", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(path(), c.content);
        SettingsFile f(path());
        EXPECT_EQ(f.readInteger(u"optionen", u"stelle", 3), c.stelle);
        // A write elsewhere keeps every byte of the damaged content.
        ASSERT_TRUE(f.writeInteger(u"other", u"k", 1));
        const QByteArray after = QByteArray::fromStdString(readRaw(path()));
        // Added lines end as the file's first line does (CR LF where there is none).
        const QByteArray end = c.content.contains('\n') ? "\n" : "\r\n";
        // A line end comes first only where the last line lacks one. The row of binary bytes alone
        // contains an LF and ends in 0xFF, so "\n[other]\nk=1\n" is added; the empty file gets
        // just "[other]\r\nk=1\r\n".
        const QByteArray sep = c.content.isEmpty() || c.content.endsWith('\n') ? "" : end;
        // Compared inside EXPECT_TRUE so that a failure does not print both contents, which reach
        // 3 MB.
        EXPECT_TRUE(after == c.content + sep + "[other]" + end + "k=1" + end);
    }
}

TEST_F(SettingsFileTest, LongValueKeepsBlanksWhereItsPiecesMeet) {
    // With "k=" in front, the four blanks are bytes 4093 to 4096 of the line. A reader that takes
    // the line in pieces of that size and trims each one would lose them; only blanks at the ends
    // of the whole value may go, such as the two added below.
    const QByteArray value = QByteArray(4090, 'a') + "    " + QByteArray(3000, 'b');
    writeRaw(path(), "[s]\nk=" + value + "  \r\nj=1\n");
    SettingsFile f(path());
    EXPECT_TRUE(f.readString(u"s", u"k").toLatin1() == value);
    EXPECT_EQ(f.readInteger(u"s", u"j", 0), 1);
}

TEST_F(SettingsFileTest, HugeFileIsReadAndRewrittenIntact) {
    QByteArray content = "[optionen]\nstelle=1\n";
    const QByteArray filler = "[pad]\n" + QByteArray(60, 'p') + "\n";
    // Each filler block is 67 bytes, so close to 600,000 of them lie between the first section and
    // [last]. Finding k means getting through the whole file.
    while (content.size() < 40'000'000)
        content += filler;
    content += "[last]\nk=2\n";
    writeRaw(path(), content);
    SettingsFile f(path());
    EXPECT_EQ(f.readInteger(u"last", u"k", 0), 2);
    ASSERT_TRUE(f.writeInteger(u"optionen", u"stelle", 7));
    // The first two lines are 11 + 9 = 20 bytes, and their replacement is just as long, so all
    // that follows keeps its position.
    content.replace(0, 20, "[optionen]\nstelle=7\n");
    EXPECT_TRUE(readRaw(path()) == content.toStdString());
}

TEST_F(SettingsFileTest, DirectoryInPlaceMissingFolderAndReadOnlyFileAreLeftAlone) {
    // A directory where the file should be.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Quadrolix_x.mrk"));
    SettingsFile dir(path());
    EXPECT_FALSE(dir.exists());
    EXPECT_EQ(dir.readInteger(u"optionen", u"stelle", 3), 3);
    // The write has to report failure and leave the directory standing; a file renamed or created
    // over it would show in the check below.
    EXPECT_FALSE(dir.writeInteger(u"optionen", u"stelle", 1));
    EXPECT_TRUE(QFileInfo(path()).isDir());

    // Its folder missing.
    SettingsFile missing(m_dir.filePath("nofolder/Quadrolix_x.mrk"));
    EXPECT_EQ(missing.readString(u"s", u"k", "d"), "d");
    EXPECT_FALSE(missing.writeString(u"s", u"k", u"v"));
    EXPECT_FALSE(missing.exists());

    // Read-only: readable, never replaced (even for root, who could rename over it).
    const QString ro = path("ro.mrk");
    writeRaw(ro, "[optionen]\nhell=4\n");
    ASSERT_TRUE(QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    SettingsFile r(ro);
    EXPECT_EQ(r.readInteger(u"optionen", u"hell", 2), 4);
    EXPECT_FALSE(r.writeInteger(u"optionen", u"hell", 0));
    EXPECT_EQ(readRaw(ro), "[optionen]\nhell=4\n");

    // A named pipe neither blocks the reader nor gets replaced.
    const QString fifo = path("pipe.mrk");
    // Opening a pipe for reading normally waits until somebody opens it for writing, and nobody
    // does here. A reader that fails to check the file type would hang this test instead of
    // failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SettingsFile p(fifo);
    EXPECT_EQ(p.readInteger(u"optionen", u"hell", 2), 2);
    EXPECT_FALSE(p.writeInteger(u"optionen", u"hell", 1));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST_F(SettingsFileTest, UnreadableFileIsNeverReplaced) {
    // Permission bits do not keep root from reading, so the file below would not be unreadable.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    writeRaw(path(), "[optionen]\nhell=4\n");
    // Writable but not readable: a write could go through, yet the old content cannot be carried
    // over. It must be refused, or the other lines would be lost.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    SettingsFile f(path());
    EXPECT_EQ(f.readInteger(u"optionen", u"hell", 2), 2);
    EXPECT_FALSE(f.writeInteger(u"optionen", u"hell", 1));
    // Reading is allowed again first, because readRaw returns an empty string for a file it cannot
    // open.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readRaw(path()), "[optionen]\nhell=4\n");
}

TEST_F(SettingsFileTest, ByteOrderMarkBeforeTheFirstHeaderHidesNothing) {
    const QByteArray bom = "\xEF\xBB\xBF";
    writeRaw(path(), bom + "[optionen]\r\nstelle=5\r\nhell=1\r\n[x]\r\nk=v\r\n");
    SettingsFile f(path());
    EXPECT_EQ(f.readInteger(u"optionen", u"stelle", 3), 5);
    EXPECT_EQ(f.readInteger(u"optionen", u"hell", 2), 1);
    // If the mark hid the header, this write would find no [optionen] and append a second block at
    // the end.
    ASSERT_TRUE(f.writeInteger(u"optionen", u"stelle", 7));
    // One block, changed in place; the mark and everything else stay as they were.
    EXPECT_EQ(readRaw(path()),
              (bom + "[optionen]\r\nstelle=7\r\nhell=1\r\n[x]\r\nk=v\r\n").toStdString());
    // Only at the very start is it a mark: elsewhere those bytes are part of the line.
    writeRaw(path(), "[a]\n" + bom + "[optionen]\nstelle=5\n");
    // The header line now starts with the three bytes, so it opens no section; stelle=5 counts as
    // part of [a] and the default 3 is returned.
    EXPECT_EQ(SettingsFile(path()).readInteger(u"optionen", u"stelle", 3), 3);
}

TEST_F(SettingsFileTest, OnlyAMissingDocumentsFolderIsMadeByTheFirstWriteAndOnlyInAHome) {
    struct Case {
        const char* what;
        bool homeExists;
        QByteArray userDirs; // the desktop's folder list, empty: none
        const char* folder;  // the documents folder, relative to the home folder
        const char* file;    // the file written, relative to the home folder; null: the settings
        bool made;           // the file's folder is made and the file written
    };
    // Only the documents folder itself may be made, one level deep and for the settings file
    // directly in it. The last row needs Documents and Documents/sub, and neither is made.
    const Case cases[] = {
        {"no folder list", true, "", "Documents", nullptr, true},
        {"a folder list naming another folder", true, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "Dokumente", nullptr, true},
        {"a home that is itself missing", false, "", "Documents", nullptr, false},
        {"another file in a missing folder", true, "", "Documents", "Elsewhere/Quadrolix_x.mrk",
         false},
        {"a file in a missing folder inside the documents folder", true, "", "Documents",
         "Documents/sub/Quadrolix_x.mrk", false},
    };
    // The environment belongs to the whole process, so the old values are put back after the loop
    // for the tests that follow.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The home is a folder inside the temporary one, so that a row can leave it missing. A new
        // one for each row keeps folders made by one row out of the next.
        QTemporaryDir top;
        const QString home = top.filePath("home");
        if (c.homeExists) QDir().mkpath(home + "/.config");
        if (!c.userDirs.isEmpty()) writeRaw(home + "/.config/user-dirs.dirs", c.userDirs);
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
        const QString documents = home + '/' + c.folder;
        ASSERT_EQ(findSettingsFilePath(), documents + "/Quadrolix_x.mrk");
        const QString file = c.file ? home + '/' + c.file : findSettingsFilePath();
        SettingsFile f(file);
        EXPECT_EQ(f.readInteger(u"optionen", u"stelle", 3), 3); // reading makes nothing
        EXPECT_FALSE(QFileInfo::exists(documents));
        EXPECT_EQ(f.writeInteger(u"optionen", u"stelle", 4), c.made);
        EXPECT_EQ(SettingsFile(file).readInteger(u"optionen", u"stelle", 3), c.made ? 4 : 3);
        // Nothing else is made: neither the home, nor a folder the file would need.
        EXPECT_EQ(QFileInfo::exists(documents), c.made);
        EXPECT_EQ(QFileInfo::exists(home), c.homeExists);
        EXPECT_EQ(QFileInfo::exists(QFileInfo(file).path()), c.made);
    }
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(SettingsFileTest, PathRuleUsesDocumentsFolderOrBareNameAndIsCached) {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder the bare name is used, which is relative to the working
    // directory.
    const QString expected =
        docs.isEmpty() ? QStringLiteral("Quadrolix_x.mrk") : docs + "/Quadrolix_x.mrk";
    EXPECT_EQ(findSettingsFilePath(), expected);
    // This call has to come before the environment changes below, so that the path being kept is
    // the one from the original environment.
    EXPECT_EQ(settingsFilePath(), expected);
    // Kept for the program's lifetime, whatever happens to the environment meanwhile.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(".config").toUtf8());
    // findSettingsFilePath works the path out again at each call and so follows the new HOME,
    // while settingsFilePath still gives the first answer. The new home has no folder list, hence
    // the default name Documents.
    EXPECT_EQ(findSettingsFilePath(), m_dir.filePath("Documents/Quadrolix_x.mrk"));
    EXPECT_EQ(settingsFilePath(), expected);
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

} // namespace
