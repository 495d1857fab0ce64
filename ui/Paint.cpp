// Painting into a window's background picture.
#include "Paint.h"

#include <QPainter>

#include <algorithm>
#include <array>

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
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, px);
    }
}

void hintergrund(QImage& img, const QImage& tile) {
    if (tile.isNull()) return;
    const QSize t = logicalSize(tile);
    const QSize size = logicalSize(img);
    const int tw = t.width();
    const int th = t.height();
    QPainter p(&img); // paints in logical pixels, as the picture's density says
    for (int a = 0; a <= size.width() / tw; ++a)
        for (int b = 0; b <= size.height() / th; ++b)
            p.drawImage(a * tw, b * th, tile);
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

std::vector<QRect> outlineBand(const Board& board, const Geometry& g) {
    constexpr int kBand = 2;
    // Work on the rectangle's pixels plus the band's margin.
    const int left = g.x0 - kBand;
    const int top = g.y0 - kBand;
    const int width = board.columns() * g.w + 1 + 2 * kBand;
    const int height = board.rows() * g.h + 1 + 2 * kBand;
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(width * height), 0);
    auto at = [&](std::vector<std::uint8_t>& m, int x, int y) -> std::uint8_t& {
        return m[static_cast<std::size_t>(y * width + x)];
    };
    // A box covers its pixels from (x0 + c*w, y0 + r*h) to (x0 + (c+1)*w, y0 + (r+1)*h),
    // both ends included; neighbours share their border pixels.
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            if (!board.isGridBox(c, r)) continue;
            for (int y = r * g.h; y <= (r + 1) * g.h; ++y)
                for (int x = c * g.w; x <= (c + 1) * g.w; ++x)
                    at(inside, x + kBand, y + kBand) = 1;
        }
    }
    // Grow the covered pixels by two in the maximum norm: a horizontal pass, then a vertical one.
    std::vector<std::uint8_t> grownX(inside.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(inside, x, y))
                for (int d = -kBand; d <= kBand; ++d)
                    if (x + d >= 0 && x + d < width) at(grownX, x + d, y) = 1;
    std::vector<std::uint8_t> grown(inside.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(grownX, x, y))
                for (int d = -kBand; d <= kBand; ++d)
                    if (y + d >= 0 && y + d < height) at(grown, x, y + d) = 1;
    std::vector<QRect> runs;
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            if (!at(grown, x, y) || at(inside, x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && at(grown, x, y) && !at(inside, x, y))
                ++x;
            runs.emplace_back(left + start, top + y, x - start, 1);
        }
    }
    return runs;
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
