// Tests of the bonus stars (count, draws, switching) and the star ring's geometry and ticks.
#include "BonusStars.h"
#include "Fakes.h"
#include "Poke.h"
#include "Scoreboard.h"
#include "StarRing.h"

#include <gtest/gtest.h>

using quadrolix::testsupport::poke;

namespace quadrolix {
namespace {

using namespace quadrolix::test;

// The game runs on recording fakes that write into one shared log, so a test can compare the order
// of calls across them. Members are built in the order they stand: the log before the fakes that
// refer to it, and view, pacer and rng before the game that takes them.
struct StarsFixture : ::testing::Test {
    Log log;
    FakeGameView view{log};
    FakePacer pacer{log};
    ScriptedRandom rng;
    Game game{view, pacer, rng};
    FakeEndView end{log};

    // Puts the shape number straight into the state and then rebuilds the board, in that order,
    // since setUpBoard takes the shape from there.
    void shape(int s) {
        poke(game, [&](quadrolix::GameState& st) { st.stelle = s; });
        game.setUpBoard();
    }
    int marked(std::uint8_t mark) const {
        int n = 0;
        for (int c = 0; c < game.board().columns(); ++c)
            for (int r = 0; r < game.board().rows(); ++r)
                n += game.board().mark(c, r) == mark;
        return n;
    }
};

// The threshold is the smallest number above half the total: 577 gives 288 + 1 = 289. Stars raise
// the total by five each, as on shape 5, where 45 boxes and 2 stars give 55.
TEST_F(StarsFixture, StarCountTotalAndThresholdPerShape) {
    const int stars[] = {10, 8, 6, 4, 4, 2, 6, 6, 4, 6};
    const int totals[] = {577, 445, 329, 207, 155, 55, 177, 147, 151, 209};
    const int thresholds[] = {289, 223, 165, 104, 78, 28, 89, 74, 76, 105};
    for (int s = 0; s < kShapeCount; ++s) {
        SCOPED_TRACE(s);
        shape(s);
        EXPECT_EQ(bonusStarCount(game.board().columns(), game.board().rows()), stars[s]);
        // toggleBonus flips the switch and the round before left it on; without this reset the
        // next call would take the stars away instead of drawing them.
        poke(game, [&](quadrolix::GameState& st) { st.bonus = false; });
        rng.draws.clear();
        toggleBonus(game, end);
        EXPECT_EQ(game.starCount(), stars[s]);
        EXPECT_EQ(marked(kStarBox), stars[s]);
        EXPECT_EQ(view.last.total, totals[s]);
        EXPECT_EQ(view.last.threshold, thresholds[s]);
        EXPECT_EQ(view.last.mindestens, "mindestens " + std::to_string(thresholds[s]));
    }
}

TEST_F(StarsFixture, DrawsXThenYUntilThePlainGridBoxAndPaintsTwoPixelsIn) {
    shape(5); // 9 x 5, two stars
    poke(game, [&](quadrolix::GameState& st) {
        st.board.mark(4, 2) = kNoBox; // pretend a hole
    });
    rng.draws = {4, 2, /* hole: again */ 1, 1, /* star: */ 1, 1, /* taken: again */ 8, 4};
    toggleBonus(game, end);
    // Two stars cost four pairs here: a hole or a taken box discards both numbers, and the next
    // try asks again for a column below 9, then a row below 5.
    EXPECT_EQ(rng.asked, (std::vector<int>{9, 5, 9, 5, 9, 5, 9, 5}));
    EXPECT_EQ(game.board().mark(1, 1), kStarBox);
    EXPECT_EQ(game.board().mark(8, 4), kStarBox);
    const Geometry& g = game.geometry();
    // The total is already 55 before the first star is painted, so the star count is set ahead of
    // the drawing. The poked hole changes only a mark, which is why 45 boxes stay free.
    const Log expected = {
        "hide rts",
        "bd 0 von 55 | 0 von 55 | 45 frei | mindestens 28",
        "star " + std::to_string(g.dotX(1) + 2) + "," + std::to_string(g.dotY(1) + 2),
        "star " + std::to_string(g.dotX(8) + 2) + "," + std::to_string(g.dotY(4) + 2),
        "bd 0 von 55 | 0 von 55 | 45 frei | mindestens 28",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(StarsFixture, SwitchingOffClearsEveryGridBoxAndSwitchingOnDrawsAfresh) {
    shape(8); // the cross: holes stay holes
    const int holes = marked(kNoBox);
    rng.draws = {0, 0, 1, 1, 2, 2, 3, 3};
    toggleBonus(game, end);
    EXPECT_TRUE(game.bonus());
    toggleBonus(game, end);
    EXPECT_FALSE(game.bonus());
    EXPECT_EQ(game.starCount(), 0);
    EXPECT_EQ(marked(kStarBox), 0);
    // Clearing may reset star marks only; a hole turned into a plain box would change the shape of
    // the board.
    EXPECT_EQ(marked(kNoBox), holes);
    EXPECT_EQ(end.emptyBoxes, game.board().boxCount());
    EXPECT_EQ(view.last.total, game.board().boxCount());
    rng.draws = {5, 5, 6, 6, 7, 7, 8, 8};
    toggleBonus(game, end);
    EXPECT_EQ(game.board().mark(5, 5) | game.board().mark(6, 6), kStarBox);
}

TEST(StarRing, PointsStepAndBackgroundAroundASixtyPixelLabel) {
    EXPECT_EQ(ringStep(60), 10); // 9.6
    EXPECT_EQ(ringStep(40), 6);  // 6.4
    EXPECT_EQ(ringStep(0), 0);
    const PixelRect label{100, 200, 60, 16};
    // The 20 points run clockwise: 0 to 8 along the top, 9 at the right, 10 to 18 back along the
    // bottom, 19 at the left.
    const auto p = ringPoints(label);
    EXPECT_EQ(p[0], (RingPoint{87, 194}));
    EXPECT_EQ(p[8], (RingPoint{167, 194}));
    EXPECT_EQ(p[9], (RingPoint{167, 205}));
    EXPECT_EQ(p[10], (RingPoint{167, 216}));
    EXPECT_EQ(p[18], (RingPoint{87, 216}));
    EXPECT_EQ(p[19], (RingPoint{87, 205}));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(p[k].x - p[k - 1].x, 10);
    EXPECT_EQ(ringBackground(p), (PixelRect{87, 194, 7 + 80, 7 + 22}));
}

TEST(StarRing, TicksChaseClockwiseFromZeroThreeSixNine) {
    StarRing ring;
    ring.start();
    using D = StarRing::Draw;
    // Each of the four stars draws its own point with true, then the point behind it with false;
    // behind 0 lies 19.
    EXPECT_EQ(ring.tick(), (std::array<D, 8>{D{0, true}, D{19, false}, D{3, true}, D{2, false},
                                             D{6, true}, D{5, false}, D{9, true}, D{8, false}}));
    EXPECT_EQ(ring.positions(), (std::array<int, 4>{1, 4, 7, 10}));
    for (int i = 0; i < 9; ++i)
        ring.tick();
    EXPECT_EQ(ring.positions(), (std::array<int, 4>{10, 13, 16, 19}));
    const auto d = ring.tick();
    EXPECT_EQ(d[6], (D{19, true}));
    EXPECT_EQ(ring.positions(), (std::array<int, 4>{11, 14, 17, 0}));
    ring.start();
    EXPECT_EQ(ring.positions(), (std::array<int, 4>{0, 3, 6, 9}));
}

TEST(Scoreboard, Label9StandsAtTheRightEdgeExceptOnShapesSevenAndEight) {
    // Board at x0 = 0 with w = 19, a label 40 pixels wide.
    EXPECT_EQ(label9Left(0, 0, 19, 31, 40), 549);
    // Shapes 7 and 3 both have 17 columns, so the shape number decides: 17 * 19 - 40 = 283, less 4
    // * 19 = 207.
    EXPECT_EQ(label9Left(7, 0, 19, 17, 40), 207); // ends four columns early
    EXPECT_EQ(label9Left(9, 0, 19, 23, 40), 397);
    EXPECT_EQ(label9Left(3, 0, 19, 17, 40), 283);
    EXPECT_EQ(label9Left(8, 0, 19, 15, 40), 214);
}

} // namespace
} // namespace quadrolix
