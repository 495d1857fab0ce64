// The computer opponent as the turn sequence sees it; the rules live in opponent/.
#pragma once

namespace quadrolix {

class ComputerPlayer {
public:
    virtual ~ComputerPlayer();
    // Takes one box that has three sides drawn: draws its fourth side (animated) without
    // claiming it. False when no grid box has three sides.
    virtual bool such() = 0;
    // Draws the computer's one further line by the rules of the computer mode. b tells whether
    // boxes were taken before (false) or not (true); it changes nothing.
    virtual void neu(bool b) = 0;
};

} // namespace quadrolix
