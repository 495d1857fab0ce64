// Start-up benchmark: from exec until the window's pixels are on the screen, and the process's
// peak memory, for the game against a bare 800 x 600 Qt window, measured from outside.
//
// Both programs start as fresh processes, alternating, each with a private home and runtime
// folder of its own (nothing of the user's is read or written, and the game's single-instance
// lock is always free). The end of a start is when the X server holds the window's expected
// pixels: the benchmark finds the window by its title and reads a few known pixels back from
// the server until they are all there. Peak memory is the child's ru_maxrss from wait4.
//
// By default the benchmark starts its own Xvfb, once, with -noreset: a server that resets
// whenever its last client leaves (as xvfb-run's does) adds 20-25 ms to every start.
// With --display it uses the caller's $DISPLAY instead.
#include "GameWindow.h"
#include "Xvfb.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace quadrolix::bench;

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr auto kStartLimit = std::chrono::seconds(10);
constexpr auto kSearchPause = std::chrono::microseconds(1000); // until the window exists
constexpr auto kPollPause = std::chrono::microseconds(250);    // then for its pixels

struct Target {
    const char* label;
    std::string path;
    std::string title; // the window's exact title (UTF-8)
    std::vector<Sample> samples;
    std::string argument = {}; // one argument for the program, or none
};

// The bare window is one colour throughout (with --text, one word stands near its top left,
// clear of every sample).
Target bareTarget(std::string path, bool text) {
    return {text ? "bare + word" : "bare window",
            std::move(path),
            "startup-bare",
            {{0, 0, 0x2A7F62},
             {799, 0, 0x2A7F62},
             {400, 300, 0x2A7F62},
             {0, 599, 0x2A7F62},
             {799, 599, 0x2A7F62}},
            text ? "--text" : ""};
}

Target gameTarget(std::string path) {
    return {"game", std::move(path), kGameTitle, kGameFrame};
}

struct Start {
    double ms = 0;    // exec until the pixels are on the screen
    double cpuMs = 0; // the process's CPU time, user and system, over its whole run
    long peakKb = 0;
};

// --- One start --------------------------------------------------------------------------

std::optional<Start> startOnce(const Target& target, XConnection& x, const std::string& display) {
    ProgramHome home("startup-bench", display);
    if (!home.ok()) return std::nullopt;

    std::optional<Start> result;
    const auto t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(home.path().c_str()) != 0) ::_exit(126);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) ::dup2(devnull, STDERR_FILENO);
        char* argv[] = {const_cast<char*>(target.path.c_str()),
                        target.argument.empty() ? nullptr
                                                : const_cast<char*>(target.argument.c_str()),
                        nullptr};
        ::execve(target.path.c_str(), argv, home.envp());
        ::_exit(127);
    }
    if (pid > 0) {
        xcb_window_t w = XCB_NONE;
        bool exited = false;
        while (Clock::now() - t0 < kStartLimit) {
            if (!w) w = x.find(target.title);
            if (w && x.shows(w, target.samples)) {
                result =
                    Start{std::chrono::duration<double, std::milli>(Clock::now() - t0).count()};
                break;
            }
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                exited = true;
                break;
            }
            std::this_thread::sleep_for(w ? kPollPause : kSearchPause);
        }
        if (!exited) {
            ::kill(pid, SIGTERM); // the game ends as on every normal way out
            int status = 0;
            rusage usage{};
            while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
            }
            if (result) {
                result->peakKb = usage.ru_maxrss;
                auto ms = [](timeval t) {
                    return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
                };
                result->cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
            }
        } else {
            result.reset();
        }
    }
    return result;
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> mb;
};

void usage() {
    std::fprintf(stderr,
                 "usage: startup_bench [--display] [--runs N] [--game PATH]... [--bare PATH]\n"
                 "                     [--bare-text]\n"
                 "  --display  use the X server of $DISPLAY instead of a fresh Xvfb\n"
                 "  --bare-text  the bare window also draws one word in the game's title font,\n"
                 "             which shows what the system's font set-up alone costs\n"
                 "  --game     the game's program; given more than once, each one is started\n"
                 "             in turn with the bare window (to compare two builds)\n");
}

} // namespace

int main(int argc, char** argv) {
    bool ownServer = true;
    int runs = 20;
    std::vector<std::string> games;
    std::string bare = STARTUP_BARE;
    bool bareText = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--display") {
            ownServer = false;
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--game" && i + 1 < argc) {
            games.push_back(fs::absolute(argv[++i]).string()); // the child starts elsewhere
        } else if (a == "--bare" && i + 1 < argc) {
            bare = fs::absolute(argv[++i]).string();
        } else if (a == "--bare-text") {
            bareText = true;
        } else {
            usage();
            return 2;
        }
    }
    if (games.empty()) games.emplace_back(STARTUP_GAME);

    quadrolix::bench::Xvfb server;
    std::string display;
    if (ownServer) {
        if (!server.start()) {
            std::fprintf(stderr, "startup_bench: could not start Xvfb\n");
            return 1;
        }
        display = server.display();
    } else {
        const char* d = std::getenv("DISPLAY");
        if (!d || !*d) {
            std::fprintf(stderr, "startup_bench: --display needs $DISPLAY\n");
            return 1;
        }
        display = d;
    }
    XConnection x(display);
    if (!x.ok()) {
        std::fprintf(stderr, "startup_bench: no connection to %s\n", display.c_str());
        return 1;
    }

    std::vector<Target> targets{bareTarget(bare, bareText)};
    for (const std::string& g : games)
        targets.push_back(gameTarget(g));
    std::vector<Figures> figures(targets.size());
    // One start of each first, not counted: it brings the programs and libraries into memory.
    for (int round = -1; round < runs; ++round) {
        for (std::size_t t = 0; t < targets.size(); ++t) {
            const std::optional<Start> s = startOnce(targets[t], x, display);
            if (!s) {
                std::fprintf(stderr, "startup_bench: %s (%s) did not show its window\n",
                             targets[t].label, targets[t].path.c_str());
                return 1;
            }
            if (round < 0) continue;
            figures[t].ms.push_back(s->ms);
            figures[t].cpuMs.push_back(s->cpuMs);
            figures[t].mb.push_back(double(s->peakKb) / 1024.0);
        }
    }

    std::printf("Start-up on %s (%s): exec until the window's pixels are on the screen, the\n"
                "process's CPU time and peak memory; medians of %d alternating starts each\n",
                display.c_str(), ownServer ? "own Xvfb, -noreset" : "$DISPLAY", runs);
    std::printf("  %-12s %8s  %-15s %8s %9s\n", "", "time", "(min .. max)", "CPU", "memory");
    const Figures& floor = figures[0];
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const Figures& f = figures[t];
        const auto [lo, hi] = std::minmax_element(f.ms.begin(), f.ms.end());
        std::printf("  %-12s %5.1f ms  (%4.1f .. %5.1f)  %5.1f ms  %5.1f MB\n", targets[t].label,
                    median(f.ms), *lo, *hi, median(f.cpuMs), median(f.mb));
        if (t == 0) continue;
        std::printf("  %-12s %6.2fx  %-15s %7.2fx %8.2fx\n", "game / bare",
                    median(f.ms) / median(floor.ms), "", median(f.cpuMs) / median(floor.cpuMs),
                    median(f.mb) / median(floor.mb));
        if (games.size() > 1) std::printf("  (%s)\n", targets[t].path.c_str());
    }
    return 0;
}
