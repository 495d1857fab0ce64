// Painting into a window's background picture.
#include "Paint.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quadrolix::ui {

QColor gridColour(int hell) {
    static const std::array<QColor, 5> colours{QColor(0x00, 0x20, 0x56), QColor(0x10, 0x40, 0x76),
                                               QColor(0x30, 0x60, 0x96), QColor(0x50, 0x80, 0xB6),
                                               QColor(0x75, 0xA5, 0xDB)};
    return colours[static_cast<std::size_t>(std::clamp(hell, 0, 4))];
}

int pixelScale(const QImage& img) {
    return std::max(1, qRound(img.devicePixelRatio()));
}

QSize logicalSize(const QImage& img) {
    const int s = pixelScale(img);
    return QSize(img.width() / s, img.height() / s);
}

QRect logicalRect(const QImage& img) {
    return QRect(QPoint(0, 0), logicalSize(img));
}

QImage scaledImage(QSize size, int scale, QImage::Format format) {
    QImage img(size * std::max(1, scale), format);
    img.setDevicePixelRatio(std::max(1, scale));
    return img;
}

QImage copyArea(const QImage& img, QRect r) {
    const int s = pixelScale(img);
    QImage part = img.copy(QRect(r.topLeft() * s, r.size() * s));
    part.setDevicePixelRatio(s);
    return part;
}

void line(QImage& img, int x1, int y1, int x2, int y2, QColor c) {
    QRect r;
    if (y1 == y2) {
        if (x1 == x2) return;
        r = x2 > x1 ? QRect(QPoint(x1, y1), QPoint(x2 - 1, y1))
                    : QRect(QPoint(x2 + 1, y1), QPoint(x1, y1));
    } else if (x1 == x2) {
        r = y2 > y1 ? QRect(QPoint(x1, y1), QPoint(x1, y2 - 1))
                    : QRect(QPoint(x1, y2 + 1), QPoint(x1, y1));
    } else {
        return; // the program draws only horizontal and vertical lines
    }
    const int s = pixelScale(img);
    r = QRect(r.topLeft() * s, r.size() * s).intersected(img.rect());
    if (r.isEmpty()) return;
    const QRgb px = c.rgb();
    uchar* bits = img.bits(); // detaches once, not once per row
    const qsizetype stride = img.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + r.left(), row + r.right() + 1, px);
    }
}

void hintergrund(QImage& img, const QImage& tile) {
    hintergrund(img, tile, QRegion(logicalRect(img)));
}

void hintergrund(QImage& img, const QImage& tile, const QRegion& where) {
    if (tile.isNull() || where.isEmpty()) return;
    const QSize t = logicalSize(tile);
    const QRect bounds = where.boundingRect() & logicalRect(img);
    QPainter p(&img);
    p.setClipRegion(where);
    // The tiles that meet the region, at the places the whole tiling gives them.
    for (int a = bounds.left() / t.width(); a * t.width() <= bounds.right(); ++a)
        for (int b = bounds.top() / t.height(); b * t.height() <= bounds.bottom(); ++b)
            p.drawImage(a * t.width(), b * t.height(), tile);
}

void border(QImage& img, QRect clip, QColor licht, QColor schatten, bool innenrand, int breite) {
    const int W = clip.right() + 1 - 1; // right edge of the clip rectangle (exclusive) - 1
    const int H = clip.bottom() + 1 - 1;
    auto ring = [&](int a, QColor light, QColor shadow) {
        for (int k = 0; k < breite; ++k) {
            const int b = a + k;
            line(img, W - b, b, b, b, light);     // top edge, right to left
            line(img, b, b, b, H - b + 1, light); // left edge, downward
        }
        for (int k = 0; k < breite; ++k) {
            const int b = a + k;
            line(img, W - b, b, W - b, H - b, shadow); // right edge, downward
            line(img, W - b, H - b, b, H - b, shadow); // bottom edge, leftward
        }
    };
    ring(0, licht, schatten);
    if (innenrand) ring(breite, schatten, licht);
}

void graurand(QImage& img, bool active) {
    border(img, logicalRect(img), active ? kFrameLightActive : kFrameLightInactive,
           active ? kFrameShadowActive : kFrameShadowInactive, true, 6);
}

void rand2(QImage& img, bool active) {
    border(img, logicalRect(img), active ? kFrameLightActive : kFrameLightInactive,
           active ? kFrameShadowActive : kFrameShadowInactive, false, 8);
}

namespace {

// Pixel runs of one row, as closed intervals [first, last], sorted and neither overlapping nor
// touching (touching runs are one run).
using Runs = std::vector<std::pair<int, int>>;

void addRun(Runs& runs, int first, int last) {
    if (!runs.empty() && first <= runs.back().second + 1)
        runs.back().second = std::max(runs.back().second, last);
    else
        runs.emplace_back(first, last);
}

// The union of several rows' runs, each run first grown by `grow` pixels to both sides.
Runs unite(const std::vector<const Runs*>& rows, int grow) {
    Runs all;
    for (const Runs* r : rows)
        for (const auto& [a, b] : *r)
            all.emplace_back(a - grow, b + grow);
    std::sort(all.begin(), all.end());
    Runs merged;
    for (const auto& [a, b] : all)
        addRun(merged, a, b);
    return merged;
}

// The pixels of `from` that are not in `minus`.
Runs subtract(const Runs& from, const Runs& minus) {
    Runs out;
    std::size_t k = 0;
    for (auto [a, b] : from) {
        while (k < minus.size() && minus[k].second < a)
            ++k;
        for (std::size_t j = k; j < minus.size() && minus[j].first <= b; ++j) {
            if (minus[j].first > a) out.emplace_back(a, minus[j].first - 1);
            a = std::max(a, minus[j].second + 1);
        }
        if (a <= b) out.emplace_back(a, b);
    }
    return out;
}

} // namespace

std::vector<QRect> outlineBand(const Board& board, const Geometry& g) {
    constexpr int kBand = 2;
    // A box covers its pixels from (c*w, r*h) to ((c+1)*w, (r+1)*h) relative to dot (0, 0), both
    // ends included, so a pixel row on the border between two box rows is covered by the boxes
    // of both. The covered runs of a pixel row are therefore one of few patterns: 2r + 1 for the
    // rows inside box row r, 2k for the border row at dot row k; rows off the board cover none.
    const int columns = board.columns();
    const int boxRows = board.rows();
    std::vector<Runs> patterns(static_cast<std::size_t>(2 * boxRows + 1));
    auto boxRow = [&](int r, Runs& runs) {
        if (r < 0 || r >= boxRows) return;
        for (int c = 0; c < columns; ++c)
            if (board.isGridBox(c, r)) addRun(runs, c * g.w, (c + 1) * g.w);
    };
    for (int r = 0; r < boxRows; ++r)
        boxRow(r, patterns[static_cast<std::size_t>(2 * r + 1)]);
    for (int k = 0; k <= boxRows; ++k) {
        Runs upper, lower;
        boxRow(k - 1, upper);
        boxRow(k, lower);
        patterns[static_cast<std::size_t>(2 * k)] = unite({&upper, &lower}, 0);
    }
    const Runs none;
    const int height = boxRows * g.h + 1;
    auto patternOf = [&](int y) -> const Runs& {
        if (y < 0 || y >= height) return none;
        return patterns[static_cast<std::size_t>(y % g.h == 0 ? 2 * (y / g.h) : 2 * (y / g.h) + 1)];
    };
    // The band: the covered pixels grown by two in the maximum norm (two columns to each side,
    // two rows up and down), less the covered pixels themselves. Rows whose five neighbours have
    // the same patterns as the previous row's have its band too.
    std::vector<QRect> band;
    std::vector<const Runs*> near(2 * kBand + 1), previous;
    Runs rowBand;
    for (int y = -kBand; y < height + kBand; ++y) {
        for (int d = -kBand; d <= kBand; ++d)
            near[static_cast<std::size_t>(d + kBand)] = &patternOf(y + d);
        if (near != previous) {
            rowBand = subtract(unite(near, kBand), patternOf(y));
            previous = near;
        }
        for (const auto& [a, b] : rowBand)
            band.emplace_back(g.x0 + a, g.y0 + y, b - a + 1, 1);
    }
    return band;
}

void paintBand(QImage& img, const std::vector<QRect>& band, QColor c) {
    for (const QRect& r : band)
        line(img, r.left(), r.top(), r.right() + 1, r.top(), c);
}

void paintCells(QImage& img, const Board& board, const Geometry& g, const QImage& cell) {
    if (cell.isNull()) return;
    QPainter p(&img); // logical pixels; a double-density cell lands pixel for pixel
    for (int c = 0; c < board.columns(); ++c)
        for (int r = 0; r < board.rows(); ++r)
            if (board.isGridBox(c, r)) p.drawImage(g.dotX(c), g.dotY(r), cell);
}

void hellgitt(QImage& img, const Board& board, const Geometry& g, QColor c) {
    for (int col = 0; col < board.columns(); ++col) {
        for (int r = 0; r < board.rows(); ++r) {
            if (!board.isGridBox(col, r)) continue;
            const std::uint8_t s = board.side(col, r);
            if (s > 14) continue;
            const int xl = g.dotX(col), xr = g.dotX(col + 1);
            const int yt = g.dotY(r), yb = g.dotY(r + 1);
            if (!(s & kTop)) line(img, xl, yt, xr, yt, c);
            if (!(s & kBottom)) line(img, xl, yb, xr, yb, c);
            if (!(s & kLeft)) line(img, xl, yt, xl, yb, c);
            if (!(s & kRight)) line(img, xr, yt, xr, yb, c);
        }
    }
}

} // namespace quadrolix::ui
