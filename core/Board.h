// The board: side bytes and grid marks of every box, the ten grid shapes and the pixel geometry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quadrolix {

// Both tables hold 34 columns of 20 entries, stored column after column. Box (c, r) lives at
// (c + 1) * 20 + (r + 1) for c in -1..32 and r in -1..18, so every box of the largest shape
// (31 x 17) has a spare neighbour on each side and neighbours can be read without bounds checks.
inline constexpr int kTableColumns = 34;
inline constexpr int kTableRows = 20;
inline constexpr int kTableSize = kTableColumns * kTableRows;

constexpr int tableIndex(int c, int r) {
    return (c + 1) * kTableRows + (r + 1);
}

// Side-byte bits.
inline constexpr std::uint8_t kLeft = 1;
inline constexpr std::uint8_t kTop = 2;
inline constexpr std::uint8_t kRight = 4;
inline constexpr std::uint8_t kBottom = 8;
inline constexpr std::uint8_t kClaimed = 16;
inline constexpr std::uint8_t kByComputer = 32;
inline constexpr std::uint8_t kComplete = 15;    // all four sides drawn, not yet claimed
inline constexpr std::uint8_t kPlayerBox = 31;   // claimed by the player
inline constexpr std::uint8_t kComputerBox = 63; // claimed by the computer

// Grid marks.
inline constexpr std::uint8_t kNoBox = 0;    // a hole of the shape
inline constexpr std::uint8_t kGridBox = 1;  // a box of the shape
inline constexpr std::uint8_t kStarBox = 64; // a box with a bonus star (any value >= 64 counts)

inline constexpr int kShapeCount = 10;
inline constexpr int kCrossShape = 8;

struct GridShape {
    std::string_view name;
    int columns;
    int rows;
    std::uint16_t boxCount;
};

// Shape table: name, columns x rows, box count.
const GridShape& gridShape(int shape);

// True when box (c, r) of the shape's rectangle is a hole.
bool isHole(int shape, int c, int r);

// Dot spacing comes from the box picture "cll" (20 x 25 pixels): w = 19, h = 24.
inline constexpr int kCellPictureWidth = 20;
inline constexpr int kCellPictureHeight = 25;

struct Geometry {
    int w = kCellPictureWidth - 1;
    int h = kCellPictureHeight - 1;
    int x0 = 0; // x of dot (0, 0)
    int y0 = 0; // y of dot (0, 0)

    int dotX(int i) const { return x0 + i * w; }
    int dotY(int j) const { return y0 + j * h; }
};

// x0 = (700 - columns * w) div 2 - 3, y0 = (500 - rows * h) div 2 + 70.
Geometry boardGeometry(int columns, int rows, int cellWidth = kCellPictureWidth,
                       int cellHeight = kCellPictureHeight);

class Board {
public:
    using Table = std::array<std::uint8_t, kTableSize>;

    // Chooses the shape and takes its dimensions and box count; the tables are untouched.
    void setShape(int shape);

    // Reset for the current shape: side bytes 0, grid marks 1 everywhere, holes 0, outline drawn.
    void leer();

    // Sets, in every grid box, the bit of each side that borders a hole or the rectangle's edge.
    void markOutline();

    int shape() const { return m_shape; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    std::uint16_t boxCount() const { return m_boxCount; }

    std::uint8_t side(int c, int r) const { return m_sides[tableIndex(c, r)]; }
    std::uint8_t& side(int c, int r) { return m_sides[tableIndex(c, r)]; }
    std::uint8_t mark(int c, int r) const { return m_marks[tableIndex(c, r)]; }
    std::uint8_t& mark(int c, int r) { return m_marks[tableIndex(c, r)]; }

    bool inRectangle(int c, int r) const { return c >= 0 && c < m_columns && r >= 0 && r < m_rows; }
    // A grid box by its mark alone; callers bound the coordinates (marks outside read 1).
    bool isGridBox(int c, int r) const { return mark(c, r) != kNoBox; }
    bool isStarBox(int c, int r) const { return mark(c, r) >= kStarBox; }

    // Vertical line (i, j) is the left side of box (i, j); horizontal line (i, j) its top side.
    bool isOpenVertical(int i, int j) const;
    bool isOpenHorizontal(int i, int j) const;
    void drawVertical(int i, int j);   // box (i - 1, j) |= 4, box (i, j) |= 1
    void drawHorizontal(int i, int j); // box (i, j - 1) |= 8, box (i, j) |= 2

    // Number of grid boxes inside the rectangle, counted from the marks.
    int countGridBoxes() const;

    const Table& sides() const { return m_sides; }
    Table& sides() { return m_sides; }
    const Table& marks() const { return m_marks; }
    Table& marks() { return m_marks; }

private:
    int m_shape = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::uint16_t m_boxCount = 0;
    Table m_sides{};
    Table m_marks{};
};

} // namespace quadrolix
