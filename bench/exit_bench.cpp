// Exit benchmark: how long a player waits for the game to end, from the close request until
// the process has ended, measured from outside.
//
// Each run starts the game as a fresh process in a private home, on an X server with a window
// manager (as a desktop has), waits until its window is on the screen and has faded in, and then
// asks it to close in one of three ways:
//   - the window manager's close (_NET_CLOSE_WINDOW, as the title bar, the taskbar or Alt+F4
//     send it; the window manager then asks the program);
//   - a click on the game's own close button (through xdotool; the time includes starting it,
//     a few milliseconds, and the button's designed 100 ms pause before it acts);
//   - the end of the session (SIGTERM).
// The end is when wait4 returns for the process.
//
// By default the benchmark starts its own Xvfb (-noreset) and openbox; with --display it uses
// the caller's $DISPLAY and its window manager, if any.
#include "Launch.h"
#include "Xvfb.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace quadrolix::bench;

namespace fs = std::filesystem;

constexpr auto kShowLimit = std::chrono::seconds(10);
constexpr auto kFadeLimit = std::chrono::seconds(3);
constexpr auto kEndLimit = std::chrono::seconds(30);
constexpr auto kPollPause = std::chrono::milliseconds(1);
// After the fade-in, the program is left alone a moment, as a player looks before closing.
constexpr auto kSettle = std::chrono::milliseconds(300);

enum class Way { windowManager, closeButton, sessionEnd };
const char* label(Way w) {
    switch (w) {
    case Way::windowManager:
        return "window manager's close";
    case Way::closeButton:
        return "close button";
    case Way::sessionEnd:
        return "session end (SIGTERM)";
    }
    return "";
}

// One run: the milliseconds from the request until the process has ended; none when the game
// did not show its window or did not end.
std::optional<double> exitOnce(const std::string& game, Way way, XConnection& x,
                               const std::string& display) {
    Run run({game}, display);
    const std::optional<xcb_window_t> w =
        waitForFrame(run, x, kGameTitle, gameFirstFrame(), kShowLimit);
    if (!w) return std::nullopt;
    // Brought to the front as a player's click would, and faded in: the opacity the program
    // sets on its first activation is full again.
    x.activate(*w);
    const auto fading = Clock::now();
    while (Clock::now() - fading < kFadeLimit && x.opacity(*w) != 0xFFFFFFFFu)
        std::this_thread::sleep_for(kPollPause);
    std::this_thread::sleep_for(kSettle);
    bool asked = true;
    Clock::time_point t0;
    if (way == Way::closeButton) {
        const auto o = x.origin(*w);
        asked = o && runTool({"xdotool", "mousemove", std::to_string(o->first + 761),
                              std::to_string(o->second + 39)},
                             display);
        std::this_thread::sleep_for(kSettle); // the hint and pointer settle first
        t0 = Clock::now();
        if (asked) asked = runTool({"xdotool", "click", "--delay", "0", "1"}, display);
    } else if (way == Way::windowManager) {
        t0 = Clock::now();
        x.requestClose(*w);
    } else {
        t0 = Clock::now();
        ::kill(run.pid(), SIGTERM);
    }
    while (asked && Clock::now() - t0 < kEndLimit) {
        if (run.exited())
            return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(run.pid(), SIGKILL); // it did not end: the run reaps it
    return std::nullopt;
}

void usage() {
    std::fprintf(stderr, "usage: exit_bench [--display] [--runs N] [--game PATH]\n"
                         "  --display  use the X server of $DISPLAY (and its window manager)\n"
                         "             instead of a fresh Xvfb with openbox\n");
}

} // namespace

int main(int argc, char** argv) {
    bool ownServer = true;
    int runs = 20;
    std::string game = EXIT_GAME;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--display") {
            ownServer = false;
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--game" && i + 1 < argc) {
            game = fs::absolute(argv[++i]).string(); // the child starts elsewhere
        } else {
            usage();
            return 2;
        }
    }

    Xvfb server;
    WindowManager wm;
    const std::string display = benchDisplay("exit_bench", ownServer, server);
    if (display.empty()) return 1;
    if (ownServer && !wm.start(display)) {
        std::fprintf(stderr, "exit_bench: could not start openbox\n");
        return 1;
    }
    XConnection x(display);
    if (!x.ok()) {
        std::fprintf(stderr, "exit_bench: no connection to %s\n", display.c_str());
        return 1;
    }
    const bool withWm = x.windowManager();

    const Way ways[] = {Way::windowManager, Way::closeButton, Way::sessionEnd};
    std::vector<std::vector<double>> ms(std::size(ways));
    // One run first, not counted: it brings the program and its libraries into memory.
    for (int round = -1; round < runs; ++round) {
        for (std::size_t k = 0; k < std::size(ways); ++k) {
            const std::optional<double> t = exitOnce(game, ways[k], x, display);
            if (!t) {
                std::fprintf(stderr,
                             "exit_bench: %s: the game did not show its window or did "
                             "not end\n",
                             label(ways[k]));
                return 1;
            }
            if (round >= 0) ms[k].push_back(*t);
        }
    }

    std::printf("Exit on %s (%s, %s): the close request until the process has ended;\n"
                "medians of %d runs each\n",
                display.c_str(), ownServer ? "own Xvfb, -noreset" : "$DISPLAY",
                withWm ? "with a window manager" : "no window manager", runs);
    for (std::size_t k = 0; k < std::size(ways); ++k) {
        const auto [lo, hi] = std::minmax_element(ms[k].begin(), ms[k].end());
        std::printf("  %-24s %7.1f ms  (%.1f .. %.1f)\n", label(ways[k]), median(ms[k]), *lo, *hi);
    }
    return 0;
}
