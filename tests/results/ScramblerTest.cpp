// Tests of the stored form of high-score lines: check digit, round trips, damage detection.
#include "Scrambler.h"
#include "HighScore.h"

#include <gtest/gtest.h>

namespace quadrolix {
namespace {

// A digit string with its own valid check digit appended.
std::u16string withCheckDigit(std::u16string digits) {
    digits += pruefziffer(digits);
    return digits;
}

TEST(Scrambler, CheckDigitExamplesAndDigitSum) {
    EXPECT_EQ(pruefziffer(u"abc"), u'0');
    EXPECT_EQ(pruefziffer(u"000"), u'8');
    EXPECT_EQ(pruefziffer(u""), u'5');
    EXPECT_EQ(quersumme(0), 0);
    EXPECT_EQ(quersumme(194), 14);
    EXPECT_EQ(quersumme(18446744073709551615ull), 87);
    EXPECT_TRUE(pruefen(u"abc0"));
    EXPECT_FALSE(pruefen(u"abc1"));
    EXPECT_FALSE(pruefen(u""));
}

TEST(Scrambler, StoredFormIsThreeDigitsPerCharacterPlusCheckDigit) {
    const std::u16string line = emptyLine(1);
    const std::u16string stored = codieren(line);
    ASSERT_EQ(stored.size(), 112u);
    for (char16_t c : stored)
        EXPECT_TRUE(c >= u'0' && c <= u'9');
    EXPECT_TRUE(pruefen(stored));
    // The key restarts with every line: equal lines, equal stored forms.
    EXPECT_EQ(codieren(line), stored);
    // First character U+00A0 XOR key 'k' (0x6B) = 0xCB = 203.
    EXPECT_EQ(stored.substr(0, 3), u"203");
    EXPECT_EQ(codieren(u""), u"");
}

TEST(Scrambler, EveryLineTheProgramWritesReadsBack) {
    std::vector<std::u16string> lines;
    for (int place = 1; place <= 10; ++place)
        lines.push_back(emptyLine(place));
    lines.push_back(std::u16string(kDamagedLine));
    lines.push_back(myformat2(3) + std::u16string(kDamagedLine).substr(4));
    for (std::u16string name : {u"", u"A", u"Jürgen Größe-Weiß", u"ÄÖÜäöüß éñ ÿ¡¿ ©®",
                                u"XXXXXXXXXXXXXXXXXXXXXXXX", u"XXXXXXXXXXXXXXXXXXXXXXXXX"}) {
        for (const char16_t* winner : {u"SP", u"PC"})
            lines.push_back(completeLine(myformat2(10) + u"999", name, winner));
    }
    for (const std::u16string& line : lines) {
        SCOPED_TRACE(::testing::PrintToString(std::string(line.begin(), line.end())));
        EXPECT_EQ(decodieren(codieren(line)), line);
    }
}

TEST(Scrambler, EmptyAndOneCharacterValuesReadAsEmpty) {
    EXPECT_EQ(decodieren(u""), u"");
    EXPECT_EQ(decodieren(u"5"), u""); // its own check digit, nothing before it
    EXPECT_EQ(decodieren(u"4"), kDamagedLine);
    EXPECT_EQ(lineFromStored(u"5", 4), emptyLine(4));
    EXPECT_EQ(lineFromStored(u"", 10), emptyLine(10));
}

TEST(Scrambler, MalformedValuesReadAsDamaged) {
    const struct {
        const char* name;
        std::u16string stored;
    } cases[] = {
        {"length 3k + 2", withCheckDigit(u"2030")},
        {"length 3k + 3", withCheckDigit(u"20304")},
        {"letter in a group", withCheckDigit(u"203x12")},
        {"sign in a group", withCheckDigit(u"203-12")},
        {"blank in a group", withCheckDigit(u"203 12")},
        {"':' (just above '9') in a group", withCheckDigit(u"203:12")},
        {"'/' (just below '0') in a group", withCheckDigit(u"203/12")},
        {"wrong check digit",
         u"2031" + std::u16string(1, pruefziffer(u"2031") == u'0' ? u'1' : u'0')},
        {"not digits at all", u"Hallo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodieren(c.stored), kDamagedLine);
    }
    // A proper group count with a valid check digit does decode.
    EXPECT_NE(decodieren(withCheckDigit(u"203012")), kDamagedLine);
}

// The check digit weighs odd positions by the digit sum of twice the code: "0" (96 -> 15) and
// "4" (104 -> 5) weigh alike modulo 10, and so do "1" (98 -> 17) and "5" (106 -> 7). Every other
// change of one digit reads as damaged.
TEST(Scrambler, ChangingOneDigitIsCaughtExceptTheBlindPairs) {
    const std::u16string stored = codieren(completeLine(myformat2(1) + u"123", u"Erika", u"SP"));
    int caught = 0;
    int missed = 0;
    for (std::size_t pos = 0; pos + 1 < stored.size(); ++pos) {
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            if (d == stored[pos]) continue;
            std::u16string changed = stored;
            changed[pos] = d;
            const bool blind =
                pos % 2 == 0 &&
                ((std::min(d, stored[pos]) == u'0' && std::max(d, stored[pos]) == u'4') ||
                 (std::min(d, stored[pos]) == u'1' && std::max(d, stored[pos]) == u'5'));
            const std::u16string read = decodieren(changed);
            if (blind) {
                EXPECT_NE(read, kDamagedLine) << pos;
                ++missed;
            } else {
                EXPECT_EQ(read, kDamagedLine) << pos << " " << char(d);
                ++caught;
            }
        }
    }
    EXPECT_GT(caught, 10 * missed);
}

TEST(Scrambler, CharacterAboveTheKeyRangeDoesNotReadBack) {
    // U+4E00 XOR 'P' needs five digits; groups of three then misread the whole tail.
    const std::u16string line = completeLine(myformat2(1) + u"050", u"Li \u4E00", u"SP");
    const std::u16string stored = codieren(line);
    EXPECT_EQ(stored.size(), 3 * line.size() + 2 + 1);
    EXPECT_NE(decodieren(stored), line);
}

} // namespace
} // namespace quadrolix
