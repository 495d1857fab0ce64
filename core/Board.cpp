// The ten grid shapes, the board reset and the line recording rule.
#include "Board.h"

namespace quadrolix {

namespace {

// Holds the shape table and derives a board from it: setShape copies the dimensions, then leer
// fills the marks, punches the holes and closes the outline. That order matters, because the
// outline is read off the marks. Afterwards a line is recorded in the side bytes of both boxes it
// separates, so the open-line tests need to look at one box only.
constexpr std::array<GridShape, kShapeCount> kShapes{{
    {"Profi", 31, 17, 527},
    {"Semiprofi", 27, 15, 405},
    {"Fortgeschrittener", 23, 13, 299},
    {"Normalo", 17, 11, 187},
    {"Novice", 15, 9, 135},
    {"Loser", 9, 5, 45},
    {"Akademiker", 22, 11, 147},
    {"Exot", 17, 13, 117},
    {"Kreuzritter", 15, 13, 131},
    {"Fensterer", 23, 13, 179},
}};

bool within(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Shape 7: the stepped corners cut 4, 3, 2, 1 boxes from the outermost row inwards.
bool isExotCorner(int c, int r) {
    const int fromTop = r; // 0..3 in the upper corners
    const int fromBottom = 12 - r;
    // Row 0 loses inward 0..3 (four boxes), row 3 only inward 0, so each corner loses 10.
    auto stepped = [](int depth, int inward) { return depth <= 3 && inward <= 3 - depth; };
    const int fromLeft = c;
    const int fromRight = 16 - c;
    return stepped(fromTop, fromLeft) || stepped(fromTop, fromRight) ||
           stepped(fromBottom, fromLeft) || stepped(fromBottom, fromRight);
}

} // namespace

const GridShape& gridShape(int shape) {
    // at() throws for an index outside the table; a negative shape becomes a huge size_t and
    // throws too.
    return kShapes.at(static_cast<std::size_t>(shape));
}

bool isHole(int shape, int c, int r) {
    switch (shape) {
    case 6:
        // 7 x 5 and 10 x 6 boxes go: 242 - 35 - 60 = 147, the table's count.
        return (within(c, 0, 6) && within(r, 0, 4)) || (within(c, 12, 21) && within(r, 5, 10));
    case 7:
        return isExotCorner(c, r) || (within(c, 4, 12) && within(r, 3, 9)) || (c == 8 && r == 0);
    case 8:
        return (within(c, 0, 3) || within(c, 11, 14)) && (within(r, 0, 3) || within(r, 9, 12));
    case 9:
        return (within(c, 2, 6) || within(c, 9, 13) || within(c, 16, 20)) &&
               (within(r, 2, 5) || within(r, 7, 10));
    default:
        return false;
    }
}

Geometry boardGeometry(int columns, int rows, int cellWidth, int cellHeight) {
    Geometry g;
    g.w = cellWidth - 1;
    g.h = cellHeight - 1;
    // Shape 0: (700 - 31 * 19) / 2 - 3 = 52.
    g.x0 = (700 - columns * g.w) / 2 - 3;
    g.y0 = (500 - rows * g.h) / 2 + 70;
    return g;
}

void Board::setShape(int shape) {
    // Looked up first, so a bad shape throws before any member changes.
    const GridShape& s = gridShape(shape);
    m_shape = shape;
    m_columns = s.columns;
    m_rows = s.rows;
    m_boxCount = s.boxCount;
}

void Board::leer() {
    m_sides.fill(0);
    // The spare border is marked 1 as well, so a mark alone doesn't prove a box is on the board.
    m_marks.fill(kGridBox);
    for (int c = 0; c < m_columns; ++c)
        for (int r = 0; r < m_rows; ++r)
            if (isHole(m_shape, c, r)) mark(c, r) = kNoBox;
    // The cross gets its outline bits while its outline is painted later in the set-up; marking
    // them here already gives the same tables, since nothing reads the side bytes in between.
    markOutline();
}

void Board::markOutline() {
    // The rectangle test comes first because marks beyond it read as grid boxes.
    auto outside = [this](int c, int r) { return !inRectangle(c, r) || !isGridBox(c, r); };
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            if (!isGridBox(c, r)) continue;
            std::uint8_t& s = side(c, r);
            if (outside(c - 1, r)) s |= kLeft;
            if (outside(c, r - 1)) s |= kTop;
            if (outside(c + 1, r)) s |= kRight;
            if (outside(c, r + 1)) s |= kBottom;
        }
    }
}

bool Board::isOpenVertical(int i, int j) const {
    // Outline sides already have their bit, so an open line has a grid box on both sides.
    return inRectangle(i, j) && isGridBox(i, j) && !(side(i, j) & kLeft);
}

bool Board::isOpenHorizontal(int i, int j) const {
    return inRectangle(i, j) && isGridBox(i, j) && !(side(i, j) & kTop);
}

void Board::drawVertical(int i, int j) {
    // Unchecked: for i = 0 this writes into the spare column.
    side(i - 1, j) |= kRight;
    side(i, j) |= kLeft;
}

void Board::drawHorizontal(int i, int j) {
    side(i, j - 1) |= kBottom;
    side(i, j) |= kTop;
}

int Board::countGridBoxes() const {
    int n = 0;
    // Star boxes count too, since their mark isn't 0.
    for (int c = 0; c < m_columns; ++c)
        for (int r = 0; r < m_rows; ++r)
            if (isGridBox(c, r)) ++n;
    return n;
}

} // namespace quadrolix
