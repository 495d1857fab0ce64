// Tests of the end of a game: the order of every step on the windows, the waits, placement and
// writing, the reset path and the idle restore.
#include "EndOfGameDriver.h"
#include "Fakes.h"
#include "Poke.h"

#include <gtest/gtest.h>

#include <algorithm>

using quadrolix::testsupport::poke;

namespace quadrolix {
namespace {

using namespace quadrolix::test;

// Runs the real Game and EndOfGameDriver against fakes that write into one shared log, so a test
// can check the end of a game step by step. SetUp hooks the driver into the game and lays out the
// board; a test then plants state with poke, scripts the dialog answers with userAnswers and ends
// the game through finishWith or makelabel. The answers must be in place first, because the whole
// end runs inside that one call. Afterwards the tests compare the log, the state of game and
// driver, and the stored lists. The log is declared first since the fakes keep references to it.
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
        // Shape and mode have to be planted before setUpBoard, which lays the board out from them.
        // Mode 2 with 187 boxes gives the list section Exakt187.
        poke(game, [&](quadrolix::GameState& st) {
            st.stelle = 3; // 17 x 11, 187 boxes
            st.status = 2;
        });
        game.setUpBoard();
        poke(game, [&](quadrolix::GameState& st) { st.inputLock = false; });
    }

    // The dialogs as the user works them: the result dialog is acknowledged, the high-score
    // dialog closes with this name, or by Esc.
    void userAnswers(std::u16string name, bool escape = false) {
        end.name = std::move(name);
        end.resultAnswer = true;
        end.listAnswer = escape ? ListClosed::cancelled : ListClosed::kept;
    }

    // Ends the game at these points; every point is a claimed box unless told otherwise.
    void finishWith(int player, int computer, int claimed = -1) {
        // The default of -1 makes claimed the sum of both scores, while an explicit 0 counts as no
        // box claimed. Stars make the two differ: 30 and 25 points can stand on 45 claimed boxes.
        poke(game, [&](quadrolix::GameState& st) {
            st.playerPoints = std::uint16_t(player);
            st.computerPoints = std::uint16_t(computer);
            st.claimed = std::uint16_t(claimed < 0 ? player + computer : claimed);
        });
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
    poke(game, [&](quadrolix::GameState& st) { st.antwort = false; });
    userAnswers(u"Erika");
    finishWith(94, 12);

    // With 94 and 12 points 187 - 106 = 81 boxes are free. The second bd line shows 187 free
    // beside the old scores, because claimed is already back at 0 before the list dialog opens,
    // while the points go only with the fresh board.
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
        "ask TForm4",
        "hide Label11",
        "bd 94 von 187 | 12 von 187 | 187 frei | mindestens 94",
        "weg",
        "ask TForm6 94",
        // the fresh board as the list closes (the game is still over: no game-over test)
        "paintBoard",
        "show mindestens",
        "schreiben Exakt187",
        "notblau",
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

    const EndOfGameState& s = driver.state();
    // Finished and not over hold together here: the first still speaks of the ended game, the
    // second of the fresh board at 0 : 0.
    EXPECT_TRUE(game.gameFinished());
    EXPECT_FALSE(game.gameOver());
    EXPECT_TRUE(game.inputLock());
    EXPECT_EQ(game.claimed(), 0);
    EXPECT_EQ(s.lastGamePoints, 94);
    EXPECT_EQ(game.playerPoints(), 0); // the fresh board
    const HighScoreList& stored = storage.lists.at(u"Exakt187");
    EXPECT_EQ(stored[0], completeLine(myformat2(1) + u"094", u"Erika", u"SP"));
    // Prefix 4, points 3, a blank, name and filling 25, two blanks and the winner code 2 make 37.
    EXPECT_EQ(stored[0].size(), 37u);
    EXPECT_EQ(stored[1], emptyLine(2));
}

TEST_F(EndFixture, ComputerWinsWithDelayOnNoLabel11RedFrameRingAroundLabel8) {
    poke(game, [&](quadrolix::GameState& st) { st.antwort = true; });
    userAnswers(u"Max");
    finishWith(90, 97);
    EXPECT_NE(std::find(log.begin(), log.end(), "aussen #FF0000"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "sterne Label8"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "PC caption PC"), log.end());
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& e) { return e.rfind("show Label11", 0) == 0; }),
              0);
    // The last two of the 37 characters name the winner, while the line itself carries the
    // player's name and points.
    EXPECT_EQ(storage.lists.at(u"Exakt187")[0].substr(35), u"PC");
}

TEST_F(EndFixture, DelayOnPlaysToTheFullBoardDelayOffStopsAtTheThreshold) {
    // Half of 187 is 93.5, so 94 points decide the game with the delay off. With it on the
    // threshold is ignored: 150 + 36 = 186 leaves one box open, 150 + 37 = 187 fills the board.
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
        poke(game, [&](quadrolix::GameState& st) { st.antwort = c.antwort; });
        userAnswers(u"A");
        finishWith(c.player, c.computer);
        EXPECT_EQ(game.gameFinished(), c.over);
        EXPECT_EQ(log.size() == 1, !c.over); // not over: only the scoreboard refresh
    }
}

TEST_F(EndFixture, ScoreThatDoesNotEnterShowsWhyAndWritesNothing) {
    HighScoreList full;
    // The lines run from 150 down to 150 - 90 = 60, so 42 is too low for the last place. A score
    // of 0 gets its own text.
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
        // A placed score shows the lines twice, first as read and then with the new line in; here
        // the second showing must be missing.
        EXPECT_EQ(std::count(log.begin(), log.end(), "show lines"), 1);
        EXPECT_EQ(storage.lists.at(u"Exakt187"), full);
    }
}

TEST_F(EndFixture, EscapeAfterPlacementLeavesTheStoredListAsItWas) {
    userAnswers(u"Erika", /*escape=*/true);
    finishWith(100, 87);
    // Placement comes before the dialogs, so Esc leaves newLine set and only the writing is
    // skipped.
    EXPECT_TRUE(driver.state().newLine.has_value());
    EXPECT_EQ(storage.lists.count(u"Exakt187"), 0u);
    EXPECT_NE(std::find(log.begin(), log.end(), "start Timer1 55"), log.end());
}

// The program ending while a dialog is open: nothing more happens, nothing is written, no
// fresh board and no idle.
TEST_F(EndFixture, TheProgramEndingWhileADialogIsOpenStopsAtOnceWritingNothing) {
    for (const char* dialog : {"ask TForm4", "ask TForm6 100"}) {
        SCOPED_TRACE(dialog);
        SetUp();
        userAnswers(u"Erika");
        // Overrides one answer after userAnswers, which would otherwise set it back. The
        // std::string makes this a comparison of text and not of pointers.
        if (dialog == std::string("ask TForm4"))
            end.resultAnswer = false;
        else
            end.listAnswer = std::nullopt;
        finishWith(100, 87);
        EXPECT_EQ(log.back(), dialog);
        EXPECT_TRUE(game.gameFinished());
        EXPECT_EQ(game.playerPoints(), 100); // the finished board stays
        // SetUp does not empty the storage, so in the second round this covers the first one as
        // well.
        EXPECT_TRUE(storage.lists.empty());
    }
}

TEST_F(EndFixture, ResetPathClearsStarsLaysOutAFreshBoardAndGoesIdle) {
    // Four stars raise the total from 187 to 207, five points each, and the threshold from 94 to
    // 104. The first bd line shows these values, the later ones those of the plain board.
    poke(game, [&](quadrolix::GameState& st) {
        st.bonus = true;
        st.starCount = 4;
        st.board.mark(3, 3) = kStarBox;
        st.playerPoints = 7;
        st.claimed = 0; // a confirmed abort has already cleared it
    });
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
    EXPECT_FALSE(game.bonus());
    EXPECT_EQ(game.starCount(), 0);
    EXPECT_EQ(game.board().mark(3, 3), kGridBox);
    EXPECT_EQ(game.total(), 187);
    EXPECT_FALSE(game.gameOver());
    EXPECT_TRUE(game.inputLock());
    EXPECT_TRUE(storage.lists.empty());
}

TEST_F(EndFixture, StarsAreOffAfterTheEndAndTheListKeyFollowsModeAndShape) {
    poke(game, [&](quadrolix::GameState& st) {
        st.stelle = 5;
        st.status = 0;
    });
    game.setUpBoard();
    // Two stars add 10 points to the 45 boxes; the list name still uses the 45.
    poke(game, [&](quadrolix::GameState& st) {
        st.bonus = true;
        st.starCount = 2;
    });
    userAnswers(u"Zoë");
    finishWith(30, 25, 45); // T = 55 with the stars, all 45 boxes claimed
    EXPECT_FALSE(game.bonus());
    EXPECT_EQ(game.starCount(), 0);
    ASSERT_EQ(storage.lists.count(u"Standard45"), 1u);
    EXPECT_EQ(storage.lists.at(u"Standard45")[0],
              completeLine(myformat2(1) + u"030", u"Zoë", u"SP"));
}

TEST_F(EndFixture, NameIsStoredOnlyWithCharactersThatReadBack) {
    // The euro sign lies above 255 and the asterisk is the filler of empty lines; neither is
    // accepted in a name. "Renée " takes 6 of the 25 places, which leaves 19 for the x.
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
    // Index counted from 0: the new 100 goes ahead of the empty line but not of the equal one, so
    // it lands at 2 and is printed as place 3.
    EXPECT_EQ(driver.state().newLine, 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "name field at 2"), log.end());
    const HighScoreList& s = storage.lists.at(u"Exakt187");
    EXPECT_EQ(s[1], list[1]);
    EXPECT_EQ(s[2], completeLine(myformat2(3) + u"100", u"Dritte", u"SP"));
    EXPECT_EQ(s[3], emptyLine(4));
}

} // namespace
} // namespace quadrolix
