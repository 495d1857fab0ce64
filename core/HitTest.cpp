// The hit test of pointer positions against the board's lines, in whole-pixel arithmetic.
#include "HitTest.h"

#include <cstdint>

namespace quadrolix {

namespace {

// Positions arrive as any int; differences are taken in 64 bits so that no position overflows.
// Division truncates toward zero, as C++ does, and % is its remainder.
int offsetDiv(int v, int origin, int add, int step) {
    return static_cast<int>((std::int64_t{v} - origin + add) / step);
}
int offsetMod(int v, int origin, int add, int step) {
    return static_cast<int>((std::int64_t{v} - origin + add) % step);
}

// A grid box of the board in column c (which the caller keeps inside the table) and row r >= 0,
// which may lie below the table: a row beyond it (past 18) holds none.
bool gridBoxInRow(const Board& board, int c, int r) {
    return r < kTableRows - 1 && board.isGridBox(c, r);
}

} // namespace

bool drin(const Board& board, const Geometry& g, int X, int Y) {
    if (X < g.x0 || X > g.x0 + board.columns() * g.w || Y < g.y0 || Y > g.y0 + board.rows() * g.h)
        return false;
    // Inside the bounds the box is at most one beyond the rectangle: in the spare border.
    return board.isGridBox(offsetDiv(X, g.x0, 0, g.w), offsetDiv(Y, g.y0, 0, g.h));
}

Hit strich(const Board& board, const Geometry& g, int X, int Y) {
    Hit hit;
    const int s = offsetDiv(X, g.x0, 1, g.w);
    const int z = offsetDiv(Y, g.y0, 1, g.h);
    hit.selI = s;
    hit.selJ = z;
    const int cx = offsetDiv(X, g.x0, 2, g.w);
    const int cy = offsetDiv(Y, g.y0, 2, g.h);

    // The vertical line (s, z) needs a grid box to its right; the top three pixel rows of the
    // board are outline. The bounds come first: X >= x0 and s < the column count keep cx in
    // 0..columns and Y > y0 + 2 keeps z >= 0, but z has no upper bound here, so the box is
    // looked up only inside the table's rows.
    if (!(X >= g.x0 && s < board.columns() && Y > g.y0 + 2 && gridBoxInRow(board, cx, z))) {
        hit.z = z;
        return hit;
    }
    // The horizontal line (s, z) needs a grid box below it; the left three pixel columns are
    // outline. With the vertical test passed, s lies in the rectangle and z < row count bounds cy.
    if (!(Y >= g.y0 && z < board.rows() && X > g.x0 + 2 && board.isGridBox(s, cy))) {
        hit.s = s;
        return hit;
    }
    hit.s = s;
    hit.z = z;
    // Within one pixel of the grid line x = x0 + s * w, or y = y0 + z * h.
    const bool nearV = offsetMod(X, g.x0, 1, g.w) < 3;
    const bool nearH = offsetMod(Y, g.y0, 1, g.h) < 3;
    if (nearV && !nearH) hit.vertical = s;
    if (nearH && !nearV) hit.horizontal = z;
    return hit;
}

LinePreview linePreview(const Board& board, const Geometry& g, int X, int Y) {
    LinePreview p;
    p.hit = strich(board, g, X, Y);
    const Hit& h = p.hit;
    // A line is open while its bit in the box to its right (left bit) or below (top bit) is clear.
    if (h.s != kNone && h.vertical != kNone && !(board.side(h.s, h.z) & kLeft)) {
        p.image = PreviewImage::senk;
        p.left = g.dotX(h.s) - 2;
        p.top = g.dotY(h.z) + 1;
    } else if (h.z != kNone && h.horizontal != kNone && !(board.side(h.s, h.z) & kTop)) {
        p.image = PreviewImage::waag;
        p.left = g.dotX(h.s) + 1;
        p.top = g.dotY(h.z) - 2;
    }
    return p;
}

} // namespace quadrolix
