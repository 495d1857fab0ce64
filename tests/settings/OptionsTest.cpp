// Tests of loading and saving the four options: defaults, range corrections, other content kept.
#include "Options.h"
#include "SettingsFile.h"
#include "TempDir.h"

namespace {

using OptionsTest = TempFolder;

// Loading must not create the file; only saving does. A new file gets CR LF line ends and the keys
// in this fixed order.
TEST_F(OptionsTest, FirstRunGivesDefaultsAndExitWritesExactlyTheFourKeys) {
    const Options o = loadOptions(path());
    EXPECT_EQ(o.stelle, 3);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.hell, 2);
    EXPECT_TRUE(o.antwort);
    EXPECT_FALSE(SettingsFile::exists(path()));
    saveOptions(path(), o);
    EXPECT_EQ(readRaw(path()), "[optionen]\r\nstelle=3\r\nstatus=2\r\nhell=2\r\nantwort=1\r\n");
}

// Each value is judged by itself, and one out of range falls back to its default instead of the
// nearest limit: hell=7 gives 2, not 4. The ranges are 0 to 9 for stelle, 0 to 2 for status and 0
// to 4 for hell. For antwort, any number but 0 counts as true.
TEST_F(OptionsTest, StoredValuesAreCorrectedIntoRange) {
    struct Case {
        const char* stored;
        Options expected;
    };
    const Case cases[] = {
        {"stelle=12\nstatus=-1\nhell=7\nantwort=0", {3, 2, 2, false}},
        {"stelle=10\nstatus=2\nhell=4\nantwort=1", {3, 2, 4, true}}, // one past the last shape
        {"stelle=9\nstatus=0\nhell=4\nantwort=5", {9, 0, 4, true}},
        {"stelle=0\nstatus=1\nhell=0\nantwort=-3", {0, 1, 0, true}},
        {"stelle=-1\nstatus=3\nhell=5\nantwort=x", {3, 2, 2, true}},
        {"stelle=zwei\nhell=", {3, 2, 2, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeRaw(path(), QByteArray("[optionen]\n") + c.stored + "\n");
        const Options o = loadOptions(path());
        EXPECT_EQ(o.stelle, c.expected.stelle);
        EXPECT_EQ(o.status, c.expected.status);
        EXPECT_EQ(o.hell, c.expected.hell);
        EXPECT_EQ(o.antwort, c.expected.antwort);
    }
}

TEST_F(OptionsTest, SavingKeepsTheHighScoreListsAndReplacesOldValues) {
    writeRaw(path(), "[Exakt45]\nL0=123\n[optionen]\nhell=7\nfremd=x\n[Standard187]\nL9=9\n");
    saveOptions(path(), {1, 0, 4, false});
    // A key already present changes in its place, an unknown one stays, and missing keys go to the
    // end of their section, before the next header. The file keeps its LF line ends.
    EXPECT_EQ(readRaw(path()), "[Exakt45]\nL0=123\n[optionen]\nhell=4\nfremd=x\nstelle=1\n"
                               "status=0\nantwort=0\n[Standard187]\nL9=9\n");
    const Options o = loadOptions(path());
    EXPECT_EQ(o.stelle, 1);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.hell, 4);
    EXPECT_FALSE(o.antwort);
}

} // namespace
