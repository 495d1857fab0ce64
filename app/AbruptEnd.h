// An end that skips the program's normal shutdown. When the connection to the display breaks
// (the session ends without the usual close), Qt ends the process on the spot with exit(): no
// window is destroyed and main() does not return. What a run keeps is kept all the same: the
// step set here runs at that exit, and at no other end of the program.
#pragma once

#include <functional>

namespace quadrolix {

// Sets what such an end does (replacing what was set before); empty: nothing. The step runs at
// most once, at the exit, and must touch no window.
void onAbruptEnd(std::function<void()> keep);

// The program says nothing on the terminal: Qt's messages (its report of the broken connection
// among them) are dropped, all but a fatal one.
void quietMessages();

} // namespace quadrolix
