// One step of an option value round its range.
#include "OptionCycle.h"

#include "Board.h"

namespace quadrolix {

namespace {

// The next value of 0..count - 1 in the step's direction; any value lands back in the range.
int cycle(int value, int count, Step step) {
    const int next = value + (step == Step::forward ? 1 : -1);
    return ((next % count) + count) % count;
}

} // namespace

int stepStelle(int stelle, Step step) {
    return cycle(stelle, kShapeCount, step);
}

int stepStatus(int status, Step step) {
    return cycle(status, kModeCount, step);
}

int stepHell(int hell, Step step) {
    return cycle(hell, kBrightnessCount, step);
}

} // namespace quadrolix
