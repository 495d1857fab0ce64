// hart: the least-loss sacrifice search of mode "Exakt".
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Board.h"
#include "GameView.h"
#include "Pacer.h"

namespace quadrolix {

// The opening hart chose: box (l2, t2), side a2 (1 right, 2 left, 3 bottom), line kind bt
// (2 vertical, 1 horizontal). a2 = 0 and bt = 0 when no grid box has exactly two sides.
struct SacrificeChoice {
    int l2 = 0;
    int t2 = 0;
    int a2 = 0;
    std::uint8_t bt = 0;
    int cost = 0; // what the player would take after this opening (star boxes count 6)
};

// Tries every opening of a two-sided box, lets the player take all that it offers and keeps the
// cheapest; among equal costs the first in visiting order (column by column, top to bottom).
// The totals are those of full passes over the board, computed faster: in play (no three-sided
// box, consistent tables) mostly from the chains of two-sided boxes, measured once per search;
// otherwise each try is played out only along the boxes it reaches and abandoned once it
// cannot beat the best so far.
class Sacrifice {
public:
    Sacrifice(Pacer& pacer, GameView& view) : m_pacer(pacer), m_view(view) {}

    SacrificeChoice hart(const Board& board);

private:
    // Restores the scratch copy to the board, rests, clears the try.
    void frisch();
    // The player takes everything the current try offers; keeps the try if it is cheaper.
    void kette(const Board& board, SacrificeChoice& best);
    // The try now costing m_cost replaces the best so far only when it is cheaper.
    void keepIfCheaper(SacrificeChoice& best) const;
    void add(int index, std::uint8_t bits);
    void measureChains(const Board& board);

    Pacer& m_pacer;
    GameView& m_view;
    const Board* m_board = nullptr;
    Board::Table m_scratch{};
    std::vector<int> m_touched; // scratch entries changed by the current try
    std::vector<int> m_stack;
    std::vector<int> m_seeds; // three-sided boxes already on the board (none in play)
    std::array<int, kTableSize> m_chainCost{};     // cost of the chain each two-sided box is in
    std::array<std::uint8_t, kTableSize> m_grid{}; // 1 at the entries of grid boxes
    bool m_byChains = false;                       // chain costs measured for this search
    bool m_byChain = false;                        // the current try reads its chain's cost
    int m_index = 0;
    int m_cost = 0;
    int m_column = 0;
    int m_row = 0;
    int m_side = 0;
    std::uint8_t m_kind = 0;
};

} // namespace quadrolix
