// The computer's captures and its choice of one further line.
#include "Computer.h"

#include <cstring>

#include "Durations.h"

namespace quadrolix {

namespace {

// A set of side bytes 0..15 as a bit mask.
constexpr std::uint32_t bytes(std::initializer_list<int> values) {
    // Value n becomes bit n, so {0, 1, 4, 8} gives 1 + 2 + 16 + 256 = 275.
    std::uint32_t m = 0;
    for (int v : values)
        m |= 1u << v;
    return m;
}
constexpr bool oneOf(std::uint8_t v, std::uint32_t set) {
    // The range test comes first because shifting by 32 or more is undefined; a byte from 16 up
    // belongs to no set.
    return v < 16 && ((set >> v) & 1u);
}

// Sides count left 1, top 2, right 4, bottom 8, so these are the boxes with no side or one side
// drawn.
constexpr std::uint32_t kSingle = bytes({0, 1, 2, 4, 8});
constexpr std::uint32_t kSafeAbove = bytes({0, 1, 2, 4});
constexpr std::uint32_t kSafeBelow = bytes({0, 1, 4, 8});
constexpr std::uint32_t kSafeLeft = bytes({0, 1, 2, 8});
constexpr std::uint32_t kSafeRight = bytes({0, 2, 4, 8});
constexpr std::uint32_t kThreeSided = bytes({7, 11, 13, 14});

// Sixteen side bytes at a time: the first block from index on that holds a three-sided byte
// (7, 11, 13 or 14) gives the index of its first byte; end when none is left.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

// The returned index need not be three-sided itself, only its block of 16 holds such a byte, so
// the caller must test it and step on by one. With a hit at 20, calls from 16, 17, 18 and 19 each
// return their own index. Near the end it can also return an index below end that has not been
// tested.
int skipToThreeSided(const std::uint8_t* sides, int index, int end) {
    for (; index + 16 <= end; index += 16) {
        // Copying avoids any demand on the alignment of sides + index, which can be any byte of
        // the table.
        Bytes16 v;
        std::memcpy(&v, sides + index, sizeof v);
        const Bytes16 hit = (v == 7) | (v == 11) | (v == 13) | (v == 14);
        std::uint64_t halves[2];
        std::memcpy(halves, &hit, sizeof halves);
        if (halves[0] | halves[1]) return index;
    }
    return index; // the last few bytes are looked at one by one
}

} // namespace

Computer::Computer(Game& game) : m_game(game), m_sacrifice(game.pacer(), game.view()) {}

// --- Captures ---------------------------------------------------------------------------

bool Computer::such() {
    // Draws at most one line per call and returns true if it did, so taking a chain of boxes needs
    // repeated calls until the result is false.
    const Board& b = m_game.board();
    const Geometry& g = m_game.geometry();
    // Index order of the column-major table is the visiting order.
    const std::uint8_t* sides = b.sides().data();
    const int end = tableIndex(b.columns() - 1, b.rows() - 1) + 1;
    for (int index = tableIndex(0, 0); index < end; ++index) {
        index = skipToThreeSided(sides, index, end);
        if (index >= end) break;
        if (!oneOf(sides[index], kThreeSided)) continue;
        // Undoes tableIndex, which shifts column and row by one for the border of the table.
        const int cc = index / kTableRows - 1;
        const int rr = index % kTableRows - 1;
        {
            // The scan runs straight through the table, so it also passes border entries and rows
            // below the board between two columns; these are dropped here.
            if (rr < 0 || rr >= b.rows() || !b.isGridBox(cc, rr)) continue;
            switch (b.side(cc, rr)) {
            case kLeft | kTop | kRight:
                waagstrich(g.dotX(cc), g.dotY(rr + 1));
                m_game.drawSide(cc, rr, kBottom);
                break;
            case kLeft | kTop | kBottom:
                senkstrich(g.dotX(cc + 1), g.dotY(rr));
                m_game.drawSide(cc, rr, kRight);
                break;
            case kLeft | kRight | kBottom:
                waagstrich(g.dotX(cc), g.dotY(rr));
                m_game.drawSide(cc, rr, kTop);
                break;
            case kTop | kRight | kBottom:
                senkstrich(g.dotX(cc), g.dotY(rr));
                m_game.drawSide(cc, rr, kLeft);
                break;
            default:
                continue;
            }
            return true;
        }
    }
    return false;
}

// A capture line blinks with the pause before each change, then is painted one pixel shorter at
// each end than a free line.
void Computer::senkstrich(int x, int y) {
    GameView& v = m_game.view();
    Pacer& p = m_game.pacer();
    v.moveTo(Control::senk, x - 2, y + 1);
    // Even steps show the image and odd ones hide it. With 2 blinks it goes on, off, on and stays
    // visible; an odd count leaves it hidden.
    for (int i = 0; i <= m_game.captureBlinks(); ++i) {
        p.sleep(ms::kBlinkStep);
        v.setVisible(Control::senk, i % 2 == 0);
        p.pump();
    }
    for (int i = -1; i <= 1; ++i)
        v.paintLine(x + i, y + 2, x + i, y + kSenkHeight, m_game.lineColour());
}

void Computer::waagstrich(int x, int y) {
    GameView& v = m_game.view();
    Pacer& p = m_game.pacer();
    v.moveTo(Control::waag, x + 1, y - 2);
    for (int i = 0; i <= m_game.captureBlinks(); ++i) {
        p.sleep(ms::kBlinkStep);
        v.setVisible(Control::waag, i % 2 == 0);
        p.pump();
    }
    for (int i = -1; i <= 1; ++i)
        v.paintLine(x + 2, y + i, x + kWaagWidth, y + i, m_game.lineColour());
}

// --- Sides of box (c, r) ----------------------------------------------------------------

void Computer::links() {
    // The four side methods enter the line in the game at once and keep its pixel position in the
    // m_senk or m_waag fields. laden and zeigen read that position, so a side method must run
    // before them.
    const Geometry& g = m_game.geometry();
    m_senkLeft = g.dotX(c) - 2;
    m_senkTop = g.dotY(r) + 1;
    m_game.view().moveTo(Control::senk, m_senkLeft, m_senkTop);
    m_game.drawSide(c, r, kLeft);
}

void Computer::rechts() {
    const Geometry& g = m_game.geometry();
    // The right side of column c is the left side of column c + 1, hence the next dot.
    m_senkLeft = g.dotX(c + 1) - 2;
    m_senkTop = g.dotY(r) + 1;
    m_game.view().moveTo(Control::senk, m_senkLeft, m_senkTop);
    m_game.drawSide(c, r, kRight);
}

void Computer::oben() {
    const Geometry& g = m_game.geometry();
    m_waagLeft = g.dotX(c) + 1;
    m_waagTop = g.dotY(r) - 2;
    m_game.view().moveTo(Control::waag, m_waagLeft, m_waagTop);
    m_game.drawSide(c, r, kTop);
}

void Computer::unten() {
    const Geometry& g = m_game.geometry();
    m_waagLeft = g.dotX(c) + 1;
    m_waagTop = g.dotY(r + 1) - 2;
    m_game.view().moveTo(Control::waag, m_waagLeft, m_waagTop);
    m_game.drawSide(c, r, kBottom);
}

// --- Safe lines -------------------------------------------------------------------------

// A safe line leaves both boxes beside it with at most two sides. The allowed bytes of the
// neighbour leave out the one that would mean the shared side is drawn already.
int Computer::waagrecht() {
    // This is more than a test: a result of 1 means the line is already drawn in the game and only
    // zeigen is still due. Example: a box with byte 1 under a neighbour with byte 4 gets its top,
    // which makes them 3 and 12, two sides each.
    const Board& b = m_game.board();
    if (!b.isGridBox(c, r) || !oneOf(b.side(c, r), kSingle)) return 0;
    if (r > 0 && b.isGridBox(c, r - 1) && oneOf(b.side(c, r - 1), kSafeAbove)) {
        oben();
        return 1;
    }
    if (r < b.rows() - 1 && b.isGridBox(c, r + 1) && oneOf(b.side(c, r + 1), kSafeBelow)) {
        unten();
        return 1;
    }
    return 0;
}

int Computer::senkrecht() {
    const Board& b = m_game.board();
    if (!b.isGridBox(c, r) || !oneOf(b.side(c, r), kSingle)) return 0;
    // The bounds on c leave out the lines on the board's outer edge, which have no box on the
    // other side.
    if (c > 0 && b.isGridBox(c - 1, r) && oneOf(b.side(c - 1, r), kSafeLeft)) {
        links();
        return 2;
    }
    if (c < b.columns() - 1 && b.isGridBox(c + 1, r) && oneOf(b.side(c + 1, r), kSafeRight)) {
        rechts();
        return 2;
    }
    return 0;
}

// One random look inside the board: orientation first, then column, then row.
void Computer::probe() {
    Random& rnd = m_game.rng();
    horizontal = rnd.random(3) == 0;
    m_game.pacer().pump();
    m_game.pacer().sleep(ms::kProbePause);
    c = 2 + rnd.random(m_game.board().columns() - 3);
    r = 2 + rnd.random(m_game.board().rows() - 3);
    // Only the chosen orientation is tried, so bt can stay 0 although the box has a safe line of
    // the other kind.
    bt = static_cast<std::uint8_t>(horizontal ? waagrecht() : senkrecht());
}

void Computer::sicher() {
    const Board& b = m_game.board();
    // With 9 columns half is 4: the left part is 0 to 3, the right part 4 to 8. The second part is
    // scanned only if the first has no safe line, so bt stays 0 only after every grid box was
    // tried.
    const int half = b.columns() / 2;
    const bool rightFirst = m_game.rng().random(2) == 1;
    auto scan = [&](int first, int last) {
        for (int cc = first; cc <= last; ++cc) {
            for (int rr = 0; rr < b.rows(); ++rr) {
                if (!b.isGridBox(cc, rr)) continue;
                // waagrecht and senkrecht work on the members c and r, so these must be set before
                // the calls.
                c = cc;
                r = rr;
                int kind = waagrecht();
                if (kind == 0) kind = senkrecht();
                if (kind != 0) {
                    zeigen(kind);
                    return true;
                }
            }
        }
        return false;
    };
    if (rightFirst) {
        if (!scan(half, b.columns() - 1)) scan(0, half - 1);
    } else {
        if (!scan(0, half - 1)) scan(half, b.columns() - 1);
    }
}

// --- Giving a box away ------------------------------------------------------------------

void Computer::ecke(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    // Cleared so that eckzug can tell whether this area gave a line; zeigen sets it again on
    // success.
    bt = 0;
    const Board& b = m_game.board();
    for (int cc = firstColumn; cc <= lastColumn; ++cc) {
        for (int rr = firstRow; rr <= lastRow; ++rr) {
            if (!b.isGridBox(cc, rr)) continue;
            c = cc;
            r = rr;
            // Opens only boxes whose two drawn sides meet in a corner. Left and top (3) plus the
            // right side makes 7, a box the other side can then complete. Boxes with two opposite
            // sides drawn fall to the default and are passed over.
            switch (b.side(cc, rr)) {
            case kLeft | kTop:
                rechts();
                zeigen(2);
                return;
            case kTop | kRight:
                unten();
                zeigen(1);
                return;
            case kLeft | kBottom:
                oben();
                zeigen(1);
                return;
            case kRight | kBottom:
                links();
                zeigen(2);
                return;
            default:
                break;
            }
        }
    }
}

void Computer::eckzug() {
    const Board& b = m_game.board();
    const int half = b.columns() / 2;
    const int mid = b.rows() / 2;
    // The quarters are tried clockwise from the lower left, and the first that gives a line ends
    // the search. On 8 by 8 boxes this one covers columns 0 to 3 and rows 4 to 7.
    ecke(0, half - 1, mid, b.rows() - 1);
    if (bt == 0) ecke(0, half - 1, 0, mid - 1);
    if (bt == 0) ecke(half, b.columns() - 1, 0, mid - 1);
    if (bt == 0) ecke(half, b.columns() - 1, mid, b.rows() - 1);
}

void Computer::patzer() {
    // c and r still hold the box of the failed probe here, so this must run before sicher, which
    // overwrites them.
    if (!m_game.board().isGridBox(c, r)) return;
    if (m_game.rng().random(5) == 2) eckzug();
}

// --- Showing the line -------------------------------------------------------------------

void Computer::laden(bool wg) {
    // A line can also be drawn while it is not the computer's turn; it then gets no marker here,
    // and zeigen shows letz2 instead of letzte.
    if (!m_game.computersTurn()) return;
    GameView& v = m_game.view();
    if (wg)
        v.moveTo(Control::dummy, m_waagLeft, m_waagTop);
    else
        v.moveTo(Control::dummy, m_senkLeft, m_senkTop);
    v.loadMarker(wg);
}

void Computer::zeigen(int kind) {
    // Setting bt is what tells the callers that a line was made, so their later fallbacks are
    // skipped.
    bt = static_cast<std::uint8_t>(kind);
    GameView& v = m_game.view();
    Pacer& p = m_game.pacer();
    const bool wg = kind == 1;
    laden(wg);
    const Control image = wg ? Control::waag : Control::senk;
    for (int i = 0; i <= m_game.lineBlinks(); ++i) {
        v.setVisible(image, i % 2 == 0);
        p.pump();
        p.sleep(ms::kBlinkStep);
    }
    const Rgb colour = m_game.lineColour();
    if (wg) {
        for (int i = 0; i < 3; ++i)
            v.paintLine(m_waagLeft, m_waagTop + 1 + i, m_waagLeft + kWaagWidth, m_waagTop + 1 + i,
                        colour);
    } else {
        // m_senkLeft is two pixels left of the dot, so the strokes run at x - 1, x and x + 1, the
        // same three columns as in senkstrich.
        for (int i = 0; i < 3; ++i)
            v.paintLine(m_senkLeft + 1 + i, m_senkTop, m_senkLeft + 1 + i, m_senkTop + kSenkHeight,
                        colour);
    }
    v.setVisible(Control::letzte, m_game.computersTurn());
    v.setVisible(Control::letz2, !m_game.computersTurn());
}

// --- The one further line ---------------------------------------------------------------

void Computer::neu(bool) {
    bt = 0;
    // Takes back the l16(true) that an earlier search in exact mode set, since neu does not do so
    // after the search itself.
    m_game.l16(false);
    if (m_game.gameOver()) return;
    m_game.view().setScreenPointer(Cursor::hidden);
    m_game.noteLineDrawn();

    probe();
    // A hit in probe has already entered its line in the game; only the showing remains. The steps
    // below run while bt is 0, which keeps neu to one line per call.
    if (bt != 0) {
        zeigen(bt);
    } else if (m_game.status() == kModeZerstreut) {
        // The blunder is tried before the safe lines, so in this mode a box can be given away
        // while safe lines remain.
        patzer();
        if (bt == 0) sicher();
        if (bt == 0) eckzug();
    } else if (m_game.status() == kModeExakt) {
        sicher();
        if (bt == 0) {
            m_game.l16(true);
            if (m_game.board().boxCount() < 50) m_game.pacer().sleep(ms::kSmallBoardPause);
            const SacrificeChoice choice = m_sacrifice.hart(m_game.board());
            l2 = choice.l2;
            t2 = choice.t2;
            a2 = choice.a2;
            bt = choice.bt;
            if (a2 != 0 && bt != 0) {
                // The side methods draw at c and r, so the box found by the search has to be
                // copied there first.
                c = l2;
                r = t2;
                const Board& b = m_game.board();
                // The box across the opened side: a2 is 1 for right, 2 for left and 3 for below.
                // For c = 4 and a2 = 1 it is column 5 in the same row.
                const int oc = a2 == 1 ? c + 1 : a2 == 2 ? c - 1 : c;
                const int orow = a2 == 3 ? r + 1 : r;
                // Never open a box beside one that is already complete.
                if (b.side(c, r) >= kComplete || b.side(oc, orow) >= kComplete) {
                    bt = 0;
                } else {
                    if (a2 == 1)
                        rechts();
                    else if (a2 == 2)
                        links();
                    else
                        unten();
                    zeigen(bt);
                }
            } else {
                bt = 0;
            }
            // Reached with bt 0 both when the search found no opening and when its choice was
            // turned down above.
            if (bt == 0) eckzug();
        }
    } else {
        sicher();
        if (bt == 0) eckzug();
    }
    m_game.view().setVisible(Control::abb, true);
}

} // namespace quadrolix
