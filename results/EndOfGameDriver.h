// The end of a game and the return to idle, in the order the windows must show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "EndOfGame.h"
#include "EndOfGameView.h"
#include "HighScore.h"

namespace quadrolix {

class Game;

// What the end of a game keeps while its dialogs are open.
struct EndOfGameState {
    std::uint16_t lastGamePoints = 0;
    std::u16string winner;      // "SP" or "PC" of the game just ended
    HighScoreList list;         // the list with the new score placed
    std::optional<int> newLine; // index of the placed score, if any
};

// Installed as the game's end-of-game hook: Game::makelabel has refreshed the scoreboard,
// cleared the game-finished flag and stored the game-over answer before it calls us.
class EndOfGameDriver : public EndOfGame {
public:
    EndOfGameDriver(Game& game, EndOfGameView& view, HighScoreStorage& storage);

    // The game is over: result dialog, placement, name entry, writing, a fresh board, idle.
    // Returns early, writing nothing, when the application terminates while a dialog is open.
    void gameOver() override;
    // Abandon the board: no stars, a fresh board, idle. The screen pointer stays hidden; the
    // caller sets it back.
    void reset() override;

    const EndOfGameState& state() const { return m_state; }

    // The current list's section ("Exakt45").
    std::u16string currentSection() const;

private:
    void beginEnding();
    void idleRestore();

    Game& m_game;
    EndOfGameView& m_view;
    HighScoreStorage& m_storage;
    EndOfGameState m_state;
};

} // namespace quadrolix
