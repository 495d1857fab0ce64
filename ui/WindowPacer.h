// How the windows wait: the rules' pauses keep the window painting, dialog waits keep it live.
#pragma once

#include "Pacer.h"

namespace quadrolix::ui {

// pump lets the window handle what is pending; sleep waits while the window keeps painting
// (input waits until the next pump); idle handles everything, input included, and rests a
// little when nothing is pending; terminating once the program is ending.
class WindowPacer : public Pacer {
public:
    void pump() override;
    void sleep(int ms) override;
    void idle() override;
    bool terminating() const override;
    void setTerminating() { m_terminating = true; }
    // The whole program is ending (a termination request): every window's waits give up, so
    // the nested waits unwind before the message loop ends.
    static void setProgramEnding() { s_programEnding = true; }
    // The pauses of the game's rhythm (shorter than a second: the computer's blinking lines
    // and captures, the buttons' pauses, the lottery's steps) last this many percent of their
    // length (100 unless set): the tests that play whole games through the real program
    // shorten them, so that a game does not take the half minute it takes a person. The
    // longer pauses, in which the player looks at something (a finished game before its
    // result, the lottery's outcome), stay as they are.
    static void setPausePercent(int percent) { s_pausePercent = percent; }
    // A pause or timer interval of the windows as it lasts in this run.
    static int scaled(int ms) { return ms < 1000 ? ms * s_pausePercent / 100 : ms; }

private:
    bool m_terminating = false;
    static inline bool s_programEnding = false;
    static inline int s_pausePercent = 100;
};

} // namespace quadrolix::ui
