// Bonus stars: how many a shape gets, where they fall, and switching them on and off.
#pragma once

namespace quadrolix {

class Game;

// What switching the stars needs of the window.
class BonusView {
public:
    virtual ~BonusView();
    // Hides the arrow image rts (the hint pointing at the start button).
    virtual void hideRts() = 0;
    // Draws the star picture of bst (16 x 19) on the board picture at (x, y).
    virtual void paintBonusStar(int x, int y) = 0;
    // Draws the empty box picture "cll" on the board picture at (x, y).
    virtual void paintEmptyBox(int x, int y) = 0;
};

// (columns * rows) div 70 + 3, made even by taking one off: the rectangle counts, not the boxes.
int bonusStarCount(int columns, int rows);

// bsterne: sets the star count, refreshes the scoreboard, then for every star draws x, then y,
// until box (x, y) has the grid mark exactly 1, paints the star 2 pixels into the box and marks
// it 64.
void bsterne(Game& game, BonusView& view);

// The bonus button's action once the release has been accepted: hide rts, toggle the switch;
// on: bsterne; off: star count 0, every grid box (column by column, row by row within a
// column) shows the empty box again and has the mark 1; then the scoreboard.
void toggleBonus(Game& game, BonusView& view);

} // namespace quadrolix
