// The computer opponent: its captures (such) and its one further line (neu) in the three modes.
#pragma once

#include <cstdint>

#include "ComputerPlayer.h"
#include "Game.h"
#include "Sacrifice.h"

namespace quadrolix {

class Computer : public ComputerPlayer {
public:
    explicit Computer(Game& game);

    bool such() override;
    void neu(bool b) override;

    // Capture lines whose upper or left end is the dot at pixel (x, y).
    void senkstrich(int x, int y);
    void waagstrich(int x, int y);
    // Places the marker of the computer's last line on waag (wg) or senk.
    void laden(bool wg);

    // neu's steps, on the working state below.
    void links();
    void rechts();
    void oben();
    void unten();
    int waagrecht();
    int senkrecht();
    void probe();
    void sicher();
    void ecke(int firstColumn, int lastColumn, int firstRow, int lastRow);
    void eckzug();
    void patzer();
    void zeigen(int kind);

    // Working state of one call of neu.
    std::uint8_t bt = 0; // 0 none, 1 horizontal, 2 vertical
    int c = 0;
    int r = 0;
    bool horizontal = false;
    int l2 = 0;
    int t2 = 0;
    int a2 = 0;

private:
    Game& m_game;
    Sacrifice m_sacrifice;
    int m_senkLeft = 0;
    int m_senkTop = 0;
    int m_waagLeft = 0;
    int m_waagTop = 0;
};

} // namespace quadrolix
