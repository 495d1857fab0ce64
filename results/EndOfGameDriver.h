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

// Flags and data the dialogs share with the end of a game.
struct EndOfGameState {
    bool resultAcknowledged = false; // set by the result dialog's OK or Enter
    bool entryCancelled = false;     // set by Esc in the high-score dialog (cleared on its show)
    bool listFromButton = false;     // the high-score dialog was opened from its tool button
    bool starRing = false;           // the winner's ring is up (the high-score dialog stops it)
    std::uint16_t lastGamePoints = 0;
    std::u16string winner;      // "SP" or "PC" of the game just ended
    HighScoreList list;         // the lines the high-score dialog shows
    std::optional<int> newLine; // index of the placed score, if any
};

// Installed as the game's end-of-game hook: Game::makelabel has refreshed the scoreboard,
// cleared the game-finished flag and stored the game-over answer before it calls us.
class EndOfGameDriver : public EndOfGame {
public:
    EndOfGameDriver(Game& game, EndOfGameView& view, HighScoreStorage& storage);

    // The game is over: result dialog, placement, name entry, writing, idle. Returns early,
    // writing nothing, when the application terminates during one of the dialog waits.
    void gameOver() override;
    // Abandon the board: no stars, a fresh board, idle. The screen pointer stays hidden; the
    // caller sets it back.
    void reset() override;

    EndOfGameState& state() { return m_state; }
    const EndOfGameState& state() const { return m_state; }

    // The current list's section ("Exakt45").
    std::u16string currentSection() const;

private:
    void beginEnding();
    void idleRestore();
    template <class Done> bool waitUntil(Done done);

    Game& m_game;
    EndOfGameView& m_view;
    HighScoreStorage& m_storage;
    EndOfGameState m_state;
};

} // namespace quadrolix
