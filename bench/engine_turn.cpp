// Benchmarks of the computer's whole turn (captures and its free line) and of the sacrifice
// search on shape 0, early, middle and late in a game; every pause is instant here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <vector>

#include "Sacrifice.h"
#include "SacrificeReference.h"
#include "Session.h"

namespace quadrolix {
namespace {

class NullView : public GameView {
public:
    void paintLine(int, int, int, int, Rgb) override {}
    void paintBox(int, int, BoxPicture) override {}
    void setVisible(Control c, bool v) override { m_visible[static_cast<int>(c)] = v; }
    bool isVisible(Control c) const override { return m_visible[static_cast<int>(c)]; }
    void moveTo(Control, int, int) override {}
    void loadLineImages(bool) override {}
    void loadLinePointer() override {}
    void loadMarker(bool) override {}
    void setLabelOpaque(NameLabel, bool) override {}
    void setLabelTextColour(NameLabel, Rgb) override {}
    void setLabelBackground(NameLabel, Rgb) override {}
    void startTimer2(int) override {}
    void stopTimer2() override {}
    void setScreenPointer(Cursor) override {}
    void setWindowPointer(Cursor) override {}
    void kursor() override {}
    void bd(const Scoreboard& s) override { benchmark::DoNotOptimize(s.playerPoints); }
    void setBoxCountCaption(const std::string&) override {}
    void paintBackground() override {}
    void paintBoard() override {}

private:
    bool m_visible[16] = {};
};

// A position before the player's line at (selI, selJ) of the state.
struct Snapshot {
    GameState state;
    bool vertical = false;
};

enum Phase { kEarly, kMiddle, kLate };

bool givesThirdSide(const Board& b, bool vertical, int i, int j) {
    auto sides = [&](int c, int r) { return std::popcount(unsigned(b.side(c, r) & 15)); };
    if (vertical) return sides(i - 1, j) >= 2 || sides(i, j) >= 2;
    return sides(i, j - 1) >= 2 || sides(i, j) >= 2;
}

// A seeded game on shape 0 against "Standard", the player drawing safe lines while there are
// any: the snapshot is taken before a line of the player that completes no box, early (after
// 15 % of the lines), in the middle (50 %) and late (the first time no safe line is left, so
// the player's line opens a chain and the computer must capture, then sacrifice).
Snapshot makeSnapshot(Phase phase, std::uint32_t seed) {
    NullView view;
    InstantPacer pacer;
    SeededRandom random(seed);
    std::mt19937 player(seed);
    Session session(view, pacer, std::nullopt, &random);
    Game& game = session.game();
    game.setOptions(0, kModeStandard, true);
    game.gitter();
    game.prepareStart(); // the flag names the computer: the player begins
    game.wechsel();
    game.beilauf(false);
    int lines = 0;
    int total = 0;
    for (int c = 0; c < 31; ++c)
        for (int r = 0; r < 17; ++r)
            total += game.board().isOpenVertical(c, r) + game.board().isOpenHorizontal(c, r);
    while (!game.gameFinished()) {
        std::vector<std::pair<bool, std::pair<int, int>>> open, safe;
        for (int c = 0; c < 31; ++c)
            for (int r = 0; r < 17; ++r)
                for (bool v : {true, false})
                    if (v ? game.board().isOpenVertical(c, r)
                          : game.board().isOpenHorizontal(c, r)) {
                        open.push_back({v, {c, r}});
                        if (!givesThirdSide(game.board(), v, c, r)) safe.push_back({v, {c, r}});
                    }
        auto& pool = safe.empty() ? open : safe;
        auto [v, at] = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(player)];
        const bool completes = [&] {
            Board b = game.board();
            v ? b.drawVertical(at.first, at.second) : b.drawHorizontal(at.first, at.second);
            for (int c = 0; c < 31; ++c)
                for (int r = 0; r < 17; ++r)
                    if (b.side(c, r) == kComplete) return true;
            return false;
        }();
        const bool take = !completes && ((phase == kEarly && lines >= total * 15 / 100) ||
                                         (phase == kMiddle && lines >= total / 2) ||
                                         (phase == kLate && safe.empty()));
        game.select(at.first, at.second);
        if (take) return Snapshot{game.state(), v};
        v ? game.smd() : game.wmd();
        lines = 0;
        for (int c = 0; c < 31; ++c)
            for (int r = 0; r < 17; ++r)
                lines += (c > 0 && (game.board().side(c, r) & kLeft)) +
                         (r > 0 && (game.board().side(c, r) & kTop));
    }
    return {};
}

const Snapshot& snapshot(Phase phase) {
    static std::map<Phase, Snapshot> cache;
    auto it = cache.find(phase);
    if (it == cache.end()) it = cache.emplace(phase, makeSnapshot(phase, 4242)).first;
    return it->second;
}

// The player's line of the snapshot and the computer's whole answer: captures, one free line,
// the move back to the player.
void BM_ComputerTurn(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const Snapshot& s = snapshot(static_cast<Phase>(state.range(1)));
    NullView view;
    InstantPacer pacer;
    SeededRandom random(7);
    Session session(view, pacer, std::nullopt, &random);
    Game& game = session.game();
    game.setOptions(0, mode, true);
    game.gitter();
    game.prepareStart();
    // The player's turn in this mode, on the snapshot's board.
    GameState position = s.state;
    position.status = mode;
    position.antwort = true;
    position.computersTurn = false;
    position.inputLock = false;
    position.gameOver = position.gameFinished = false;
    game.restore(position);
    game.haufig();
    game.bd();
    position = game.state();
    const SeededRandom seeded(7);
    std::int64_t captures = 0;
    for (auto _ : state) {
        game.restore(position);
        random = seeded;
        s.vertical ? game.smd() : game.wmd();
        captures += game.claimed() - position.claimed;
        benchmark::DoNotOptimize(game.board());
    }
    state.counters["captured"] =
        benchmark::Counter(static_cast<double>(captures), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputerTurn)
    ->ArgNames({"mode", "phase"})
    ->ArgsProduct({{kModeStandard, kModeZerstreut, kModeExakt}, {kEarly, kMiddle, kLate}})
    ->Unit(benchmark::kMicrosecond);

// The sacrifice search alone on the late position after the player's opening line and the
// computer's captures: the board is full of two-sided boxes.
Board lateSearchBoard() {
    const Snapshot& s = snapshot(kLate);
    NullView view;
    InstantPacer pacer;
    SeededRandom random(7);
    Session session(view, pacer, std::nullopt, &random);
    Game& game = session.game();
    game.setOptions(0, kModeStandard, true);
    game.gitter();
    // The player's line is drawn; the computer takes what it offers.
    GameState position = s.state;
    if (s.vertical)
        position.board.drawVertical(position.selI, position.selJ);
    else
        position.board.drawHorizontal(position.selI, position.selJ);
    position.computersTurn = true;
    game.restore(position);
    while (session.computer().such())
        game.voll();
    return game.board();
}

int twoSided(const Board& b) {
    int n = 0;
    for (int c = 0; c < b.columns(); ++c)
        for (int r = 0; r < b.rows(); ++r)
            n += b.isGridBox(c, r) && std::popcount(unsigned(b.side(c, r))) == 2 &&
                 b.side(c, r) < 16;
    return n;
}

void BM_SacrificeSearch(benchmark::State& state) {
    const Board board = lateSearchBoard();
    NullView view;
    InstantPacer pacer;
    Sacrifice search(pacer, view);
    for (auto _ : state)
        benchmark::DoNotOptimize(search.hart(board));
    state.counters["two_sided"] = twoSided(board);
}
BENCHMARK(BM_SacrificeSearch)->Unit(benchmark::kMicrosecond);

// The same search as plain full passes, for comparison.
void BM_SacrificeSearchFullPasses(benchmark::State& state) {
    const Board board = lateSearchBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(hartReference(board));
    state.counters["two_sided"] = twoSided(board);
}
BENCHMARK(BM_SacrificeSearchFullPasses)->Unit(benchmark::kMicrosecond);

// Whole seeded games on shape 0 against each mode, the player drawing safe lines while there are
// any. Besides the game's time, the slowest single turn (the player's line and the computer's
// whole answer) is reported: a turn that looks slow is replayed from its saved state and counted
// at its fastest replay, so that an interrupt of the machine is not taken for the turn's cost.
void BM_WholeGame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;
    double slowest = 0;
    int slowestBoxes = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        NullView view;
        InstantPacer pacer;
        SeededRandom random(seed);
        std::mt19937 player(seed);
        ++seed;
        Session session(view, pacer, std::nullopt, &random);
        Game& game = session.game();
        game.setOptions(0, mode, true);
        game.gitter();
        game.prepareStart();
        if (seed % 2) game.lotteryStep(); // the flag names the player: the computer begins
        game.wechsel();
        game.beilauf(false);
        while (!game.gameFinished()) {
            std::vector<std::pair<bool, std::pair<int, int>>> open, safe;
            for (int c = 0; c < 31; ++c)
                for (int r = 0; r < 17; ++r)
                    for (bool v : {true, false})
                        if (v ? game.board().isOpenVertical(c, r)
                              : game.board().isOpenHorizontal(c, r)) {
                            open.push_back({v, {c, r}});
                            if (!givesThirdSide(game.board(), v, c, r)) safe.push_back({v, {c, r}});
                        }
            auto& pool = safe.empty() ? open : safe;
            auto [v, at] =
                pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(player)];
            game.select(at.first, at.second);
            // The state a turn reads and writes, to replay the turn.
            const GameState before = game.state();
            const SeededRandom randomBefore = random;
            auto turn = [&] {
                const auto t0 = Clock::now();
                v ? game.smd() : game.wmd();
                return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            };
            double us = turn();
            if (us > slowest) {
                for (int k = 0; k < 5; ++k) {
                    game.restore(before);
                    random = randomBefore;
                    us = std::min(us, turn());
                }
                if (us > slowest) slowest = us, slowestBoxes = game.claimed() - before.claimed;
            }
        }
    }
    state.counters["slowest_turn_us"] = slowest;
    state.counters["slowest_turn_boxes"] = slowestBoxes;
}
BENCHMARK(BM_WholeGame)->ArgName("mode")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quadrolix
