// Setting up a position in a test or benchmark: the game's state is changed as a whole, the way
// a kept position is put back, instead of field by field from outside the rules.
#pragma once

#include "Game.h"

namespace quadrolix::testsupport {

template <class Change> void poke(Game& game, Change change) {
    GameState s = game.state();
    change(s);
    game.restore(s);
}

// The same for the board alone: lines drawn or sides set by hand.
template <class Change> void pokeBoard(Game& game, Change change) {
    poke(game, [&](GameState& s) { change(s.board); });
}

} // namespace quadrolix::testsupport
