// The one way the game waits: the window keeps painting while the rules pause.
#pragma once

namespace quadrolix {

class Pacer {
public:
    virtual ~Pacer();
    // Let the window process its pending messages (paint, input, timers).
    virtual void pump() = 0;
    // Block the game for ms milliseconds (the window decides how it keeps painting meanwhile).
    virtual void sleep(int ms) = 0;
    // True once the application has begun to shut down; long waits and loops give up then.
    virtual bool terminating() const = 0;
    // One round of waiting for the player (a dialog's answer): handle what is pending and rest
    // briefly when nothing is, so a wait does not spin. By default the same as pump.
    virtual void idle() { pump(); }
};

// A pacer that never waits: for headless play (self-play, benchmarks).
class InstantPacer : public Pacer {
public:
    void pump() override {}
    void sleep(int) override {}
    bool terminating() const override { return false; }
};

} // namespace quadrolix
