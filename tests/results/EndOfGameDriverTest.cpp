// Tests of the end of a game: the order of every step on the windows, the waits, placement and
// writing, the reset path and the idle restore.
#include "EndOfGameDriver.h"
#include "Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quadrolix {
namespace {

using namespace quadrolix::test;

struct EndFixture : ::testing::Test {
    Log log;
    FakeGameView view{log};
    FakePacer pacer{log};
    ScriptedRandom rng;
    Game game{view, pacer, rng};
    FakeEndView end{log};
    MemoryStorage storage{log};
    EndOfGameDriver driver{game, end, storage};

    void SetUp() override {
        game.setEndOfGame(&driver);
        game.stelle = 3; // 17 x 11, 187 boxes
        game.status = 2;
        game.setUpBoard();
        game.inputLock = false;
    }

    // The dialogs as the user works them: the result dialog is acknowledged on the first pump
    // after it shows, the high-score dialog closes (with this name, or by Esc) on the first pump
    // after it shows.
    void userAnswers(std::u16string name, bool escape = false) {
        pacer.onPump = [this, name, escape] {
            if (std::find(log.begin(), log.end(), "show TForm4") != log.end())
                driver.state().resultAcknowledged = true;
            if (end.highScoreVisible) {
                end.name = name;
                driver.state().entryCancelled = escape;
                end.highScoreVisible = false;
            }
        };
    }

    // Ends the game at these points; every point is a claimed box unless told otherwise.
    void finishWith(int player, int computer, int claimed = -1) {
        game.playerPoints = std::uint16_t(player);
        game.computerPoints = std::uint16_t(computer);
        game.claimed = std::uint16_t(claimed < 0 ? player + computer : claimed);
        log.clear();
        game.makelabel(true);
    }

    // The log from the first entry equal to `from` on, up to (excluding) `to`.
    Log slice(const std::string& from, const std::string& to) const {
        auto a = std::find(log.begin(), log.end(), from);
        auto b = std::find(a, log.end(), to);
        return Log(a, b);
    }
};

TEST_F(EndFixture, PlayerWinsWithDelayOffEveryStepInOrder) {
    game.antwort = false;
    userAnswers(u"Erika");
    finishWith(94, 12);

    const Log expected = {
        "bd 94 von 187 | 12 von 187 | 81 frei | mindestens 94",
        "Label5 transparent",
        "Label6 transparent",
        "pointer -1",
        "pump",
        "stop Timer2",
        "aussen #00FF00",
        "blau",
        "pump",
        "sleep 1000",
        "hide uhr",
        "hide helli",
        "hide frage",
        "hide best",
        "sterne Label7",
        "PC caption SP",
        "pointer 0",
        "hide abbg",
        "show Label11 95 kann vom Gegner nicht mehr erreicht werden.",
        "letzvisible",
        "lesen Exakt187",
        "show lines",
        "fuer6",
        "reset name entry",
        "show lines",
        "name field at 0",
        "status placed [Bitte geben Sie Ihren Namen ein!]",
        "hide mindestens",
        "show TForm4",
        "pump",
        "hide Label11",
        "bd 94 von 187 | 12 von 187 | 187 frei | mindestens 94",
        "weg",
        "show TForm6",
        "pump",
        "show mindestens",
        "schreiben Exakt187",
        "notblau",
        "bd 94 von 187 | 12 von 187 | 187 frei | mindestens 94",
        "weg",
        "pump",
        "show idle buttons",
        "hide abb",
        "hide abbg",
        "Timer1 arrows",
        "pump",
        "start Timer1 55",
    };
    EXPECT_EQ(log, expected);

    const EndOfGameState& s = driver.state();
    EXPECT_TRUE(game.gameFinished);
    EXPECT_FALSE(game.gameOver);
    EXPECT_TRUE(game.inputLock);
    EXPECT_EQ(game.claimed, 0);
    EXPECT_EQ(s.lastGamePoints, 94);
    EXPECT_TRUE(s.starRing);
    EXPECT_FALSE(s.listFromButton);
    const HighScoreList& stored = storage.lists.at(u"Exakt187");
    EXPECT_EQ(stored[0], completeLine(myformat2(1) + u"094", u"Erika", u"SP"));
    EXPECT_EQ(stored[0].size(), 37u);
    EXPECT_EQ(stored[1], emptyLine(2));
}

TEST_F(EndFixture, ComputerWinsWithDelayOnNoLabel11RedFrameRingAroundLabel8) {
    game.antwort = true;
    userAnswers(u"Max");
    finishWith(90, 97);
    EXPECT_NE(std::find(log.begin(), log.end(), "aussen #FF0000"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "sterne Label8"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "PC caption PC"), log.end());
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& e) { return e.rfind("show Label11", 0) == 0; }),
              0);
    EXPECT_EQ(storage.lists.at(u"Exakt187")[0].substr(35), u"PC");
}

TEST_F(EndFixture, DelayOnPlaysToTheFullBoardDelayOffStopsAtTheThreshold) {
    const struct {
        bool antwort;
        int player, computer;
        bool over;
    } cases[] = {
        {false, 93, 0, false}, {false, 94, 0, true},   {false, 0, 94, true},
        {true, 94, 0, false},  {true, 150, 36, false}, {true, 150, 37, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.antwort << " " << c.player << ":" << c.computer);
        SetUp();
        game.antwort = c.antwort;
        end.highScoreVisible = false;
        userAnswers(u"A");
        finishWith(c.player, c.computer);
        EXPECT_EQ(game.gameFinished, c.over);
        EXPECT_EQ(log.size() == 1, !c.over); // not over: only the scoreboard refresh
    }
}

TEST_F(EndFixture, ScoreThatDoesNotEnterShowsWhyAndWritesNothing) {
    HighScoreList full;
    for (int i = 0; i < kListLength; ++i)
        full[i] =
            completeLine(myformat2(i + 1) + scoreText(std::uint16_t(150 - 10 * i)), u"X", u"SP");
    storage.lists[u"Exakt187"] = full;
    const struct {
        int player, computer;
        const char* status;
    } cases[] = {
        {42, 145, " 42  reicht nicht für die Liste. "},
        {0, 187, " 0  wird nicht eingetragen. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        userAnswers(u"Nobody");
        finishWith(c.player, c.computer);
        EXPECT_EQ(utf8(end.status.text), c.status);
        EXPECT_FALSE(end.status.placed);
        EXPECT_FALSE(driver.state().newLine);
        EXPECT_EQ(std::count(log.begin(), log.end(), "schreiben Exakt187"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "show lines"), 1);
        EXPECT_EQ(storage.lists.at(u"Exakt187"), full);
    }
}

TEST_F(EndFixture, EscapeAfterPlacementLeavesTheStoredListAsItWas) {
    userAnswers(u"Erika", /*escape=*/true);
    finishWith(100, 87);
    EXPECT_TRUE(driver.state().newLine.has_value());
    EXPECT_EQ(storage.lists.count(u"Exakt187"), 0u);
    EXPECT_NE(std::find(log.begin(), log.end(), "start Timer1 55"), log.end());
}

TEST_F(EndFixture, TerminatingDuringTheResultDialogStopsAtOnceWritingNothing) {
    pacer.onPump = [this] {
        if (std::find(log.begin(), log.end(), "show TForm4") != log.end()) pacer.quitting = true;
    };
    finishWith(100, 87);
    EXPECT_EQ(log.back(), "pump");
    EXPECT_EQ(log[log.size() - 2], "show TForm4");
    EXPECT_TRUE(game.gameFinished);
    EXPECT_TRUE(storage.lists.empty());
}

TEST_F(EndFixture, TerminatingDuringTheHighScoreDialogStopsAtOnceWritingNothing) {
    pacer.onPump = [this] {
        if (std::find(log.begin(), log.end(), "show TForm4") != log.end())
            driver.state().resultAcknowledged = true;
        if (end.highScoreVisible) {
            end.name = u"Erika";
            pacer.quitting = true; // the dialog stays up while the program shuts down
        }
    };
    finishWith(100, 87);
    EXPECT_EQ(log.back(), "pump");
    EXPECT_EQ(log[log.size() - 2], "show TForm6");
    EXPECT_TRUE(storage.lists.empty());
}

TEST_F(EndFixture, WaitsKeepPumpingUntilTheUserActs) {
    int pumpsInResult = 0;
    pacer.onPump = [&] {
        if (std::find(log.begin(), log.end(), "show TForm4") == log.end()) return;
        if (++pumpsInResult == 5) driver.state().resultAcknowledged = true;
        if (end.highScoreVisible && pumpsInResult > 8) end.highScoreVisible = false;
    };
    finishWith(100, 87);
    EXPECT_EQ(slice("show TForm4", "hide Label11"),
              (Log{"show TForm4", "pump", "pump", "pump", "pump", "pump"}));
    EXPECT_EQ(slice("show TForm6", "show mindestens"),
              (Log{"show TForm6", "pump", "pump", "pump", "pump"}));
}

TEST_F(EndFixture, ResetPathClearsStarsLaysOutAFreshBoardAndGoesIdle) {
    game.bonus = true;
    game.starCount = 4;
    game.board.mark(3, 3) = kStarBox;
    game.playerPoints = 7;
    game.claimed = 0; // a confirmed abort has already cleared it
    log.clear();
    game.makelabel(false);
    const Log expected = {
        "bd 7 von 207 | 0 von 207 | 187 frei | mindestens 104",
        "Label5 transparent",
        "Label6 transparent",
        "pointer -1",
        "pump",
        // gitter: its own game-over test, with the fresh board not over
        "bd 0 von 187 | 0 von 187 | 187 frei | mindestens 94",
        "paintBoard",
        // idle restore
        "bd 0 von 187 | 0 von 187 | 187 frei | mindestens 94",
        "weg",
        "pump",
        "show idle buttons",
        "hide abb",
        "hide abbg",
        "Timer1 arrows",
        "pump",
        "start Timer1 55",
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(game.bonus);
    EXPECT_EQ(game.starCount, 0);
    EXPECT_EQ(game.board.mark(3, 3), kGridBox);
    EXPECT_EQ(game.total(), 187);
    EXPECT_FALSE(game.gameOver);
    EXPECT_TRUE(game.inputLock);
    EXPECT_TRUE(storage.lists.empty());
}

TEST_F(EndFixture, StarsAreOffAfterTheEndAndTheListKeyFollowsModeAndShape) {
    game.stelle = 5;
    game.status = 0;
    game.setUpBoard();
    game.bonus = true;
    game.starCount = 2;
    userAnswers(u"Zoë");
    finishWith(30, 25, 45); // T = 55 with the stars, all 45 boxes claimed
    EXPECT_FALSE(game.bonus);
    EXPECT_EQ(game.starCount, 0);
    ASSERT_EQ(storage.lists.count(u"Standard45"), 1u);
    EXPECT_EQ(storage.lists.at(u"Standard45")[0],
              completeLine(myformat2(1) + u"030", u"Zoë", u"SP"));
}

TEST_F(EndFixture, NameIsStoredOnlyWithCharactersThatReadBack) {
    userAnswers(u"Ren\u00E9e \u20AC*" + std::u16string(30, u'x'));
    finishWith(100, 87);
    const std::u16string expected = u"Ren\u00E9e " + std::u16string(19, u'x');
    EXPECT_EQ(storage.lists.at(u"Exakt187")[0],
              completeLine(myformat2(1) + u"100", expected, u"SP"));
}

TEST_F(EndFixture, TiesGoBelowAndTheNameFieldFollowsThePlacedLine) {
    HighScoreList list;
    for (int i = 0; i < kListLength; ++i)
        list[i] = emptyLine(i + 1);
    list[0] = completeLine(myformat2(1) + u"120", u"Erste", u"SP");
    list[1] = completeLine(myformat2(2) + u"100", u"Zweite", u"SP");
    storage.lists[u"Exakt187"] = list;
    userAnswers(u"Dritte");
    finishWith(100, 87);
    EXPECT_EQ(driver.state().newLine, 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "name field at 2"), log.end());
    const HighScoreList& s = storage.lists.at(u"Exakt187");
    EXPECT_EQ(s[1], list[1]);
    EXPECT_EQ(s[2], completeLine(myformat2(3) + u"100", u"Dritte", u"SP"));
    EXPECT_EQ(s[3], emptyLine(4));
}

} // namespace
} // namespace quadrolix
