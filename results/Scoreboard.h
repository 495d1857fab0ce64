// Where the scoreboard's free-box label Label9 stands beside the board, per grid shape.
#pragma once

namespace quadrolix {

// Left edge of Label9: right-aligned with the board's right edge, except on shape 7, where it
// ends four columns earlier, and on shape 8, where it starts five pixels right of that column.
// x0 and w are the board geometry (first dot, dot spacing in x).
int label9Left(int shape, int x0, int w, int columns, int labelWidth);

} // namespace quadrolix
