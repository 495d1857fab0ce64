// Start-up benchmark: time from starting a fresh process to its first painted frame, and its
// peak memory, for the real main window and for a bare 800 x 600 frameless window, alternating
// in one run so both see the same machine. Needs a display (run it under xvfb-run).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double ms = 0;   // process start to "painted"
    long peakKb = 0; // the process's peak resident memory
    bool ok = false;
};

// Starts the probe with a private home and runtime folder; waits for its "painted" line.
Start startOnce(const char* mode, const QTemporaryDir& home) {
    Start s;
    int out[2];
    if (::pipe(out) != 0) return s;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        if (!std::strncmp(*e, "HOME=", 5) || !std::strncmp(*e, "XDG_", 4)) continue;
        envStrings.emplace_back(*e);
    }
    const std::string h = home.path().toStdString();
    envStrings.push_back("HOME=" + h);
    envStrings.push_back("XDG_RUNTIME_DIR=" + h + "/run");
    envStrings.push_back("XDG_CONFIG_HOME=" + h + "/config");
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char probe[] = STARTUP_PROBE;
    std::string m = mode;
    char* argv[] = {probe, m.data(), nullptr};

    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, probe, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return s;
    }
    std::string got;
    char buf[64];
    ssize_t n;
    while (got.find("painted") == std::string::npos && (n = ::read(out[0], buf, sizeof buf)) > 0)
        got.append(buf, static_cast<std::size_t>(n));
    const auto t1 = std::chrono::steady_clock::now();
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    s.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    s.peakKb = usage.ru_maxrss;
    s.ok = got.find("painted") != std::string::npos;
    return s;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    QTemporaryDir home;
    QDir(home.path()).mkpath("run");
    QDir(home.path()).mkpath("config");
    ::chmod((home.path() + "/run").toLocal8Bit().constData(), 0700);
    std::vector<double> bareMs, programMs;
    long bareKb = 0, programKb = 0;
    for (auto _ : state) {
        const Start bare = startOnce("bare", home);
        const Start program = startOnce("program", home);
        if (!bare.ok || !program.ok) {
            state.SkipWithError("a probe did not paint");
            return;
        }
        bareMs.push_back(bare.ms);
        programMs.push_back(program.ms);
        bareKb = std::max(bareKb, bare.peakKb);
        programKb = std::max(programKb, program.peakKb);
        state.SetIterationTime(program.ms / 1000.0);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double b = median(bareMs), p = median(programMs);
    state.counters["bare_ms"] = b;
    state.counters["program_ms"] = p;
    state.counters["time_ratio"] = p / b;
    state.counters["bare_peak_MB"] = double(bareKb) / 1024.0;
    state.counters["program_peak_MB"] = double(programKb) / 1024.0;
    state.counters["memory_ratio"] = double(programKb) / double(bareKb);
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
