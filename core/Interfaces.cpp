// Out-of-line anchors of the engine's interfaces and the seeded generator.
#include "ComputerPlayer.h"
#include "EndOfGame.h"
#include "GameView.h"
#include "Pacer.h"
#include "Random.h"

namespace quadrolix {

Pacer::~Pacer() = default;
Random::~Random() = default;
GameView::~GameView() = default;
ComputerPlayer::~ComputerPlayer() = default;
EndOfGame::~EndOfGame() = default;

int SeededRandom::random(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

} // namespace quadrolix
