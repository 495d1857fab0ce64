// Placing and removing the bonus stars.
#include "BonusStars.h"

#include "Game.h"

namespace quadrolix {

// Scatters an even number of bonus stars over a board's grid boxes and takes them off again, using
// the board's marks to know which boxes are still free.
BonusView::~BonusView() = default;

int bonusStarCount(int columns, int rows) {
    // A 14 x 10 board gives 140 / 70 + 3 = 5, lowered to 4.
    const int count = columns * rows / 70 + 3;
    return count % 2 != 0 ? count - 1 : count;
}

void bsterne(Game& game, BonusView& view) {
    const Board& board = game.board();
    const int count = bonusStarCount(board.columns(), board.rows());
    game.setStarCount(static_cast<std::uint8_t>(count));
    game.bd();
    for (int n = 0; n < count; ++n) {
        int x = 0;
        int y = 0;
        // A starred box no longer has the mark kGridBox, so none is picked twice; the loop needs
        // at least count such boxes to end.
        do {
            x = game.rng().random(board.columns());
            y = game.rng().random(board.rows());
        } while (board.mark(x, y) != kGridBox);
        view.paintBonusStar(game.geometry().dotX(x) + 2, game.geometry().dotY(y) + 2);
        game.markStar(x, y);
    }
}

void toggleBonus(Game& game, BonusView& view) {
    view.hideRts();
    game.setBonus(!game.bonus());
    if (game.bonus()) {
        bsterne(game, view);
    } else {
        game.setStarCount(0);
        const Board& board = game.board();
        for (int c = 0; c < board.columns(); ++c) {
            for (int r = 0; r < board.rows(); ++r) {
                // Positions outside the shape have no box to repaint.
                if (board.mark(c, r) == kNoBox) continue;
                view.paintEmptyBox(game.geometry().dotX(c), game.geometry().dotY(r));
                game.unmarkStar(c, r);
            }
        }
    }
    game.bd();
}

} // namespace quadrolix
