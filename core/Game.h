// The game state and the rules of lines, claims and turns, acting on the screen through GameView.
#pragma once

#include <cstdint>

#include "Board.h"
#include "ComputerPlayer.h"
#include "EndOfGame.h"
#include "GameView.h"
#include "Pacer.h"
#include "Random.h"
#include "Scores.h"

namespace quadrolix {

// Computer modes (the setting status).
inline constexpr int kModeStandard = 0;  // "Standard"
inline constexpr int kModeZerstreut = 1; // "Zerstreut"
inline constexpr int kModeExakt = 2;     // "Exakt"

// Everything a game knows between two calls: the board, the options it plays by, the scores,
// the turn and the flags of the rules. A plain value, so a position can be kept and set up whole.
struct GameState {
    Board board;
    Geometry geometry;
    int stelle = 0;             // grid shape 0..9
    int status = kModeStandard; // computer mode
    bool antwort = true;        // delay setting
    int lineBlinks = 7;         // computer's free line: 7 (delay on) or 3
    int captureBlinks = 3;      // capture lines: 3 (delay on) or 1
    bool bonus = false;         // bonus switch
    std::uint8_t starCount = 0; // bonus stars on the board
    std::uint16_t playerPoints = 0;
    std::uint16_t computerPoints = 0;
    std::uint16_t claimed = 0;  // claimed-box count
    int threshold = 0;          // M, stored by bd
    bool computersTurn = false; // the computer's-turn flag
    int lotteryCount = 0;       // lottery steps left before the first turn
    bool inputLock = true;      // board-input lock
    bool lineDrawn = false;     // a line has been drawn in this game
    bool gameOver = false;      // the game is decided
    bool gameFinished = false;  // the end-of-game sequence has run
    bool blinkPhase = true;     // phase of the player's label blinking
    Rgb lineColour = kPlayerLineColour;
    int selI = 0; // the selected line (i, j)
    int selJ = 0;
};

// The rules of lines, claims and turns. The state is the game's own: the windows, the opponent
// and the end of a game read it and change it only through the rules below.
class Game {
public:
    Game(GameView& view, Pacer& pacer, Random& random);

    // Set once before play; the defaults are none (such answers false, neu draws nothing) and
    // the engine's own BasicEndOfGame.
    void setComputer(ComputerPlayer* computer) { m_computer = computer; }
    void setEndOfGame(EndOfGame* end) { m_end = end ? end : &m_basicEnd; }

    GameView& view() { return m_view; }
    Pacer& pacer() { return m_pacer; }
    Random& rng() { return m_random; }

    // --- The state, to read -------------------------------------------------------------
    const GameState& state() const { return m_s; }
    const Board& board() const { return m_s.board; }
    const Geometry& geometry() const { return m_s.geometry; }
    int stelle() const { return m_s.stelle; }
    int status() const { return m_s.status; }
    bool antwort() const { return m_s.antwort; }
    int lineBlinks() const { return m_s.lineBlinks; }
    int captureBlinks() const { return m_s.captureBlinks; }
    bool bonus() const { return m_s.bonus; }
    std::uint8_t starCount() const { return m_s.starCount; }
    std::uint16_t playerPoints() const { return m_s.playerPoints; }
    std::uint16_t computerPoints() const { return m_s.computerPoints; }
    std::uint16_t claimed() const { return m_s.claimed; }
    int threshold() const { return m_s.threshold; }
    bool computersTurn() const { return m_s.computersTurn; }
    int lotteryCount() const { return m_s.lotteryCount; }
    bool inputLock() const { return m_s.inputLock; }
    bool lineDrawn() const { return m_s.lineDrawn; }
    bool gameOver() const { return m_s.gameOver; }
    bool gameFinished() const { return m_s.gameFinished; }
    bool blinkPhase() const { return m_s.blinkPhase; }
    Rgb lineColour() const { return m_s.lineColour; }
    int selI() const { return m_s.selI; }
    int selJ() const { return m_s.selJ; }
    int total() const { return totalPoints(m_s.board.boxCount(), m_s.starCount); }
    // The one winner rule: the player wins only with strictly more points (a tie cannot arise,
    // the total is always odd); in every other case the computer is named.
    bool playerWon() const { return playerWins(m_s.playerPoints, m_s.computerPoints); }
    // A game is running: a line is drawn and the game is not decided yet.
    bool running() const { return m_s.lineDrawn && !m_s.gameOver; }

    // Sets up a whole position at once (a kept one, or one a test or benchmark builds).
    void restore(const GameState& state) { m_s = state; }

    // --- Options ------------------------------------------------------------------------
    // The stored options, taken over as the program starts.
    void setOptions(int stelle, int status, bool antwort);
    // A new grid shape: it has no stars yet (the caller lays out its board with gitter).
    void chooseShape(int stelle);
    void setStatus(int status) { m_s.status = status; }
    // The press on the delay button: the setting flips and the blink counts follow at once.
    void toggleAntwort();
    // haufig: the blink counts from the delay setting (7/3 with it on, 3/1 with it off).
    void haufig();

    // --- Board set-up -------------------------------------------------------------------
    // gitter: lays out a fresh board of shape stelle (points 0, line-drawn flag clear, geometry
    // from "cll"), painting through the view, and refreshes the scoreboard when no game is over.
    void gitter();
    // The steps of gitter that touch no screen: dimensions, reset, counters, geometry.
    void setUpBoard();

    // --- Bonus stars --------------------------------------------------------------------
    // The bonus switch and the stars it puts on the board: the count (bsterne sets it before
    // it places them), a box marked as a star box, and a star box made plain again.
    void setBonus(bool on) { m_s.bonus = on; }
    void setStarCount(std::uint8_t count) { m_s.starCount = count; }
    void markStar(int c, int r);
    void unmarkStar(int c, int r);
    // The switch off and no stars counted (their marks go with the next fresh board).
    void switchStarsOff();

    // --- A game's life ------------------------------------------------------------------
    // starten's state changes: the computer's-turn flag true (the lottery flips it from there),
    // claimed-box count 0, game-over and game-finished flags clear.
    void prepareStart();
    // starten's draw, after prepareStart: seeds the generator (the program passes the clock),
    // then the lottery count: 13 while no settings file exists (the first run), otherwise
    // 10 + random(20). The first run draws nothing.
    void drawLottery(bool settingsFileExists, std::uint32_t seed);
    // One step of the beginner lottery: flips the computer's-turn flag and counts down; true on
    // the last step. Starting from true, an even count leaves the flag true, and the turn switch
    // then lets the player begin; an odd count lets the computer begin.
    bool lotteryStep();
    // A confirmed abort: the claims go, then the board is abandoned for a fresh one and idle
    // (makelabel(false)).
    void abort();
    // The end of a game has begun: claiming stops at once, the stars are off.
    void finish();
    // After the result: the claims are counted no more (the scoreboard shows every box free).
    void clearClaims() { m_s.claimed = 0; }
    // Back to idle: nothing decided, the board takes no line until the next game.
    void returnToIdle();

    // --- Lines and claims ---------------------------------------------------------------
    // The open line under the pointer, the one a press or key draws.
    void select(int i, int j);
    // The player's vertical / horizontal line at the selected line (selI, selJ). X and Y are the
    // pointer position (unused).
    void smd(int X = 1, int Y = 1);
    void wmd(int X = 1, int Y = 1);
    // The computer's line: side `side` (kLeft, kTop, kRight or kBottom) of box (c, r), recorded
    // in that box and in its neighbour across the line.
    void drawSide(int c, int r, std::uint8_t side);
    // The computer has begun its line of this game.
    void noteLineDrawn() { m_s.lineDrawn = true; }
    // Claims the boxes completed by the line just drawn, for the side that moves.
    bool voll();
    bool fill();

    // --- Turns --------------------------------------------------------------------------
    void wechsel();
    void l5();
    void l16(bool b);
    void beilauf(bool b);
    void stfarb();
    void kursor() { m_view.kursor(); }
    void Timer2Timer();

    // --- Scores -------------------------------------------------------------------------
    // bd: T, M and F to the scoreboard; stores M.
    void bd();
    // After every claim (n = true) and for a fresh board: the game-over test, then the end of
    // the game or, with n = false, the reset to idle.
    void makelabel(bool n);

private:
    void playerLine(bool vertical);
    void paintThinBorder(int x1, int y1, int x2, int y2, bool toGridBox);

    GameState m_s;
    GameView& m_view;
    Pacer& m_pacer;
    Random& m_random;
    ComputerPlayer* m_computer = nullptr;
    BasicEndOfGame m_basicEnd{*this};
    EndOfGame* m_end = &m_basicEnd;
};

} // namespace quadrolix
