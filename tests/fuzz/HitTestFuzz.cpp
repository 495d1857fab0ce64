// Fuzz target: the board's hit test at any pointer position on any board. Checks that no table
// entry outside the board's tables is read (the build checks every table subscript) and that
// what it offers is always an open line under the pointer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Board.h"
#include "HitTest.h"

using namespace quadrolix;

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

std::int32_t int32At(const std::uint8_t* data) {
    std::uint32_t v;
    std::memcpy(&v, data, sizeof v);
    return static_cast<std::int32_t>(v);
}
} // namespace

// Input: shape byte, count n of line bytes, n line bytes (each draws one of the lines still
// open, chosen by its value), then pointer positions as pairs of little-endian 32-bit integers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Board board;
    board.setShape(data[0] % kShapeCount);
    board.leer();
    const Geometry g = boardGeometry(board.columns(), board.rows());
    std::size_t at = 2;
    for (std::size_t n = 0; n < data[1] && at < size; ++n, ++at) {
        std::vector<std::pair<int, int>> open; // (i, j); i + 100 marks a horizontal line
        for (int c = 0; c < board.columns(); ++c)
            for (int r = 0; r < board.rows(); ++r) {
                if (board.isOpenVertical(c, r)) open.push_back({c, r});
                if (board.isOpenHorizontal(c, r)) open.push_back({c + 100, r});
            }
        if (open.empty()) break;
        const auto [i, j] = open[data[at] % open.size()];
        i >= 100 ? board.drawHorizontal(i - 100, j) : board.drawVertical(i, j);
    }
    for (; at + 8 <= size; at += 8) {
        const int X = int32At(data + at);
        const int Y = int32At(data + at + 4);
        const bool in = drin(board, g, X, Y);
        const LinePreview p = linePreview(board, g, X, Y);
        const Hit& h = p.hit;
        check(h.vertical == kNone || h.horizontal == kNone);
        if (h.vertical != kNone) check(h.vertical == h.s && h.s == h.selI && h.z == h.selJ);
        if (h.horizontal != kNone) check(h.horizontal == h.z && h.s == h.selI && h.z == h.selJ);
        switch (p.image) {
        case PreviewImage::senk:
            check(in && board.isOpenVertical(h.selI, h.selJ));
            check(p.left == g.dotX(h.selI) - 2 && p.top == g.dotY(h.selJ) + 1);
            break;
        case PreviewImage::waag:
            check(in && board.isOpenHorizontal(h.selI, h.selJ));
            check(p.left == g.dotX(h.selI) + 1 && p.top == g.dotY(h.selJ) - 2);
            break;
        case PreviewImage::none:
            break;
        }
    }
    return 0;
}
