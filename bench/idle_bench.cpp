// Idle benchmark: what the game costs while it waits on its first screen, measured from outside,
// against a bare Qt window that animates two 20-pixel squares at the same 55 ms rate.
//
// Each program starts as a fresh process with a private home (Launch.h). Once its first frame
// is on the screen and it has settled, the benchmark reads the scheduler's statistics of every
// thread of the program and of the X server, waits (30 s by default) and reads them again:
// CPU time per second (/proc/<pid>/task/*/schedstat) and wake-ups per second, the voluntary
// and involuntary context switches of all the program's threads (/proc/<pid>/task/*/status).
// The X server's CPU time is the server's own (only with the benchmark's own server).
//
// The floors: the bare window with Qt's defaults, and the same window with Qt's shared-memory
// frame transfer switched off (QT_XCB_NO_MITSHM=1). With --question the game is measured once
// more with a question open, the high-score list asked from its tool button: the question's
// own wait should wake nothing. The benchmark starts its own Xvfb with -noreset and, when it is
// installed, openbox as the window manager (--no-wm: none), as a desktop has one; --display
// uses the caller's $DISPLAY. Public tools only: xdotool presses the list's button.
#include "Launch.h"
#include "Xvfb.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>


namespace {

namespace fs = std::filesystem;
using namespace quadrolix::bench;

// The high-score list's tool button on the first screen, in window coordinates (the info
// document beside the program or not).
constexpr int kBestX = 659;
constexpr int kBestY = 39;
// Two pixels of the open list, in the main window's coordinates: its orange frame's top edge and
// its column header.
const std::vector<Sample> kListOpen{{387, 128, 0xF07000}, {380, 183, 0xA06000}};

// One thread's counters.
struct ThreadCount {
    std::string name;
    double cpuNs = 0;
    long switches = 0;
};

// Every thread of a process, by thread id.
std::map<std::string, ThreadCount> threads(pid_t pid) {
    std::map<std::string, ThreadCount> out;
    std::error_code ec;
    for (const fs::directory_entry& t :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        ThreadCount c;
        std::ifstream(t.path() / "comm") >> c.name;
        std::ifstream(t.path() / "schedstat") >> c.cpuNs;
        std::ifstream status(t.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") != std::string::npos)
                c.switches += std::atol(line.substr(line.find(':') + 1).c_str());
        }
        out[t.path().filename().string()] = c;
    }
    return out;
}

struct Figures {
    double cpuMsPerS = 0;
    double wakeupsPerS = 0;
    double serverMsPerS = -1;                      // unknown
    std::map<std::string, double> wakeupsByThread; // by thread name
};

Figures measure(pid_t pid, pid_t server, double seconds) {
    const auto before = threads(pid);
    const auto serverBefore = server > 0 ? threads(server) : decltype(before){};
    const Clock::time_point t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = threads(pid);
    const auto serverAfter = server > 0 ? threads(server) : decltype(before){};
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    Figures f;
    double cpu = 0;
    long switches = 0;
    for (const auto& [tid, a] : after) {
        const auto b = before.find(tid);
        const ThreadCount zero{a.name, 0, 0}; // a thread started meanwhile
        const ThreadCount& from = b == before.end() ? zero : b->second;
        cpu += a.cpuNs - from.cpuNs;
        switches += a.switches - from.switches;
        f.wakeupsByThread[a.name] += double(a.switches - from.switches) / s;
    }
    f.cpuMsPerS = cpu / 1e6 / s;
    f.wakeupsPerS = double(switches) / s;
    if (server > 0) {
        double serverCpu = 0;
        for (const auto& [tid, a] : serverAfter)
            if (auto b = serverBefore.find(tid); b != serverBefore.end())
                serverCpu += a.cpuNs - b->second.cpuNs;
        f.serverMsPerS = serverCpu / 1e6 / s;
    }
    return f;
}

struct Target {
    std::string label;
    Program program;
    std::string title;
    std::vector<Sample> samples;
    bool question = false; // the high-score list asked from its button
};

void usage() {
    std::fprintf(stderr, "usage: idle_bench [--display] [--seconds S] [--settle S] [--rounds N]\n"
                         "                  [--game PATH]... [--question] [--threads] [--no-wm]\n"
                         "  --display   use the X server of $DISPLAY instead of a fresh Xvfb\n"
                         "  --seconds   how long each measurement lasts (30)\n"
                         "  --settle    how long a program runs after its first frame before (3)\n"
                         "  --rounds    measurements of each program, alternating (1); medians\n"
                         "  --game      the game's program; given more than once, each in turn\n"
                         "  --question  the game once more with the high-score list open\n"
                         "  --threads   wake-ups per second of each of the programs' threads\n"
                         "  --no-wm     no window manager on the benchmark's own server\n");
}

} // namespace

int main(int argc, char** argv) {
    bool ownServer = true;
    bool windowManager = true;
    bool question = false;
    bool byThread = false;
    double seconds = 30;
    double settle = 3;
    int rounds = 1;
    std::vector<std::string> games;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--display") {
            ownServer = false;
        } else if (a == "--seconds" && i + 1 < argc) {
            seconds = std::max(1.0, std::atof(argv[++i]));
        } else if (a == "--settle" && i + 1 < argc) {
            settle = std::max(0.0, std::atof(argv[++i]));
        } else if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--game" && i + 1 < argc) {
            games.push_back(fs::absolute(argv[++i]).string());
        } else if (a == "--question") {
            question = true;
        } else if (a == "--threads") {
            byThread = true;
        } else if (a == "--no-wm") {
            windowManager = false;
        } else {
            usage();
            return 2;
        }
    }
    if (games.empty()) games.emplace_back(IDLE_GAME);

    Xvfb server;
    WindowManager wm;
    const std::string display = benchDisplay("idle_bench", ownServer, server);
    if (display.empty()) return 1;
    windowManager = ownServer && windowManager && wm.start(display);
    const std::string where = !ownServer     ? "$DISPLAY"
                              : windowManager ? "own Xvfb, -noreset, openbox"
                                              : "own Xvfb, -noreset, no window manager";
    XConnection x(display);
    if (!x.ok()) {
        std::fprintf(stderr, "idle_bench: no connection to %s\n", display.c_str());
        return 1;
    }

    std::vector<Target> targets{
        {"bare squares", {IDLE_BARE, {"--squares"}}, kBareTitle, bareFrame()},
        {"bare, no SHM",
         {IDLE_BARE, {"--squares"}, {"QT_XCB_NO_MITSHM=1"}},
         kBareTitle,
         bareFrame()}};
    for (const std::string& g : games) {
        targets.push_back({"game", {g}, kGameTitle, gameFirstFrame()});
        if (question) targets.push_back({"  list open", {g}, kGameTitle, gameFirstFrame(), true});
    }

    std::vector<std::vector<Figures>> figures(targets.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t t = 0; t < targets.size(); ++t) {
            const Target& target = targets[t];
            Run run(target.program, display);
            const std::optional<xcb_window_t> w =
                waitForFrame(run, x, target.title, target.samples);
            if (!w) {
                std::fprintf(stderr, "idle_bench: %s (%s) did not show its window\n",
                             target.label.c_str(), target.program.path.c_str());
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::duration<double>(settle));
            if (target.question) {
                const auto o = x.origin(*w);
                if (!o || !runTool({"xdotool", "mousemove", std::to_string(o->first + kBestX),
                                    std::to_string(o->second + kBestY), "click", "1"},
                                   display)) {
                    std::fprintf(stderr, "idle_bench: could not press the list's button "
                                         "(is xdotool installed?)\n");
                    return 1;
                }
                // Away from the buttons, so no hint waits; then the list has settled.
                runTool({"xdotool", "mousemove", std::to_string(o->first + 20),
                         std::to_string(o->second + 590)},
                        display);
                std::vector<Sample> onScreen = kListOpen;
                for (Sample& p : onScreen) {
                    p.x += o->first;
                    p.y += o->second;
                }
                const Clock::time_point asked = Clock::now();
                while (!x.shows(x.root(), onScreen) &&
                       Clock::now() - asked < std::chrono::seconds(5))
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (!x.shows(x.root(), onScreen)) {
                    std::fprintf(stderr, "idle_bench: the high-score list did not open\n");
                    return 1;
                }
                std::this_thread::sleep_for(std::chrono::duration<double>(settle));
            }
            figures[t].push_back(measure(run.pid(), ownServer ? server.pid() : -1, seconds));
            if (run.exited()) {
                std::fprintf(stderr, "idle_bench: %s ended while it was measured\n",
                             target.label.c_str());
                return 1;
            }
        }
    }

    std::printf("Idle on %s (%s): %.0f s from %.0f s after the first frame, medians of %d\n",
                display.c_str(), where.c_str(), seconds, settle, rounds);
    std::printf("  %-14s %10s %12s %10s\n", "", "CPU ms/s", "wake-ups/s", "X ms/s");
    for (std::size_t t = 0; t < targets.size(); ++t) {
        std::vector<double> cpu, wake, xs;
        for (const Figures& f : figures[t]) {
            cpu.push_back(f.cpuMsPerS);
            wake.push_back(f.wakeupsPerS);
            xs.push_back(f.serverMsPerS);
        }
        char serverText[32] = "-";
        if (median(xs) >= 0) std::snprintf(serverText, sizeof serverText, "%.2f", median(xs));
        std::printf("  %-14s %10.2f %12.1f %10s\n", targets[t].label.c_str(), median(cpu),
                    median(wake), serverText);
        if (!byThread) continue;
        for (const auto& [name, perS] : figures[t].back().wakeupsByThread)
            if (perS >= 0.05) std::printf("      %-18s %8.1f wake-ups/s\n", name.c_str(), perS);
    }
    if (games.size() > 1)
        for (std::size_t g = 0; g < games.size(); ++g)
            std::printf("  game %zu: %s\n", g + 1, games[g].c_str());
    return 0;
}
