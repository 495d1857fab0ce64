// The board tables after set-up for every shape, the outline, open lines and the geometry.
#include <gtest/gtest.h>

#include "Board.h"

namespace quadrolix {
namespace {

// setShape chooses the shape and leer then fills the tables with its outline. Each call returns a
// fresh board, so lines drawn in one test don't reach another.
Board laidOut(int shape) {
    Board b;
    b.setShape(shape);
    b.leer();
    return b;
}

// A side byte adds up 1 for left, 2 for top, 4 for right and 8 for bottom. The table is read
// [column][row]: the top left corner has 1 + 2 = 3, the bottom right one 4 + 8 = 12.
TEST(Board, LoserSideBytesColumnByColumn) {
    const Board b = laidOut(5);
    const int expected[9][5] = {{3, 1, 1, 1, 9}, {2, 0, 0, 0, 8}, {2, 0, 0, 0, 8},
                                {2, 0, 0, 0, 8}, {2, 0, 0, 0, 8}, {2, 0, 0, 0, 8},
                                {2, 0, 0, 0, 8}, {2, 0, 0, 0, 8}, {6, 4, 4, 4, 12}};
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(b.side(c, r), expected[c][r]) << c << "," << r;
}

TEST(Board, HoledShapesOutlineBytes) {
    struct Case {
        int shape, c, r, side;
    };
    // A gap shows in its neighbours: around (8, 0) of shape 7, box 7 has top and right (6), box 9
    // left and top (3), and the box below its top (2).
    const Case cases[] = {
        {7, 7, 0, 6},
        {7, 9, 0, 3},
        {7, 8, 1, 2},
        {7, 8, 2, 8},
        {7, 3, 3, 4},
        {7, 4, 0, 3},
        {7, 3, 2, 0},
        {8, 4, 0, 3},
        {8, 10, 0, 6},
        {8, 0, 4, 3},
        {8, 14, 8, 12},
        // holes and the spare entries keep 0
        {8, 0, 0, 0},
        {6, 0, 0, 0},
        {9, 2, 2, 0},
        {0, -1, 0, 0},
        {0, 31, 16, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(laidOut(k.shape).side(k.c, k.r), k.side)
            << "shape " << k.shape << " box " << k.c << "," << k.r;
}

TEST(Board, EveryShapeCountsItsBoxesAndHasOnlyOutlineBits) {
    const int x0[] = {52, 90, 128, 185, 204, 261, 138, 185, 204, 128};
    const int y0[] = {116, 140, 164, 188, 212, 260, 188, 164, 164, 164};
    for (int s = 0; s < kShapeCount; ++s) {
        const Board b = laidOut(s);
        EXPECT_EQ(b.countGridBoxes(), b.boxCount()) << "shape " << s;
        const Geometry g = boardGeometry(b.columns(), b.rows());
        EXPECT_EQ(g.x0, x0[s]) << s;
        EXPECT_EQ(g.y0, y0[s]) << s;
        EXPECT_EQ(g.w, 19);
        EXPECT_EQ(g.h, 24);
        for (int c = 0; c < b.columns(); ++c) {
            for (int r = 0; r < b.rows(); ++r) {
                if (!b.isGridBox(c, r)) continue;
                // Both questions are needed: the spare entries beside the rectangle carry the grid
                // mark too, as checked further down, so isGridBox alone would not see the board's
                // edge.
                auto out = [&](int x, int y) { return !b.inRectangle(x, y) || !b.isGridBox(x, y); };
                // The outline is worked out afresh from the neighbours; comparing for equality
                // also rules out any stray inner line after set-up.
                const int want = (out(c - 1, r) ? 1 : 0) | (out(c, r - 1) ? 2 : 0) |
                                 (out(c + 1, r) ? 4 : 0) | (out(c, r + 1) ? 8 : 0);
                ASSERT_EQ(b.side(c, r), want) << "shape " << s << " box " << c << "," << r;
                // A line on the outline is never open; a line between two grid boxes is.
                EXPECT_EQ(b.isOpenVertical(c, r), !(want & 1));
                EXPECT_EQ(b.isOpenHorizontal(c, r), !(want & 2));
            }
        }
        if (b.columns() < 33) {
            EXPECT_EQ(b.mark(b.columns(), 0), kGridBox) << s;
            EXPECT_EQ(b.mark(-1, -1), kGridBox) << s;
        }
    }
}

TEST(Board, LinesAreRecordedInBothBoxes) {
    Board b = laidOut(3);
    EXPECT_FALSE(b.isOpenVertical(0, 0));
    EXPECT_TRUE(b.isOpenVertical(1, 0));
    // Vertical line (1, 0) parts boxes (0, 0) and (1, 0): the left one gains its right bit, 3 + 4
    // = 7, the right one its left bit, 2 + 1 = 3.
    b.drawVertical(1, 0);
    EXPECT_EQ(b.side(0, 0), 3 | 4);
    EXPECT_EQ(b.side(1, 0), 2 | 1);
    EXPECT_FALSE(b.isOpenVertical(1, 0));
    // Horizontal line (1, 1) is the bottom of box (1, 0), now 3 + 8 = 11, and the top of box (1,
    // 1).
    b.drawHorizontal(1, 1);
    EXPECT_EQ(b.side(1, 0), 2 | 1 | 8);
    EXPECT_EQ(b.side(1, 1), 2);
    EXPECT_FALSE(b.isOpenHorizontal(1, 1));
}

} // namespace
} // namespace quadrolix
