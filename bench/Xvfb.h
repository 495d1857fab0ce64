// A virtual X server of the benchmarks' own: started once, on a display number it picks itself,
// with -noreset, so that it keeps its state between clients as a desktop session's server does.
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quadrolix::bench {

class Xvfb {
public:
    Xvfb() = default;
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }

    // Starts Xvfb with a 1280 x 1024 screen of 24 bits; it reports the free display number it
    // took on a pipe (-displayfd), so two benchmarks never race for one.
    bool start() {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        m_pid = ::fork();
        if (m_pid < 0) return false;
        if (m_pid == 0) {
            ::close(fds[0]);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlive the benchmark
            const std::string fd = std::to_string(fds[1]);
            const int devnull = ::open("/dev/null", O_WRONLY);
            if (devnull >= 0) {
                ::dup2(devnull, STDOUT_FILENO);
                ::dup2(devnull, STDERR_FILENO);
            }
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp",
                     "-screen", "0", "1280x1024x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.empty()) return false;
        m_display = ":" + number;
        return true;
    }

    const std::string& display() const { return m_display; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// The display a benchmark measures on: the given server's, started here, or with ownServer false
// the caller's $DISPLAY. Empty, after a line on standard error that says why, when there is none.
inline std::string benchDisplay(const char* benchmark, bool ownServer, Xvfb& server) {
    if (ownServer) {
        if (server.start()) return server.display();
        std::fprintf(stderr, "%s: could not start Xvfb\n", benchmark);
        return {};
    }
    const char* d = std::getenv("DISPLAY");
    if (d && *d) return d;
    std::fprintf(stderr, "%s: --display needs $DISPLAY\n", benchmark);
    return {};
}

} // namespace quadrolix::bench
