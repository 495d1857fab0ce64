// The plain sacrifice search that tests and benchmarks hold the game's fast one against.
// Not part of the game.
#pragma once

#include "Board.h"
#include "Sacrifice.h"

namespace quadrolix {

// Tries every opening of a two-sided box on a scratch copy, lets the player take box after box in
// repeated passes over the whole board, and keeps the cheapest opening (the first among equals).
// No pauses, no screen.
SacrificeChoice hartReference(const Board& board);

} // namespace quadrolix
