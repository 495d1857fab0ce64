// The program's art, painted with QPainter: buttons, board pictures, dialog pictures, pointers.
#include "Art.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdint>
#include <functional>

namespace quadrolix::art {

namespace {

// ---------------------------------------------------------------------------------------------
// Helpers

// The resolution the art is painted at: 1 for the designed pixels, 2 for displays of double
// density. Every canvas has the designed size in logical pixels and this many device pixels per
// logical one, so QPainter code paints the same picture at either resolution; code that sets
// pixels one by one reads it to draw its own finer form.
int g_scale = 1;

class ScaleGuard {
public:
    explicit ScaleGuard(int scale) : m_before(g_scale) { g_scale = scale < 2 ? 1 : 2; }
    ~ScaleGuard() { g_scale = m_before; }
    ScaleGuard(const ScaleGuard&) = delete;
    ScaleGuard& operator=(const ScaleGuard&) = delete;

private:
    int m_before;
};

QImage transparentCanvas(int w, int h) {
    QImage image(w * g_scale, h * g_scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(g_scale);
    image.fill(Qt::transparent);
    return image;
}

QImage opaqueCanvas(int w, int h, QColor fill) {
    QImage image(w * g_scale, h * g_scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(g_scale);
    image.fill(fill);
    return image;
}

// A run of whole logical pixels from (x1, y1) to (x2, y2), both included: one row or column of
// pixels at the designed size, g_scale rows or columns of device pixels, never blurred.
void pixelRun(QPainter& p, int x1, int y1, int x2, int y2, QColor c) {
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2))),
               c);
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont arial(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QColor shade(QColor c, int factor) {
    return factor >= 100 ? c.lighter(factor) : c.darker(10000 / factor);
}

// Five-pointed star, first point straight up.
QPainterPath starPath(QPointF centre, double outer, double inner, double rotationDeg = 0) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = qDegreesToRadians(-90.0 + rotationDeg + i * 36.0);
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Text centred in a rectangle with a one-pixel drop shadow, so it reads on any face.
void shadowText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, QColor ink,
                QColor shadow) {
    p.setFont(font);
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
}

// ---------------------------------------------------------------------------------------------
// Round 30 x 30 buttons: dark rim, domed face, gloss at the top; the sign is painted on top.

using Sign = std::function<void(QPainter&)>;

QImage roundButton(QColor base, const Sign& sign, int size = 30) {
    QImage image = transparentCanvas(size, size);
    QPainter p(&image);
    smooth(p);
    const QPointF c(size / 2.0, size / 2.0);
    const double r = size / 2.0 - 0.5;
    // Rim.
    p.setPen(Qt::NoPen);
    p.setBrush(shade(base, 40));
    p.drawEllipse(c, r, r);
    // Domed face, lit from the upper left.
    QRadialGradient face(c + QPointF(-4, -5), r * 1.35);
    face.setColorAt(0.0, shade(base, 150));
    face.setColorAt(0.55, base);
    face.setColorAt(1.0, shade(base, 55));
    p.setBrush(face);
    p.drawEllipse(c, r - 1.5, r - 1.5);
    // Gloss.
    QLinearGradient gloss(0, 2, 0, size * 0.55);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - r * 0.68, 2.6, r * 1.36, r * 0.95));
    if (sign) sign(p);
    return image;
}

// Sign helper: white shape with a soft dark edge for contrast.
void whiteStroke(QPainter& p, const QPainterPath& path, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 110), width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0.4, 0.6));
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void letterSign(QPainter& p, const QString& letter, int px, QColor ink = Qt::white) {
    shadowText(p, QRectF(0, 0, 30, 30).adjusted(0, -1, 0, -1), letter, arial(px, true), ink,
               QColor(0, 0, 0, 140));
}

// ---------------------------------------------------------------------------------------------
// Pill buttons.

QImage pillButton(int w, int h, QColor base, const QString& text, QColor ink, QColor inkShadow,
                  int px) {
    QImage image = transparentCanvas(w, h);
    QPainter p(&image);
    smooth(p);
    const QRectF outer(0.5, 0.5, w - 1.0, h - 1.0);
    const double radius = (h - 1) / 2.0;
    p.setPen(QPen(shade(base, 45), 1.0));
    QLinearGradient body(0, 0, 0, h);
    body.setColorAt(0.0, shade(base, 145));
    body.setColorAt(0.5, base);
    body.setColorAt(1.0, shade(base, 65));
    p.setBrush(body);
    p.drawRoundedRect(outer, radius, radius);
    // Inner light edge.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    // Gloss over the upper half.
    QLinearGradient gloss(0, 1, 0, h / 2.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 130));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(4, 2, w - 8, h / 2.0 - 1), radius - 3, radius / 2);
    shadowText(p, QRectF(0, 0, w, h), text, arial(px, true), ink, inkShadow);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Board pictures.

// Empty box: black inside, a one-pixel border in the grid colour of brightness 2 on all four
// edges. Neighbouring boxes overlap by that pixel, so the borders form the grid lines.
// At double density the border is two device pixels wide, as the grid lines are.
QImage cell() {
    QImage image = opaqueCanvas(20, 25, Qt::black);
    const QColor border(0x30, 0x60, 0x96);
    QPainter p(&image);
    pixelRun(p, 0, 0, 19, 0, border);
    pixelRun(p, 0, 24, 19, 24, border);
    pixelRun(p, 0, 0, 0, 24, border);
    pixelRun(p, 19, 0, 19, 24, border);
    return image;
}

const QColor kClaimBorder(0x6E, 0x70, 0x75);

void claimBorder(QImage& image) {
    const QSize size = image.deviceIndependentSize().toSize();
    const int w = size.width(), h = size.height();
    QPainter p(&image);
    pixelRun(p, 0, 0, w - 1, 0, kClaimBorder);
    pixelRun(p, 0, h - 1, w - 1, h - 1, kClaimBorder);
    pixelRun(p, 0, 0, 0, h - 1, kClaimBorder);
    pixelRun(p, w - 1, 0, w - 1, h - 1, kClaimBorder);
}

// Bevelled field inside the grey border: light upper-left edge, dark lower-right edge.
void bevel(QPainter& p, QRect r, QColor base, int width) {
    for (int i = 0; i < width; ++i) {
        const QRect ring = r.adjusted(i, i, -i, -i);
        const QColor light = shade(base, 170 - 25 * i), dark = shade(base, 55 + 12 * i);
        const QPoint tl = ring.topLeft(), tr = ring.topRight(), bl = ring.bottomLeft(),
                     br = ring.bottomRight();
        pixelRun(p, tl.x(), tl.y(), tr.x() - 1, tr.y(), light);
        pixelRun(p, tl.x(), tl.y(), bl.x(), bl.y() - 1, light);
        pixelRun(p, bl.x() + 1, bl.y(), br.x(), br.y(), dark);
        pixelRun(p, tr.x(), tr.y() + 1, br.x(), br.y(), dark);
    }
}

QImage claimed(QColor base) {
    QImage image = opaqueCanvas(20, 25, base);
    {
        QPainter p(&image);
        QLinearGradient g(0, 1, 0, 24);
        g.setColorAt(0, shade(base, 118));
        g.setColorAt(1, shade(base, 82));
        p.fillRect(QRect(1, 1, 18, 23), g);
        bevel(p, QRect(1, 1, 18, 23), base, 2);
    }
    claimBorder(image);
    return image;
}

// Star box: the side's bevelled frame around a golden middle.
QImage claimedStar(QColor base) {
    QImage image = opaqueCanvas(20, 25, base);
    {
        QPainter p(&image);
        bevel(p, QRect(1, 1, 18, 23), base, 2);
        p.fillRect(QRect(3, 3, 14, 19), base);
        const QRect gold(4, 4, 12, 17);
        QLinearGradient g(gold.topLeft(), gold.bottomRight());
        g.setColorAt(0, QColor(0xFF, 0xE8, 0x60));
        g.setColorAt(1, QColor(0xE0, 0xA0, 0x10));
        p.fillRect(gold, g);
        const QColor dark(0x9A, 0x68, 0x00), light(0xFF, 0xF8, 0xC0);
        pixelRun(p, 4, 20, 15, 20, dark);
        pixelRun(p, 15, 4, 15, 20, dark);
        pixelRun(p, 4, 4, 14, 4, light);
        pixelRun(p, 4, 4, 4, 19, light);
    }
    claimBorder(image);
    return image;
}

// A line picture: the three-pixel line of a side in the middle, with a faint glow on each side.
QImage linePicture(int w, int h, QColor colour) {
    QImage image = transparentCanvas(w, h);
    const bool vertical = h > w;
    QColor glow = colour;
    glow.setAlpha(90);
    QColor core = colour.lighter(135);
    // Bands across the line, in logical pixels: glow, colour, bright core, colour, glow.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int across = (vertical ? x : y) / g_scale;
            QColor c = across == 0 || across == 4 ? glow : across == 2 ? core : colour;
            image.setPixelColor(x, y, c);
        }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Seamless texture: waves with whole periods across the tile plus a wrapped grain.
QImage texture(QColor base, int amplitude, std::uint32_t seed, int grain) {
    // Sampled at every device pixel: at double density the waves run finer, the grain is finer.
    const int kSize = 80 * g_scale;
    QImage image = opaqueCanvas(80, 80, base);
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) & 0xFFFF;
    };
    double phase[4];
    for (double& ph : phase)
        ph = (next() % 628) / 100.0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double u = 2 * M_PI * x / kSize, v = 2 * M_PI * y / kSize;
            double t = 0.45 * std::sin(u + 2 * v + phase[0]) +
                       0.35 * std::sin(3 * u - v + phase[1]) +
                       0.25 * std::sin(2 * u + 3 * v + phase[2]) +
                       0.20 * std::sin(5 * u + 4 * v + phase[3]);
            const int noise = int(next() % (2 * grain + 1)) - grain;
            const int d = int(std::lround(t * amplitude)) + noise;
            image.setPixel(x, y,
                           qRgb(std::clamp(base.red() + d / 2, 0, 255),
                                std::clamp(base.green() + d, 0, 255),
                                std::clamp(base.blue() + d, 0, 255)));
        }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Small stars.

// 7 x 7 sprite from a character picture: '#' body, '+' light centre, '.' transparent. At double
// density the body's edge toward the light centre is one device pixel thin, so the light part
// grows and the star's outline is drawn finer rather than doubled.
QImage pixelSprite(const char* rows[7], QColor body, QColor light) {
    const int s = g_scale, n = 7 * s;
    auto at = [&](int x, int y) { // the character under a device pixel; '.' outside
        return x < 0 || y < 0 || x >= n || y >= n ? '.' : rows[y / s][x / s];
    };
    QImage image(n, n, QImage::Format_ARGB32);
    image.setDevicePixelRatio(s);
    image.fill(Qt::transparent);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            char c = at(x, y);
            if (c == '#' && s > 1 &&
                (at(x - 1, y) == '+' || at(x + 1, y) == '+' || at(x, y - 1) == '+' ||
                 at(x, y + 1) == '+'))
                c = '+';
            if (c == '#') image.setPixelColor(x, y, body);
            if (c == '+') image.setPixelColor(x, y, light);
        }
    return image;
}

const char* kStarRows[7] = {"...#...", "..#+#..", "##+++##", ".#+++#.",
                            "..#+#..", ".##.##.", "#.....#"};

QImage smallStar(int w, int h, QColor light, QColor dark) {
    QImage image = transparentCanvas(w, h);
    QPainter p(&image);
    smooth(p);
    const double outer = w / 2.0 - 0.3;
    QPainterPath star = starPath(QPointF(w / 2.0, h / 2.0 + 1.0), outer, outer * 0.45);
    QTransform stretch;
    stretch.translate(w / 2.0, h / 2.0);
    stretch.scale(1.0, double(h) / w);
    stretch.translate(-w / 2.0, -h / 2.0);
    star = stretch.map(star);
    QRadialGradient g(QPointF(w / 2.0 - 1, h / 2.0 - 1), w * 0.6);
    g.setColorAt(0, QColor(255, 255, 230));
    g.setColorAt(0.35, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(160), 0.8));
    p.setBrush(g);
    p.drawPath(star);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Main window pictures.

QImage gridButton() {
    return roundButton(QColor(0x1D, 0x9A, 0x38), [](QPainter& p) {
        // Two by two boxes: the playing field in small. Lines two pixels wide on whole coordinates
        // stay crisp and symmetric on the 30-pixel face.
        QPainterPath grid;
        for (int i = 0; i < 3; ++i) {
            const double t = 9 + i * 6;
            grid.moveTo(t, 9);
            grid.lineTo(t, 21);
            grid.moveTo(9, t);
            grid.lineTo(21, t);
        }
        whiteStroke(p, grid, 2.0);
    });
}

QImage crossButton() {
    return roundButton(QColor(0xD0, 0x1C, 0x1C), [](QPainter& p) {
        QPainterPath x;
        x.moveTo(10, 10);
        x.lineTo(20, 20);
        x.moveTo(20, 10);
        x.lineTo(10, 20);
        whiteStroke(p, x, 3.0);
    });
}

QImage minimiseButton() {
    return roundButton(QColor(0x1E, 0x5C, 0xD0), [](QPainter& p) {
        QPainterPath bar;
        bar.moveTo(9.5, 19);
        bar.lineTo(20.5, 19);
        whiteStroke(p, bar, 3.0);
    });
}

QImage bonusButton() {
    return roundButton(QColor(0xE2, 0x5E, 0x8E), [](QPainter& p) {
        const QPainterPath star = starPath(QPointF(15, 15.8), 9.5, 4.0);
        p.setPen(QPen(QColor(0x80, 0x40, 0x00), 1.0));
        QRadialGradient g(QPointF(13, 13), 10);
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xB0));
        g.setColorAt(0.5, QColor(0xFF, 0xE0, 0x20));
        g.setColorAt(1, QColor(0xF0, 0xA0, 0x00));
        p.setBrush(g);
        p.drawPath(star);
    });
}

// Clock face of the delay button: bright with a green rim when on, dimmed grey when off.
QImage clockFace(bool on) {
    QImage image = transparentCanvas(30, 30);
    QPainter p(&image);
    smooth(p);
    const QPointF c(15, 15);
    const QColor rim = on ? QColor(0x1D, 0x9A, 0x38) : QColor(0x70, 0x70, 0x78);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(rim, 45));
    p.drawEllipse(c, 14.5, 14.5);
    QRadialGradient rg(c + QPointF(-3, -4), 16);
    rg.setColorAt(0, shade(rim, 160));
    rg.setColorAt(1, rim);
    p.setBrush(rg);
    p.drawEllipse(c, 13.2, 13.2);
    QRadialGradient face(c + QPointF(-2, -3), 12);
    face.setColorAt(0, on ? QColor(255, 255, 250) : QColor(0xC8, 0xC8, 0xC8));
    face.setColorAt(1, on ? QColor(0xE6, 0xE2, 0xC8) : QColor(0x98, 0x98, 0x9C));
    p.setBrush(face);
    p.drawEllipse(c, 10.3, 10.3);
    const QColor ink = on ? QColor(0x20, 0x20, 0x30) : QColor(0x50, 0x50, 0x58);
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0);
        const double r1 = i % 3 == 0 ? 7.0 : 8.2;
        p.setPen(QPen(ink, i % 3 == 0 ? 1.5 : 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(r1 * std::sin(a), -r1 * std::cos(a)),
                   c + QPointF(9.3 * std::sin(a), -9.3 * std::cos(a)));
    }
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(4.2, -2.4)); // hour hand at four
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -7.8)); // minute hand at twelve
    if (on) {
        p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-2.0, 2.6), c + QPointF(5.0, -6.6)); // seconds
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, 1.3, 1.3);
    if (!on) {
        // A red slash: the delay is off.
        p.setPen(QPen(QColor(0xE0, 0x20, 0x20, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 22), QPointF(22, 8));
    }
    return image;
}

// Orange hint arrow, pointing down; the right-pointing one is the same arrow turned.
QImage arrowDown(int w, int h) {
    QImage image = transparentCanvas(w, h);
    QPainter p(&image);
    smooth(p);
    const double cx = w / 2.0;
    QPainterPath a;
    a.moveTo(cx - 5.5, 1.0);
    a.lineTo(cx + 5.5, 1.0);
    a.lineTo(cx + 5.5, h * 0.46);
    a.lineTo(w - 1.0, h * 0.46);
    a.lineTo(cx, h - 1.0);
    a.lineTo(1.0, h * 0.46);
    a.lineTo(cx - 5.5, h * 0.46);
    a.closeSubpath();
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(0xFF, 0xC0, 0x50));
    g.setColorAt(0.45, QColor(0xFF, 0x8C, 0x00));
    g.setColorAt(1, QColor(0xC0, 0x50, 0x00));
    p.setPen(QPen(QColor(0x70, 0x28, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(a);
    // Highlight along the shaft.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 3.0, 3.0), QPointF(cx - 3.0, h * 0.46));
    return image;
}

QImage arrowRight(int w, int h) {
    const QImage down = arrowDown(h, w);
    QTransform turn;
    turn.rotate(-90);
    QImage right = down.transformed(turn);
    right.setDevicePixelRatio(down.devicePixelRatio());
    return right;
}

// The portrait beside the scoreboard: a friendly bust in shades of blue.
QImage portrait() {
    constexpr int W = 51, H = 77;
    QImage image = opaqueCanvas(W, H, QColor(0x0A, 0x1E, 0x48));
    QPainter p(&image);
    smooth(p);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(0x30, 0x68, 0xB8));
    sky.setColorAt(1, QColor(0x08, 0x1A, 0x40));
    p.fillRect(QRect(0, 0, W, H), sky);
    // Soft halo behind the head.
    QRadialGradient halo(QPointF(25.5, 30), 26);
    halo.setColorAt(0, QColor(0x90, 0xC0, 0xFF, 150));
    halo.setColorAt(1, QColor(0x90, 0xC0, 0xFF, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(25.5, 30), 26, 26);
    // Shoulders and jacket.
    QPainterPath body;
    body.moveTo(1, H);
    body.cubicTo(1, 60, 10, 55, 18, 53);
    body.lineTo(33, 53);
    body.cubicTo(41, 55, 50, 60, 50, H);
    body.closeSubpath();
    QLinearGradient jacket(0, 52, 0, H);
    jacket.setColorAt(0, QColor(0x24, 0x4C, 0x90));
    jacket.setColorAt(1, QColor(0x10, 0x24, 0x50));
    p.setBrush(jacket);
    p.drawPath(body);
    // Shirt collar and tie.
    QPainterPath collar;
    collar.moveTo(19, 53);
    collar.lineTo(25.5, 62);
    collar.lineTo(32, 53);
    collar.closeSubpath();
    p.setBrush(QColor(0xD8, 0xE8, 0xFF));
    p.drawPath(collar);
    QPainterPath tie;
    tie.moveTo(24.2, 56);
    tie.lineTo(26.8, 56);
    tie.lineTo(28, 70);
    tie.lineTo(25.5, 73);
    tie.lineTo(23, 70);
    tie.closeSubpath();
    p.setBrush(QColor(0x1A, 0x3A, 0x78));
    p.drawPath(tie);
    // Neck.
    p.setBrush(QColor(0x80, 0xA8, 0xE0));
    p.drawRect(QRectF(21.5, 44, 8, 10));
    // Head.
    QRadialGradient skin(QPointF(22, 26), 16);
    skin.setColorAt(0, QColor(0xC8, 0xDE, 0xFF));
    skin.setColorAt(1, QColor(0x78, 0xA0, 0xDA));
    p.setBrush(skin);
    p.drawEllipse(QRectF(13.5, 14, 24, 32));
    // Ears.
    p.setBrush(QColor(0x80, 0xA8, 0xE0));
    p.drawEllipse(QRectF(11.5, 27, 4, 7));
    p.drawEllipse(QRectF(35.5, 27, 4, 7));
    // Hair.
    QPainterPath hair;
    hair.moveTo(13, 27);
    hair.cubicTo(11, 12, 20, 8, 27, 9);
    hair.cubicTo(36, 9, 41, 15, 38, 27);
    hair.cubicTo(36, 20, 31, 17, 26, 19);
    hair.cubicTo(21, 17, 16, 20, 13, 27);
    p.setBrush(QColor(0x14, 0x28, 0x58));
    p.drawPath(hair);
    // Eyes, brows, nose and smile.
    p.setBrush(QColor(0x10, 0x20, 0x48));
    p.drawEllipse(QPointF(20.5, 29), 1.5, 1.7);
    p.drawEllipse(QPointF(30.5, 29), 1.5, 1.7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(21, 28.4), 0.5, 0.5);
    p.drawEllipse(QPointF(31, 28.4), 0.5, 0.5);
    p.setPen(QPen(QColor(0x18, 0x30, 0x60), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(18.2, 25.6), QPointF(22.8, 25.2));
    p.drawLine(QPointF(28.2, 25.2), QPointF(32.8, 25.6));
    p.setPen(QPen(QColor(0x50, 0x78, 0xB8), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25.5, 30.5), QPointF(24.6, 35));
    p.drawLine(QPointF(24.6, 35), QPointF(26.4, 35));
    p.setPen(QPen(QColor(0x20, 0x38, 0x70), 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile;
    smile.moveTo(21, 38);
    smile.quadTo(25.5, 42, 30, 38);
    p.drawPath(smile);
    // Thin light frame.
    p.setPen(QPen(QColor(0x90, 0xB8, 0xF0), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
    return image;
}

// The large star that flashes around the start button; the button shows through its hole.
QImage attentionStar() {
    constexpr int W = 144, H = 137;
    QImage image = transparentCanvas(W, H);
    QPainter p(&image);
    smooth(p);
    // A regular star of outer radius 75.7 fits 144 x 137 exactly.
    const double outer = 72.0 / std::sin(qDegreesToRadians(72.0));
    const QPointF centre(72.0, outer + 0.3);
    QPainterPath star = starPath(centre, outer - 1.0, outer * 0.5);
    // The hole: the start button (76 x 32 at 32, 58) with a two-pixel margin.
    QPainterPath hole;
    hole.addRoundedRect(QRectF(30, 56, 80, 36), 18, 18);
    QRadialGradient g(centre, outer);
    g.setColorAt(0.0, QColor(0xFF, 0xFF, 0xE0));
    g.setColorAt(0.45, QColor(0xFF, 0xF0, 0x30));
    g.setColorAt(1.0, QColor(0xFF, 0xB0, 0x00));
    p.setPen(QPen(QColor(0xB0, 0x60, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(star.subtracted(hole));
    return image;
}

// Frame around the end-of-game message; its middle is see-through.
QImage messageFrame() {
    constexpr int W = 101, H = 83;
    QImage image = transparentCanvas(W, H);
    QPainter p(&image);
    smooth(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x40, 0x60), 4.0));
    p.drawRoundedRect(QRectF(2, 2, W - 4, H - 4), 7, 7);
    p.setPen(QPen(QColor(0x00, 0xE0, 0xFF), 2.0));
    p.drawRoundedRect(QRectF(2, 2, W - 4, H - 4), 7, 7);
    p.setPen(QPen(QColor(0xC0, 0xFF, 0xFF, 200), 1.0));
    p.drawRoundedRect(QRectF(4.5, 4.5, W - 9, H - 9), 5, 5);
    // Little corner studs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0x80));
    for (QPointF c : {QPointF(4, 4), QPointF(W - 4, 4), QPointF(4, H - 4), QPointF(W - 4, H - 4)})
        p.drawEllipse(c, 2.2, 2.2);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Dialog pictures.

QImage thumbsUp() {
    constexpr int W = 51, H = 81;
    QImage image = transparentCanvas(W, H);
    QPainter p(&image);
    smooth(p);
    const QColor skin(0xF4, 0xC0, 0x8C), skinDark(0xB0, 0x70, 0x40);
    const QPen outline(QColor(0x60, 0x34, 0x14), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Sleeve.
    QLinearGradient sleeve(0, 0, W, 0);
    sleeve.setColorAt(0, QColor(0x30, 0x60, 0xD0));
    sleeve.setColorAt(1, QColor(0x10, 0x28, 0x70));
    p.setPen(QPen(QColor(0x08, 0x18, 0x40), 1.2));
    p.setBrush(sleeve);
    p.drawRoundedRect(QRectF(9, 62, 33, 18), 3, 3);
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawRect(QRectF(10, 58, 31, 6));
    // Thumb.
    QPainterPath thumb;
    thumb.moveTo(15, 33);
    thumb.cubicTo(14, 22, 18, 8, 24, 4);
    thumb.cubicTo(29, 1, 33, 5, 31, 12);
    thumb.cubicTo(29, 20, 28, 26, 30, 31);
    thumb.closeSubpath();
    QLinearGradient tg(14, 0, 32, 0);
    tg.setColorAt(0, skin.lighter(110));
    tg.setColorAt(1, skinDark);
    p.setPen(outline);
    p.setBrush(tg);
    p.drawPath(thumb);
    // Fist with four folded fingers.
    QLinearGradient fg(0, 30, W, 30);
    fg.setColorAt(0, skin.lighter(108));
    fg.setColorAt(1, skinDark);
    p.setBrush(fg);
    p.drawRoundedRect(QRectF(10, 30, 30, 29), 7, 7);
    for (int i = 0; i < 4; ++i) {
        const double y = 33.5 + i * 6.2;
        p.setBrush(fg);
        p.drawRoundedRect(QRectF(28, y, 15, 6.4), 3.2, 3.2);
    }
    // Nail on the thumb.
    p.setPen(QPen(QColor(0x90, 0x50, 0x30), 0.8));
    p.setBrush(QColor(0xFF, 0xE0, 0xC8));
    p.drawRoundedRect(QRectF(24.5, 4.5, 5, 5), 2, 2);
    return image;
}

QImage clover() {
    constexpr int W = 51, H = 81;
    QImage image = transparentCanvas(W, H);
    QPainter p(&image);
    smooth(p);
    // Stem.
    QPainterPath stem;
    stem.moveTo(25.5, 30);
    stem.cubicTo(26, 50, 22, 65, 30, 79);
    p.setPen(QPen(QColor(0x1A, 0x60, 0x10), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(0x60, 0xC0, 0x40), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem.translated(-0.8, 0));
    // Four heart-shaped leaves around the centre.
    const QPointF c(25.5, 27);
    for (int i = 0; i < 4; ++i) {
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(-15, -4, -14, -20, -5, -20);
        leaf.cubicTo(-2, -20, 0, -17, 0, -15);
        leaf.cubicTo(0, -17, 2, -20, 5, -20);
        leaf.cubicTo(14, -20, 15, -4, 0, 0);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(45 + i * 90);
        const QPainterPath placed = t.map(leaf);
        QRadialGradient g(c, 22);
        g.setColorAt(0, QColor(0x90, 0xF0, 0x60));
        g.setColorAt(1, QColor(0x20, 0x90, 0x20));
        p.setPen(QPen(QColor(0x10, 0x50, 0x10), 1.1));
        p.setBrush(g);
        p.drawPath(placed);
        // Pale mark on each leaf.
        QTransform m = t;
        p.setPen(QPen(QColor(0xD0, 0xFF, 0xC0, 170), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath vein;
        vein.moveTo(0, -2);
        vein.lineTo(0, -13);
        p.drawPath(m.map(vein));
    }
    return image;
}

// The player has won: a beaming smiley.
QImage smiley() {
    constexpr int W = 139, H = 131;
    QImage image = transparentCanvas(W, H);
    QPainter p(&image);
    smooth(p);
    const QPointF c(69.5, 64.5);
    const double r = 62;
    // Shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(3, 4), r, r);
    QRadialGradient face(c + QPointF(-20, -24), r * 1.5);
    face.setColorAt(0, QColor(0xFF, 0xFF, 0xB0));
    face.setColorAt(0.45, QColor(0xFF, 0xE0, 0x20));
    face.setColorAt(1, QColor(0xE0, 0x90, 0x00));
    p.setPen(QPen(QColor(0x90, 0x50, 0x00), 2.0));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    // Eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x18, 0x00));
    p.drawEllipse(QPointF(48, 48), 8, 12);
    p.drawEllipse(QPointF(91, 48), 8, 12);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45.5, 43), 2.8, 3.5);
    p.drawEllipse(QPointF(88.5, 43), 2.8, 3.5);
    // Cheeks.
    p.setBrush(QColor(0xFF, 0x70, 0x40, 90));
    p.drawEllipse(QPointF(32, 74), 10, 6);
    p.drawEllipse(QPointF(107, 74), 10, 6);
    // Open laughing mouth.
    QPainterPath mouth;
    mouth.moveTo(35, 76);
    mouth.cubicTo(45, 79, 94, 79, 104, 76);
    mouth.cubicTo(100, 104, 82, 114, 69.5, 114);
    mouth.cubicTo(57, 114, 39, 104, 35, 76);
    p.setPen(QPen(QColor(0x60, 0x20, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x80, 0x10, 0x10));
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x80, 0x80));
    p.drawEllipse(QPointF(69.5, 104), 15, 7);
    p.setBrush(Qt::white);
    QPainterPath teeth;
    teeth.moveTo(40, 78);
    teeth.cubicTo(50, 80.5, 89, 80.5, 99, 78);
    teeth.lineTo(97, 85);
    teeth.cubicTo(85, 87, 54, 87, 42, 85);
    teeth.closeSubpath();
    p.drawPath(teeth);
    // Gloss.
    QLinearGradient gloss(0, 4, 0, 50);
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(28, 6, 70, 36));
    return image;
}

// The computer has won: a monitor with a grin and a crown.
QImage computer() {
    constexpr int W = 139, H = 123;
    QImage image = transparentCanvas(W, H);
    QPainter p(&image);
    smooth(p);
    const QPen edge(QColor(0x20, 0x24, 0x2C), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Stand.
    QPainterPath stand;
    stand.moveTo(58, 96);
    stand.lineTo(81, 96);
    stand.lineTo(86, 110);
    stand.lineTo(53, 110);
    stand.closeSubpath();
    QLinearGradient sg(0, 96, 0, 122);
    sg.setColorAt(0, QColor(0x90, 0x98, 0xA8));
    sg.setColorAt(1, QColor(0x50, 0x58, 0x68));
    p.setPen(edge);
    p.setBrush(sg);
    p.drawPath(stand);
    p.drawRoundedRect(QRectF(36, 109, 67, 11), 4, 4);
    // Case.
    QLinearGradient cg(0, 20, 0, 100);
    cg.setColorAt(0, QColor(0xD8, 0xDC, 0xE4));
    cg.setColorAt(1, QColor(0x80, 0x88, 0x98));
    p.setBrush(cg);
    p.drawRoundedRect(QRectF(6, 22, 127, 76), 9, 9);
    // Screen.
    QLinearGradient screen(0, 30, 0, 90);
    screen.setColorAt(0, QColor(0x20, 0x60, 0xC0));
    screen.setColorAt(1, QColor(0x06, 0x18, 0x48));
    p.setPen(QPen(QColor(0x30, 0x34, 0x40), 1.5));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(15, 30, 109, 58), 5, 5);
    // Grinning face on the screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0xFF, 0xFF));
    p.drawRoundedRect(QRectF(42, 43, 14, 10), 2, 2);
    p.drawRoundedRect(QRectF(83, 43, 14, 10), 2, 2);
    QPainterPath grin;
    grin.moveTo(38, 64);
    grin.quadTo(69.5, 86, 101, 64);
    p.setPen(QPen(QColor(0x60, 0xFF, 0xFF), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grin);
    // Gloss on the screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    QPainterPath shine;
    shine.moveTo(18, 33);
    shine.lineTo(70, 33);
    shine.lineTo(40, 70);
    shine.lineTo(18, 70);
    shine.closeSubpath();
    p.drawPath(shine);
    // Power light.
    p.setBrush(QColor(0x30, 0xFF, 0x30));
    p.drawEllipse(QPointF(122, 93), 2, 2);
    // Crown.
    QPainterPath crown;
    crown.moveTo(45, 22);
    crown.lineTo(42, 4);
    crown.lineTo(56, 14);
    crown.lineTo(69.5, 1);
    crown.lineTo(83, 14);
    crown.lineTo(97, 4);
    crown.lineTo(94, 22);
    crown.closeSubpath();
    QLinearGradient kg(0, 0, 0, 22);
    kg.setColorAt(0, QColor(0xFF, 0xF0, 0x80));
    kg.setColorAt(1, QColor(0xE0, 0x98, 0x00));
    p.setPen(QPen(QColor(0x80, 0x48, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kg);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x20, 0x30));
    p.drawEllipse(QPointF(69.5, 15), 3, 3);
    p.setBrush(QColor(0x20, 0x80, 0xFF));
    p.drawEllipse(QPointF(55, 18), 2.2, 2.2);
    p.drawEllipse(QPointF(84, 18), 2.2, 2.2);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Pointers (32 x 32).

QImage arrowPointer(QColor fill) {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    smooth(p);
    // Tip on the hot spot (1, 3).
    QPainterPath a;
    a.moveTo(1.5, 3.5);
    a.lineTo(1.5, 21.5);
    a.lineTo(6.0, 17.3);
    a.lineTo(9.3, 25.0);
    a.lineTo(12.2, 23.8);
    a.lineTo(9.0, 16.3);
    a.lineTo(15.0, 16.0);
    a.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(a.translated(1, 1));
    QLinearGradient g(0, 3, 12, 24);
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(1, fill.darker(120));
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(a);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(2.8, 6.0), QPointF(2.8, 17.5));
    return image;
}

QImage handPointer() {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    smooth(p);
    // Index finger pointing up, its tip on the hot spot (12, 1).
    QPainterPath hand;
    hand.moveTo(10.0, 15.0);
    hand.lineTo(10.0, 3.0);
    hand.cubicTo(10.0, 0.6, 14.0, 0.6, 14.0, 3.0);
    hand.lineTo(14.0, 11.5);
    hand.cubicTo(14.0, 10.0, 18.0, 10.0, 18.0, 12.0);
    hand.cubicTo(18.0, 10.5, 22.0, 10.5, 22.0, 12.8);
    hand.cubicTo(22.0, 11.6, 25.5, 11.8, 25.5, 14.0);
    hand.lineTo(25.5, 21.0);
    hand.cubicTo(25.5, 25.0, 23.0, 28.5, 20.0, 29.0);
    hand.lineTo(14.0, 29.0);
    hand.cubicTo(11.0, 28.0, 8.5, 24.0, 5.5, 19.5);
    hand.cubicTo(4.0, 17.5, 6.5, 15.0, 8.5, 16.8);
    hand.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.0));
    p.drawPath(hand.translated(1, 1));
    QLinearGradient g(0, 0, 26, 29);
    g.setColorAt(0, QColor(0xFF, 0xF4, 0xE4));
    g.setColorAt(1, QColor(0xE8, 0xC8, 0xA0));
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(hand);
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 0.8));
    p.drawLine(QPointF(14, 12), QPointF(14, 17));
    p.drawLine(QPointF(18, 12), QPointF(18, 17));
    p.drawLine(QPointF(22, 13), QPointF(22, 17.5));
    return image;
}

QImage noEntryPointer() {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    smooth(p);
    const QPointF c(15.5, 15.5); // the pixel (15, 15) is the hot spot
    p.setPen(QPen(Qt::black, 1.0));
    QRadialGradient g(c + QPointF(-3, -4), 14);
    g.setColorAt(0, QColor(0xFF, 0x60, 0x60));
    g.setColorAt(1, QColor(0xC0, 0x00, 0x00));
    p.setBrush(g);
    p.drawEllipse(c, 11.5, 11.5);
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10.0, 10.0);
    p.setPen(QPen(QColor(0x60, 0, 0), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c.x() - 7.5, c.y() - 2.5, 15, 5), 1, 1);
    return image;
}

QImage textPointer() {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    // Crisp I-beam: the stem on x = 2, centred on y = 11 (the hot spot).
    const QRgb ink = qRgb(0, 0, 0);
    const QRgb edge = qRgb(255, 255, 255);
    auto plot = [&](int x, int y, QRgb c) { image.setPixel(x, y, c); };
    if (g_scale > 1) {
        // Double density, in device pixels: the same black I two pixels wide, its white edge
        // one device pixel thin.
        for (int x = 0; x <= 9; ++x) {
            plot(x, 1, edge);
            plot(x, 44, edge);
            for (int y : {2, 3, 42, 43})
                plot(x, y, ink);
        }
        for (int y = 4; y <= 41; ++y) {
            plot(3, y, edge);
            plot(6, y, edge);
            plot(4, y, ink);
            plot(5, y, ink);
        }
        return image;
    }
    for (int y = 1; y <= 21; ++y) {
        plot(1, y, edge);
        plot(3, y, edge);
    }
    for (int x = 0; x <= 4; ++x) {
        plot(x, -1 + 1, edge);
        plot(x, 22, edge);
    }
    for (int y = 1; y <= 21; ++y)
        plot(2, y, ink);
    for (int x : {0, 1, 3, 4}) {
        plot(x, 1, ink);
        plot(x, 21, ink);
    }
    plot(2, 0, edge);
    return image;
}

QImage clockPointer(double handAngleDeg) {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    smooth(p);
    // The clock sits at the top-left corner, the hot spot (0, 0) on the rim's corner.
    const QPointF c(11.0, 11.0);
    p.setPen(QPen(Qt::black, 1.2));
    QRadialGradient rim(c + QPointF(-3, -3), 12);
    rim.setColorAt(0, QColor(0x60, 0xA0, 0xFF));
    rim.setColorAt(1, QColor(0x10, 0x30, 0x90));
    p.setBrush(rim);
    p.drawEllipse(c, 10.2, 10.2);
    p.setPen(QPen(QColor(0x30, 0x30, 0x40), 0.8));
    p.setBrush(QColor(0xFF, 0xFF, 0xF4));
    p.drawEllipse(c, 7.6, 7.6);
    for (int i = 0; i < 12; i += 3) {
        const double a = qDegreesToRadians(i * 30.0);
        p.drawLine(c + QPointF(5.6 * std::sin(a), -5.6 * std::cos(a)),
                   c + QPointF(7.0 * std::sin(a), -7.0 * std::cos(a)));
    }
    const double a = qDegreesToRadians(handAngleDeg);
    p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(6.0 * std::sin(a), -6.0 * std::cos(a)));
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -4.0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 1.3, 1.3);
    // A small arrow tip at the corner so the active point is plain to see.
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(6, 1.5);
    tip.lineTo(1.5, 6);
    tip.closeSubpath();
    p.setPen(QPen(Qt::white, 0.8));
    p.setBrush(Qt::black);
    p.drawPath(tip);
    return image;
}

QImage makerPointer() {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    smooth(p);
    // The maker's short name; the hot spot (16, 5) is the top of its middle letter.
    QFont font = arial(12, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    QPainterPath text;
    const QFontMetricsF fm(font);
    const QString name = QStringLiteral("QVM");
    const double width = fm.horizontalAdvance(name);
    text.addText(QPointF(16.0 - width / 2.0, 5.0 + fm.capHeight()), font, name);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x40, 0xE0));
    p.drawPath(text);
    // Underline like a link.
    p.setPen(QPen(QColor(0x10, 0x40, 0xE0), 1.0));
    p.drawLine(QPointF(16.0 - width / 2.0, 6.5 + fm.capHeight() + 2),
               QPointF(16.0 + width / 2.0, 6.5 + fm.capHeight() + 2));
    return image;
}

// Hourglass: sand runs from the top bulb to the bottom; the last frames turn the glass over.
QImage hourglassFrame(int frame) {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    smooth(p);
    // Top of the glass centred on the hot spot (6, 0).
    const double cx = 6.5;
    // Frames 7 and 8 tumble the glass over its middle: seen edge-on, then upside down, so the
    // next round starts with the sand on top again.
    if (frame >= 7) {
        p.translate(cx, 11.0);
        p.scale(1.0, frame == 7 ? 0.45 : -0.45);
        p.translate(-cx, -11.0);
    }
    const double fill = frame >= 7 ? 1.0 : frame / 6.0; // share of sand that has run down
    QPainterPath glass;
    glass.moveTo(1.5, 2);
    glass.lineTo(11.5, 2);
    glass.cubicTo(11.5, 7, 8, 9, 7.3, 11);
    glass.cubicTo(8, 13, 11.5, 15, 11.5, 20);
    glass.lineTo(1.5, 20);
    glass.cubicTo(1.5, 15, 5, 13, 5.7, 11);
    glass.cubicTo(5, 9, 1.5, 7, 1.5, 2);
    glass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xF4, 0xFF, 230));
    p.drawPath(glass);
    // Sand: the top bulb empties from above, the bottom fills from below.
    const QColor sand(0xE8, 0xB0, 0x30);
    p.setBrush(sand);
    p.save();
    p.setClipPath(glass);
    const double topLevel = 3 + 7.5 * fill;
    p.drawRect(QRectF(0, topLevel, 13, 11 - topLevel));
    const double bottomLevel = 19.5 - 7.5 * fill;
    p.drawRect(QRectF(0, bottomLevel, 13, 20 - bottomLevel));
    if (frame > 0 && frame < 7) p.drawRect(QRectF(6.1, 10, 0.8, bottomLevel - 10));
    p.restore();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    // Wooden caps.
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(0x90, 0x50, 0x20));
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 2.4), 1, 1);
    p.drawRoundedRect(QRectF(0.5, 19.3, 12, 2.4), 1, 1);
    return image;
}

} // namespace

std::vector<Picture> pictures(int scale) {
    const ScaleGuard atScale(scale);
    const QColor green(0x18, 0xA0, 0x30), red(0xD8, 0x20, 0x18), blue(0x20, 0x58, 0xC8),
        grey(0x88, 0x8A, 0x90), gold(0xF0, 0xB8, 0x20);
    const QColor white(Qt::white), shadow(0, 0, 0, 150);
    const QColor greyInk(0xE4, 0xE4, 0xE4), greyShadow(0x50, 0x50, 0x58);
    std::vector<Picture> list = {
        // Board and its resources.
        {"cll", "cll", cell()},
        {"grn", "grn", claimed(QColor(0x20, 0xB0, 0x30))},
        {"rot", "rot", claimed(QColor(0xD0, 0x20, 0x18))},
        {"grueng", "grueng", claimedStar(QColor(0x20, 0xB0, 0x30))},
        {"rotg", "rotg", claimedStar(QColor(0xD0, 0x20, 0x18))},
        {"hig", "hig", texture(QColor(0x00, 0x59, 0x9C), 9, 7, 4)},
        {"hig2", "hig2", texture(QColor(0x6A, 0x30, 0x08), 14, 11, 5)},
        {"hig3", "hig3", texture(QColor(0x00, 0x40, 0x96), 14, 23, 5)},
        {"glbs", "glbs", linePicture(5, 23, QColor(0xFF, 0xFF, 0x00))},
        {"glbw", "glbw", linePicture(18, 5, QColor(0xFF, 0xFF, 0x00))},
        {"ssg", "ssg", linePicture(5, 23, QColor(0x00, 0xFF, 0x00))},
        {"swg", "swg", linePicture(18, 5, QColor(0x00, 0xFF, 0x00))},
        {"ssr", "ssr", linePicture(5, 23, QColor(0xF5, 0x00, 0x00))},
        {"swr", "swr", linePicture(18, 5, QColor(0xF5, 0x00, 0x00))},
        {"stn", "stn", pixelSprite(kStarRows, QColor(0xF0, 0xB0, 0x00), QColor(0xFF, 0xF0, 0x40))},
        {"st2", "st2", pixelSprite(kStarRows, QColor(0xFF, 0xFF, 0xB0), QColor(0xFF, 0xFF, 0xFF))},
        {"bst", "bst", smallStar(16, 19, QColor(0xFF, 0xE0, 0x20), QColor(0xE0, 0x90, 0x00))},
        // Option button faces (the window paints the letter or number on them).
        {"hll", "hll", roundButton(QColor(0x4A, 0x56, 0x70), {})},
        {"z", "z", roundButton(QColor(0x8A, 0x38, 0xB0), {})},
        {"uh1", "uh1", clockFace(true)},
        {"uh2", "uh2", clockFace(false)},
        // Main window controls.
        {"gtt", "gtt", gridButton()},
        {"frage", "frage",
         roundButton(QColor(0x14, 0x9A, 0x9A), [](QPainter& p) { letterSign(p, "?", 20); })},
        {"best", "best",
         roundButton(QColor(0xF0, 0x84, 0x00), [](QPainter& p) { letterSign(p, "B", 17); })},
        {"bonus", "bonus", bonusButton()},
        {"aus", "aus", crossButton()},
        {"min", "min", minimiseButton()},
        {"start", "start", pillButton(76, 32, green, "Start", white, shadow, 16)},
        {"abb", "abb", pillButton(76, 32, blue, "Abbruch", white, shadow, 15)},
        {"abbg", "abbg", pillButton(76, 32, grey, "Abbruch", greyInk, greyShadow, 15)},
        {"letzte", "letzte",
         pillButton(76, 27, gold, "zuletzt", QColor(0x3A, 0x22, 0x00), QColor(255, 240, 180, 160),
                    14)},
        {"letz2", "letz2", pillButton(76, 27, grey, "zuletzt", greyInk, greyShadow, 14)},
        {"unt", "unt", arrowDown(29, 27)},
        {"rts", "rts", arrowRight(27, 29)},
        {"det", "det", portrait()},
        {"aufmerk", "aufmerk", attentionStar()},
        {"rahmen", "rahmen", messageFrame()},
        // Dialog pictures.
        {"ok", "ok", pillButton(76, 32, green, "OK", white, shadow, 16)},
        {"grau", "grau", pillButton(76, 32, grey, "OK", greyInk, greyShadow, 16)},
        {"abbrechen", "abbrechen", pillButton(76, 32, red, "Abbrechen", white, shadow, 13)},
        {QString::fromUtf8("Liste löschen"), "liste_loeschen",
         pillButton(110, 32, QColor(0xD0, 0x58, 0x10), QString::fromUtf8("Liste löschen"), white,
                    shadow, 14)},
        {"daumen", "daumen", thumbsUp()},
        {"klee", "klee", clover()},
        {"sml", "sml", smiley()},
        {"cmp", "cmp", computer()},
    };
    return list;
}

std::vector<Pointer> pointers(int scale) {
    const ScaleGuard atScale(scale);
    std::vector<Pointer> list = {
        {"pfb", arrowPointer(QColor(0x20, 0x60, 0xF0)), QPoint(1, 3)},
        {"hnd", handPointer(), QPoint(12, 1)},
        {"pfg", arrowPointer(QColor(0xFF, 0xE8, 0x00)), QPoint(1, 3)},
        {"org", arrowPointer(QColor(0xFF, 0x88, 0x00)), QPoint(1, 3)},
        {"no", noEntryPointer(), QPoint(15, 15)},
        {"txt", textPointer(), QPoint(2, 11)},
        {"uh", clockPointer(60.0), QPoint(0, 0)},
        {"det", makerPointer(), QPoint(16, 5)},
    };
    // The hot spot names a device pixel of the image: at double density the one under the
    // designed pixel's top-left quarter.
    for (Pointer& ptr : list)
        ptr.hotSpot *= g_scale;
    return list;
}

std::vector<Animation> animations(int scale) {
    const ScaleGuard atScale(scale);
    Animation egg{"ei", {}, QPoint(6, 0), 10};
    for (int i = 0; i < 9; ++i)
        egg.frames.push_back(hourglassFrame(i));
    // Twelve steps of 15 jiffies (250 ms): the hand goes round once in three seconds.
    Animation clock{"uh_", {}, QPoint(0, 0), 15};
    for (int i = 0; i < 12; ++i)
        clock.frames.push_back(clockPointer(i * 30.0));
    egg.hotSpot *= g_scale;
    clock.hotSpot *= g_scale;
    return {egg, clock};
}

} // namespace quadrolix::art
