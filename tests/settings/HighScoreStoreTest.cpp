// Tests of the stored high-score lists: what lesen gives, what schreiben leaves alone, deleting.
#include "HighScoreStore.h"
#include "HighScore.h"
#include "Options.h"
#include "Scrambler.h"
#include "SettingsFile.h"
#include "TempDir.h"

namespace {

using namespace quadrolix;
using HighScoreStoreTest = TempFolder;

// Ten lines for places 1 to 10, the first two filled. The second name has 25 characters, one more
// than the padded name field holds, so its line is longer than the others; its letters also lie
// outside ASCII.
HighScoreList sampleList() {
    HighScoreList l;
    for (int i = 0; i < kListLength; ++i)
        l[i] = emptyLine(i + 1);
    l[0] = completeLine(myformat2(1) + u"120", u"Jürgen", u"SP");
    l[1] = completeLine(myformat2(2) + u"099", std::u16string(25, u'ß'), u"PC");
    return l;
}

// A list that was never written must not look damaged: each absent value becomes the empty line of
// its own place, numbered from 1 while the index counts from 0.
TEST_F(HighScoreStoreTest, MissingSectionReadsTenEmptyLinesNumberedOneToTen) {
    HighScoreStore store(path());
    const HighScoreList lines = store.lesen(u"Exakt187");
    for (int i = 0; i < kListLength; ++i)
        EXPECT_EQ(lines[i], emptyLine(i + 1)) << i;
}

TEST_F(HighScoreStoreTest, WrittenListReadsBackAndStoresOnlyDigits) {
    HighScoreStore store(path());
    store.schreiben(u"Exakt187", sampleList());
    EXPECT_EQ(store.lesen(u"Exakt187"), sampleList());
    const SettingsFile f(path());
    // Three digits per character and one check digit: 37 characters give 112, and the 38 of the
    // line with the long name give 115.
    EXPECT_EQ(f.readString(u"Exakt187", u"L0").size(), 112);
    EXPECT_EQ(f.readString(u"Exakt187", u"L1").size(), 115);
    EXPECT_EQ(f.readString(u"Exakt187", u"L9"), QString::fromStdU16String(codieren(emptyLine(10))));
}

TEST_F(HighScoreStoreTest, WritingOneListLeavesOptionsAndOtherListsAsTheyWere) {
    saveOptions(path(), Options{5, 0, 1, false});
    HighScoreStore store(path());
    HighScoreList other = sampleList();
    other[0] = completeLine(myformat2(1) + u"045", u"Ida", u"SP");
    store.schreiben(u"Standard45", other);
    const std::string before = readRaw(path());

    store.schreiben(u"Exakt187", sampleList());
    const std::string after = readRaw(path());
    ASSERT_EQ(after.substr(0, before.size()), before); // appended behind, nothing else touched
    EXPECT_EQ(store.lesen(u"Standard45"), other);
    const Options o = loadOptions(path());
    EXPECT_EQ(o.stelle, 5);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.hell, 1);
    EXPECT_FALSE(o.antwort);

    // Rewriting the first list replaces its ten values in place.
    other[3] = completeLine(myformat2(4) + u"001", u"Neu", u"PC");
    store.schreiben(u"Standard45", other);
    EXPECT_EQ(store.lesen(u"Standard45"), other);
    EXPECT_EQ(store.lesen(u"Exakt187"), sampleList());
    // The size can only stay equal because the short name is padded: the new line has 37
    // characters like the empty one it replaces, so both are stored as 112 digits.
    EXPECT_EQ(readRaw(path()).size(), after.size());
}

TEST_F(HighScoreStoreTest, DamagedValuesReadAsTheDamagedLineOthersUnaffected) {
    HighScoreStore store(path());
    store.schreiben(u"Zerstreut299", sampleList());
    SettingsFile f(path());
    QString l0 = f.readString(u"Zerstreut299", u"L0");
    // Putting in a 9, or an 8 where a 9 stood, is caught for any starting digit. The check digit
    // cannot tell 0 from 4 or 1 from 5 at this position, so such a swap would read as valid.
    l0[10] = l0[10] == u'9' ? u'8' : u'9';
    f.writeString(u"Zerstreut299", u"L0", l0);
    f.writeString(u"Zerstreut299", u"L2", u"5");   // its own check digit only: empty
    f.writeString(u"Zerstreut299", u"L3", u"abc"); // not digits
    const HighScoreList lines = store.lesen(u"Zerstreut299");
    EXPECT_EQ(lines[0], kDamagedLine);
    EXPECT_EQ(lines[1], sampleList()[1]);
    EXPECT_EQ(lines[2], emptyLine(3));
    EXPECT_EQ(lines[3], kDamagedLine);
}

// The deleted section stands between the options and another list, so removing too much on either
// side would show. Reading it afterwards gives empty lines, as for a list never written.
TEST_F(HighScoreStoreTest, DeletedListLeavesNoSectionBehind) {
    saveOptions(path(), Options{});
    HighScoreStore store(path());
    store.schreiben(u"Exakt45", sampleList());
    store.schreiben(u"Exakt527", sampleList());
    store.loeschen(u"Exakt45");
    const std::string text = readRaw(path());
    EXPECT_EQ(text.find("[Exakt45]"), std::string::npos);
    EXPECT_NE(text.find("[Exakt527]"), std::string::npos);
    EXPECT_NE(text.find("[optionen]"), std::string::npos);
    EXPECT_EQ(store.lesen(u"Exakt45")[0], emptyLine(1));
    EXPECT_EQ(store.lesen(u"Exakt527"), sampleList());
}

} // namespace
