// The board's hit test: which line lies under a pointer position, and where its preview stands.
#pragma once

#include "Board.h"

namespace quadrolix {

// A line index that means "no line".
inline constexpr int kNone = 2147483647;

// drin: the point (window coordinates) lies on the board over a grid box. The right and bottom
// edges belong to the board; the bounds are tested before the grid marks are read.
bool drin(const Board& board, const Geometry& g, int X, int Y);

// What strich finds at a point.
struct Hit {
    int vertical = kNone;   // vertical candidate: column s of the vertical line under the point
    int horizontal = kNone; // horizontal candidate: row z of the horizontal line under the point
    int s = kNone;          // column, none when the vertical test failed
    int z = kNone;          // row, none when the horizontal test failed
    int selI = 0;           // the selected line (s, z) as first worked out, before any test
    int selJ = 0;
};

// strich: the hit test. At most one candidate is set: near a dot and in the middle of a box
// neither is. Points far outside the board give no line and read no table entry beyond the
// board's spare border.
Hit strich(const Board& board, const Geometry& g, int X, int Y);

// The line picture to show over the board.
enum class PreviewImage { none, senk, waag };

struct LinePreview {
    Hit hit; // strich's answer; its selected line is the line shown
    PreviewImage image = PreviewImage::none;
    int left = 0; // top-left corner of the picture in window coordinates (when one is shown)
    int top = 0;
};

// The preview for a point: senk over an open vertical line (its 5-pixel width centred on the grid
// line, its height between the two dots), waag over an open horizontal one, or none. The board
// input asks this only after drin holds and while the board takes the player's line.
LinePreview linePreview(const Board& board, const Geometry& g, int X, int Y);

} // namespace quadrolix
