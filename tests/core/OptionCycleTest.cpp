// The option buttons' steps round their ranges both ways, and the delay button's press.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Fakes.h"
#include "OptionCycle.h"

namespace quadrolix {
namespace {

// Stepping from the first value visits the whole range in order and comes back to the start.
TEST(OptionCycle, EachButtonStepsRoundItsRangeBothWays) {
    const struct {
        const char* option;
        std::function<int(int, Step)> step;
        std::vector<int> forward; // left button, from the first value
    } cases[] = {
        {"stelle", stepStelle, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
        {"status", stepStatus, {0, 1, 2, 0}}, // "Standard", "Zerstreut", "Exakt", "Standard"
        {"hell", stepHell, {0, 1, 2, 3, 4, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.option);
        std::vector<int> forward{k.forward.front()};
        std::vector<int> backward{k.forward.back()};
        for (std::size_t n = 1; n < k.forward.size(); ++n) {
            forward.push_back(k.step(forward.back(), Step::forward));
            backward.push_back(k.step(backward.back(), Step::backward));
        }
        EXPECT_EQ(forward, k.forward);
        EXPECT_EQ(backward, std::vector<int>(k.forward.rbegin(), k.forward.rend()));
    }
}

TEST(OptionCycle, DelayButtonFlipsTheSettingAndTheBlinkCounts) {
    const struct {
        bool before;
        bool after;
        int lineBlinks, captureBlinks;
    } cases[] = {{true, false, 3, 1}, {false, true, 7, 3}};
    for (const auto& k : cases) {
        test::Rig rig(5, k.before);
        rig.game.toggleAntwort();
        EXPECT_EQ(rig.game.antwort(), k.after);
        EXPECT_EQ(rig.game.lineBlinks(), k.lineBlinks) << "from " << k.before;
        EXPECT_EQ(rig.game.captureBlinks(), k.captureBlinks) << "from " << k.before;
    }
}

} // namespace
} // namespace quadrolix
