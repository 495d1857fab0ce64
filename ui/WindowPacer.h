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

private:
    bool m_terminating = false;
    static inline bool s_programEnding = false;
};

} // namespace quadrolix::ui
