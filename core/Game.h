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

    // --- Board set-up -------------------------------------------------------------------
    // gitter: lays out a fresh board of shape stelle (points 0, line-drawn flag clear, geometry
    // from "cll"), painting through the view, and refreshes the scoreboard when no game is over.
    void gitter();
    // The steps of gitter that touch no screen: dimensions, reset, counters, geometry.
    void setUpBoard();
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
    // haufig: the blink counts from the delay setting (7/3 with it on, 3/1 with it off).
    void haufig();
    // The press on the delay button: the setting flips and the blink counts follow at once.
    void toggleAntwort();

    // --- Lines and claims ---------------------------------------------------------------
    // The player's vertical / horizontal line at the selected line (selI, selJ). X and Y are the
    // pointer position (unused).
    void smd(int X = 1, int Y = 1);
    void wmd(int X = 1, int Y = 1);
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
    int total() const { return totalPoints(board.boxCount(), starCount); }

    // --- State (the main window's unit variables) ---------------------------------------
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

private:
    void playerLine(bool vertical);
    void paintThinBorder(int x1, int y1, int x2, int y2, bool toGridBox);

    GameView& m_view;
    Pacer& m_pacer;
    Random& m_random;
    ComputerPlayer* m_computer = nullptr;
    BasicEndOfGame m_basicEnd{*this};
    EndOfGame* m_end = &m_basicEnd;
};

} // namespace quadrolix
