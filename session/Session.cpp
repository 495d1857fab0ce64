// One game's machinery wired once.
#include "Session.h"

namespace quadrolix {

// m_ownRandom and m_rng must stay declared before m_game, whose initialiser dereferences m_rng,
// which may point at m_ownRandom.
Session::Session(GameView& view, Pacer& pacer, std::optional<Ending> ending, Random* random)
    : m_rng(random ? random : &m_ownRandom), m_game(view, pacer, *m_rng) {
    m_game.setComputer(&m_computer);
    if (ending) {
        m_end.emplace(m_game, ending->view, ending->storage);
        m_game.setEndOfGame(&*m_end);
    }
}

} // namespace quadrolix
