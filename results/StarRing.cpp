// Geometry and animation steps of the winner's star ring.
#include "StarRing.h"

namespace quadrolix {

int ringStep(int labelWidth) {
    const int scaled = labelWidth * 16; // hundredths of the step
    int step = scaled / 100;
    const int rest = scaled % 100;
    // A width of 80 gives 1280, so step 12 with rest 80, rounded up to 13.
    if (rest > 50 || (rest == 50 && step % 2 != 0)) ++step;
    return step;
}

std::array<RingPoint, kRingPoints> ringPoints(const PixelRect& label) {
    const int step = ringStep(label.width);
    const int a = label.left - 13;
    const int top = label.top;
    const int bottom = label.top + label.height;
    std::array<RingPoint, kRingPoints> p;
    for (int k = 0; k <= 8; ++k)
        p[k] = {a + k * step, top - 6};
    p[9] = {a + 8 * step, top + 5};
    // Counting down from 18 puts point 10 below point 8 and point 18 below point 0.
    for (int k = 10; k <= 18; ++k)
        p[k] = {a + (18 - k) * step, bottom};
    p[19] = {a, top + 5};
    return p;
}

PixelRect ringBackground(const std::array<RingPoint, kRingPoints>& points, int starWidth,
                         int starHeight) {
    // Points 0, 8 and 10 mark the ring's left and top, right, and bottom extremes; the star size
    // is added because a star extends right and down from its point.
    return {points[0].x, points[0].y, starWidth + points[8].x - points[0].x,
            starHeight + points[10].y - points[0].y};
}

std::array<StarRing::Draw, 8> StarRing::tick() {
    std::array<Draw, 8> draws;
    for (int i = 0; i < 4; ++i) {
        const int p = m_positions[i];
        draws[2 * i] = {p, true};
        draws[2 * i + 1] = {p == 0 ? kRingPoints - 1 : p - 1, false};
    }
    // Moving only after the draws makes the next tick's normal star land on the point just
    // highlighted.
    for (int& p : m_positions)
        p = (p + 1) % kRingPoints;
    return draws;
}

} // namespace quadrolix
