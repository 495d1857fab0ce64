// Seeded whole games on every shape, in every mode, with the delay setting on and off: a scripted
// player draws random open lines against the computer, and the tables are checked after every line.
#include "Poke.h"
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "Computer.h"
#include "Fakes.h"

using quadrolix::testsupport::poke;

namespace quadrolix {
namespace {

// Ties a running game to copies of its starting tables, so that check can compare the two at any
// moment. It is filled by a braced list in playGame, so the order of the fields matters. Whoever
// calls check sets where first, because every failure message begins with it.
struct Invariants {
    const Game& game;
    Board::Table marks;   // grid marks as laid out (with the stars)
    Board::Table outline; // side bytes of the fresh board
    int stars = 0;
    std::string where;

    // Counts the side bits of the grid boxes. A line between two boxes adds 2, one bit in each, so
    // callers take the difference across a move. Claiming a box must keep its low four bits, or
    // these differences would be wrong.
    int drawnBits() const {
        int n = 0;
        for (int c = 0; c < game.board().columns(); ++c)
            for (int r = 0; r < game.board().rows(); ++r)
                if (game.board().isGridBox(c, r))
                    n += std::popcount(static_cast<unsigned>(game.board().side(c, r) & 15));
        return n;
    }

    // completeAllowed: boxes of 15 may stand (just after such, or after an early end).
    void check(bool completeAllowed) const {
        const Board& b = game.board();
        // A failed ASSERT returns from check alone, so the caller carries on; playGame therefore
        // asks for fatal failures itself.
        ASSERT_EQ(b.marks(), marks) << where << ": grid marks changed";
        int claimed = 0, player = 0, computer = 0;
        // Runs one entry past the rectangle on each side, so that a stray write into the border is
        // noticed too.
        for (int c = -1; c <= b.columns(); ++c) {
            for (int r = -1; r <= b.rows(); ++r) {
                const std::uint8_t s = b.side(c, r);
                // The rectangle is tested first, so isGridBox is not asked about coordinates
                // outside it.
                if (!b.inRectangle(c, r) || !b.isGridBox(c, r)) {
                    ASSERT_EQ(s, 0) << where << ": hole or spare entry " << c << "," << r;
                    continue;
                }
                // Sides may be added to a box but its border bits must stay. With an outline of 3,
                // a box holding 7 passes (7 & 3 is 3) and one holding 5 fails (5 & 3 is 1).
                ASSERT_EQ(s & outline[tableIndex(c, r)], outline[tableIndex(c, r)])
                    << where << ": outline lost at " << c << "," << r;
                ASSERT_TRUE(s <= 15 || s == kPlayerBox || s == kComputerBox)
                    << where << ": box " << c << "," << r << " holds " << int(s);
                if (!completeAllowed) {
                    ASSERT_NE(s, kComplete) << where << ": unclaimed complete box";
                }
                // A drawn line is recorded in both boxes beside it.
                if (c + 1 < b.columns() && b.isGridBox(c + 1, r)) {
                    // The two boxes use different bits for the same line, hence the bool casts.
                    // Looking right and down is enough, since the left and upper neighbours have
                    // already compared theirs.
                    ASSERT_EQ(bool(s & kRight), bool(b.side(c + 1, r) & kLeft))
                        << where << ": vertical line " << c + 1 << "," << r;
                }
                if (r + 1 < b.rows() && b.isGridBox(c, r + 1)) {
                    ASSERT_EQ(bool(s & kBottom), bool(b.side(c, r + 1) & kTop))
                        << where << ": horizontal line " << c << "," << r + 1;
                }
                const int value = b.isStarBox(c, r) ? 1 + kStarValue : 1;
                if (s == kPlayerBox) ++claimed, player += value;
                if (s == kComputerBox) ++claimed, computer += value;
            }
        }
        // The counters of the game must equal what the board itself adds up to, star values
        // included.
        ASSERT_EQ(claimed, game.claimed()) << where;
        ASSERT_EQ(player, game.playerPoints()) << where;
        ASSERT_EQ(computer, game.computerPoints()) << where;
        // The game is finished exactly when the rules say it is over.
        const bool over =
            isGameOver(game.claimed(), b.boxCount(), game.playerPoints(), game.computerPoints(),
                       totalPoints(b.boxCount(), stars), game.antwort());
        ASSERT_EQ(game.gameFinished(), over) << where;
        ASSERT_EQ(game.gameOver(), over) << where;
    }
};

// Checks the tables after each of the computer's lines.
class CheckedComputer : public ComputerPlayer {
public:
    // Both references must outlive this wrapper. The inner computer makes the moves; the wrapper
    // measures the board before and after.
    CheckedComputer(Computer& inner, Invariants& inv) : m_inner(inner), m_inv(inv) {}
    bool such() override {
        const int before = m_inv.drawnBits();
        const bool took = m_inner.such();
        m_inv.where = "after such";
        EXPECT_EQ(m_inv.drawnBits() - before, took ? 2 : 0) << "one capture line";
        m_inv.check(true);
        return took;
    }
    void neu(bool b) override {
        const int before = m_inv.drawnBits();
        m_inner.neu(b);
        m_inv.where = "after neu";
        const int added = m_inv.drawnBits() - before;
        // A bt other than 0 must go with exactly one new line, and a bt of 0 with none.
        EXPECT_EQ(added, m_inner.bt ? 2 : 0) << "one free line, and bt tells";
        if (m_inv.game.status() == kModeExakt) {
            EXPECT_EQ(added, 2) << "Exakt always finds a line";
        }
        ++lines;
        m_inv.check(false);
    }
    int lines = 0;

private:
    Computer& m_inner;
    Invariants& m_inv;
};

struct Outcome {
    bool finished = false;
    int playerLines = 0;
};

Outcome playGame(int shape, int mode, bool antwort, std::uint32_t seed) {
    test::Log log;
    test::RecordingView view(log);
    test::RecordingPacer pacer(log);
    view.quiet = pacer.quiet = true;
    SeededRandom gameRandom(seed);
    // The player has a generator of its own, so draws made by the game do not shift the player's
    // choices. Seed 102 gives 807755 here.
    std::mt19937 player(seed * 7919u + 17u);
    Game game(view, pacer, gameRandom);
    Computer computer(game);
    poke(game, [&](quadrolix::GameState& st) {
        st.stelle = shape;
        st.status = mode;
        st.antwort = antwort;
    });
    game.haufig();
    game.gitter();

    // Stars on some games, an even number as the bonus rule places them.
    Invariants inv{game, {}, game.board().sides(), 0, ""};
    if (seed % 2 == 0) {
        std::vector<std::pair<int, int>> boxes;
        for (int c = 0; c < game.board().columns(); ++c)
            for (int r = 0; r < game.board().rows(); ++r)
                if (game.board().isGridBox(c, r)) boxes.push_back({c, r});
        std::shuffle(boxes.begin(), boxes.end(), player);
        // The shuffled list has no duplicates, so its first four entries are four different boxes.
        for (int k = 0; k < 4; ++k)
            poke(game, [&](quadrolix::GameState& st) {
                st.board.mark(boxes[k].first, boxes[k].second) = kStarBox;
            });
        // The count must agree with the marks just set, since it enters the total of points that
        // check works out.
        poke(game, [&](quadrolix::GameState& st) {
            st.starCount = 4;
            st.bonus = true;
        });
    }
    // Copied after the stars are placed, because check demands that the marks stay exactly like
    // this.
    inv.marks = game.board().marks();
    inv.stars = game.starCount();

    CheckedComputer checked(computer, inv);
    game.setComputer(&checked);
    game.prepareStart();
    game.bd();
    // Between 10 and 29 flips, with even and odd equally likely: 12 leave the turn as it was, 13
    // pass it to the other side.
    const int flips = 10 + std::uniform_int_distribution<int>(0, 19)(player);
    for (int k = 0; k < flips; ++k)
        poke(game, [&](quadrolix::GameState& st) { st.computersTurn = !st.computersTurn; });
    game.wechsel();
    // If the computer begins, its opening must be over when this returns, since the loop expects
    // the player's turn and an unlocked board.
    game.beilauf(false);

    Outcome out;
    // Each line between boxes uses two of their four sides, so a board has at most twice as many
    // lines as boxes. The limit lies above that, 190 for 45 boxes, and stops a game that would not
    // end.
    const int limit = 2 * game.board().boxCount() + 100;
    while (!game.gameFinished() && out.playerLines < limit) {
        EXPECT_FALSE(game.computersTurn());
        EXPECT_FALSE(game.inputLock());
        std::vector<std::pair<bool, std::pair<int, int>>> open;
        for (int c = 0; c < game.board().columns(); ++c)
            for (int r = 0; r < game.board().rows(); ++r) {
                if (game.board().isOpenVertical(c, r)) open.push_back({true, {c, r}});
                if (game.board().isOpenHorizontal(c, r)) open.push_back({false, {c, r}});
            }
        if (open.empty()) {
            ADD_FAILURE() << "no open line left, yet the game goes on";
            break;
        }
        auto [vertical, at] =
            open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(player)];
        // The chosen line is handed over in selI and selJ; both handlers get zeros as arguments.
        poke(game, [&](quadrolix::GameState& st) {
            st.selI = at.first;
            st.selJ = at.second;
        });
        const int before = inv.drawnBits();
        if (vertical)
            game.smd(0, 0);
        else
            game.wmd(0, 0);
        ++out.playerLines;
        inv.where = "after the player's line " + std::to_string(out.playerLines);
        if (!game.gameFinished()) {
            // At least 2, not exactly 2, because the computer's replies happen within the same
            // call. One capture and one free line after the player's make it 6.
            EXPECT_GE(inv.drawnBits() - before, 2);
        }
        // Complete boxes without an owner are accepted only once the game has finished.
        inv.check(game.gameFinished());
        if (::testing::Test::HasFatalFailure()) break;
    }
    out.finished = game.gameFinished();
    // With the setting off a game may end before all boxes are claimed, so the full count is
    // demanded only with it on.
    if (antwort && out.finished) {
        EXPECT_EQ(game.claimed(), game.board().boxCount()) << "delay on: the full board";
        EXPECT_EQ(game.playerPoints() + game.computerPoints(),
                  totalPoints(game.board().boxCount(), 4 * (seed % 2 == 0)));
    }
    EXPECT_TRUE(game.inputLock()) << "a finished game keeps the board locked";
    return out;
}

TEST(SelfPlay, GamesOnEveryShapeModeAndDelaySetting) {

    for (int shape = 0; shape < kShapeCount; ++shape)
        for (int mode : {kModeStandard, kModeZerstreut, kModeExakt})
            for (bool antwort : {true, false})
                for (std::uint32_t seed : {1u, 2u}) {
                    SCOPED_TRACE("shape " + std::to_string(shape) + " mode " +
                                 std::to_string(mode) + " antwort " + std::to_string(antwort) +
                                 " seed " + std::to_string(seed));
                    // Adding a multiple of 100 gives each shape its own games and keeps the seed's
                    // parity, so seed 2 plays with stars and seed 1 without.
                    const Outcome o = playGame(shape, mode, antwort, seed + 100u * shape);
                    EXPECT_TRUE(o.finished);

                    // Stops at the first broken game, whose trace names the combination.
                    if (HasFatalFailure()) return;
                }
}

} // namespace
} // namespace quadrolix
