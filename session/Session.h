// One game's machinery wired once: the rules, the computer opponent, the end of a game and the
// random draws. The window, the tests, the benchmarks and the manual's pictures all play
// through it.
#pragma once

#include "Computer.h"
#include "EndOfGameDriver.h"
#include "Game.h"
#include "Random.h"

#include <memory>
#include <optional>

namespace quadrolix {

class Session {
public:
    // The end of a game as the windows show it: result, high-score list, name entry.
    struct Ending {
        EndOfGameView& view;
        HighScoreStorage& storage;
    };

    // `random` replaces the session's own seeded generator (tests script the draws); without
    // `ending` a game ends the engine's own way, with no dialogs.
    Session(GameView& view, Pacer& pacer, std::optional<Ending> ending = std::nullopt,
            Random* random = nullptr);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }
    Computer& computer() { return m_computer; }
    Random& random() { return *m_rng; }
    // The windows' end of a game, when the session has one.
    EndOfGameDriver* ending() { return m_end ? &*m_end : nullptr; }
    const EndOfGameDriver* ending() const { return m_end ? &*m_end : nullptr; }

private:
    SeededRandom m_ownRandom;
    Random* m_rng;
    Game m_game;
    Computer m_computer{m_game};
    std::optional<EndOfGameDriver> m_end;
};

} // namespace quadrolix
