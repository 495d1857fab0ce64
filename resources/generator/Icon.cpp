// The program's icon, drawn once as a list of shapes on a 16 x 16 grid: painted with QPainter
// at every pixel size and written out as SVG from the same list, so both always agree.
#include "Icon.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <vector>

namespace quadrolix::art {

namespace {

// The drawing's units: the icon is 16 units wide. Lines are 2 units wide and sit on whole
// units, so at 16, 32, 48 ... pixels they fall exactly on pixel rows.
constexpr double kGrid = 16.0;
constexpr double kDots[] = {3.0, 8.0, 13.0};
constexpr double kLineWidth = 2.0;
constexpr double kDotRadius = 1.2;
constexpr double kOpenWidth = 0.5;

// The plate: a rounded square in the deep blue of the game's background, lighter at the top.
constexpr double kPlateInset = 0.5;
constexpr double kPlateRadius = 3.0;
const QColor kPlateTop(0x2A, 0x6F, 0xDB);
const QColor kPlateBottom(0x0A, 0x2A, 0x78);
const QColor kPlateEdge(0x00, 0x00, 0x50);
constexpr double kPlateEdgeWidth = 0.25;

const QColor kClaimed(0x2E, 0xB8, 0x2E); // the player's box, green as on the board
const QColor kLine(0xFF, 0xE0, 0x00);    // drawn lines
const QColor kOpen(0x6A, 0x9A, 0xE0);    // the lines nobody has drawn yet, faint
const QColor kDot(0xFF, 0xFF, 0xFF);

struct Segment {
    int x1, y1, x2, y2; // indices into kDots
};

// The claimed box (top left) has all four sides; three more lines lie elsewhere on the board.
constexpr Segment kLines[] = {
    {0, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}, {1, 0, 1, 1}, // the claimed box
    {1, 0, 2, 0},                                           // top of the box to its right
    {2, 1, 2, 2},                                           // right side of the last box
    {0, 2, 1, 2},                                           // bottom of the box below
};
constexpr Segment kOpenLines[] = {
    {1, 1, 2, 1}, {2, 0, 2, 1}, {0, 1, 0, 2}, {1, 1, 1, 2}, {1, 2, 2, 2},
};

QString num(double v) {
    return QString::number(v, 'g', 6);
}

} // namespace

QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kGrid, size / kGrid);

    const QRectF plate(kPlateInset, kPlateInset, kGrid - 2 * kPlateInset, kGrid - 2 * kPlateInset);
    QLinearGradient g(0, plate.top(), 0, plate.bottom());
    g.setColorAt(0, kPlateTop);
    g.setColorAt(1, kPlateBottom);
    p.setPen(QPen(kPlateEdge, kPlateEdgeWidth));
    p.setBrush(g);
    p.drawRoundedRect(plate, kPlateRadius, kPlateRadius);

    p.setPen(Qt::NoPen);
    p.setBrush(kClaimed);
    p.drawRect(QRectF(kDots[0], kDots[0], kDots[1] - kDots[0], kDots[1] - kDots[0]));

    p.setPen(QPen(kOpen, kOpenWidth, Qt::SolidLine, Qt::FlatCap));
    for (const Segment& s : kOpenLines)
        p.drawLine(QPointF(kDots[s.x1], kDots[s.y1]), QPointF(kDots[s.x2], kDots[s.y2]));

    p.setPen(QPen(kLine, kLineWidth, Qt::SolidLine, Qt::FlatCap));
    for (const Segment& s : kLines)
        p.drawLine(QPointF(kDots[s.x1], kDots[s.y1]), QPointF(kDots[s.x2], kDots[s.y2]));

    p.setPen(Qt::NoPen);
    p.setBrush(kDot);
    for (double y : kDots)
        for (double x : kDots)
            p.drawEllipse(QPointF(x, y), kDotRadius, kDotRadius);
    return image;
}

QByteArray iconSvg() {
    QString svg;
    const double side = kGrid - 2 * kPlateInset;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %2 %2\">\n")
               .arg(512)
               .arg(num(kGrid));
    svg +=
        QStringLiteral("  <title>Quadrolix</title>\n"
                       "  <defs>\n"
                       "    <linearGradient id=\"plate\" x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\" "
                       "gradientUnits=\"userSpaceOnUse\">\n"
                       "      <stop offset=\"0\" stop-color=\"%3\"/>\n"
                       "      <stop offset=\"1\" stop-color=\"%4\"/>\n"
                       "    </linearGradient>\n"
                       "  </defs>\n")
            .arg(num(kPlateInset), num(kPlateInset + side), kPlateTop.name(), kPlateBottom.name());
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" "
                          "fill=\"url(#plate)\" stroke=\"%4\" stroke-width=\"%5\"/>\n")
               .arg(num(kPlateInset), num(side), num(kPlateRadius), kPlateEdge.name(),
                    num(kPlateEdgeWidth));
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" fill=\"%3\"/>\n")
               .arg(num(kDots[0]), num(kDots[1] - kDots[0]), kClaimed.name());
    auto lines = [&svg](QColor colour, double width, const auto& segments) {
        svg += QStringLiteral("  <g stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"butt\">\n")
                   .arg(colour.name(), num(width));
        for (const Segment& s : segments)
            svg += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                       .arg(num(kDots[s.x1]), num(kDots[s.y1]), num(kDots[s.x2]), num(kDots[s.y2]));
        svg += QStringLiteral("  </g>\n");
    };
    lines(kOpen, kOpenWidth, kOpenLines);
    lines(kLine, kLineWidth, kLines);
    svg += QStringLiteral("  <g fill=\"%1\">\n").arg(kDot.name());
    for (double y : kDots)
        for (double x : kDots)
            svg += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>\n")
                       .arg(num(x), num(y), num(kDotRadius));
    svg += QStringLiteral("  </g>\n</svg>\n");
    return svg.toUtf8();
}

} // namespace quadrolix::art
