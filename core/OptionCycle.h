// The option buttons' steps: the left button steps a value forward, the right one backward,
// wrapping round at either end.
#pragma once

namespace quadrolix {

enum class Step {
    forward,  // left mouse button
    backward, // right mouse button
};

inline constexpr int kModeCount = 3;       // computer modes, status 0..2
inline constexpr int kBrightnessCount = 5; // grid brightnesses, hell 0..4 (shown as 1..5)

// Grid shape stelle 0..9: forward from 9 gives 0, backward from 0 gives 9.
int stepStelle(int stelle, Step step);
// Computer mode status 0..2: forward "Standard", "Zerstreut", "Exakt", "Standard".
int stepStatus(int status, Step step);
// Grid brightness hell 0..4: forward from 4 gives 0.
int stepHell(int hell, Step step);

} // namespace quadrolix
