// The board and frame painting on plain pixels: GDI-style lines, the bevel's rings, the outline
// band of every grid shape and the grid lines that brightness recolours.
#include "Paint.h"
#include "MainView.h"

#include <gtest/gtest.h>

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

QImage blank(int w = 800, int h = 600) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

Board boardOf(int shape) {
    Board b;
    b.setShape(shape);
    b.leer();
    return b;
}

} // namespace

TEST(Line, IncludesItsStartAndExcludesItsEnd) {
    QImage img = blank(20, 20);
    line(img, 2, 5, 6, 5, Qt::red);   // rightward
    line(img, 15, 8, 11, 8, Qt::red); // leftward
    line(img, 3, 10, 3, 13, Qt::red); // downward
    for (int x = 2; x <= 5; ++x)
        EXPECT_EQ(at(img, x, 5), QColor(Qt::red)) << x;
    EXPECT_EQ(at(img, 6, 5), QColor(Qt::black));
    for (int x = 12; x <= 15; ++x)
        EXPECT_EQ(at(img, x, 8), QColor(Qt::red)) << x;
    EXPECT_EQ(at(img, 11, 8), QColor(Qt::black));
    for (int y = 10; y <= 12; ++y)
        EXPECT_EQ(at(img, 3, y), QColor(Qt::red)) << y;
    EXPECT_EQ(at(img, 3, 13), QColor(Qt::black));
}

TEST(Border, MainFrameHasSixRaisedAndSixSunkenRings) {
    QImage img = blank();
    graurand(img, true);
    const QColor light = kFrameLightActive, shadow = kFrameShadowActive;
    for (int k = 0; k < 12; ++k) {
        const bool outer = k < 6;
        SCOPED_TRACE(k);
        EXPECT_EQ(at(img, k, 300), outer ? light : shadow);       // left edge
        EXPECT_EQ(at(img, 400, k), outer ? light : shadow);       // top edge
        EXPECT_EQ(at(img, 799 - k, 300), outer ? shadow : light); // right edge
        EXPECT_EQ(at(img, 400, 599 - k), outer ? shadow : light); // bottom edge
    }
    EXPECT_EQ(at(img, 12, 300), QColor(Qt::black));
    EXPECT_EQ(at(img, 787, 300), QColor(Qt::black));
    // The corners: the shadow starts on the top-right pixel, the light ends on the bottom-left.
    EXPECT_EQ(at(img, 799, 0), shadow);
    EXPECT_EQ(at(img, 0, 599), light);
    graurand(img, false);
    EXPECT_EQ(at(img, 0, 300), kFrameLightInactive);
    EXPECT_EQ(at(img, 799, 300), kFrameShadowInactive);
}

TEST(Border, DialogFrameHasEightRingsAndNoInnerRing) {
    QImage img = blank(300, 200);
    rand2(img, true);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(at(img, k, 100), kFrameLightActive) << k;
    EXPECT_EQ(at(img, 8, 100), QColor(Qt::black));
    EXPECT_EQ(at(img, 299 - 7, 100), kFrameShadowActive);
    EXPECT_EQ(at(img, 299 - 8, 100), QColor(Qt::black));
}

TEST(GridColour, FiveBrightnesses) {
    const char* expected[] = {"#002056", "#104076", "#306096", "#5080b6", "#75a5db"};
    for (int hell = 0; hell < 5; ++hell)
        EXPECT_EQ(gridColour(hell).name(), expected[hell]) << hell;
}

// For every shape: the two pixel rows outside each outline side (read from the board's outline
// bits) are in the band, no pixel of a grid box is, and on the straight sides the third row
// outside is clear again.
TEST(OutlineBand, LiesTwoPixelsOutsideEveryOutlineSideOfEveryShape) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        SCOPED_TRACE(shape);
        const Board b = boardOf(shape);
        const Geometry g = boardGeometry(b.columns(), b.rows());
        QImage img = blank();
        paintBand(img, outlineBand(b, g), Qt::yellow);
        auto band = [&](int x, int y) { return at(img, x, y) == QColor(Qt::yellow); };
        // A pixel belongs to a grid box when it lies within the box's pixels, border included.
        auto inGridBox = [&](int x, int y) {
            for (int c : {(x - g.x0) / g.w - 1, (x - g.x0) / g.w})
                for (int r : {(y - g.y0) / g.h - 1, (y - g.y0) / g.h})
                    if (b.inRectangle(c, r) && b.isGridBox(c, r) && x >= g.dotX(c) &&
                        x <= g.dotX(c + 1) && y >= g.dotY(r) && y <= g.dotY(r + 1))
                        return true;
            return false;
        };
        int wrong = 0;
        for (int c = 0; c < b.columns(); ++c) {
            for (int r = 0; r < b.rows(); ++r) {
                if (!b.isGridBox(c, r)) continue;
                const int xl = g.dotX(c), xr = g.dotX(c + 1), yt = g.dotY(r), yb = g.dotY(r + 1);
                auto expectBand = [&](int x, int y) {
                    if (!inGridBox(x, y) && !band(x, y) && ++wrong <= 5)
                        ADD_FAILURE()
                            << "box " << c << "," << r << ": no band at " << x << "," << y;
                };
                for (int y = yt; y <= yb; ++y)
                    for (int x = xl; x <= xr; ++x)
                        if (band(x, y) && ++wrong <= 5)
                            ADD_FAILURE() << "band inside box " << c << "," << r;
                const std::uint8_t s = b.side(c, r);
                for (int d = 1; d <= 2; ++d) {
                    for (int y = yt; y <= yb; ++y) {
                        if (s & kLeft) expectBand(xl - d, y);
                        if (s & kRight) expectBand(xr + d, y);
                    }
                    for (int x = xl; x <= xr; ++x) {
                        if (s & kTop) expectBand(x, yt - d);
                        if (s & kBottom) expectBand(x, yb + d);
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        if (shape <= 5) {
            // Plain rectangles: exactly two pixels wide, corners included.
            const int X1 = g.x0, X2 = g.dotX(b.columns()), Y1 = g.y0, Y2 = g.dotY(b.rows());
            EXPECT_FALSE(band(X1 - 3, Y1 + 10));
            EXPECT_FALSE(band(X2 + 3, Y1 + 10));
            EXPECT_FALSE(band(X1 + 10, Y1 - 3));
            EXPECT_FALSE(band(X1 + 10, Y2 + 3));
            for (int dx : {1, 2})
                for (int dy : {1, 2}) {
                    EXPECT_TRUE(band(X1 - dx, Y1 - dy));
                    EXPECT_TRUE(band(X2 + dx, Y2 + dy));
                }
        }
    }
}

TEST(OutlineBand, FollowsTheStepsOfShape6) {
    const Board b = boardOf(6);
    const Geometry g = boardGeometry(b.columns(), b.rows());
    QImage img = blank();
    paintBand(img, outlineBand(b, g), Qt::yellow);
    // Inner corner at dot (7, 5): the hole lies above and to the left of it.
    const int X = g.dotX(7), Y = g.dotY(5);
    for (int dx : {1, 2})
        for (int dy : {1, 2})
            EXPECT_EQ(at(img, X - dx, Y - dy), QColor(Qt::yellow));
    EXPECT_NE(at(img, X - 3, Y - 3), QColor(Qt::yellow));
    // Inner corner at dot (12, 5): the hole lies below and to the right of it.
    const int X2 = g.dotX(12), Y2 = g.dotY(5);
    for (int dx : {1, 2})
        for (int dy : {1, 2})
            EXPECT_EQ(at(img, X2 + dx, Y2 + dy), QColor(Qt::yellow));
    EXPECT_NE(at(img, X2 + 3, Y2 + 3), QColor(Qt::yellow));
}

// Every shape's band, pixel for pixel, against its definition worked out on a pixel mask: the
// pixels outside all grid boxes within two pixels (maximum norm) of one; as one-pixel-high
// runs, top to bottom, left to right, none touching the next.
TEST(OutlineBand, IsExactlyThePixelsWithinTwoOfAGridBox) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        SCOPED_TRACE(shape);
        const Board b = boardOf(shape);
        const Geometry g = boardGeometry(b.columns(), b.rows());
        std::vector<std::uint8_t> covered(800 * 600, 0);
        for (int c = 0; c < b.columns(); ++c)
            for (int r = 0; r < b.rows(); ++r)
                if (b.isGridBox(c, r))
                    for (int y = g.dotY(r); y <= g.dotY(r + 1); ++y)
                        for (int x = g.dotX(c); x <= g.dotX(c + 1); ++x)
                            covered[std::size_t(y * 800 + x)] = 1;
        auto inBox = [&](int x, int y) { return covered[std::size_t(y * 800 + x)] != 0; };

        const std::vector<QRect> runs = outlineBand(b, g);
        QImage painted = blank();
        paintBand(painted, runs, Qt::yellow);
        int wrong = 0;
        for (int y = 2; y < 598; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
            for (int x = 2; x < 798; ++x) {
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx)
                        near = inBox(x + dx, y + dy);
                const bool expected = near && !inBox(x, y);
                if (expected != (row[x] == QColor(Qt::yellow).rgb()) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y
                                  << (expected ? " missing" : " extra");
            }
        }
        EXPECT_EQ(wrong, 0);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].height(), 1) << i;
            if (i == 0) continue;
            const QRect& p = runs[i - 1];
            EXPECT_TRUE(p.y() < runs[i].y() ||
                        (p.y() == runs[i].y() && p.right() + 1 < runs[i].x()))
                << "run " << i << " does not follow run " << i - 1;
        }
    }
}

// The band's repaint region: exactly the band's pixels, in rectangles that span many rows (a
// straight side is one rectangle, not one per pixel row).
TEST(OutlineBand, RegionIsTheBandInFewRectangles) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        SCOPED_TRACE(shape);
        const Board b = boardOf(shape);
        const Geometry g = boardGeometry(b.columns(), b.rows());
        const std::vector<QRect> runs = outlineBand(b, g);
        QRegion pixels;
        for (const QRect& r : runs)
            pixels += r;
        const QRegion region = bandRegion(runs);
        EXPECT_TRUE((region ^ pixels).isEmpty());
        EXPECT_LT(region.rectCount() * 10, int(runs.size()));
    }
    // A plain rectangle: the band above, the two sides, the band below.
    const Board b = boardOf(0);
    const Geometry g = boardGeometry(b.columns(), b.rows());
    EXPECT_EQ(bandRegion(outlineBand(b, g)).rectCount(), 4);
    EXPECT_TRUE(bandRegion({}).isEmpty());
}

TEST(Hellgitt, PaintsOnlyTheOpenSidesOfUnfinishedBoxes) {
    Board b = boardOf(5);
    const Geometry g = boardGeometry(b.columns(), b.rows());
    // Box (2, 2) claimed; box (4, 2) complete; a drawn line between (6, 2) and (7, 2).
    b.side(2, 2) = kPlayerBox;
    b.side(4, 2) = kComplete;
    b.drawVertical(7, 2);
    QImage img = blank();
    const QColor grid = gridColour(4);
    hellgitt(img, b, g, grid);
    // An open line inside the board is painted; the outline is not.
    EXPECT_EQ(at(img, g.dotX(1), g.dotY(0) + 5), grid);
    EXPECT_EQ(at(img, g.dotX(0), g.dotY(0) + 5), QColor(Qt::black));
    EXPECT_EQ(at(img, g.dotX(0) + 5, g.dotY(0)), QColor(Qt::black));
    // The drawn line stays unpainted (its two boxes have the bit).
    EXPECT_EQ(at(img, g.dotX(7), g.dotY(2) + 5), QColor(Qt::black));
    // The claimed box's own sides come from its neighbours, which are open: painted by them.
    EXPECT_EQ(at(img, g.dotX(2), g.dotY(2) + 5), grid);
    // A line between two finished boxes is left alone: neither box paints its sides.
    b.side(3, 2) = kComputerBox;
    QImage again = blank();
    hellgitt(again, b, g, grid);
    EXPECT_EQ(at(again, g.dotX(3), g.dotY(2) + 5), QColor(Qt::black));
    EXPECT_EQ(at(again, g.dotX(4), g.dotY(2) + 5), QColor(Qt::black));
    EXPECT_EQ(at(again, g.dotX(2), g.dotY(2) + 5), grid);
}

TEST(Hintergrund, TilesFromTheTopLeftCorner) {
    QImage tile(80, 80, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    QImage img = blank();
    hintergrund(img, tile);
    for (int a = 0; a <= 800 / 80; ++a)
        for (int b = 0; b <= 600 / 80; ++b)
            if (a * 80 < 800 && b * 80 < 600) {
                EXPECT_EQ(at(img, a * 80, b * 80), QColor(Qt::red)) << a << "," << b;
            }
    EXPECT_EQ(at(img, 799, 599), QColor(Qt::blue));
}

// The background laid anew where something was drawn over it: there the pixels of the whole
// tiling, elsewhere the picture as it was, at either density.
TEST(Hintergrund, WithinARegionTheWholeTilingsPixelsAndNothingElse) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // A tile of 37 x 23 logical pixels with a pattern, so that a shifted tile would show.
        QImage tile = scaledImage(QSize(37, 23), scale, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                tile.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
        QImage before = scaledImage(QSize(800, 600), scale, QImage::Format_RGB32);
        before.fill(QColor(0x80, 0x80, 0x80));
        QImage tiled = before.copy();
        hintergrund(tiled, tile);
        const QRegion where =
            QRegion(185, 150, 313, 257) + QRect(3, 590, 1, 10) + QRect(790, 0, 10, 40);
        QImage img = before.copy();
        hintergrund(img, tile, where);
        int wrong = 0;
        for (int y = 0; y < 600 * scale; ++y)
            for (int x = 0; x < 800 * scale; ++x) {
                const QImage& want = where.contains(QPoint(x / scale, y / scale)) ? tiled : before;
                wrong += img.pixel(x, y) != want.pixel(x, y);
            }
        EXPECT_EQ(wrong, 0);
    }
}
