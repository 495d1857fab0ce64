// The least-loss sacrifice search: costs with star boxes, the tie rule, its pauses, and the fast
// search against the plain full-pass search on many positions.
#include <gtest/gtest.h>

#include <random>

#include "Fakes.h"
#include "Sacrifice.h"
#include "SacrificeReference.h"

namespace quadrolix {
namespace {

using test::count;
using test::Log;

struct SearchRig {
    Log log;
    test::RecordingView view{log};
    test::RecordingPacer pacer{log};
    Sacrifice search{pacer, view};
    Board board;
    explicit SearchRig(int shape = 5) {
        board.setShape(shape);
        board.leer();
    }
    SacrificeChoice run() {
        const Board::Table before = board.sides();
        const SacrificeChoice fast = search.hart(board);
        EXPECT_EQ(board.sides(), before) << "the search changed the board";
        const SacrificeChoice slow = hartReference(board);
        EXPECT_EQ(std::tie(fast.l2, fast.t2, fast.a2, fast.bt, fast.cost),
                  std::tie(slow.l2, slow.t2, slow.a2, slow.bt, slow.cost));
        return fast;
    }
};

struct Expect {
    int l2, t2, a2, bt, cost;
};
void expectChoice(const SacrificeChoice& got, Expect want, const std::string& trace) {
    EXPECT_EQ(got.l2, want.l2) << trace;
    EXPECT_EQ(got.t2, want.t2) << trace;
    EXPECT_EQ(got.a2, want.a2) << trace;
    EXPECT_EQ(got.bt, want.bt) << trace;
    EXPECT_EQ(got.cost, want.cost) << trace;
}

TEST(Sacrifice, CornerBoxesTiesAndStars) {
    struct Case {
        std::vector<std::pair<int, int>> stars;
        Expect want;
    };
    // On an empty 9 x 5 board only the four corners have two sides; each opening costs its box.
    const Case cases[] = {
        {{}, {0, 0, 1, 2, 1}},                               // all equal: leftmost, then upper
        {{{0, 0}}, {0, 4, 1, 2, 1}},                         // same column, the lower one next
        {{{0, 0}, {0, 4}}, {8, 0, 2, 2, 1}},                 // then further right; 6 opens left
        {{{0, 0}, {0, 4}, {8, 0}, {8, 4}}, {0, 0, 1, 2, 6}}, // all stars: 6, first again
    };
    for (const Case& k : cases) {
        SearchRig rig;
        for (auto [c, r] : k.stars)
            rig.board.mark(c, r) = kStarBox;
        expectChoice(rig.run(), k.want, std::to_string(k.stars.size()) + " stars");
    }
}

TEST(Sacrifice, ChainOfThreeBeatsASingleStarBox) {
    SearchRig rig;
    for (auto [c, r] : {std::pair{0, 0}, {8, 0}, {8, 4}})
        rig.board.mark(c, r) = kStarBox;
    // Columns 0's boxes (0, 2) and (0, 3) get their right sides: a corridor down to (0, 4).
    rig.board.drawVertical(1, 2);
    rig.board.drawVertical(1, 3);
    // (0, 2) and (0, 3) hold 5 and open at the bottom; each opening of the corridor costs 3.
    expectChoice(rig.run(), {0, 2, 3, 1, 3}, "corridor");
}

TEST(Sacrifice, TopAndBottomOpensRightLeftAndRightOpensBottom) {
    struct Case {
        bool horizontalPair;
        Expect want;
    };
    for (const Case& k : {Case{true, {4, 2, 1, 2, 1}}, Case{false, {4, 2, 3, 1, 1}}}) {
        SearchRig rig;
        for (auto [c, r] : {std::pair{0, 0}, {0, 4}, {8, 0}, {8, 4}})
            rig.board.mark(c, r) = kStarBox;
        if (k.horizontalPair) {
            rig.board.drawHorizontal(4, 2); // (4, 2) holds 10
            rig.board.drawHorizontal(4, 3);
        } else {
            rig.board.drawVertical(4, 2); // (4, 2) holds 5
            rig.board.drawVertical(5, 2);
        }
        expectChoice(rig.run(), k.want, k.horizontalPair ? "10" : "5");
    }
}

TEST(Sacrifice, ClosedRingCountsBothLastBoxes) {
    for (bool star : {false, true}) {
        SearchRig rig;
        test::drawPicture(rig.board, {
                                         "+-+-+-+-+-+-+-+-+-+",
                                         "|# # # # # # # # #|",
                                         "+ + + + + + + + + +",
                                         "|# # #     # # # #|",
                                         "+ + + + + + + + + +",
                                         "|# # #     # # # #|",
                                         "+ + + + + + + + + +",
                                         "|# # # # # # # # #|",
                                         "+ + + + + + + + + +",
                                         "|# # # # # # # # #|",
                                         "+-+-+-+-+-+-+-+-+-+",
                                     });
        if (star) rig.board.mark(4, 2) = kStarBox;
        // Taking (3, 1), (3, 2) in the first pass, then (4, 1), whose line also completes (4, 2).
        expectChoice(rig.run(), {3, 1, 1, 2, star ? 9 : 4}, star ? "star" : "plain");
    }
}

TEST(Sacrifice, NoTwoSidedBoxMeansNoOpeningAndOnePause) {
    SearchRig rig;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 5; ++r)
            rig.board.side(c, r) = kComputerBox;
    expectChoice(rig.run(), {0, 0, 0, 0, 0}, "all claimed");
    EXPECT_EQ(rig.log, (Log{"sleep 10", "kursor"}));
}

TEST(Sacrifice, PausesOncePlusOncePerOpening) {
    SearchRig rig(3);
    rig.run(); // the four corners
    EXPECT_EQ(count(rig.log, "sleep 10"), 5);
    EXPECT_EQ(rig.log[1], "kursor");
    EXPECT_EQ(count(rig.log, "pump"), 0); // the search does not let the window work
}

// Random positions on every shape: lines drawn at random (three-sided and complete boxes
// included), random stars. The fast search must answer exactly as the full passes do.
TEST(Sacrifice, FastSearchMatchesFullPasses) {
    std::mt19937 rng(20261231);
    int compared = 0;
    for (int round = 0; round < 600; ++round) {
        const int shape = round % kShapeCount;
        Board b;
        b.setShape(shape);
        b.leer();
        std::vector<test::OpenLine> open = test::openLines(b);
        std::shuffle(open.begin(), open.end(), rng);
        const std::size_t drawn =
            std::uniform_int_distribution<std::size_t>(open.size() / 3, open.size())(rng);
        for (std::size_t k = 0; k < drawn; ++k)
            test::drawLine(b, open[k]);
        for (int s = 0; s < 10; ++s) {
            const int c = std::uniform_int_distribution<int>(0, b.columns() - 1)(rng);
            const int r = std::uniform_int_distribution<int>(0, b.rows() - 1)(rng);
            if (b.isGridBox(c, r)) b.mark(c, r) = kStarBox;
        }
        test::Log log;
        test::RecordingView view(log);
        InstantPacer pacer;
        Sacrifice search(pacer, view);
        const SacrificeChoice fast = search.hart(b);
        const SacrificeChoice slow = hartReference(b);
        ASSERT_EQ(std::tie(fast.l2, fast.t2, fast.a2, fast.bt, fast.cost),
                  std::tie(slow.l2, slow.t2, slow.a2, slow.bt, slow.cost))
            << "round " << round << " shape " << shape << " lines " << drawn;
        compared += slow.a2 != 0;
    }
    EXPECT_GT(compared, 400); // most positions had openings
}

// Positions as play leaves them for the search: no three-sided box, every chain the player
// opened taken to its end, stars here and there. Compared all along a game's lines.
TEST(Sacrifice, FastSearchMatchesFullPassesInPlay) {
    std::mt19937 rng(7);
    int compared = 0;
    for (int game = 0; game < 40; ++game) {
        Board b;
        b.setShape(game % kShapeCount);
        b.leer();
        for (int s = 0; s < 8; ++s) {
            const int c = std::uniform_int_distribution<int>(0, b.columns() - 1)(rng);
            const int r = std::uniform_int_distribution<int>(0, b.rows() - 1)(rng);
            if (b.isGridBox(c, r)) b.mark(c, r) = kStarBox;
        }
        test::Log log;
        test::RecordingView view(log);
        InstantPacer pacer;
        Sacrifice search(pacer, view);
        for (int line = 0;; ++line) {
            std::vector<test::OpenLine> open = test::openLines(b);
            if (open.empty()) break;
            test::drawLine(
                b, open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)]);
            // Whatever the line offers is taken, box by box.
            for (bool took = true; took;) {
                took = false;
                for (int c = 0; c < b.columns(); ++c)
                    for (int r = 0; r < b.rows(); ++r) {
                        if (!b.isGridBox(c, r)) continue;
                        const std::uint8_t v = b.side(c, r);
                        if (v == 7) b.drawHorizontal(c, r + 1), took = true;
                        if (v == 11) b.drawVertical(c + 1, r), took = true;
                        if (v == 13) b.drawHorizontal(c, r), took = true;
                        if (v == 14) b.drawVertical(c, r), took = true;
                        if (b.side(c, r) == kComplete) b.side(c, r) = kPlayerBox;
                    }
                for (int c = 0; c < b.columns(); ++c)
                    for (int r = 0; r < b.rows(); ++r)
                        if (b.isGridBox(c, r) && b.side(c, r) == kComplete)
                            b.side(c, r) = kComputerBox;
            }
            if (line % 3 != 0) continue;
            const SacrificeChoice fast = search.hart(b);
            const SacrificeChoice slow = hartReference(b);
            ASSERT_EQ(std::tie(fast.l2, fast.t2, fast.a2, fast.bt, fast.cost),
                      std::tie(slow.l2, slow.t2, slow.a2, slow.bt, slow.cost))
                << "game " << game << " line " << line;
            compared += slow.a2 != 0;
        }
    }
    EXPECT_GT(compared, 1000);
}

} // namespace
} // namespace quadrolix
