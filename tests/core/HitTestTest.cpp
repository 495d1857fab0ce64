// The board's hit test and line previews as tables of pointer positions, on open and drawn boards.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "Fakes.h"
#include "HitTest.h"
#include "Poke.h"

using quadrolix::testsupport::pokeBoard;

namespace quadrolix {
namespace {

using test::Rig;

// Shape 5 ("Loser", 9 x 5): x0 = 261, y0 = 260, w = 19, h = 24; the right edge is x = 432, the
// bottom edge y = 380. Shape 9 ("Fensterer", 23 x 13, holes in columns 2..6 and rows 2..5 among
// others): x0 = 128, y0 = 164.
struct PreviewCase {
    const char* what;
    int shape;
    int X, Y;
    PreviewImage image;
    int left = 0, top = 0; // where the picture stands
    int i = 0, j = 0;      // the selected line it shows
};

std::string imageName(PreviewImage p) {
    return p == PreviewImage::senk ? "senk" : p == PreviewImage::waag ? "waag" : "none";
}

TEST(HitTest, PreviewUnderThePointer) {
    using enum PreviewImage;
    const PreviewCase cases[] = {
        {"on dot (3, 2)", 5, 318, 308, none},
        {"one pixel off a dot diagonally", 5, 317, 307, none},
        {"middle of box (3, 2)", 5, 327, 320, none},
        {"one pixel left of vertical line (3, 2), midway", 5, 317, 320, senk, 316, 309, 3, 2},
        {"on vertical line (3, 2)", 5, 318, 320, senk, 316, 309, 3, 2},
        {"one pixel right of vertical line (3, 2)", 5, 319, 320, senk, 316, 309, 3, 2},
        {"two pixels left of vertical line (3, 2)", 5, 316, 320, none},
        {"two pixels right of vertical line (3, 2)", 5, 320, 320, none},
        {"one pixel above horizontal line (3, 2), midway", 5, 327, 307, waag, 319, 306, 3, 2},
        {"one pixel below horizontal line (3, 2)", 5, 327, 309, waag, 319, 306, 3, 2},
        {"two pixels above horizontal line (3, 2)", 5, 327, 306, none},
        {"two pixels below horizontal line (3, 2)", 5, 327, 310, none},
        {"top outline, Y = y0 + 2", 5, 327, 262, none},
        {"vertical line (3, 0) at Y = y0 + 2", 5, 318, 262, none},
        {"vertical line (3, 0) at Y = y0 + 3", 5, 318, 263, senk, 316, 261, 3, 0},
        {"left outline", 5, 261, 320, none},
        {"one pixel right of the left outline", 5, 262, 320, none},
        {"last inner vertical line (8, 4)", 5, 413, 368, senk, 411, 357, 8, 4},
        {"right edge, s = column count, one pixel left", 5, 431, 320, none},
        {"right edge, s = column count", 5, 432, 320, none},
        {"right edge, s = column count, one pixel right", 5, 433, 320, none},
        {"bottom outline, one pixel above", 5, 327, 379, none},
        {"bottom outline", 5, 327, 380, none},
        {"bottom outline under vertical line (3, 4)", 5, 318, 380, none},
        {"vertical line (1, 3) between two boxes", 9, 147, 248, senk, 145, 237, 1, 3},
        {"vertical line (2, 3), a hole to its right", 9, 166, 248, none},
        {"vertical line (7, 3), a hole to its left", 9, 261, 248, none},
        {"horizontal line (3, 2), a hole below", 9, 194, 212, none},
        {"horizontal line (3, 6), a hole above", 9, 194, 308, none},
        // Where the two tests look at different boxes: at the right end of a horizontal line the
        // vertical test reads the box to the right, and two pixels above the next dot row the
        // horizontal test reads the box below.
        {"right end of horizontal line (6, 2), a hole below", 9, 259, 212, none},
        {"right end of horizontal line (7, 2)", 9, 278, 212, waag, 262, 210, 7, 2},
        {"vertical line (2, 5), a hole to its right, low", 9, 166, 306, none},
        {"vertical line (1, 5), low", 9, 147, 306, senk, 145, 285, 1, 5},
        {"inside hole (3, 3)", 9, 194, 248, none},
        {"far left", 5, INT_MIN, 320, none},
        {"far right", 5, INT_MAX, 320, none},
        {"far above vertical line (3, 2)", 5, 318, INT_MIN, none},
        {"far below vertical line (3, 2)", 5, 318, INT_MAX, none},
        {"far below horizontal line (3, 2)", 5, 327, INT_MAX - 1, none},
        {"both far negative", 5, INT_MIN, INT_MIN, none},
        {"both far positive", 5, INT_MAX, INT_MAX, none},
        {"window origin", 5, 0, 0, none},
        {"just outside the window", 5, -1, -1, none},
    };
    for (const PreviewCase& k : cases) {
        SCOPED_TRACE(k.what);
        Rig rig(k.shape);
        const LinePreview p = linePreview(rig.game.board(), rig.game.geometry(), k.X, k.Y);
        EXPECT_EQ(imageName(p.image), imageName(k.image));
        if (k.image == none) {
            EXPECT_FALSE(p.hit.vertical != kNone && p.hit.horizontal != kNone);
            continue;
        }
        EXPECT_EQ(p.left, k.left);
        EXPECT_EQ(p.top, k.top);
        EXPECT_EQ(p.hit.selI, k.i);
        EXPECT_EQ(p.hit.selJ, k.j);
        EXPECT_EQ(k.image == senk ? p.hit.vertical : p.hit.horizontal, k.image == senk ? k.i : k.j);
        EXPECT_EQ(k.image == senk ? p.hit.horizontal : p.hit.vertical, kNone);
    }
}

// strich's own answers where a test fails: which index becomes none, and the selected line that
// the window takes over either way.
TEST(HitTest, StrichSetsNoneWhereItsTestFails) {
    Rig rig(5);
    const Board& b = rig.game.board();
    const Geometry& g = rig.game.geometry();
    const Hit top = strich(b, g, 318, 262); // Y <= y0 + 2: the vertical test fails
    EXPECT_EQ(top.s, kNone);
    EXPECT_EQ(top.z, 0);
    EXPECT_EQ(top.selI, 3);
    const Hit edge = strich(b, g, 327, 380); // bottom edge: z = row count fails the second test
    EXPECT_EQ(edge.s, 3);
    EXPECT_EQ(edge.z, kNone);
    EXPECT_EQ(edge.selJ, 5);
    const Hit dot = strich(b, g, 318, 308); // both tests pass, near both lines: no candidate
    EXPECT_EQ(dot.s, 3);
    EXPECT_EQ(dot.z, 2);
    EXPECT_EQ(dot.vertical, kNone);
    EXPECT_EQ(dot.horizontal, kNone);
}

TEST(HitTest, DrawnLinesShowNoPreview) {
    Rig rig(5);
    const Board& b = rig.game.board();
    const Geometry& g = rig.game.geometry();
    ASSERT_EQ(linePreview(b, g, 317, 320).image, PreviewImage::senk);
    ASSERT_EQ(linePreview(b, g, 327, 307).image, PreviewImage::waag);
    pokeBoard(rig.game, [&](Board& b) {
        test::drawPicture(b, {
                                 "+-+-+-+-+-+-+-+-+-+",
                                 "|                 |",
                                 "+ + + + + + + + + +",
                                 "|                 |",
                                 "+ + + +-+ + + + + +",
                                 "|     |           |",
                                 "+ + + + + + + + + +",
                             });
    });
    for (auto [X, Y] : {std::pair{317, 320}, {327, 307}}) {
        const LinePreview p = linePreview(b, g, X, Y);
        EXPECT_EQ(p.image, PreviewImage::none) << X << "," << Y;
        // The hit still names the line; only the open test keeps the picture away.
        EXPECT_EQ(p.hit.selI, 3);
        EXPECT_EQ(p.hit.selJ, 2);
    }
}

// On every shape, the pointer on the middle of an open line shows exactly that line, and once
// the line is drawn nothing shows there.
TEST(HitTest, EveryOpenLineShowsAtItsMiddleUntilDrawn) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        Rig rig(shape);
        const Board& b = rig.game.board();
        const Geometry& g = rig.game.geometry();
        auto middle = [&](const test::OpenLine& l) {
            return l.vertical ? std::pair{g.dotX(l.i), g.dotY(l.j) + g.h / 2}
                              : std::pair{g.dotX(l.i) + g.w / 2, g.dotY(l.j)};
        };
        const std::vector<test::OpenLine> open = test::openLines(b);
        for (const test::OpenLine& l : open) {
            const auto [X, Y] = middle(l);
            const LinePreview p = linePreview(b, g, X, Y);
            const std::string trace = "shape " + std::to_string(shape) +
                                      (l.vertical ? " vertical " : " horizontal ") +
                                      std::to_string(l.i) + "," + std::to_string(l.j);
            ASSERT_EQ(p.image, l.vertical ? PreviewImage::senk : PreviewImage::waag) << trace;
            EXPECT_EQ(std::pair(p.hit.selI, p.hit.selJ), std::pair(l.i, l.j)) << trace;
            EXPECT_TRUE(drin(b, g, X, Y)) << trace;
        }
        pokeBoard(rig.game, [&](Board& b) {
            for (const test::OpenLine& l : open)
                test::drawLine(b, l);
        });
        for (const test::OpenLine& l : open) {
            const auto [X, Y] = middle(l);
            EXPECT_EQ(linePreview(b, g, X, Y).image, PreviewImage::none)
                << "shape " << shape << " drawn " << l.i << "," << l.j;
        }
    }
}

TEST(HitTest, DrinOnTheBoardOverAGridBox) {
    const struct {
        const char* what;
        int shape, X, Y;
        bool in;
    } cases[] = {
        {"dot (0, 0)", 5, 261, 260, true},
        {"one pixel left of the board", 5, 260, 300, false},
        {"one pixel above the board", 5, 300, 259, false},
        {"bottom-right corner", 5, 432, 380, true},
        {"one pixel right of the board", 5, 433, 300, false},
        {"one pixel below the board", 5, 300, 381, false},
        {"box (0, 0) of the windows", 9, 137, 176, true},
        {"inside hole (3, 3)", 9, 194, 248, false},
        {"far left", 5, INT_MIN, 300, false},
        {"far right", 5, INT_MAX, 300, false},
        {"far above", 5, 300, INT_MIN, false},
        {"far below", 5, 300, INT_MAX, false},
    };
    for (const auto& k : cases) {
        Rig rig(k.shape);
        EXPECT_EQ(drin(rig.game.board(), rig.game.geometry(), k.X, k.Y), k.in) << k.what;
    }
}

} // namespace
} // namespace quadrolix
