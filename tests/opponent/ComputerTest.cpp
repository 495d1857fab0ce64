// The computer's captures and its free line in the three modes, through the recording fakes.
#include "Poke.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "Computer.h"
#include "Fakes.h"

using quadrolix::testsupport::poke;
using quadrolix::testsupport::pokeBoard;

namespace quadrolix {
namespace {

using test::count;
using test::find;
using test::Log;

// Shape 5 ("Loser", 9 x 5): x0 = 261, y0 = 260, w = 19, h = 24.
struct CompRig : test::Rig {
    Computer computer{game};
    explicit CompRig(int shape = 5, bool antwort = true, int mode = kModeStandard)
        : Rig(shape, antwort) {
        poke(game, [&](quadrolix::GameState& st) { st.status = mode; });
        game.setComputer(&computer);
        poke(game, [&](quadrolix::GameState& st) {
            st.computersTurn = true;
            st.lineColour = kComputerLineColour;
        });
        game.bd();
        log.clear();
    }
    Log only(const std::string& prefix) const {
        Log out;
        for (const auto& e : log)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

// Boxes whose side byte changed between two tables, as "c,r:old>new".
std::vector<std::string> changes(const Board& b, const Board::Table& before) {
    std::vector<std::string> out;
    for (int c = -1; c <= b.columns(); ++c)
        for (int r = -1; r <= b.rows(); ++r) {
            const int i = tableIndex(c, r);
            if (before[i] != b.sides()[i])
                out.push_back(std::to_string(c) + "," + std::to_string(r) + ":" +
                              std::to_string(before[i]) + ">" + std::to_string(b.sides()[i]));
        }
    return out;
}

TEST(Such, TakesTheFirstThreeSidedBoxInColumnOrder) {
    CompRig rig(3);
    const Board& b = rig.game.board();
    pokeBoard(rig.game, [&](Board& b) {
        b.side(2, 5) = 7;  // missing bottom
        b.side(1, 9) = 14; // missing left
    });
    const Board::Table before = b.sides();
    EXPECT_TRUE(rig.computer.such());
    EXPECT_EQ(changes(b, before), (std::vector<std::string>{"0,9:1>5", "1,9:14>15"}));
    EXPECT_EQ(rig.game.claimed(), 0); // such draws, voll claims
}

TEST(Such, FirstInColumnOrderOnRandomBoards) {
    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round) {
        CompRig rig(round % kShapeCount);
        const Board& b = rig.game.board();
        pokeBoard(rig.game, [&](Board& b) {
            std::vector<test::OpenLine> open = test::openLines(b);
            std::shuffle(open.begin(), open.end(), rng);
            open.resize(std::uniform_int_distribution<std::size_t>(0, open.size())(rng));
            for (const test::OpenLine& line : open)
                test::drawLine(b, line);
            for (int c = 0; c < b.columns(); ++c) // complete boxes stand claimed
                for (int r = 0; r < b.rows(); ++r)
                    if (b.isGridBox(c, r) && b.side(c, r) == kComplete) b.side(c, r) = kPlayerBox;
        });
        int want = -1;
        for (int c = 0; c < b.columns() && want < 0; ++c)
            for (int r = 0; r < b.rows() && want < 0; ++r) {
                const std::uint8_t v = b.side(c, r);
                if (b.isGridBox(c, r) && (v == 7 || v == 11 || v == 13 || v == 14))
                    want = tableIndex(c, r);
            }
        const bool took = rig.computer.such();
        ASSERT_EQ(took, want >= 0) << "round " << round;
        if (took) {
            EXPECT_EQ(b.sides()[want], kComplete) << "round " << round;
        }
    }
}

// Box (3, 2) of shape 5 misses its left side (senkstrich at dot (3, 2) = (318, 308)) or its
// bottom (waagstrich at dot (3, 3) = (318, 332)); the capture line blinks captureBlinks + 1
// times, the pause before each change, then is painted one pixel shorter at each end.
TEST(Such, CaptureLineBlinksWithThePauseFirst) {
    const struct {
        const char* image;
        std::uint8_t side;
        const char* move;
        Log lines;
    } orientations[] = {
        {"senk",
         14,
         "move senk 316,309",
         {"line 317,310 317,331 #F50000", "line 318,310 318,331 #F50000",
          "line 319,310 319,331 #F50000"}},
        {"waag",
         7,
         "move waag 319,330",
         {"line 320,331 336,331 #F50000", "line 320,332 336,332 #F50000",
          "line 320,333 336,333 #F50000"}},
    };
    for (const auto& o : orientations) {
        for (bool antwort : {true, false}) {
            CompRig rig(5, antwort);
            poke(rig.game, [&](quadrolix::GameState& st) { st.board.side(3, 2) = o.side; });
            rig.computer.such();
            Log expected = {o.move};
            const int steps = antwort ? 4 : 2;
            for (int i = 0; i < steps; ++i) {
                expected.push_back("sleep 70");
                expected.push_back(std::string(i % 2 == 0 ? "show " : "hide ") + o.image);
                expected.push_back("pump");
            }
            expected.insert(expected.end(), o.lines.begin(), o.lines.end());
            EXPECT_EQ(rig.log, expected) << o.image << ", antwort " << antwort;
        }
    }
}

TEST(Such, OneLineCompletesTwoBoxesThatMissTheSameSide) {
    CompRig rig;
    Game& g = rig.game;
    poke(g, [&](quadrolix::GameState& st) {
        st.board.side(3, 1) = 7;  // bottom missing
        st.board.side(3, 2) = 13; // top missing: the same line
    });
    ASSERT_TRUE(rig.computer.such());
    EXPECT_EQ(g.board().side(3, 1), kComplete);
    EXPECT_EQ(g.board().side(3, 2), kComplete);
    EXPECT_TRUE(g.voll());
    EXPECT_EQ(g.computerPoints(), 2);
    EXPECT_FALSE(rig.computer.such());
}

TEST(Such, NothingThreeSidedDrawsNothing) {
    CompRig rig;
    const Board::Table before = rig.game.board().sides();
    EXPECT_FALSE(rig.computer.such());
    EXPECT_EQ(rig.game.board().sides(), before);
    EXPECT_TRUE(rig.log.empty());
}

TEST(Neu, FirstLineOnAnEmptyBoardIsTheProbeBoxTopOrLeft) {
    for (int shape = 0; shape <= 5; ++shape) {
        for (int mode : {kModeStandard, kModeZerstreut, kModeExakt}) {
            for (int orientation : {0, 1, 2}) {
                for (bool far : {false, true}) {
                    CompRig rig(shape, true, mode);
                    const Board& b = rig.game.board();
                    const int dc = far ? b.columns() - 4 : 0;
                    const int dr = far ? b.rows() - 4 : 0;
                    rig.random.script = {orientation, dc, dr};
                    const Board::Table before = b.sides();
                    rig.computer.neu(true);
                    const int c = 2 + dc, r = 2 + dr;
                    const std::string trace = "shape " + std::to_string(shape) + " mode " +
                                              std::to_string(mode) + " orientation " +
                                              std::to_string(orientation) + " box " +
                                              std::to_string(c) + "," + std::to_string(r);
                    EXPECT_EQ(rig.random.ranges,
                              (std::vector<int>{3, b.columns() - 3, b.rows() - 3}))
                        << trace;
                    std::vector<std::string> want;
                    if (orientation == 0)
                        want = {std::to_string(c) + "," + std::to_string(r - 1) + ":0>8",
                                std::to_string(c) + "," + std::to_string(r) + ":0>2"};
                    else
                        want = {std::to_string(c - 1) + "," + std::to_string(r) + ":0>4",
                                std::to_string(c) + "," + std::to_string(r) + ":0>1"};
                    EXPECT_EQ(changes(b, before), want) << trace;
                    EXPECT_EQ(rig.computer.bt, orientation == 0 ? 1 : 2) << trace;
                    EXPECT_TRUE(rig.game.lineDrawn());
                }
            }
        }
    }
}

TEST(Neu, FreeLineShowsBlinksPaintsAndMarks) {
    for (bool antwort : {true, false}) {
        CompRig rig(5, antwort);
        rig.random.script = {0, 1, 0}; // horizontal probe on box (3, 2): its top side
        rig.computer.neu(false);
        // waag at (x0 + 3w + 1, y0 + 2h - 2) = (319, 306)
        Log expected = {"hide Label16",
                        "Label6 back #FFFFBF",
                        "screen 0",
                        "kursor",
                        "pump",
                        "screen -1",
                        "pump",
                        "sleep 100",
                        "move waag 319,306",
                        "move dummy 319,306",
                        "marker glbw"};
        const int steps = antwort ? 8 : 4;
        for (int i = 0; i < steps; ++i) {
            expected.push_back(i % 2 == 0 ? "show waag" : "hide waag");
            expected.push_back("pump");
            expected.push_back("sleep 70");
        }
        for (int y : {307, 308, 309})
            expected.push_back("line 319," + std::to_string(y) + " 337," + std::to_string(y) +
                               " #F50000");
        for (const char* e : {"show letzte", "hide letz2", "show abb"})
            expected.push_back(e);
        EXPECT_EQ(rig.log, expected) << "antwort " << antwort;
    }
}

TEST(Neu, GameOverOnlyHidesTheIndicator) {
    CompRig rig;
    poke(rig.game, [&](quadrolix::GameState& st) { st.gameOver = true; });
    const Board::Table before = rig.game.board().sides();
    rig.computer.neu(true);
    EXPECT_EQ(rig.log, (Log{"hide Label16", "Label6 back #FFFFBF", "screen 0", "kursor", "pump"}));
    EXPECT_EQ(rig.game.board().sides(), before);
    EXPECT_TRUE(rig.random.ranges.empty());
}

TEST(Neu, StraightCorridorsLeaveNoLineButTheAbortButtonShows) {
    for (int mode : {kModeStandard, kModeZerstreut}) {
        CompRig rig(5, true, mode);
        const Board& b = rig.game.board();
        pokeBoard(rig.game, [&](Board& b) {
            // Every horizontal line drawn and, in this made-up table, the left and right outline
            // taken away: every box holds 10, top and bottom, and no box has a corner shape.
            for (int c = 0; c < 9; ++c)
                for (int r = 1; r < 5; ++r)
                    b.drawHorizontal(c, r);
            for (int r = 0; r < 5; ++r)
                b.side(0, r) &= static_cast<std::uint8_t>(~kLeft);
            for (int r = 0; r < 5; ++r)
                b.side(8, r) &= static_cast<std::uint8_t>(~kRight);
        });
        const Board::Table before = b.sides();
        rig.random.script = {0, 1, 0, 0, 0};
        rig.computer.neu(true);
        EXPECT_EQ(b.sides(), before) << mode;
        EXPECT_EQ(rig.computer.bt, 0) << mode;
        EXPECT_EQ(rig.log.back(), "show abb") << mode;
    }
}

TEST(Neu, VerticalProbeFallsBackToTheRightSide) {
    CompRig rig;
    const Board& b = rig.game.board();
    pokeBoard(rig.game, [&](Board& b) {
        b.drawHorizontal(2, 3); // box (2, 2) gets its bottom, (2, 3) its top
        b.side(2, 2) |= kLeft;  // the left neighbour (2, 2) now has two sides: 9
        b.side(1, 2) |= kRight;
    });
    rig.random.script = {1, 1, 0}; // vertical probe on box (3, 2)
    const Board::Table before = b.sides();
    rig.computer.probe();
    EXPECT_EQ(rig.computer.bt, 2);
    EXPECT_EQ(changes(b, before), (std::vector<std::string>{"3,2:0>4", "4,2:0>1"}));
}

// Table of the safe-line tests: the neighbour's byte decides, first side before second.
TEST(SafeLines, SideByteSets) {
    const std::uint8_t allowed[4][16] = {
        // top neighbour may be 0, 1, 2, 4; bottom 0, 1, 4, 8; left 0, 1, 2, 8; right 0, 2, 4, 8
        {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (int which = 0; which < 4; ++which) {
        for (int v = 0; v < 16; ++v) {
            CompRig rig;
            pokeBoard(rig.game, [&](Board& b) {
                // Box (4, 2) is empty; block the other side of the test with a full neighbour.
                const int dc[] = {0, 0, -1, 1}, dr[] = {-1, 1, 0, 0};
                const int bc[] = {0, 0, 1, -1}, br[] = {1, -1, 0, 0};
                b.side(4 + dc[which], 2 + dr[which]) = static_cast<std::uint8_t>(v);
                b.side(4 + bc[which], 2 + br[which]) = 15;
            });
            rig.computer.c = 4;
            rig.computer.r = 2;
            const int got = which < 2 ? rig.computer.waagrecht() : rig.computer.senkrecht();
            EXPECT_EQ(got != 0, allowed[which][v] == 1) << "side " << which << " byte " << v;
        }
    }
    // The box itself must have at most one side.
    for (int v = 0; v < 16; ++v) {
        CompRig rig;
        poke(rig.game,
             [&](quadrolix::GameState& st) { st.board.side(4, 2) = static_cast<std::uint8_t>(v); });
        rig.computer.c = 4;
        rig.computer.r = 2;
        const bool single = v == 0 || v == 1 || v == 2 || v == 4 || v == 8;
        EXPECT_EQ(rig.computer.waagrecht() != 0, single) << v;
    }
}

TEST(SafeLines, NeverOnTheOutline) {
    CompRig rig(4);
    const Board& b = rig.game.board();
    pokeBoard(rig.game, [&](Board& b) {
        b.sides().fill(0); // pretend the outline were open: the bounds still keep the tests off it
    });
    const Board::Table before = b.sides();
    for (auto [c, r] : {std::pair{0, 0}, {0, 8}, {14, 0}, {14, 8}}) {
        rig.computer.c = c;
        rig.computer.r = r;
        pokeBoard(rig.game, [&](Board& b) {
            b.sides() = before;
            b.side(c, r == 0 ? 1 : r - 1) = 15; // the inner vertical neighbour is full
            b.side(c == 0 ? 1 : c - 1, r) = 15; // and so is the inner horizontal one
        });
        EXPECT_EQ(rig.computer.waagrecht(), 0) << c << "," << r;
        EXPECT_EQ(rig.computer.senkrecht(), 0) << c << "," << r;
    }
}

TEST(SafeLines, SicherScansTheDrawnHalfFirst) {
    struct Case {
        int draw;
        std::vector<std::string> change;
    };
    // Empty shape 5: left half starts at box (0, 1) (its bottom), right half at (4, 0).
    const Case cases[] = {{0, {"0,1:1>9", "0,2:1>3"}}, {1, {"4,0:2>10", "4,1:0>2"}}};
    for (const Case& k : cases) {
        CompRig rig;
        rig.random.script = {k.draw};
        const Board::Table before = rig.game.board().sides();
        rig.computer.sicher();
        EXPECT_EQ(changes(rig.game.board(), before), k.change) << "draw " << k.draw;
        EXPECT_EQ(rig.random.ranges, (std::vector<int>{2}));
        EXPECT_EQ(rig.computer.bt, 1);
    }
}

TEST(GiveAway, QuadrantOrderAndCornerBytes) {
    // Shape 5 (9 x 5): half = 4, mid = 2. One corner-shaped box (byte 3, left and top drawn) in
    // each quadrant that a row names; the first in the order lower left, upper left, upper right,
    // lower right gets its right side drawn, whatever the later quadrants offer.
    const std::pair<int, int> kCorner[] = {{2, 3}, {1, 0}, {6, 1}, {7, 4}}; // LL, UL, UR, LR
    const struct {
        std::vector<int> quadrants; // indexes into kCorner that hold a corner-shaped box
        int taken;
    } orders[] = {
        {{0, 1, 2, 3}, 0},
        {{1, 2, 3}, 1},
        {{2, 3}, 2},
        {{3}, 3},
    };
    for (const auto& o : orders) {
        CompRig rig;
        const Board& b = rig.game.board();
        pokeBoard(rig.game, [&](Board& b) {
            b.sides().fill(0);
            b.side(5, 3) = 5; // lower right, opposite sides: never chosen
            for (int q : o.quadrants)
                b.side(kCorner[q].first, kCorner[q].second) = 3;
        });
        rig.computer.eckzug();
        const std::string trace = "quadrants " + ::testing::PrintToString(o.quadrants);
        EXPECT_EQ(rig.computer.bt, 2) << trace;
        for (int q : o.quadrants) {
            const auto [c, r] = kCorner[q];
            EXPECT_EQ(b.side(c, r), q == o.taken ? 7 : 3) << trace << " box " << c << "," << r;
            EXPECT_EQ(b.side(c + 1, r), q == o.taken ? 1 : 0) << trace;
        }
        EXPECT_EQ(b.side(5, 3), 5) << trace;
    }
    {
        // Upper left (12) stays while lower left (3) gives its box away.
        CompRig rig;
        const Board& b = rig.game.board();
        pokeBoard(rig.game, [&](Board& b) {
            b.sides().fill(0);
            b.side(1, 0) = 12;
            b.side(2, 3) = 3;
        });
        rig.computer.eckzug();
        EXPECT_EQ(b.side(2, 3), 7);
        EXPECT_EQ(b.side(1, 0), 12);
    }

    struct Case {
        std::uint8_t byte;
        std::uint8_t after;
        int kind;
    };
    for (const Case& k : {Case{3, 7, 2}, Case{6, 14, 1}, Case{9, 11, 1}, Case{12, 13, 2}}) {
        CompRig one;
        pokeBoard(one.game, [&](Board& b) { b.sides().fill(0); });
        poke(one.game, [&](quadrolix::GameState& st) {
            st.board.side(5, 1) = k.byte; // upper right quadrant, alone
        });
        one.computer.eckzug();
        EXPECT_EQ(one.game.board().side(5, 1), k.after) << int(k.byte);
        EXPECT_EQ(one.computer.bt, k.kind) << int(k.byte);
    }
    CompRig none;
    pokeBoard(none.game, [&](Board& b) { b.sides().fill(5); });
    none.computer.eckzug();
    EXPECT_EQ(none.computer.bt, 0);
    EXPECT_TRUE(none.log.empty());
}

TEST(Zerstreut, OneDrawInFiveOpensACornerThoughSafeLinesRemain) {
    for (int draw : {2, 3}) {
        CompRig rig(5, true, kModeZerstreut);
        const Board& b = rig.game.board();
        pokeBoard(rig.game, [&](Board& b) {
            b.drawHorizontal(3, 2); // probe box (3, 2) gets its top
            b.drawVertical(3, 2);   // and its left: 3, so the vertical probe fails
        });
        rig.random.script = {1, 1, 0, draw, 0};
        rig.computer.neu(true);
        EXPECT_EQ(rig.random.ranges.size(), draw == 2 ? 4u : 5u);
        if (draw == 2) {
            // eckzug: lower left first, box (0, 2) has 1; (0, 4) has 9 and gets its top.
            EXPECT_EQ(b.side(0, 4), 11);
            EXPECT_EQ(b.side(0, 3), 9);
        } else {
            EXPECT_EQ(b.side(0, 4), 9); // the safe scan drew instead
            EXPECT_EQ(rig.random.ranges.back(), 2);
        }
    }
}

TEST(Zerstreut, NoDrawWhenTheProbeBoxIsAHole) {
    CompRig rig(9, true, kModeZerstreut);
    // Shape 9: box (2, 2) is a pane.
    rig.random.script = {1, 0, 0, 0};
    rig.computer.neu(true);
    EXPECT_EQ(rig.random.ranges, (std::vector<int>{3, 20, 10, 2}));
}

// Every box but the ring (3..4, 1..2) is claimed; the ring's corners are two-sided (3, 6, 9,
// 12) and no line is safe.
const std::vector<std::string> kRing = {
    "+-+-+-+-+-+-+-+-+-+", "|# # # # # # # # #|", "+ + + + + + + + + +", "|# # #     # # # #|",
    "+ + + + + + + + + +", "|# # #     # # # #|", "+ + + + + + + + + +", "|# # # # # # # # #|",
    "+ + + + + + + + + +", "|# # # # # # # # #|", "+-+-+-+-+-+-+-+-+-+",
};

TEST(Exakt, NoSafeLineAsksTheSearchAndDrawsItsAnswer) {
    CompRig rig(5, true, kModeExakt);
    const Board& b = rig.game.board();
    pokeBoard(rig.game, [&](Board& b) { test::drawPicture(b, kRing); });
    ASSERT_EQ(b.side(3, 1), 3);
    ASSERT_EQ(b.side(4, 2), 12);
    rig.random.script = {1, 1, 0, 0}; // vertical probe on (3, 2) fails; the scan finds nothing
    rig.computer.neu(true);
    const int busy = find(rig.log, "screen 51");
    ASSERT_GE(busy, 0);
    EXPECT_EQ(rig.log[busy - 2], "show Label16");
    EXPECT_EQ(rig.log[busy + 3], "sleep 200"); // 45 boxes: below 50
    EXPECT_EQ(rig.log[busy + 4], "sleep 10");
    EXPECT_EQ(rig.log[busy + 5], "kursor");
    EXPECT_EQ(count(rig.log, "sleep 10"), 5); // once, then after each of the four tries
    // Every opening costs the whole ring: the first one wins, the right side of (3, 1).
    EXPECT_EQ(rig.computer.l2, 3);
    EXPECT_EQ(rig.computer.t2, 1);
    EXPECT_EQ(rig.computer.a2, 1);
    EXPECT_EQ(rig.computer.bt, 2);
    EXPECT_EQ(b.side(3, 1), 7);
    EXPECT_EQ(b.side(4, 1), 7);
    EXPECT_GE(find(rig.log, "show letzte"), 0);
}

TEST(Exakt, AnswerBesideACompleteBoxFallsBackToACorner) {
    CompRig rig(5, true, kModeExakt);
    const Board& b = rig.game.board();
    pokeBoard(rig.game, [&](Board& b) {
        test::drawPicture(b, kRing);
        b.side(4, 1) = kPlayerBox; // a table no game reaches: claimed, yet its left side open
    });
    rig.random.script = {1, 1, 0, 0};
    rig.computer.neu(true);
    EXPECT_EQ(rig.computer.a2, 1); // the search chose (3, 1)'s right side ...
    EXPECT_EQ(b.side(4, 1), kPlayerBox);
    // ... which was dropped; the give-away rule opened the top of (3, 2) instead.
    EXPECT_EQ(rig.computer.bt, 1);
    EXPECT_EQ(b.side(3, 2), 11);
    EXPECT_EQ(b.side(3, 1), 11);
}

// The whole computer turn: a chain of three boxes the player opened, captured with a pause after
// each, then exactly one free line and the move back to the player.
TEST(ComputerTurn, ChainOfThreeThenOneFreeLine) {
    for (bool antwort : {true, false}) {
        CompRig rig(5, antwort);
        Game& g = rig.game;
        pokeBoard(g, [&](Board& b) {
            test::drawPicture(b, {
                                     "+-+-+-+-+-+-+-+-+-+",
                                     "|                 |",
                                     "+ + + + + + + + + +",
                                     "|                 |",
                                     "+ + +-+-+-+ + + + +",
                                     "|   |             |",
                                     "+ + +-+-+-+ + + + +",
                                 });
        });
        poke(g, [&](quadrolix::GameState& st) { st.computersTurn = false; });
        rig.random.script = {0, 1, 0}; // the probe hits the claimed (3, 2): the scan draws
        rig.log.clear();
        const Board::Table before = g.board().sides();
        g.wechsel();
        EXPECT_EQ(g.computerPoints(), 3) << antwort;
        EXPECT_EQ(g.board().side(2, 2), kComputerBox);
        EXPECT_EQ(g.board().side(3, 2), kComputerBox);
        EXPECT_EQ(g.board().side(4, 2), kComputerBox);
        // Three capture lines and one free line: 4 lines, each 2 bits.
        int bits = 0;
        for (int i = 0; i < kTableSize; ++i)
            bits += std::popcount(static_cast<unsigned>((g.board().sides()[i] ^ before[i]) & 15));
        EXPECT_EQ(bits, 4 * 2) << antwort; // every line: one bit in each box beside it
        const std::string pause = antwort ? "sleep 200" : "sleep 80";
        Log rhythm;
        for (const auto& e : rig.log)
            if (e.rfind("box", 0) == 0 || e == pause || e == "sleep 100" || e == "show letzte" ||
                e == "images green")
                rhythm.push_back(e);
        EXPECT_EQ(rhythm,
                  (Log{"box rot 299,308", pause, "box rot 318,308", pause, "box rot 337,308", pause,
                       "sleep 100", "show letzte", "images green"}))
            << antwort;
        EXPECT_FALSE(g.computersTurn());
        EXPECT_FALSE(g.inputLock());
    }
}

} // namespace
} // namespace quadrolix
