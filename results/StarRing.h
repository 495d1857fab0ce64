// The winner's star ring: twenty points around a label and four highlighted stars chasing round.
#pragma once

#include <array>

namespace quadrolix {

inline constexpr int kRingPoints = 20;
inline constexpr int kRingStarSize = 7; // "stn" and "st2" are 7 x 7

struct RingPoint {
    int x = 0;
    int y = 0;
    bool operator==(const RingPoint&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// width * 0.16 rounded to the nearest integer, halves to the even neighbour; computed in
// integers, so no binary fraction tips a value over.
int ringStep(int labelWidth);

// Clockwise from the top-left: nine points along the top (6 above the label), the right end,
// nine along the bottom edge right to left, the left end. a = label left - 13.
std::array<RingPoint, kRingPoints> ringPoints(const PixelRect& label);

// The part of the board picture the ring covers, copied before the ring is drawn and put back
// by weg: from point 0, star size plus the ring's span.
PixelRect ringBackground(const std::array<RingPoint, kRingPoints>& points,
                         int starWidth = kRingStarSize, int starHeight = kRingStarSize);

// The four running positions and what each tick draws.
class StarRing {
public:
    struct Draw {
        int point = 0;
        bool highlighted = false;
        bool operator==(const Draw&) const = default;
    };

    // Running positions 0, 3, 6, 9.
    void start() { m_positions = {0, 3, 6, 9}; }
    const std::array<int, 4>& positions() const { return m_positions; }

    // One Timery tick: for each running position p, the highlighted star at p and then the
    // normal star at the point before it (19 before 0); then every position moves one on.
    std::array<Draw, 8> tick();

private:
    std::array<int, 4> m_positions{0, 3, 6, 9};
};

} // namespace quadrolix
