// Lines, claims, the turn switch, the blinking label and the game-over hook, through the fakes.
#include "Poke.h"
#include <gtest/gtest.h>

#include "Durations.h"
#include "Fakes.h"

using quadrolix::testsupport::poke;
using quadrolix::testsupport::pokeBoard;

namespace quadrolix {
namespace {

using test::count;
using test::find;
using test::Log;
using test::Rig;

// Shape 5 ("Loser", 9 x 5): x0 = 261, y0 = 260, w = 19, h = 24.
constexpr int X0 = 261;
constexpr int Y0 = 260;

// The 9 x 5 board with the left two boxes of the bottom row three-sided: the line between
// them (vertical, column 1, row 2) completes both.
const std::vector<std::string> kTwoBoxesOneLineApart = {
    "+-+-+-+-+-+-+-+-+-+",
    "|                 |",
    "+ + + + + + + + + +",
    "|                 |",
    "+-+-+ + + + + + + +",
    "|   |             |",
    "+-+-+ + + + + + + +",
};

// The player is to move with the board open for input.
void playerToMove(Rig& rig) {
    // Tests start from the state they need by writing it straight into the game, without playing
    // up to it. The lock matters most here: with inputLock still set, smd and wmd return without
    // drawing, as LockedBoardTakesNoLine shows.
    poke(rig.game, [&](quadrolix::GameState& st) {
        st.computersTurn = false;
        st.lineColour = kPlayerLineColour;
        st.inputLock = false;
    });
    rig.game.bd();
    // The log is cleared last, so that whatever the set-up recorded cannot reach the expectations.
    // Tests that compare the start of the log, or the whole of it, depend on this.
    rig.log.clear();
}

// Scripted computer: each such() completes the next listed box; neu() only records.
class ScriptedComputer : public ComputerPlayer {
public:
    ScriptedComputer(Game& game, Log& log) : m_game(game), m_log(log) {}
    // Stands in for the search for a capture. True tells the turn loop that a box was completed,
    // so the game claims it, pauses and asks again; false ends the captures and leads to neu().
    // With two boxes listed, the answers are true, true, false.
    bool such() override {
        if (next < boxes.size()) {
            auto [c, r] = boxes[next++];
            // Marks the box complete without drawing lines or touching its neighbours. It does not
            // score: claiming, painting and points are left to the game, which is what the tests
            // watch for as "box rot" entries after "such true".
            poke(m_game, [&](quadrolix::GameState& st) { st.board.side(c, r) = kComplete; });
            m_log.push_back("such true");
            return true;
        }
        m_log.push_back("such false");
        return false;
    }
    // The flag tells whether the turn had no capture before the free line: the tests expect true
    // when the first search fails and false after at least one captured box.
    void neu(bool b) override {
        ++neuCalls;
        m_log.push_back(b ? "neu true" : "neu false");
    }
    // Pairs of (column, row), consumed in list order through next. An empty list makes the first
    // search fail. To run a second script on the same object, next has to go back to 0 as well.
    std::vector<std::pair<int, int>> boxes;
    std::size_t next = 0;
    int neuCalls = 0;

private:
    // Held by reference, so the game and the log must outlive this object.
    Game& m_game;
    Log& m_log;
};

// Replaces the end sequence with one that leaves two traces: a log entry, which can be counted,
// and the gameFinished flag, which shows that the hook ran after makelabel had cleared it.
class RecordingEnd : public EndOfGame {
public:
    RecordingEnd(Game& game, Log& log) : m_game(game), m_log(log) {}
    void gameOver() override {
        m_log.push_back("END gameOver");
        poke(m_game, [&](quadrolix::GameState& st) { st.gameFinished = true; });
    }
    // Records the call and lays out nothing, so a test with this hook can check that
    // makelabel(false) reached it, but not what a reset does to the board.
    void reset() override { m_log.push_back("END reset"); }

private:
    Game& m_game;
    Log& m_log;
};

TEST(PlayerLine, VerticalLineRecordsPaintsAndPassesTheTurn) {
    Rig rig;
    playerToMove(rig);
    // For a vertical line, selI is the column to its right and selJ its row, so (1, 0) is the line
    // between boxes (0, 0) and (1, 0).
    poke(rig.game, [&](quadrolix::GameState& st) {
        st.selI = 1;
        st.selJ = 0;
    });
    // The selection picks the line, not the two arguments: the stroke expected below is centred on
    // x = 261 + 19 = 280, the left edge of column 1.
    rig.game.smd(40, 50);

    // Sides are bit flags: 1 left, 2 top, 4 right, 8 bottom. A line between two boxes is recorded
    // in both. Box (0, 0) starts with 3 from the outline and gains 4, giving 7; box (1, 0) starts
    // with the top 2 and gains 1, giving 3.
    EXPECT_EQ(rig.game.board().side(0, 0), 3 | 4);
    EXPECT_EQ(rig.game.board().side(1, 0), 2 | 1);
    EXPECT_TRUE(rig.game.lineDrawn());
    // senk stands at (x0 + w - 2, y0 + 1); the stroke covers x = x0 + w - 1 .. x0 + w + 1.
    const Log head(rig.log.begin(), rig.log.begin() + 17);
    // The order is the point here: blinking stops and the label gets its resting colours, abb
    // gives way to abbg, the stroke is painted, the previews are hidden, and only then does the
    // blinking start again. The slice above takes 17 entries, so an entry added to or removed from
    // this stretch means changing that number too.
    const Log expected = {"Timer2 stop", "Label5 text #00AE00", "Label5 back #FFFFFF", "hide letz2",
                          "hide abb", "show abbg", "screen -1", "line 279,261 279,284 #00FF00",
                          "line 280,261 280,284 #00FF00", "line 281,261 281,284 #00FF00",
                          "hide senk", "window 100", "hide senk", "hide waag", "Timer2 333",
                          "screen 0",
                          // no box: the turn passes (wechsel starts by hiding the pointer)
                          "screen -1"};
    EXPECT_EQ(head, expected);
    // The computer (none here) moved and the turn came back before the lock opens again.
    EXPECT_FALSE(rig.game.computersTurn());
    EXPECT_FALSE(rig.game.inputLock());
    // The swap from the start of the stroke is undone at the very end, after the whole turn
    // switch. beilauf(false) logs the same two steps the other way round, so the order here
    // matters.
    EXPECT_EQ(rig.log[rig.log.size() - 2], "hide abbg");
    EXPECT_EQ(rig.log.back(), "show abb");
}

TEST(PlayerLine, HorizontalLinePixels) {
    Rig rig;
    playerToMove(rig);
    // For a horizontal line, selJ is the row below it, so (2, 1) lies between boxes (2, 0) and (2,
    // 1). The upper box gains its bottom bit 8, the lower one its top bit 2.
    poke(rig.game, [&](quadrolix::GameState& st) {
        st.selI = 2;
        st.selJ = 1;
    });
    rig.game.wmd();
    EXPECT_EQ(rig.game.board().side(2, 0), 2 | 8);
    EXPECT_EQ(rig.game.board().side(2, 1), 2);
    // waag at (x0 + 2w + 1, y0 + h - 2): y = y0 + h - 1 .. y0 + h + 1, x from x0 + 2w + 1.
    const int at = find(rig.log, "line 300,283 318,283 #00FF00");
    // find gives -1 when the entry is absent, so this has to stop the test before the index is
    // used below.
    ASSERT_GE(at, 0);
    EXPECT_EQ(rig.log[at + 1], "line 300,284 318,284 #00FF00");
    EXPECT_EQ(rig.log[at + 2], "line 300,285 318,285 #00FF00");
    EXPECT_EQ(rig.log[at + 3], "hide waag");
}

TEST(PlayerLine, LockedBoardTakesNoLine) {
    Rig rig;
    playerToMove(rig);
    poke(rig.game, [&](quadrolix::GameState& st) { st.inputLock = true; });
    // A copy of the table, so it keeps the old values whatever smd and wmd do to the board.
    const Board::Table before = rig.game.board().sides();
    // Column 1 has an inner vertical line, while the one at column 0 is part of the outline. The
    // empty log below also shows that a locked board returns before the blinking timer is stopped.
    poke(rig.game, [&](quadrolix::GameState& st) { st.selI = 1; });
    rig.game.smd();
    rig.game.wmd();
    EXPECT_EQ(rig.game.board().sides(), before);
    EXPECT_TRUE(rig.log.empty());
}

TEST(PlayerLine, LineBetweenTwoThreeSidedBoxesClaimsBothInScanOrder) {
    Rig rig;
    // The picture covers rows 0 to 2 of the five, so its last row is row 2. Box (0, 2) has left,
    // top and bottom, 1 + 2 + 8 = 11, and lacks 4; box (1, 2) has top, right and bottom, 2 + 4 + 8
    // = 14, and lacks 1. One line supplies both bits.
    pokeBoard(rig.game, [&](Board& b) {
        test::drawPicture(b, kTwoBoxesOneLineApart);
    });
    playerToMove(rig);
    poke(rig.game, [&](quadrolix::GameState& st) {
        st.selI = 1;
        st.selJ = 2;
    });
    rig.game.smd();
    // Claiming replaces the side bits with the owner's value, so a claimed box is no longer
    // kComplete and a later scan does not count it again.
    EXPECT_EQ(rig.game.board().side(0, 2), kPlayerBox);
    EXPECT_EQ(rig.game.board().side(1, 2), kPlayerBox);
    EXPECT_EQ(rig.game.playerPoints(), 2);
    EXPECT_EQ(rig.game.claimed(), 2);
    // Box (0, 2) first: borders above and below (grid boxes: black), none toward (1, 2), which
    // is complete; then (1, 2): above, below and right, none toward the claimed (0, 2).
    const Log expected = {"line 262,333 280,333 #000000",
                          "line 262,307 280,307 #000000",
                          "box grn 261,308",
                          "bd 1 von 45 / 0 von 45 / 44 frei / mindestens 23",
                          "line 281,333 299,333 #000000",
                          "line 281,307 299,307 #000000",
                          "line 300,309 300,332 #000000",
                          "box grn 280,308",
                          "bd 2 von 45 / 0 von 45 / 43 frei / mindestens 23"};
    // Keeps the borders, box pictures and scoreboard entries in log order. The player's own stroke
    // is also logged as "line" entries, so it is left out by its colour, #00FF00.
    Log claims;
    for (const auto& e : rig.log)
        if (e.rfind("line", 0) == 0 && e.find("#00FF00") == std::string::npos)
            claims.push_back(e);
        else if (e.rfind("box", 0) == 0 || e.rfind("bd", 0) == 0)
            claims.push_back(e);
    EXPECT_EQ(claims, expected);
    // A box was claimed: the player moves again, no turn switch.
    EXPECT_EQ(count(rig.log, "images red"), 0);
    EXPECT_FALSE(rig.game.inputLock());
    EXPECT_EQ(rig.log.back(), "show abb");
}

TEST(Claims, StarBoxGivesSixAndItsOwnPicture) {
    Rig rig;
    Game& g = rig.game;
    // computersTurn decides who gets the box: the points go to the computer and the side value
    // becomes kComputerBox.
    poke(g, [&](quadrolix::GameState& st) {
        st.board.mark(4, 2) = kStarBox;
        st.starCount = 2;
        st.board.side(4, 2) = kComplete;
        st.computersTurn = true;
    });
    g.bd();
    rig.log.clear();
    EXPECT_TRUE(g.voll());
    // One point for the box plus five for the star. The total uses the same five: 187 boxes with 4
    // stars make 207 in ScoreboardTexts.
    EXPECT_EQ(g.computerPoints(), 6);
    EXPECT_EQ(g.board().side(4, 2), kComputerBox);
    // The picture stands at the box's top-left dot: x = 261 + 4 * 19 = 337, y = 260 + 2 * 24 =
    // 308. A star box gets rotg in place of the plain rot, hence the check that rot is absent.
    EXPECT_GE(find(rig.log, "box rotg 337,308"), 0);
    EXPECT_EQ(find(rig.log, "box rot 337,308"), -1);
    // The computer's claim does not touch the player's blinking or the pointer.
    EXPECT_EQ(find(rig.log, "Timer2 333"), -1);
    EXPECT_EQ(find(rig.log, "screen 0"), -1);
}

TEST(Claims, ThinBordersTowardHolesAreYellow) {
    Rig rig(8); // the cross: box (4, 0) has the hole (3, 0) on its left
    Game& g = rig.game;
    // The right and bottom lines are also written into the neighbours (5, 0) and (4, 1), as a
    // drawn line would be. The left side has no such partner because a hole lies there.
    poke(g, [&](quadrolix::GameState& st) {
        st.board.side(4, 0) = kComplete;
        st.board.side(5, 0) |= kLeft;
        st.board.side(4, 1) |= kTop;
        st.computersTurn = true;
    });
    rig.log.clear();
    g.fill();
    // x0 = 204, y0 = 164: left border at x = 204 + 4 * 19 - 1, below at y = 164 + 25.
    EXPECT_GE(find(rig.log, "line 279,165 279,188 #FFFF00"), 0);
    EXPECT_GE(find(rig.log, "line 281,189 299,189 #000000"), 0);
    EXPECT_GE(find(rig.log, "line 300,165 300,188 #000000"), 0);
}

// Every thin border a claim paints, in order, for boxes on the board's edges: none is painted
// toward the outside of the rectangle, where the yellow outline stays.
TEST(Claims, BordersOfEdgeBoxesStayInsideTheRectangle) {
    // Borders are painted in the order below, above, left, right, and a side without a neighbour
    // drops out. For box (4, 4) the first is missing: above at y = 356 - 1 = 355, left at x = 337
    // - 1 = 336, right at x = 337 + 19 + 1 = 357.
    const struct {
        const char* what;
        int c, r;
        std::string lines; // every line painted, one per text line
    } cases[] = {
        // Box (4, 4) at (337, 356): above, left and right; nothing below the bottom row.
        {"bottom row", 4, 4,
         "line 338,355 356,355 #000000\n"
         "line 336,357 336,380 #000000\n"
         "line 357,357 357,380 #000000\n"},
        {"bottom-right corner", 8, 4,
         "line 414,355 432,355 #000000\n"
         "line 412,357 412,380 #000000\n"},
        {"top-left corner", 0, 0,
         "line 262,285 280,285 #000000\n"
         "line 281,261 281,284 #000000\n"},
    };
    for (const auto& k : cases) {
        Rig rig(5);
        Game& g = rig.game;
        poke(g, [&](quadrolix::GameState& st) {
            // The neighbours stay untouched grid boxes, and the borders toward them are black even
            // though their own side bits were not set.
            st.board.side(k.c, k.r) = kComplete;
            st.computersTurn = true;
        });
        g.bd();
        rig.log.clear();
        g.fill();
        // Joining the entries into one string compares number, order and coordinates at once, so
        // an extra border fails the case just as a missing one does.
        std::string lines;
        for (const auto& e : rig.log)
            if (e.rfind("line", 0) == 0) lines += e + "\n";
        EXPECT_EQ(lines, k.lines) << k.what;
    }
}

TEST(Claims, EarlyEndLeavesTheSecondBoxAtFifteen) {
    Rig rig(5, /*antwort=*/false);
    Game& g = rig.game;
    pokeBoard(g, [&](Board& b) {
        test::drawPicture(b, kTwoBoxesOneLineApart);
    });
    playerToMove(rig);
    // Only the points are poked, not the claimed count. That is why the test ends with 23 points
    // but one claimed box: the game ends on points, far from a full board.
    poke(g, [&](quadrolix::GameState& st) {
        st.playerPoints = 22; // H = 45 div 2 = 22: the next point decides
        st.selI = 1;
        st.selJ = 2;
    });
    g.smd();
    EXPECT_EQ(g.board().side(0, 2), kPlayerBox);
    // The line completed both boxes, but the scan stops once the first claim has decided the game.
    // The second keeps its four side bits, 1 + 2 + 4 + 8 = 15, and is neither scored nor painted.
    EXPECT_EQ(g.board().side(1, 2), kComplete);
    EXPECT_EQ(g.playerPoints(), 23);
    EXPECT_EQ(g.claimed(), 1);
    EXPECT_TRUE(g.gameOver());
    EXPECT_TRUE(g.gameFinished());
    EXPECT_EQ(count(rig.log, "box grn 280,308"), 0);
    // The finished game keeps the board locked and the abort button hidden; no blinking.
    EXPECT_TRUE(g.inputLock());
    EXPECT_EQ(rig.log.back(), "hide abbg");
    EXPECT_EQ(find(rig.log, "Timer2 333"), -1);
}

TEST(Claims, ReachingTheThresholdWithDelayOnHidesMindestensAndPlaysOn) {
    Rig rig(5, /*antwort=*/true);
    Game& g = rig.game;
    g.bd();
    // The claim lifts the computer from 22 to 23, past 45 div 2 = 22. With the delay off that
    // would end the game; with it on, the game runs until all 45 boxes are claimed, and here only
    // one is.
    poke(g, [&](quadrolix::GameState& st) {
        st.computerPoints = 22;
        st.board.side(3, 3) = kComplete;
        st.computersTurn = true;
    });
    rig.log.clear();
    g.fill();
    EXPECT_GE(find(rig.log, "hide mindestens"), 0);
    EXPECT_FALSE(g.gameOver());
    EXPECT_FALSE(g.gameFinished());
}

TEST(Scores, GameOverTestInBothDelaySettings) {
    struct Case {
        int shape;
        bool antwort;
        int claimed, player, computer, stars;
        bool over;
    };
    const Case cases[] = {
        {3, false, 100, 93, 7, 0, false}, // H = 93: not yet
        {3, false, 101, 94, 7, 0, true},  // 94 passes H
        {3, false, 101, 7, 94, 0, true},
        {3, true, 186, 120, 66, 0, false}, // delay on: only the full board ends it
        {3, true, 187, 121, 66, 0, true},
        {3, false, 100, 100, 0, 4, false}, // T = 207, H = 103
        {3, false, 100, 104, 0, 4, true},
        {5, true, 45, 0, 45, 0, true},
    };
    // Two rules are covered. With the delay off, either side passing half of the total, rounded
    // down, ends the game; with it on, the claimed count must reach the number of boxes, 187 for
    // shape 3 and 45 for shape 5. Stars raise the total but not the number of boxes.
    for (const Case& k : cases) {
        Rig rig(k.shape, k.antwort);
        RecordingEnd end(rig.game, rig.log);
        rig.game.setEndOfGame(&end);
        poke(rig.game, [&](quadrolix::GameState& st) {
            st.claimed = static_cast<std::uint16_t>(k.claimed);
            st.playerPoints = static_cast<std::uint16_t>(k.player);
            st.computerPoints = static_cast<std::uint16_t>(k.computer);
            st.starCount = static_cast<std::uint8_t>(k.stars);
            st.gameFinished = true;
        });
        // With true, makelabel tests for the end of the game and calls the hook when it is
        // reached; with false it resets. The hook must be installed before this call.
        rig.game.makelabel(true);
        const std::string trace = "shape " + std::to_string(k.shape) + " claimed " +
                                  std::to_string(k.claimed) + " points " +
                                  std::to_string(k.player) + ":" + std::to_string(k.computer);
        EXPECT_EQ(rig.game.gameOver(), k.over) << trace;
        EXPECT_EQ(count(rig.log, "END gameOver"), k.over ? 1 : 0) << trace;
        // The finished flag is cleared first; only the end sequence sets it again.
        EXPECT_EQ(rig.game.gameFinished(), k.over) << trace;
    }
}

TEST(Scores, ScoreboardTexts) {
    Rig rig(3);
    // The free count comes from the boxes, 187 - 12 = 175, and the minimum to win is half the
    // total rounded down plus one, 93 + 1 = 94. Four stars later give 207 and 103 + 1 = 104.
    poke(rig.game, [&](quadrolix::GameState& st) {
        st.playerPoints = 12;
        st.claimed = 12;
    });
    rig.game.bd();
    EXPECT_EQ(rig.log.back(), "bd 12 von 187 / 0 von 187 / 175 frei / mindestens 94");
    EXPECT_EQ(rig.game.threshold(), 94);
    poke(rig.game, [&](quadrolix::GameState& st) { st.starCount = 4; });
    rig.game.bd();
    EXPECT_EQ(rig.view.scores.total, 207);
    EXPECT_EQ(rig.game.threshold(), 104);
    // Checked while compiling, so these functions must stay constexpr and a wrong formula breaks
    // the build. 527 + 10 * 5 = 577, and 577 div 2 + 1 = 289.
    static_assert(totalPoints(527, 10) == 577 && winningThreshold(577) == 289);
    static_assert(playerWins(94, 93) && !playerWins(93, 94));
}

TEST(Scores, MakelabelFalseResetsThroughTheHook) {
    Rig rig(3);
    RecordingEnd end(rig.game, rig.log);
    rig.game.setEndOfGame(&end);
    rig.game.makelabel(false);
    EXPECT_EQ(rig.log.back(), "END reset");
    EXPECT_FALSE(rig.game.gameOver());
}

TEST(Scores, BasicResetLaysOutAFreshBoardWithoutStars) {
    Rig rig(5);
    Game& g = rig.game;
    // Each value is a leftover that a new board must not inherit. The star needs both its mark and
    // the count cleared, since the count raises the total: 45 + 2 * 5 = 55 instead of 45.
    poke(g, [&](quadrolix::GameState& st) {
        st.bonus = true;
        st.starCount = 2;
        st.board.mark(3, 3) = kStarBox;
        st.board.drawVertical(3, 3);
        st.playerPoints = 4;
        st.lineDrawn = true;
    });
    g.makelabel(false);
    EXPECT_FALSE(g.bonus());
    EXPECT_EQ(g.starCount(), 0);
    EXPECT_EQ(g.total(), 45);
    EXPECT_EQ(g.board().mark(3, 3), kGridBox);
    EXPECT_EQ(g.board().side(3, 3), 0);
    EXPECT_EQ(g.playerPoints(), 0);
    EXPECT_FALSE(g.lineDrawn());
    EXPECT_FALSE(g.gameOver());
    // A reset does not open the board for input; the lock stays set.
    EXPECT_TRUE(g.inputLock());
}

TEST(Setup, GitterStepsInOrder) {
    Rig rig(3);
    // A stale score, which gitter has to clear before the scoreboard is refreshed: the expected
    // entry already shows 0 von 187.
    poke(rig.game, [&](quadrolix::GameState& st) { st.playerPoints = 9; });
    rig.game.gitter();
    const Log expected = {"Label1 187 Felder", "background",
                          "bd 0 von 187 / 0 von 187 / 187 frei / mindestens 94", "board"};
    EXPECT_EQ(rig.log, expected);
    EXPECT_EQ(rig.game.geometry().x0, 185);
    EXPECT_EQ(rig.game.geometry().y0, 188);
    // With the game-over flag set (a finished game's board being replaced) no scoreboard refresh.
    rig.log.clear();
    poke(rig.game, [&](quadrolix::GameState& st) { st.gameOver = true; });
    rig.game.gitter();
    EXPECT_EQ(rig.log, (Log{"Label1 187 Felder", "background", "board"}));
}

// The flag starts true, every lottery step flips it and the turn switch flips it once more: an
// even count lets the player begin, an odd one the computer; the first run always counts 13.
TEST(Start, LotteryCountDecidesWhoBegins) {
    const struct {
        bool settingsFile;
        int draw;
        int count;
        bool computerBegins;
    } cases[] = {
        {true, 0, 10, false},  {true, 1, 11, true},  {true, 19, 29, true},
        {true, 18, 28, false}, {false, 0, 13, true},
    };
    for (const auto& k : cases) {
        const std::string trace =
            std::string(k.settingsFile ? "settings file, draw " : "first run, ") +
            std::to_string(k.draw);
        Rig rig;
        // The script fixes the draw. On a first run nothing is scripted, and the empty list of
        // ranges expected below shows that no number is drawn at all.
        if (k.settingsFile) rig.random.script = {k.draw};
        rig.game.prepareStart();
        rig.game.drawLottery(k.settingsFile, 1234);
        EXPECT_EQ(rig.game.lotteryCount(), k.count) << trace;
        EXPECT_EQ(rig.random.ranges, k.settingsFile ? std::vector<int>{20} : std::vector<int>{})
            << trace;
        // Starts at 1 because the call that returns true is a step as well. The limit lies above
        // the largest count, 10 + 19 = 29, so a lottery that does not finish leaves the loop with
        // 31 and fails the comparison instead of hanging.
        int steps = 1;
        while (!rig.game.lotteryStep() && steps <= 30)
            ++steps;
        EXPECT_EQ(steps, k.count) << trace;
        rig.log.clear();
        rig.game.wechsel();
        // The player's entry turns up in both cases, so the order decides. With draw 1, eleven
        // flips turn true into false and the switch makes it true: Label6 comes first. A missing
        // computer entry is -1, which would sort before the player's, so the comparison below
        // checks for that too.
        const int player = find(rig.log, "Label5 opaque");
        const int computer = find(rig.log, "Label6 opaque");
        ASSERT_GE(player, 0) << trace; // the computer (none here) hands the turn back at once
        EXPECT_EQ(computer >= 0 && computer < player, k.computerBegins) << trace;
        EXPECT_FALSE(rig.game.computersTurn()) << trace;
    }
}

// The generator is seeded for the game first, and the count is the new sequence's first draw.
TEST(Start, LotterySeedsBeforeItDraws) {
    // Wired by hand because this test needs a real SeededRandom, not a scripted one. The game is
    // built from references to the others, so it is declared last and destroyed first.
    Log log;
    test::RecordingView view{log};
    test::RecordingPacer pacer{log};
    SeededRandom random(1);
    Game game{view, pacer, random};
    for (std::uint32_t seed : {7u, 77u, 777u}) {
        SeededRandom fresh(seed);
        // The same game is used for all three seeds, so leftovers of an earlier sequence would
        // show: without reseeding, the count would follow the old generator and not the first draw
        // of a fresh one.
        game.drawLottery(true, seed);
        EXPECT_EQ(game.lotteryCount(), 10 + fresh.random(20)) << seed;
    }
}

TEST(Turns, PlayerBranchPreparesInput) {
    Rig rig;
    // Both flags start opposite to the expected result, so the checks at the end show that the
    // switch changed them.
    poke(rig.game, [&](quadrolix::GameState& st) {
        st.computersTurn = true;
        st.blinkPhase = false;
    });
    rig.game.wechsel();
    // The first nine entries, up to the first pump, belong to both sides and are also what a
    // finished game logs in the next test. The rest is the player's branch.
    const Log expected = {"screen -1",
                          "Timer2 stop",
                          "Label5 text #00AE00",
                          "Label5 back #FFFFFF",
                          "hide Label16",
                          "Label6 back #FFFFBF",
                          "screen 0",
                          "kursor",
                          "pump",
                          "Label5 opaque",
                          "Label6 transparent",
                          "Timer2 333",
                          "pointer98 pfg",
                          "images green",
                          "pump",
                          "screen 0",
                          "kursor"};
    EXPECT_EQ(rig.log, expected);
    EXPECT_FALSE(rig.game.computersTurn());
    EXPECT_TRUE(rig.game.blinkPhase());
    EXPECT_EQ(rig.game.lineColour(), kPlayerLineColour);
}

TEST(Turns, GameOverFlagStopsTheSwitch) {
    for (bool computersTurn : {false, true}) {
        Rig rig;
        poke(rig.game, [&](quadrolix::GameState& st) {
            st.gameOver = true;
            st.computersTurn = computersTurn;
        });
        rig.game.wechsel();
        const Log expected = {"screen -1",
                              "Timer2 stop",
                              "Label5 text #00AE00",
                              "Label5 back #FFFFFF",
                              "hide Label16",
                              "Label6 back #FFFFBF",
                              "screen 0",
                              "kursor",
                              "pump"};
        EXPECT_EQ(rig.log, expected);
        // The flag keeps its value, so the game-over test comes before the flip.
        EXPECT_EQ(rig.game.computersTurn(), computersTurn);
    }
}

struct CaptureRig : Rig {
    // Base classes are constructed first, so game and log exist when this is initialised, and it
    // is destroyed before them.
    ScriptedComputer computer{game, log};
    explicit CaptureRig(bool antwort) : Rig(5, antwort) {
        game.setComputer(&computer);
        // wechsel flips the flag before it branches, so false here makes the next switch the
        // computer's turn.
        poke(game, [&](quadrolix::GameState& st) { st.computersTurn = false; });
        game.bd();
    }
    // Everything from the first capture on, without the claims' own screen effects.
    Log rhythm() const {
        Log out;
        for (const auto& e : log)
            if (e.rfind("such", 0) == 0 || e.rfind("neu", 0) == 0 || e.rfind("sleep", 0) == 0 ||
                e.rfind("box", 0) == 0 || e == "images green")
                out.push_back(e);
        return out;
    }
};

TEST(Turns, ThreeCapturesPauseAfterEachThenOneFreeLine) {
    for (bool antwort : {true, false}) {
        CaptureRig rig(antwort);
        rig.computer.boxes = {{2, 2}, {3, 2}, {4, 2}};
        rig.log.clear();
        rig.game.wechsel();
        // The setting changes the length of the pause but not the sequence: every claim is
        // followed by one pause, the third included, before the next search.
        const std::string pause = antwort ? "sleep 200" : "sleep 80";
        const Log expected = {
            "such true", "box rot 299,308", pause, "such true",  "box rot 318,308", pause,
            "such true", "box rot 337,308", pause, "such false", "neu false",       "images green"};
        EXPECT_EQ(rig.rhythm(), expected) << "antwort " << antwort;
        EXPECT_EQ(rig.game.computerPoints(), 3);
        EXPECT_FALSE(rig.game.computersTurn());
        EXPECT_FALSE(rig.game.inputLock());
    }
}

TEST(Turns, NothingToCaptureDrawsTheFreeLineAtOnce) {
    CaptureRig rig(true);
    rig.log.clear();
    rig.game.wechsel();
    EXPECT_EQ(rig.rhythm(), (Log{"such false", "neu true", "images green"}));
    // The computer's side: lock set, red images, Label6 highlighted, before any search.
    const int red = find(rig.log, "images red");
    ASSERT_GE(red, 0);
    EXPECT_LT(find(rig.log, "show abbg"), red);
    EXPECT_LT(find(rig.log, "Label6 opaque"), red);
    EXPECT_LT(red, find(rig.log, "such false"));
}

TEST(Turns, LastBoxCapturedEndsTheGameWithoutAFreeLine) {
    CaptureRig rig(true);
    Game& g = rig.game;
    // 20 + 23 = 43 claimed, so two boxes are left. The computer is already past the threshold of
    // 22, but with the delay on the game goes on until the count reaches 45. The last claim is
    // then followed by no pause, no search and no free line.
    poke(g, [&](quadrolix::GameState& st) {
        st.claimed = 43;
        st.playerPoints = 20;
        st.computerPoints = 23;
    });
    rig.computer.boxes = {{0, 0}, {1, 0}};
    rig.log.clear();
    g.wechsel();
    EXPECT_EQ(rig.rhythm(),
              (Log{"such true", "box rot 261,260", "sleep 200", "such true", "box rot 280,260"}));
    EXPECT_EQ(rig.computer.neuCalls, 0);
    EXPECT_TRUE(g.gameOver());
    EXPECT_TRUE(g.gameFinished());
    EXPECT_TRUE(g.computersTurn()); // the turn is not handed back
}

TEST(Turns, TerminationStopsAfterTheCurrentCapture) {
    CaptureRig rig(true);
    rig.computer.boxes = {{2, 2}, {3, 2}, {4, 2}};
    // Set before the turn starts, yet the first capture is still claimed and its pause requested.
    // The next search also runs and completes box (3, 2), but the turn stops before that box is
    // claimed, and neither a free line nor the player's turn follows.
    rig.pacer.stopping = true;
    rig.log.clear();
    rig.game.wechsel();
    EXPECT_EQ(rig.rhythm(), (Log{"such true", "box rot 299,308", "sleep 200", "such true"}));
    EXPECT_EQ(rig.computer.neuCalls, 0);
}

TEST(Turns, Timer2BlinksTheNameLabel) {
    Rig rig;
    // Each tick stops the timer, flips the phase and restarts it with the interval of the new
    // phase: 1665 for the black text, 666 for the green. Three ticks from true give false, true,
    // false.
    poke(rig.game, [&](quadrolix::GameState& st) { st.blinkPhase = true; });
    for (int step = 0; step < 3; ++step)
        rig.game.Timer2Timer();
    const Log expected = {"Timer2 stop",         "Label5 text #000000", "Label5 back #FFFFBF",
                          "Timer2 1665",         "Timer2 stop",         "Label5 text #00AE00",
                          "Label5 back #FFFFFF", "Timer2 666",          "Timer2 stop",
                          "Label5 text #000000", "Label5 back #FFFFBF", "Timer2 1665"};
    EXPECT_EQ(rig.log, expected);
    EXPECT_FALSE(rig.game.blinkPhase());
}

TEST(Turns, ThinkingIndicatorAndAbortButton) {
    Rig rig;
    // The first five entries come from l16(true), the last two from beilauf(false), which also
    // opens the input lock.
    rig.game.l16(true);
    rig.game.beilauf(false);
    EXPECT_EQ(rig.log, (Log{"show Label16", "Label6 back #800080", "screen 51", "kursor", "pump",
                            "show abb", "hide abbg"}));
    EXPECT_FALSE(rig.game.inputLock());
}

} // namespace
} // namespace quadrolix
