// Playing through the main window in tests: the lottery's timer played from the program's own
// wait, pointer positions on the board's lines, and the lines a board holds.
#pragma once

#include "Poke.h"
#include "WindowFixture.h"

#include "Unit3.h"

#include <QTest>

namespace play {

// Clicks the start button and plays the lottery's timer from the wait for its dialog: the
// first tick, then one step per round of the wait. A count other than 0 replaces the drawn
// one before the first step.
inline void start(TestWindow& w, int count = 0) {
    quadrolix::ui::TForm3& d = w->form3();
    bool first = true;
    w.pacer().onIdle = [&] {
        if (d.isHidden()) return;
        if (first && count != 0)
            quadrolix::testsupport::poke(
                w->game(), [&](quadrolix::GameState& st) { st.lotteryCount = count; });
        first = false;
        if (d.stepping())
            d.Timerx();
        else
            d.Timer1Timer();
    };
    QTest::mouseClick(w->start, Qt::LeftButton);
    w.pacer().onIdle = nullptr;
}

// The middle of vertical line (i, j) and of horizontal line (i, j), in window coordinates.
inline QPoint vertical(const quadrolix::Game& g, int i, int j) {
    return {g.geometry().dotX(i), g.geometry().dotY(j) + 12};
}
inline QPoint horizontal(const quadrolix::Game& g, int i, int j) {
    return {g.geometry().dotX(i) + 9, g.geometry().dotY(j)};
}

// The pointer comes onto the board at p from outside it: the first move is skipped, the
// second one looked at.
inline void hover(TestWindow& w, QPoint p) {
    w->input().Image1MouseMove(QPoint(5, 5));
    w->input().Image1MouseMove(p);
    w->input().Image1MouseMove(p);
}

// Inner lines drawn (the outline is not counted).
inline int drawnLines(const quadrolix::Game& game) {
    int n = 0;
    for (int c = 0; c < game.board().columns(); ++c)
        for (int r = 0; r < game.board().rows(); ++r) {
            const std::uint8_t s = game.board().side(c, r);
            n += (c > 0 && (s & quadrolix::kLeft)) + (r > 0 && (s & quadrolix::kTop));
        }
    return n;
}

} // namespace play
