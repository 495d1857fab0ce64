// The score rules: total points, the winning threshold, the game-over test and the winner.
#pragma once

#include <cstdint>

namespace quadrolix {

inline constexpr std::uint16_t kStarValue = 5; // extra points of a bonus-star box

// T = box count + star count * star value.
constexpr int totalPoints(int boxCount, int starCount) {
    return boxCount + starCount * kStarValue;
}
// H = T div 2.
constexpr int halfPoints(int total) {
    return total / 2;
}
// M = H + 1: whoever reaches it can no longer be caught up.
constexpr int winningThreshold(int total) {
    return halfPoints(total) + 1;
}

// The full board always ends a game; with the delay setting off, so does either side passing H.
constexpr bool isGameOver(int claimedBoxes, int boxCount, int playerPoints, int computerPoints,
                          int total, bool antwort) {
    if (claimedBoxes == boxCount) return true;
    const int h = halfPoints(total);
    return !antwort && (playerPoints > h || computerPoints > h);
}

// The player wins only with strictly more points; otherwise the computer is named.
constexpr bool playerWins(int playerPoints, int computerPoints) {
    return playerPoints > computerPoints;
}

} // namespace quadrolix
