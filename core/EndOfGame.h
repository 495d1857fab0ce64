// What happens once makelabel has decided: the end-of-game sequence, or the reset to idle.
#pragma once

namespace quadrolix {

class Game;

class EndOfGame {
public:
    virtual ~EndOfGame();
    // makelabel(true) found the game over: run the whole end-of-game sequence. On return the
    // game-finished flag must be set (claiming stops at once).
    virtual void gameOver() = 0;
    // makelabel(false): abandon the board, lay out a fresh one and return to idle.
    virtual void reset() = 0;
};

// The engine's own ending, for headless play and the engine's tests: no dialogs, no pictures.
// gameOver marks the game finished and switches the stars off; reset switches the stars off,
// lays out a fresh board and clears the game-over flag with the board-input lock set.
class BasicEndOfGame : public EndOfGame {
public:
    explicit BasicEndOfGame(Game& game) : m_game(game) {}
    void gameOver() override;
    void reset() override;

private:
    Game& m_game;
};

} // namespace quadrolix
