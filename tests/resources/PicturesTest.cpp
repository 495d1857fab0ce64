// Every picture and pointer the program asks for exists with its size, fixed pixels and hot spot.
#include "Pictures.h"
#include "CursorFile.h"
#include "RawImage.h"

#include <gtest/gtest.h>

#include <QSet>

#include <vector>

using namespace quadrolix;

namespace {

// Widths and heights here count designed pixels, the ones a picture has at scale 1. The
// double-density tests reuse the same table and expect twice the number, so an entry of 20 x 25
// also demands 40 x 50.
struct Size {
    const char* name;
    int w;
    int h;
};

// The full set of pictures, with the sizes the program's layout and drawing rely on.
const std::vector<Size> kPictures = {
    {"cll", 20, 25},
    {"grn", 20, 25},
    {"rot", 20, 25},
    {"grueng", 20, 25},
    {"rotg", 20, 25},
    {"hig", 80, 80},
    {"hig2", 80, 80},
    {"hig3", 80, 80},
    {"hll", 30, 30},
    {"z", 30, 30},
    {"uh1", 30, 30},
    {"uh2", 30, 30},
    {"stn", 7, 7},
    {"st2", 7, 7},
    {"bst", 16, 19},
    {"glbs", 5, 23},
    {"glbw", 18, 5},
    {"ssg", 5, 23},
    {"swg", 18, 5},
    {"ssr", 5, 23},
    {"swr", 18, 5},
    {"cmp", 139, 123},
    {"sml", 139, 131},
    {"gtt", 30, 30},
    {"frage", 30, 30},
    {"best", 30, 30},
    {"bonus", 30, 30},
    {"aus", 30, 30},
    {"min", 30, 30},
    {"start", 76, 32},
    {"abb", 76, 32},
    {"abbg", 76, 32},
    {"letzte", 76, 27},
    {"letz2", 76, 27},
    {"unt", 29, 27},
    {"rts", 27, 29},
    {"det", 51, 77},
    {"aufmerk", 144, 137},
    {"rahmen", 101, 83},
    {"ok", 76, 32},
    {"grau", 76, 32},
    {"abbrechen", 76, 32},
    {"Liste löschen", 110, 32},
    {"daumen", 51, 81},
    {"klee", 51, 81},
};

// The names must be decoded as UTF-8 because "Liste löschen" is not pure ASCII. Read as Latin-1,
// its ö would turn into two characters and the lookup would ask for another name.
QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The rows at the top and bottom take in the corners, so the second loop starts at 1 and stops
// before the last row to list no pixel twice. A 20 x 25 picture gives 40 + 46 = 86 points. This
// holds for images at least two pixels wide and high.
std::vector<QPoint> edgePixels(const QImage& image) {
    std::vector<QPoint> edge;
    for (int x = 0; x < image.width(); ++x) {
        edge.emplace_back(x, 0);
        edge.emplace_back(x, image.height() - 1);
    }
    for (int y = 1; y < image.height() - 1; ++y) {
        edge.emplace_back(0, y);
        edge.emplace_back(image.width() - 1, y);
    }
    return edge;
}

} // namespace

// The check runs both ways. The loop finds a table entry without a picture, and the comparison of
// sets finds a picture without a table entry, so adding or removing art means changing kPictures
// as well.
TEST(Pictures, EveryNamedPictureExistsWithItsSizeAndNoOthers) {
    QSet<QString> expected;
    for (const Size& s : kPictures) {
        SCOPED_TRACE(s.name);
        const QImage image = picture(qs(s.name));
        // A missing picture ends the test here, because the size check would say nothing useful
        // about a null image. The trace above tells which name was being looked up.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(s.w, s.h));
        EXPECT_TRUE(hasPicture(qs(s.name)));
        expected.insert(qs(s.name));
    }
    // The list is kept in a variable because begin() and end() must come from the same object.
    // Calling pictureNames() once for each could pair iterators of two different lists.
    const QStringList names = pictureNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    EXPECT_TRUE(picture(qs("nichts")).isNull());
    EXPECT_FALSE(hasPicture(qs("nichts")));
}

TEST(Pictures, EmptyBoxIsBlackWithAGridColouredBorder) {
    const QImage cell = picture(qs("cll"));
    ASSERT_EQ(cell.size(), QSize(20, 25));
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 20; ++x) {
            // The border is one pixel wide: columns 0 and 19, rows 0 and 24. All 500 pixels are
            // compared exactly, so a smoothed edge would fail.
            const bool border = x == 0 || x == 19 || y == 0 || y == 24;
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            EXPECT_EQ(cell.pixel(x, y), border ? qRgb(0x30, 0x60, 0x96) : qRgb(0, 0, 0));
        }
}

// The four pictures differ in two independent ways, the side's colour and whether a star covers
// the middle. The border and frame checks are therefore shared, and only the middle pixel is
// judged by case.
TEST(Pictures, ClaimPicturesHaveAGreyBorderAndTheirSidesColour) {
    struct Case {
        const char* name;
        bool green;
        bool star;
    };
    for (const Case& c : {Case{"grn", true, false}, Case{"rot", false, false},
                          Case{"grueng", true, true}, Case{"rotg", false, true}}) {
        SCOPED_TRACE(c.name);
        const QImage image = picture(qs(c.name));
        ASSERT_EQ(image.size(), QSize(20, 25));
        EXPECT_FALSE(image.hasAlphaChannel());
        for (QPoint p : edgePixels(image))
            EXPECT_EQ(image.pixel(p), qRgb(0x6E, 0x70, 0x75)) << p.x() << "," << p.y();
        // The frame just inside the border is the side's colour.
        const QColor frame = image.pixelColor(2, 12);
        // The side's channel must be more than twice the stronger of the other two, which leaves
        // the exact shade free. With a red of 50, a green of 101 passes and a green of 100 does
        // not.
        if (c.green)
            EXPECT_GT(frame.green(), 2 * std::max(frame.red(), frame.blue()));
        else
            EXPECT_GT(frame.red(), 2 * std::max(frame.green(), frame.blue()));
        // (10, 12) is the centre of a 20 x 25 box. A star there hides the side's colour, so only
        // boxes without a star are compared for green against red.
        const QColor middle = image.pixelColor(10, 12);
        if (c.star) { // golden yellow
            EXPECT_GT(middle.red(), 180);
            EXPECT_GT(middle.green(), 130);
            EXPECT_LT(middle.blue(), 110);
        } else {
            // One comparison serves both sides: a green box needs more green than red here, while
            // for a red one green must not exceed red.
            EXPECT_EQ(middle.green() > middle.red(), c.green);
        }
    }
}

// Transparent corners let whatever lies behind a button show around its rounded shape, while an
// opaque face keeps the background from shining through. The list names only the pictures with
// this form; a new button has to be added by hand.
TEST(Pictures, ButtonsHaveTransparentCornersAndSolidFaces) {
    for (const char* name :
         {"gtt", "frage", "best", "bonus", "aus", "min", "hll", "z", "uh1", "uh2", "start", "abb",
          "abbg", "letzte", "letz2", "ok", "grau", "abbrechen", "Liste löschen"}) {
        SCOPED_TRACE(name);
        const QImage image = picture(qs(name));
        // These are the last column and row, not the width and height: pixel coordinates of a 76 x
        // 32 button end at (75, 31).
        const int r = image.width() - 1, b = image.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        // The third row must already be opaque at mid-width. This keeps the transparent part to
        // the corners and catches a face that has shrunk away from its upper edge.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, 2)), 255);
    }
}

TEST(Pictures, AttentionStarLetsTheStartButtonShowThroughItsHole) {
    // aufmerk lies at start - (32, 58) above the 76 x 32 start button.
    const QImage star = picture(qs("aufmerk"));
    // The loops below rely on start being 76 x 32. Shifted by (32, 58) they reach at most (107,
    // 89) in the star, which lies inside its 144 x 137 pixels.
    const QImage start = picture(qs("start"));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 76; ++x)
            if (qAlpha(start.pixel(x, y)) > 0) {
                // Only places where the button itself is visible need a hole, so the star may
                // cover the button's transparent corners. Moving or resizing either picture means
                // adjusting the offset here too.
                ASSERT_EQ(qAlpha(star.pixel(32 + x, 58 + y)), 0) << x << "," << y;
            }
    // Column 72 is the middle of the star's width and row 20 lies above the hole's first row, 58.
    // Without this check an entirely transparent star would pass the loop.
    EXPECT_EQ(qAlpha(star.pixel(72, 20)), 255); // upper arm
    EXPECT_EQ(qAlpha(star.pixel(0, 0)), 0);     // outside the star
}

TEST(Pictures, LinePicturesPaintTheSidesLineInTheMiddleThreePixels) {
    struct Case {
        const char* name;
        QRgb colour;
    };
    for (const Case& c : {Case{"ssg", qRgb(0, 255, 0)}, Case{"swg", qRgb(0, 255, 0)},
                          Case{"ssr", qRgb(0xF5, 0, 0)}, Case{"swr", qRgb(0xF5, 0, 0)},
                          Case{"glbs", qRgb(255, 255, 0)}, Case{"glbw", qRgb(255, 255, 0)}}) {
        SCOPED_TRACE(c.name);
        const QImage image = picture(qs(c.name));
        // The direction follows from the shape: 5 x 23 is an upright line and 18 x 5 a level one.
        // Both are five pixels across, so 1 to 3 are the middle ones, and the outer two are left
        // unchecked.
        const bool vertical = image.height() > image.width();
        const int length = vertical ? image.height() : image.width();
        for (int along = 0; along < length; ++along)
            for (int across = 1; across <= 3; ++across) {
                // Swapping the arguments lets one loop walk along either kind of line.
                const QRgb px = vertical ? image.pixel(across, along) : image.pixel(along, across);
                EXPECT_EQ(qAlpha(px), 255);
                // The same hue as the drawn line: the dominant channels match.
                EXPECT_EQ(qRed(px) > 128, qRed(c.colour) > 128);
                // Each channel only has to fall on the same side of 128 as in the line's colour,
                // so shading is allowed. For the red line, 0xF5 is 245: red must exceed 128 and
                // green must not.
                EXPECT_EQ(qGreen(px) > 128, qGreen(c.colour) > 128);
                EXPECT_LT(qBlue(px), 100);
            }
    }
}

TEST(Pictures, BackgroundTilesAreOpaqueAndMostlyTheirColour) {
    const QImage tile = picture(qs("hig"));
    // This assertion comes first because the sums below ignore alpha and would count the colour of
    // invisible pixels as well.
    ASSERT_FALSE(tile.hasAlphaChannel());
    long r = 0, g = 0, b = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            r += qRed(tile.pixel(x, y));
            g += qGreen(tile.pixel(x, y));
            b += qBlue(tile.pixel(x, y));
        }
    // Mean close to #00599C.
    EXPECT_NEAR(r / 6400.0, 0x00, 6);
    // The mean over 80 x 80 = 6400 pixels may stray by 6, so a pattern is allowed as long as it
    // balances out. Green 0x59 is 89 and may average 83 to 95.
    EXPECT_NEAR(g / 6400.0, 0x59, 6);
    EXPECT_NEAR(b / 6400.0, 0x9C, 6);
}

// As with the pictures, names are compared as sets, so a pointer without a case here fails the
// test. Hot spots are listed for scale 1, the scale these tests run at.
TEST(Pointers, EveryPointerHasItsHotSpotOnItsShape) {
    struct Case {
        const char* name;
        QPoint hotSpot;
    };
    const std::vector<Case> cases = {{"pfb", {1, 3}}, {"hnd", {12, 1}}, {"pfg", {1, 3}},
                                     {"org", {1, 3}}, {"no", {15, 15}}, {"txt", {2, 11}},
                                     {"uh", {0, 0}},  {"det", {16, 5}}};
    QSet<QString> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointerShape shape = pointerShape(qs(c.name));
        ASSERT_FALSE(shape.isNull());
        EXPECT_EQ(shape.image.size(), QSize(32, 32));
        EXPECT_EQ(shape.hotSpot, c.hotSpot);
        EXPECT_FALSE(shape.curData.isEmpty());
        // The active point is drawn: some pixel within one pixel of it is visible.
        int visible = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // The bounds check matters for hot spots at the edge. Around (0, 0) five of the
                // nine neighbours lie outside the image, and only the other four can be counted.
                const QPoint p = c.hotSpot + QPoint(dx, dy);
                // An alpha above 100 accepts a smoothed edge pixel but not a faint trace, which
                // nobody could see as the pointer's tip.
                if (shape.image.rect().contains(p) && qAlpha(shape.image.pixel(p)) > 100) ++visible;
            }
        EXPECT_GT(visible, 0);
        expected.insert(qs(c.name));
    }
    const QStringList names = pointerNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    EXPECT_TRUE(pointerShape(qs("nichts")).isNull());
}

TEST(Pictures, RawPictureReaderRefusesIncompleteData) {
    // The sample is the smallest useful picture: 4 bytes of magic, three 32-bit numbers and two
    // pixels, 24 bytes in all. The numbers are written low byte first, so 2 becomes 02 00 00 00.
    QByteArray good("QXIM", 4);
    for (quint32 v : {2u, 1u, 0u})
        for (int i = 0; i < 4; ++i)
            good.append(char((v >> (8 * i)) & 0xFF));
    // Pixels are stored as blue, green, red, alpha. The bytes 11 22 33 FF must therefore come back
    // as red 0x33, green 0x22, blue 0x11; a reader that swapped red and blue would fail below.
    good.append(QByteArray("\x11\x22\x33\xFF\x44\x55\x66\xFF", 8));
    const auto image = readRawImage(good);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(0, 0), qRgb(0x33, 0x22, 0x11));
    EXPECT_EQ(image->pixel(1, 0), qRgb(0x66, 0x55, 0x44));
    // Lengths 0 to 23 are all tried, so the cut falls once at each place in the magic, the numbers
    // and the pixels.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(readRawImage(good.left(n))) << n;
    QByteArray huge = good;
    // Setting the two low bytes of the first number turns the width from 2 into 65535, while only
    // 8 bytes of pixels follow. The reader must compare the announced size with the data it has.
    huge[4] = char(0xFF);
    huge[5] = char(0xFF);
    EXPECT_FALSE(readRawImage(huge));
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    EXPECT_FALSE(readRawImage(wrongMagic));
}

// The window icon: the sizes a window shows, each the same drawing (the claimed box green, the
// dots white, the corners transparent), so no size is blank or cut off.
TEST(ProgramIcon, EverySizeShowsTheBoardWithItsClaimedBox) {
    const std::vector<QImage> images = programIconImages();
    const std::vector<int> sizes = {16, 32, 48, 64, 128};
    // The counts must match before the loop, which uses one index for both lists.
    ASSERT_EQ(images.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int n = sizes[i];
        SCOPED_TRACE(n);
        const QImage& image = images[i];
        ASSERT_EQ(image.size(), QSize(n, n));
        // Positions are given on a grid of 16 units and scaled to each icon. For 48 pixels the
        // unit is 3, so 5.5 becomes 16.5 and is cut to pixel 16; for 16 pixels it is pixel 5.
        const double unit = n / 16.0; // the drawing's grid
        EXPECT_EQ(image.pixelColor(int(5.5 * unit), int(5.5 * unit)), QColor(0x2E, 0xB8, 0x2E));
        // The middle dot (smoothed at the smallest size, where no pixel lies wholly inside it).
        EXPECT_GE(image.pixelColor(int(8 * unit), int(8 * unit)).lightness(), 230);
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(n - 1, n - 1).alpha(), 0);
    }
}

// --- Double density ------------------------------------------------------------------------

TEST(Pictures, EveryPictureHasADoubleDensityFormOfTheSameLogicalSize) {
    for (const Size& s : kPictures) {
        SCOPED_TRACE(s.name);
        const QImage designed = picture(qs(s.name), 1);
        const QImage dense = picture(qs(s.name), 2);
        ASSERT_FALSE(dense.isNull());
        EXPECT_EQ(designed.devicePixelRatio(), 1.0);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        EXPECT_EQ(dense.size(), QSize(2 * s.w, 2 * s.h));
        // The logical size is the pixel count divided by the ratio: 40 x 50 at ratio 2 is laid out
        // as 20 x 25. Without the right ratio, dense art would be drawn at twice its place.
        EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(s.w, s.h));
        EXPECT_EQ(dense.hasAlphaChannel(), designed.hasAlphaChannel());
    }
    // The display decides when no scale is given; these tests run at scale 1.
    EXPECT_EQ(artScale(), 1);
    // Leaving the scale out must give the same pixels as asking for artScale(). The tests above
    // that pass no scale, and expect the designed sizes, depend on this.
    EXPECT_EQ(picture(qs("cll")), picture(qs("cll"), 1));
}

TEST(Pictures, DoubleDensityArtIsPaintedFinerNotEnlarged) {
    // Art drawn with curves and text has detail between the designed pixels: its 2 x 2 blocks
    // are not all of one colour, as they would be in an enlarged copy.
    for (const char* name : {"aus", "gtt", "start", "det", "bst", "uh1", "hig", "aufmerk", "stn"}) {
        SCOPED_TRACE(name);
        const QImage dense = picture(qs(name), 2);
        int mixed = 0;
        // Steps of two keep the blocks aligned with the designed pixels. Copying each pixel into
        // such a block would leave every block one colour and mixed at 0, so a single mixed block
        // already proves finer drawing.
        for (int y = 0; y + 1 < dense.height(); y += 2)
            for (int x = 0; x + 1 < dense.width(); x += 2) {
                const QRgb a = dense.pixel(x, y);
                if (dense.pixel(x + 1, y) != a || dense.pixel(x, y + 1) != a ||
                    dense.pixel(x + 1, y + 1) != a)
                    ++mixed;
            }
        EXPECT_GT(mixed, 0);
    }
}

TEST(Pictures, DoubleDensityEmptyBoxHasATwoPixelGridColouredBorder) {
    // Its border makes the board's grid lines: two device pixels wide in the exact colour.
    const QImage cell = picture(qs("cll"), 2);
    ASSERT_EQ(cell.size(), QSize(40, 50));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x) {
            // Designed column 0 becomes columns 0 and 1, and column 19 becomes 38 and 39. Rows 0,
            // 1, 48 and 49 follow the same rule.
            const bool border = x < 2 || x >= 38 || y < 2 || y >= 48;
            ASSERT_EQ(cell.pixel(x, y), border ? qRgb(0x30, 0x60, 0x96) : qRgb(0, 0, 0))
                << "(" << x << ", " << y << ")";
        }
    // And the claimed boxes' grey border likewise.
    const QImage green = picture(qs("grn"), 2);
    // The points cover both pixels of the border's thickness, at the upper left corner and on the
    // right side. (2, 20) is the first column inside and must differ, so a border three pixels
    // wide fails.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(39, 20), QPoint(38, 20), QPoint(20, 49)})
        EXPECT_EQ(green.pixel(p), qRgb(0x6E, 0x70, 0x75)) << p.x() << "," << p.y();
    EXPECT_NE(green.pixel(2, 20), qRgb(0x6E, 0x70, 0x75));
}

TEST(Pointers, EveryPointerComesInBothSizesWithItsHotSpotScaled) {
    for (const QString& name : pointerNames()) {
        SCOPED_TRACE(name.toStdString());
        const PointerShape designed = pointerShape(name, 1);
        const PointerShape dense = pointerShape(name, 2);
        ASSERT_FALSE(dense.isNull());
        EXPECT_EQ(designed.image.size(), QSize(32, 32));
        EXPECT_EQ(designed.image.devicePixelRatio(), 1.0);
        EXPECT_EQ(dense.image.size(), QSize(64, 64));
        EXPECT_EQ(dense.image.devicePixelRatio(), 2.0);
        // Hot spots name device pixels, as the window system takes them.
        EXPECT_EQ(dense.hotSpot, designed.hotSpot * 2);
        // Designed pixel (1, 3) covers the block from (2, 6) to (3, 7) at double density. The hot
        // spot and the pixel one step down and right are opposite corners of that block, and
        // together they must show enough alpha.
        EXPECT_GT(qAlpha(dense.image.pixel(dense.hotSpot + QPoint(1, 1))) +
                      qAlpha(dense.image.pixel(dense.hotSpot)),
                  100);
        // The double-density file holds both sizes, the designed one among them.
        const auto small = readCur(dense.curData, 32);
        ASSERT_TRUE(small);
        EXPECT_EQ(small->image, designed.image);
        EXPECT_EQ(small->hotSpot, designed.hotSpot);
    }
}
