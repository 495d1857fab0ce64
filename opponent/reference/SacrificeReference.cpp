// The sacrifice search by repeated full passes, kept simple so that it is plainly right.
#include "SacrificeReference.h"

#include <climits>

#include "Scores.h"

namespace quadrolix {

// Bits 1, 2, 4 and 8 of an entry are the left, top, right and bottom side. A line between two
// boxes is held in both entries, so every move writes a pair. Only the scratch table changes, and
// the cost counts what is captured after the opening.
SacrificeChoice hartReference(const Board& board) {
    SacrificeChoice best;
    best.cost = INT_MAX;
    const Board::Table& sides = board.sides();
    Board::Table scratch = sides;
    auto at = [&](int c, int r) -> std::uint8_t& {
        return scratch[static_cast<std::size_t>(tableIndex(c, r))];
    };
    auto value = [&](int c, int r) { return board.isStarBox(c, r) ? 1 + kStarValue : 1; };
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            if (!board.isGridBox(c, r)) continue;
            int side = 0;
            std::uint8_t kind = 0;
            // Each value holds two of the four bits. 3 (left and top) leaves right and bottom
            // free, and right is taken.
            switch (at(c, r)) {
            case 3:
            case 9:
            case 10:
                side = 1, kind = 2;
                at(c, r) |= 4, at(c + 1, r) |= 1;
                break;
            case 6:
            case 12:
                side = 2, kind = 2;
                at(c, r) |= 1, at(c - 1, r) |= 4;
                break;
            case 5:
                side = 3, kind = 1;
                at(c, r) |= 8, at(c, r + 1) |= 2;
                break;
            // Nothing was written to the scratch table yet, so skipping its reset is harmless.
            default:
                continue;
            }
            int cost = 0;
            bool changed = true;
            // A capture can give an already visited box its third side, hence another pass. This
            // ends because a captured box becomes 15, which no case matches.
            while (changed) {
                changed = false;
                for (int x = 0; x < board.columns(); ++x) {
                    for (int y = 0; y < board.rows(); ++y) {
                        if (!board.isGridBox(x, y)) continue;
                        int ox = x, oy = y;
                        std::uint8_t bit = 0;
                        // 14 lacks only the left side, so the left neighbour gains its right bit:
                        // 10 there becomes 14 and falls next.
                        switch (at(x, y)) {
                        case 7:
                            oy = y + 1, bit = 2;
                            break;
                        case 11:
                            ox = x + 1, bit = 1;
                            break;
                        case 13:
                            oy = y - 1, bit = 8;
                            break;
                        case 14:
                            ox = x - 1, bit = 4;
                            break;
                        default:
                            continue;
                        }
                        at(ox, oy) |= bit;
                        // One line can complete two boxes. The neighbour must be counted here,
                        // since at 15 it is never picked up again.
                        if (at(ox, oy) == 15) cost += value(ox, oy);
                        at(x, y) = 15;
                        cost += value(x, y);
                        changed = true;
                    }
                }
            }
            if (cost < best.cost) {
                best.cost = cost;
                best.l2 = c;
                best.t2 = r;
                best.a2 = side;
                best.bt = kind;
            }
            scratch = sides;
        }
    }
    // Without a try, cost would still be INT_MAX.
    if (best.a2 == 0) best.cost = 0;
    return best;
}

} // namespace quadrolix
