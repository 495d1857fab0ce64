// Tests of the high-score line layout, placement of a new score and completion of its line.
#include "HighScore.h"
#include "Scrambler.h"

#include <gtest/gtest.h>

namespace quadrolix {
namespace {

std::string narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s)
        out += c < 128 ? char(c) : c == 0xA0 ? '_' : c == 0xB7 ? '.' : '?';
    return out;
}

// A filled line as the program writes it.
std::u16string entry(int place, const char16_t* points, const char16_t* name = u"Anna") {
    return completeLine(myformat2(place) + points, name, u"SP");
}

HighScoreList emptyList() {
    HighScoreList l;
    for (int i = 0; i < kListLength; ++i)
        l[i] = emptyLine(i + 1);
    return l;
}

// A list whose lines hold these points (nullptr: an empty line).
HighScoreList listOf(std::initializer_list<const char16_t*> points) {
    HighScoreList l = emptyList();
    int i = 0;
    for (const char16_t* p : points) {
        if (p) l[i] = entry(i + 1, p, (u"N" + toU16(i)).c_str());
        ++i;
    }
    return l;
}

TEST(HighScoreLines, PrefixEmptyLineSectionAndKeys) {
    EXPECT_EQ(myformat2(1), u"\u00A01. ");
    EXPECT_EQ(myformat2(9), u"\u00A09. ");
    EXPECT_EQ(myformat2(10), u"10. ");
    EXPECT_EQ(emptyLine(10), u"10. 000 *************************  **");
    EXPECT_EQ(emptyLine(2).size(), 37u);
    EXPECT_EQ(emptyLine(2).substr(4, 3), u"000");
    EXPECT_EQ(listSection(modeName(2), 45), u"Exakt45");
    EXPECT_EQ(listSection(modeName(0), 527), u"Standard527");
    EXPECT_EQ(listSection(modeName(1), 187), u"Zerstreut187");
    EXPECT_EQ(listKey(0), u"L0");
    EXPECT_EQ(listKey(9), u"L9");
    EXPECT_EQ(scoreText(0), u"000");
    EXPECT_EQ(scoreText(42), u"042");
    EXPECT_EQ(scoreText(527), u"527");
    EXPECT_EQ(kDamagedLine.size(), 18u);
}

TEST(HighScoreLines, CompletionForNamesOfZeroTwentyFourAndTwentyFive) {
    const std::u16string placed = myformat2(3) + u"042";
    EXPECT_EQ(completeLine(placed, u"", u"PC"),
              u"\u00A03. 042  " + std::u16string(24, u'\u00B7') + u"  PC");
    const std::u16string n24(24, u'X'), n25(25, u'Y');
    EXPECT_EQ(completeLine(placed, n24, u"SP"), u"\u00A03. 042 " + n24 + u"   SP");
    EXPECT_EQ(completeLine(placed, n25, u"SP"), u"\u00A03. 042 " + n25 + u"   SP");
    EXPECT_EQ(completeLine(placed, u"Max", u"SP"),
              u"\u00A03. 042 Max " + std::u16string(21, u'\u00B7') + u"  SP");
    for (std::size_t n = 0; n <= 25; ++n)
        EXPECT_EQ(completeLine(placed, std::u16string(n, u'a'), u"SP").size(), n == 25 ? 38u : 37u);
}

TEST(HighScorePlacement, TableOfLists) {
    const struct {
        const char* name;
        HighScoreList list;
        const char16_t* score;
        std::optional<int> index;
        std::vector<std::string> points; // characters 5 to 7 of every line afterwards
    } cases[] = {
        {"empty list takes first place",
         emptyList(),
         u"001",
         0,
         {"001", "000", "000", "000", "000", "000", "000", "000", "000", "000"}},
        {"zero never enters",
         emptyList(),
         u"000",
         std::nullopt,
         {"000", "000", "000", "000", "000", "000", "000", "000", "000", "000"}},
        {"below a tie",
         listOf({u"090", u"050", u"050", u"010"}),
         u"050",
         3,
         {"090", "050", "050", "050", "010", "000", "000", "000", "000", "000"}},
        {"full list, index 0",
         listOf({u"100", u"090", u"080", u"070", u"060", u"050", u"040", u"030", u"020", u"010"}),
         u"101",
         0,
         {"101", "100", "090", "080", "070", "060", "050", "040", "030", "020"}},
        {"full list, index 9",
         listOf({u"100", u"090", u"080", u"070", u"060", u"050", u"040", u"030", u"020", u"010"}),
         u"011",
         9,
         {"100", "090", "080", "070", "060", "050", "040", "030", "020", "011"}},
        {"full list, not enough",
         listOf({u"100", u"090", u"080", u"070", u"060", u"050", u"040", u"030", u"020", u"010"}),
         u"010",
         std::nullopt,
         {"100", "090", "080", "070", "060", "050", "040", "030", "020", "010"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HighScoreList list = c.list;
        EXPECT_EQ(placeScore(list, c.score), c.index);
        for (int i = 0; i < kListLength; ++i) {
            EXPECT_EQ(narrow(list[i].substr(4, 3)), c.points[i]) << "line " << i;
            EXPECT_EQ(list[i].substr(0, 4), myformat2(i + 1)) << "line " << i;
        }
        if (!c.index) {
            EXPECT_EQ(list, c.list);
        }
    }
}

TEST(HighScorePlacement, MovedLinesKeepTheirTextWithNewPrefixesAndTheLastFallsOff) {
    HighScoreList list =
        listOf({u"100", u"090", u"080", u"070", u"060", u"050", u"040", u"030", u"020", u"010"});
    const HighScoreList before = list;
    ASSERT_EQ(placeScore(list, u"095"), 1);
    EXPECT_EQ(list[0], before[0]);
    EXPECT_EQ(list[1], myformat2(2) + u"095"); // no name yet
    for (int g = 2; g < kListLength; ++g)
        EXPECT_EQ(list[g], myformat2(g + 1) + before[g - 1].substr(4)) << g;
    EXPECT_EQ(narrow(list[9]), "10. 020 N8 ......................  SP");
}

// "»»»" compares above every three-digit score, so a damaged line is never passed: no score is
// placed at its index and it never moves down by a comparison with it. Scores below it go on
// to the lines beneath.
TEST(HighScorePlacement, DamagedLineIsNeverPassedAndMovesDownOnlyWithLinesAboveIt) {
    HighScoreList list = listOf({u"100", u"090"});
    list[2] = std::u16string(kDamagedLine);
    HighScoreList a = list;
    EXPECT_EQ(placeScore(a, u"095"), 1);
    EXPECT_EQ(a[3], myformat2(4) + u"\u00BB\u00BB\u00BB Fehler \u00AB\u00AB\u00AB");
    HighScoreList b = list;
    EXPECT_EQ(placeScore(b, u"050"), 3);
    EXPECT_EQ(b[2], kDamagedLine);
    EXPECT_EQ(b[3], myformat2(4) + u"050");
    // A damaged line at the top keeps place 1 against the highest score.
    HighScoreList c = emptyList();
    c[0] = std::u16string(kDamagedLine);
    EXPECT_EQ(placeScore(c, u"999"), 1);
    EXPECT_EQ(c[0], kDamagedLine);
    // A full list ending in a damaged line: a score below the ninth line does not enter.
    HighScoreList d =
        listOf({u"100", u"090", u"080", u"070", u"060", u"050", u"040", u"030", u"020"});
    d[9] = std::u16string(kDamagedLine);
    const HighScoreList before = d;
    EXPECT_EQ(placeScore(d, u"001"), std::nullopt);
    EXPECT_EQ(d, before);
}

TEST(HighScoreNames, AcceptedCharactersAndTheirRoundTrip) {
    EXPECT_FALSE(nameCharAllowed(u'*'));
    EXPECT_TRUE(nameCharAllowed(u'ä'));
    EXPECT_TRUE(nameCharAllowed(u'ß'));
    EXPECT_TRUE(nameCharAllowed(u'\u00FF'));
    EXPECT_FALSE(nameCharAllowed(u'\u0100'));
    EXPECT_FALSE(nameCharAllowed(u'\u20AC'));
    EXPECT_TRUE(nameAllowed(std::u16string(25, u'Z')));
    EXPECT_FALSE(nameAllowed(std::u16string(26, u'Z')));
    EXPECT_FALSE(nameAllowed(u"Ab*"));
    EXPECT_FALSE(nameAllowed(u"Zoë\u0107"));

    // Every accepted character, alone, among others and filling all 25 places, comes back.
    for (char16_t c = 0; c < 256; ++c) {
        if (!nameCharAllowed(c)) continue;
        for (const std::u16string& name :
             {std::u16string(1, c), u"Ab" + std::u16string(1, c) + u"z", std::u16string(25, c)}) {
            ASSERT_TRUE(nameAllowed(name));
            const std::u16string line = completeLine(myformat2(10) + u"527", name, u"PC");
            ASSERT_EQ(decodieren(codieren(line)), line) << int(c);
        }
    }
}

TEST(HighScoreNames, WhatTheNameFieldKeepsAfterAnEdit) {
    const std::u16string z25(25, u'z');
    const struct {
        const char16_t* before;
        std::u16string proposed;
        std::u16string kept;
    } rows[] = {
        {u"", u"*", u""},               // "*" refused
        {u"Ma", u"Ma*x", u"Max"},       // ... anywhere
        {u"", u"erika", u"Erika"},      // a name starts with a capital
        {u"Erika", u"erika", u"erika"}, // ... only when typed into the empty field
        {u"", u"ärger", u"Ärger"},      // Latin-1 letters too
        {u"", u"ÿ", u"ÿ"},              // its capital is above 255: kept as typed
        {u"", u"µ", u"µ"},
        {u"", u"ß", u"ß"},
        {u"", u" ", u""},                        // a blank typed into the empty field disappears
        {u"", u"  bo b ", u"Bo b "},             // leading blanks go, trailing ones stay
        {u"", z25 + u"z", u"Z" + z25.substr(1)}, // at most 25 characters
        {u"An", u"Anća", u"Ana"},                // a code above 255 refused
        {u"An", u"An€a", u"Ana"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(nameFieldText(r.before, r.proposed), r.kept) << narrow(r.proposed);
}

TEST(HighScoreDialogRules, DamagedLinesAndTheDeleteOffer) {
    HighScoreList nine =
        listOf({u"090", u"080", u"070", u"060", u"050", u"040", u"030", u"020", u"010"});
    EXPECT_FALSE(offersDelete(nine));
    HighScoreList ten = nine;
    ten[9] = entry(10, u"005");
    EXPECT_TRUE(offersDelete(ten));
    HighScoreList damaged = emptyList();
    damaged[4] = std::u16string(kDamagedLine);
    EXPECT_TRUE(offersDelete(damaged));
    // A line completed with an empty name has a blank as its 9th character.
    HighScoreList noName = emptyList();
    noName[0] = completeLine(myformat2(1) + u"042", u"", u"SP");
    EXPECT_TRUE(offersDelete(noName));
    // A damaged line moved down keeps its mark behind the new prefix.
    EXPECT_TRUE(lineDamaged(myformat2(3) + std::u16string(kDamagedLine.substr(4))));
    EXPECT_TRUE(lineDamaged(u"\u00A01. 04"));
    EXPECT_FALSE(lineDamaged(emptyLine(10)));
    EXPECT_FALSE(offersDelete(emptyList()));
}

TEST(HighScoreDialogRules, LineColoursRunFromGreenToRed) {
    EXPECT_EQ(listLineColour(0), 0x66FF22u);
    EXPECT_EQ(listLineColour(9), 0xF00000u);
    // 0x66 + 138 * 4 / 9 = 163.3, 255 - 255 * 4 / 9 = 141.7, 34 - 34 * 4 / 9 = 18.9
    EXPECT_EQ(listLineColour(4), Rgb(163) << 16 | Rgb(142) << 8 | Rgb(19));
}

TEST(HighScoreTexts, StatusLineAndLabel11) {
    EXPECT_EQ(notPlacedText(0), u" 0  wird nicht eingetragen. ");
    EXPECT_EQ(notPlacedText(42), u" 42  reicht nicht f\u00FCr die Liste. ");
    EXPECT_EQ(label11Text(94, 12), u"95 kann vom Gegner nicht mehr erreicht werden.");
    EXPECT_EQ(label11Text(3, 104), u"105 kann vom Gegner nicht mehr erreicht werden.");
}

} // namespace
} // namespace quadrolix
