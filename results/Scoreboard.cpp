// Placement of the scoreboard's free-box label.
#include "Scoreboard.h"

namespace quadrolix {

int label9Left(int shape, int x0, int w, int columns, int labelWidth) {
    switch (shape) {
    case 7:
        return x0 + (columns - 4) * w - labelWidth;
    case 8:
        return x0 + (columns - 4) * w + 5;
    default:
        return x0 + columns * w - labelWidth;
    }
}

} // namespace quadrolix
