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
// With --display it uses the caller's $DISPLAY instead. With --settings every start of the game
// finds a settings file in its documents folder, one with the options and all thirty
// high-score lists full.
#include "FullSettingsFile.h"
#include "Launch.h"
#include "Xvfb.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quadrolix::bench;

struct Target {
    const char* label;
    Program program;
    std::string title; // the window's exact title (UTF-8)
    std::vector<Sample> samples;
    bool settingsFile = false; // a full settings file in the documents folder
};

struct Start {
    double ms = 0;    // exec until the pixels are on the screen
    double cpuMs = 0; // the process's CPU time, user and system, over its whole run
    long peakKb = 0;
};

std::optional<Start> startOnce(const Target& target, XConnection& x, const std::string& display,
                               const fs::path& settingsFile) {
    Run run(target.program, display, [&](const fs::path& home) {
        if (!target.settingsFile) return;
        fs::create_directories(home / "Documents");
        fs::copy_file(settingsFile, home / "Documents" / "Quadrolix_x.mrk");
    });
    if (!waitForFrame(run, x, target.title, target.samples)) return std::nullopt;
    Start s{std::chrono::duration<double, std::milli>(Clock::now() - run.started()).count()};
    const std::optional<rusage> usage = run.end(); // the game ends as on every normal way out
    if (!usage) return std::nullopt;
    auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    s.peakKb = usage->ru_maxrss;
    s.cpuMs = ms(usage->ru_utime) + ms(usage->ru_stime);
    return s;
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> mb;
};

void usage() {
    std::fprintf(stderr,
                 "usage: startup_bench [--display] [--runs N] [--game PATH]... [--bare PATH]\n"
                 "                     [--bare-text] [--settings]\n"
                 "  --display  use the X server of $DISPLAY instead of a fresh Xvfb\n"
                 "  --bare-text  the bare window also draws one word in the game's title font,\n"
                 "             which shows what the system's font set-up alone costs\n"
                 "  --game     the game's program; given more than once, each one is started\n"
                 "             in turn with the bare window (to compare two builds)\n"
                 "  --settings  each game also starts with a settings file (the options and\n"
                 "             all thirty high-score lists), after each start without one\n");
}

} // namespace

int main(int argc, char** argv) {
    bool ownServer = true;
    int runs = 20;
    std::vector<std::string> games;
    std::string bare = STARTUP_BARE;
    bool bareText = false;
    bool withSettings = false;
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
        } else if (a == "--settings") {
            withSettings = true;
        } else {
            usage();
            return 2;
        }
    }
    if (games.empty()) games.emplace_back(STARTUP_GAME);

    Xvfb server;
    const std::string display = benchDisplay("startup_bench", ownServer, server);
    if (display.empty()) return 1;
    XConnection x(display);
    if (!x.ok()) {
        std::fprintf(stderr, "startup_bench: no connection to %s\n", display.c_str());
        return 1;
    }
    // The settings file every start with one copies.
    char pattern[] = "/tmp/startup-bench-settings-XXXXXX";
    fs::path settingsFile;
    if (withSettings) {
        if (!::mkdtemp(pattern)) return 1;
        settingsFile = fs::path(pattern) / "Quadrolix_x.mrk";
        writeFullSettingsFile(QString::fromStdString(settingsFile.string()));
    }

    std::vector<Target> targets{
        {bareText ? "bare + word" : "bare window",
         {bare, bareText ? std::vector<std::string>{"--text"} : std::vector<std::string>{}},
         kBareTitle,
         bareFrame()}};
    for (const std::string& g : games) {
        targets.push_back({"game", {g}, kGameTitle, gameFirstFrame()});
        if (withSettings)
            targets.push_back({"+ settings", {g}, kGameTitle, gameFirstFrame(), true});
    }
    std::vector<Figures> figures(targets.size());
    // One start of each first, not counted: it brings the programs and libraries into memory.
    for (int round = -1; round < runs; ++round) {
        for (std::size_t t = 0; t < targets.size(); ++t) {
            const std::optional<Start> s = startOnce(targets[t], x, display, settingsFile);
            if (!s) {
                std::fprintf(stderr, "startup_bench: %s (%s) did not show its window\n",
                             targets[t].label, targets[t].program.path.c_str());
                return 1;
            }
            if (round < 0) continue;
            figures[t].ms.push_back(s->ms);
            figures[t].cpuMs.push_back(s->cpuMs);
            figures[t].mb.push_back(double(s->peakKb) / 1024.0);
        }
    }
    if (withSettings) {
        std::error_code ignored;
        fs::remove_all(pattern, ignored);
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
        std::printf("  %-12s %6.2fx  %-15s %7.2fx %8.2fx\n", "  / bare",
                    median(f.ms) / median(floor.ms), "", median(f.cpuMs) / median(floor.cpuMs),
                    median(f.mb) / median(floor.mb));
        if (games.size() > 1 && !targets[t].settingsFile)
            std::printf("  (%s)\n", targets[t].program.path.c_str());
    }
    return 0;
}
