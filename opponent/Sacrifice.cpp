// The least-loss sacrifice search: every opening tried, the player's take counted, the cheapest
// kept.
#include "Sacrifice.h"

#include <bit>
#include <climits>

#include "Durations.h"
#include "Scores.h"

namespace quadrolix {

namespace {

constexpr bool threeSided(std::uint8_t v) {
    return v == 7 || v == 11 || v == 13 || v == 14;
}

// Neighbours in the column-major table.
constexpr int kRightStep = kTableRows;
constexpr int kDownStep = 1;

int weight(const Board& board, int index) {
    return board.marks()[static_cast<std::size_t>(index)] >= kStarBox ? 1 + kStarValue : 1;
}

// The box across the missing side of a three-sided box, and the bit it gets.
struct Across {
    int step;
    std::uint8_t bit;
};
constexpr Across acrossMissing(std::uint8_t v) {
    switch (v) {
    case 7:
        return {kDownStep, kTop};
    case 11:
        return {kRightStep, kLeft};
    case 13:
        return {-kDownStep, kBottom};
    default:
        return {-kRightStep, kRight}; // 14
    }
}

// An opening of a two-sided box: side a2, kind bt, and the two bits it adds.
struct Opening {
    int a2;
    std::uint8_t bt;
    std::uint8_t ownBit;
    int step;
    std::uint8_t acrossBit;
};
constexpr Opening openingFor(std::uint8_t v) {
    switch (v) {
    case 3:
    case 9:
    case 10:
        return {1, 2, kRight, kRightStep, kLeft};
    case 6:
    case 12:
        return {2, 2, kLeft, -kRightStep, kRight};
    case 5:
        return {3, 1, kBottom, kDownStep, kTop};
    default:
        return {0, 0, 0, 0, 0};
    }
}

// Side bytes with exactly two sides drawn: 3, 5, 6, 9, 10, 12.
constexpr std::uint32_t kTwoSided =
    (1u << 3) | (1u << 5) | (1u << 6) | (1u << 9) | (1u << 10) | (1u << 12);
constexpr bool twoSided(std::uint8_t v) {
    return v < 16 && ((kTwoSided >> v) & 1u);
}

// Every drawn line in both boxes beside it, the outline drawn, claimed boxes full: the tables
// as play leaves them. grid marks the table entries of the shape's grid boxes.
bool consistent(const Board& b, const std::array<std::uint8_t, kTableSize>& grid) {
    const Board::Table& t = b.sides();
    for (int i = tableIndex(0, 0); i <= tableIndex(b.columns() - 1, b.rows() - 1); ++i) {
        if (!grid[static_cast<std::size_t>(i)]) continue;
        const std::uint8_t s = t[static_cast<std::size_t>(i)];
        if (s > 15 && s != kPlayerBox && s != kComputerBox) return false;
        auto matches = [&](int j, std::uint8_t mine, std::uint8_t theirs) {
            return grid[static_cast<std::size_t>(j)]
                       ? bool(s & mine) == bool(t[static_cast<std::size_t>(j)] & theirs)
                       : bool(s & mine);
        };
        if (!matches(i - kRightStep, kLeft, kRight) || !matches(i + kRightStep, kRight, kLeft) ||
            !matches(i - kDownStep, kTop, kBottom) || !matches(i + kDownStep, kBottom, kTop))
            return false;
    }
    return true;
}

} // namespace

// Without three-sided boxes on a consistent board, the player's take after an opening walks
// from each box the line gave a third side through that box's last open side into the next,
// as long as the next had two sides: so it takes the chain (or ring) of two-sided boxes,
// joined by open sides, that the opened box belongs to, whichever of its lines was drawn, and
// in the end every line leading out of the chain is drawn. That is all it takes unless those
// lines give a box outside the chain a third side (two exits into one box with one side); such
// chains are marked -1 and their tries are played out box by box. Each chain's cost is summed
// once here, and every other try just reads it.
void Sacrifice::measureChains(const Board& board) {
    m_chainCost.fill(0);
    std::array<int, kTableSize> chain{};
    chain.fill(-1);
    std::vector<int> members;
    std::vector<int> exits;
    int label = 0;
    auto twoSidedBox = [&](int index) {
        return m_grid[static_cast<std::size_t>(index)] &&
               twoSided(board.sides()[static_cast<std::size_t>(index)]);
    };
    constexpr Across kSides[] = {
        {-kRightStep, kLeft}, {-kDownStep, kTop}, {kRightStep, kRight}, {kDownStep, kBottom}};
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            const int start = tableIndex(c, r);
            if (chain[static_cast<std::size_t>(start)] >= 0 || !twoSidedBox(start)) continue;
            members.clear();
            exits.clear();
            m_stack.clear();
            m_stack.push_back(start);
            chain[static_cast<std::size_t>(start)] = label;
            int cost = 0;
            while (!m_stack.empty()) {
                const int index = m_stack.back();
                m_stack.pop_back();
                members.push_back(index);
                cost += weight(board, index);
                const std::uint8_t v = board.sides()[static_cast<std::size_t>(index)];
                for (const Across& side : kSides) {
                    if (v & side.bit) continue;
                    const int next = index + side.step;
                    if (!twoSidedBox(next)) {
                        exits.push_back(next);
                        continue;
                    }
                    if (chain[static_cast<std::size_t>(next)] >= 0) continue;
                    chain[static_cast<std::size_t>(next)] = label;
                    m_stack.push_back(next);
                }
            }
            // A chain has two exits, or none when it is a ring.
            for (std::size_t i = 0; i < exits.size(); ++i) {
                int hits = 0;
                for (int e : exits)
                    hits += e == exits[i];
                const int drawn =
                    std::popcount(unsigned(board.sides()[static_cast<std::size_t>(exits[i])] & 15));
                if (drawn + hits >= 3) cost = -1;
            }
            for (int index : members)
                m_chainCost[static_cast<std::size_t>(index)] = cost;
            ++label;
        }
    }
}

void Sacrifice::add(int index, std::uint8_t bits) {
    m_touched.push_back(index);
    m_scratch[static_cast<std::size_t>(index)] |= bits;
}

void Sacrifice::frisch() {
    const Board::Table& sides = m_board->sides();
    for (int index : m_touched)
        m_scratch[static_cast<std::size_t>(index)] = sides[static_cast<std::size_t>(index)];
    m_touched.clear();
    m_pacer.sleep(ms::kSearchPause);
    m_kind = 0;
    m_cost = 0;
}

// The player takes box after box while any has three sides. Taking boxes only ever adds sides,
// so which three-sided box is taken first does not change what is taken in the end; following
// the boxes a try reaches counts the same as repeated passes over the whole board.
void Sacrifice::kette(const Board& board, SacrificeChoice& best) {
    if (m_byChain) {
        m_cost = m_chainCost[static_cast<std::size_t>(m_index)];
        keepIfCheaper(best);
        frisch();
        return;
    }
    m_stack = m_seeds;
    for (int index : m_touched)
        m_stack.push_back(index);
    bool beaten = false;
    while (!m_stack.empty()) {
        const int index = m_stack.back();
        m_stack.pop_back();
        const std::uint8_t v = m_scratch[static_cast<std::size_t>(index)];
        if (!threeSided(v) || !m_grid[static_cast<std::size_t>(index)]) continue;
        const Across across = acrossMissing(v);
        const int other = index + across.step;
        add(other, across.bit);
        const std::uint8_t ov = m_scratch[static_cast<std::size_t>(other)];
        if (ov == kComplete)
            m_cost += weight(board, other);
        else if (threeSided(ov))
            m_stack.push_back(other);
        m_touched.push_back(index);
        m_scratch[static_cast<std::size_t>(index)] = kComplete;
        m_cost += weight(board, index);
        // Costs only grow and a tie keeps the earlier opening: this try can no longer win.
        if (m_cost >= best.cost) {
            beaten = true;
            break;
        }
    }
    if (!beaten) keepIfCheaper(best);
    frisch();
}

void Sacrifice::keepIfCheaper(SacrificeChoice& best) const {
    if (m_cost >= best.cost) return; // equal costs keep the earlier opening
    best.cost = m_cost;
    best.l2 = m_column;
    best.t2 = m_row;
    best.a2 = m_side;
    best.bt = m_kind;
}

SacrificeChoice Sacrifice::hart(const Board& board) {
    m_board = &board;
    SacrificeChoice best;
    best.cost = INT_MAX;
    m_scratch = board.sides();
    m_touched.clear();
    m_pacer.sleep(ms::kSearchPause);
    m_kind = 0;
    m_cost = 0;
    m_view.kursor();

    m_seeds.clear();
    m_grid.fill(0);
    for (int c = 0; c < board.columns(); ++c)
        for (int r = 0; r < board.rows(); ++r) {
            if (!board.isGridBox(c, r)) continue;
            m_grid[static_cast<std::size_t>(tableIndex(c, r))] = 1;
            if (threeSided(board.side(c, r))) m_seeds.push_back(tableIndex(c, r));
        }
    m_byChains = m_seeds.empty() && consistent(board, m_grid);
    if (m_byChains) measureChains(board);

    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            if (!board.isGridBox(c, r)) continue;
            const int index = tableIndex(c, r);
            const Opening o = openingFor(m_scratch[static_cast<std::size_t>(index)]);
            if (o.a2 == 0) continue;
            m_column = c;
            m_row = r;
            m_side = o.a2;
            m_kind = o.bt;
            m_index = index;
            m_byChain = m_byChains && m_chainCost[static_cast<std::size_t>(index)] >= 0;
            if (!m_byChain) {
                add(index, o.ownBit);
                add(index + o.step, o.acrossBit);
            }
            kette(board, best);
        }
    }
    if (best.a2 == 0) best.cost = 0;
    return best;
}

} // namespace quadrolix
