// What the benchmarks that watch a program from outside share: a connection to the X server that
// finds a window by its title, reads its pixels and opacity back and sends it the requests a
// window manager or a taskbar sends; a start of the program as a fresh process with a private
// home, runtime, configuration, cache and data folder of its own; a public tool run to its end;
// and a window manager for a benchmark's own server.
#pragma once

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quadrolix::bench {

using Clock = std::chrono::steady_clock;

// A pixel a window shows once its first frame is on the screen, in window coordinates.
struct Sample {
    int x;
    int y;
    std::uint32_t rgb;
};

// The game's first frame on a first run (grid shape 4): the frame's light outer edge top left,
// its dark inner edge on the left, its light inner edge on the right and its dark outer corner
// bottom right, and the board's yellow outline on its left side.
inline std::vector<Sample> gameFirstFrame() {
    return {{0, 0, 0x0070F0},
            {6, 300, 0x000080},
            {184, 250, 0xFFFF00},
            {793, 300, 0x0070F0},
            {799, 599, 0x000080}};
}
inline const std::string kGameTitle = "Quadrolix\u00A0";

// The bare window of bench/startup_bare.cpp is one colour throughout (a word or the squares
// stand clear of every sample).
inline std::vector<Sample> bareFrame() {
    return {{0, 0, 0x2A7F62},
            {799, 0, 0x2A7F62},
            {400, 300, 0x2A7F62},
            {0, 599, 0x2A7F62},
            {799, 599, 0x2A7F62}};
}
inline const std::string kBareTitle = "startup-bare";

class XConnection {
public:
    explicit XConnection(const std::string& display) {
        m_c = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_c)) return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~XConnection() { xcb_disconnect(m_c); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    bool ok() const { return !xcb_connection_has_error(m_c) && m_root != XCB_NONE; }
    xcb_window_t root() const { return m_root; }

    // A viewable window with exactly this title, searched from the root down (a window manager
    // puts the program's window inside a frame of its own).
    xcb_window_t find(const std::string& title) { return findBelow(m_root, title, 3); }

    // Whether the window shows every sample now.
    bool shows(xcb_window_t w, const std::vector<Sample>& samples) {
        std::vector<xcb_get_image_cookie_t> cookies;
        for (const Sample& s : samples)
            cookies.push_back(xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, std::int16_t(s.x),
                                            std::int16_t(s.y), 1, 1, ~0u));
        bool all = true;
        for (std::size_t i = 0; i < cookies.size(); ++i) {
            xcb_get_image_reply_t* r = xcb_get_image_reply(m_c, cookies[i], nullptr);
            if (!r) { // not viewable (yet)
                all = false;
                continue;
            }
            // 24-bit true colour in 32-bit pixels, least significant byte first (blue).
            std::uint32_t px = 0;
            if (xcb_get_image_data_length(r) >= 4) std::memcpy(&px, xcb_get_image_data(r), 4);
            if (xcb_get_setup(m_c)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST)
                px = __builtin_bswap32(px);
            if ((px & 0xFFFFFF) != samples[i].rgb) all = false;
            std::free(r);
        }
        return all;
    }

    // The window's top left corner on the screen.
    std::optional<std::pair<int, int>> origin(xcb_window_t w) {
        xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, w, m_root, 0, 0), nullptr);
        if (!r) return std::nullopt;
        const std::pair<int, int> p{r->dst_x, r->dst_y};
        std::free(r);
        return p;
    }

    // The window's opacity as the window manager reads it; none while the program has set none.
    std::optional<std::uint32_t> opacity(xcb_window_t w) {
        const xcb_atom_t name = atom("_NET_WM_WINDOW_OPACITY");
        auto* r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, w, name, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<std::uint32_t> value;
        if (r && xcb_get_property_value_length(r) == 4)
            value = *static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        std::free(r);
        return value;
    }

    // The close of a window's title bar, taskbar or Alt+F4: asked of the window manager
    // (_NET_CLOSE_WINDOW), which then asks the program; without a window manager the request
    // goes to the program directly (WM_DELETE_WINDOW), as a window manager would send it.
    void requestClose(xcb_window_t w) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        if (windowManager()) {
            e.window = w;
            e.type = atom("_NET_CLOSE_WINDOW");
            e.data.data32[0] = XCB_CURRENT_TIME;
            e.data.data32[1] = 2; // from a pager or taskbar: the user's own request
            xcb_send_event(m_c, 0, m_root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&e));
        } else {
            e.window = w;
            e.type = atom("WM_PROTOCOLS");
            e.data.data32[0] = atom("WM_DELETE_WINDOW");
            e.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(m_c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        }
        xcb_flush(m_c);
    }

    // Asks the window manager to bring the window to the front and give it the focus, as a
    // click on it or on its taskbar entry does.
    void activate(xcb_window_t w) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom("_NET_ACTIVE_WINDOW");
        e.data.data32[0] = 2; // from a pager or taskbar: the user's own request
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_c, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(m_c);
    }

    // Whether a window manager runs (it names its check window on the root window).
    bool windowManager() {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        auto* r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, m_root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool found = r && xcb_get_property_value_length(r) == 4;
        std::free(r);
        return found;
    }

private:
    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
    }

    // Breadth first, each level's requests sent at once, so that a search costs the server
    // (and the program starting on it) few round trips.
    xcb_window_t findBelow(xcb_window_t top, const std::string& wanted, int depth) {
        std::vector<xcb_window_t> level{top};
        for (; depth > 0 && !level.empty(); --depth) {
            std::vector<xcb_query_tree_cookie_t> trees;
            for (xcb_window_t w : level)
                trees.push_back(xcb_query_tree(m_c, w));
            std::vector<xcb_window_t> children;
            for (const xcb_query_tree_cookie_t& c : trees) {
                xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, c, nullptr);
                if (!tree) continue;
                const xcb_window_t* first = xcb_query_tree_children(tree);
                children.insert(children.end(), first,
                                first + xcb_query_tree_children_length(tree));
                std::free(tree);
            }
            std::vector<xcb_get_property_cookie_t> titles;
            std::vector<xcb_get_window_attributes_cookie_t> states;
            for (xcb_window_t w : children) {
                titles.push_back(xcb_get_property(m_c, 0, w, m_netWmName, m_utf8, 0, 256));
                states.push_back(xcb_get_window_attributes(m_c, w));
            }
            xcb_window_t found = XCB_NONE;
            for (std::size_t i = 0; i < children.size(); ++i) {
                xcb_get_property_reply_t* t = xcb_get_property_reply(m_c, titles[i], nullptr);
                xcb_get_window_attributes_reply_t* a =
                    xcb_get_window_attributes_reply(m_c, states[i], nullptr);
                if (!found && t && a && t->type == m_utf8 &&
                    a->map_state == XCB_MAP_STATE_VIEWABLE &&
                    std::string_view(static_cast<const char*>(xcb_get_property_value(t)),
                                     std::size_t(xcb_get_property_value_length(t))) == wanted)
                    found = children[i];
                std::free(t);
                std::free(a);
            }
            if (found) return found;
            level = std::move(children);
        }
        return XCB_NONE;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_netWmName = XCB_NONE;
    xcb_atom_t m_utf8 = XCB_NONE;
};

// A program to start: its path, its arguments and variables added to its environment.
struct Program {
    std::string path;
    std::vector<std::string> arguments = {};
    std::vector<std::string> variables = {}; // NAME=value
};

// One run of a program as a fresh process in a private home folder (removed when the run goes):
// the caller's environment with a private home, runtime, configuration, cache and data folder,
// the display, and a UTF-8 locale (as a desktop session has). `prepare` may fill the home before
// the start (a settings file, say). Its standard error goes to /dev/null.
class Run {
public:
    Run(const Program& program, const std::string& display,
        const std::function<void(const std::filesystem::path& home)>& prepare = {}) {
        char pattern[] = "/tmp/quadrolix-bench-XXXXXX";
        if (!::mkdtemp(pattern)) return;
        m_home = pattern;
        std::filesystem::create_directories(m_home / "run");
        std::filesystem::permissions(m_home / "run", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        if (prepare) prepare(m_home);
        std::vector<std::string> env = environment(display);
        for (const std::string& v : program.variables)
            env.push_back(v);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args{program.path};
        args.insert(args.end(), program.arguments.begin(), program.arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        m_start = Clock::now();
        m_pid = ::fork();
        if (m_pid == 0) {
            if (::chdir(m_home.c_str()) != 0) ::_exit(126);
            const int devnull = ::open("/dev/null", O_WRONLY);
            if (devnull >= 0) ::dup2(devnull, STDERR_FILENO);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~Run() {
        end();
        std::error_code ignored;
        if (!m_home.empty()) std::filesystem::remove_all(m_home, ignored);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_start; }
    const std::filesystem::path& home() const { return m_home; }
    bool exited() {
        if (m_pid <= 0 || m_ended) return true;
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) m_ended = true;
        return m_ended;
    }

    // Ends the program as on every normal way out (SIGTERM) and waits for it; its resource use
    // over the whole run, or nothing when it had ended by itself already.
    std::optional<rusage> end() {
        if (m_pid <= 0 || m_ended) return std::nullopt;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        rusage usage{};
        while (::wait4(m_pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        m_ended = true;
        return usage;
    }

private:
    std::vector<std::string> environment(const std::string& display) const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string_view v = *e;
            if (v.starts_with("HOME=") || v.starts_with("XDG_") || v.starts_with("DISPLAY=") ||
                v.starts_with("QT_QPA_") || v.starts_with("SESSION_MANAGER=") ||
                v.starts_with("LC_ALL=") || v.starts_with("QT_XCB_NO_MITSHM="))
                continue;
            env.emplace_back(v);
        }
        env.push_back("HOME=" + m_home.string());
        env.push_back("XDG_RUNTIME_DIR=" + (m_home / "run").string());
        env.push_back("XDG_CONFIG_HOME=" + (m_home / "config").string());
        env.push_back("XDG_CACHE_HOME=" + (m_home / "cache").string());
        env.push_back("XDG_DATA_HOME=" + (m_home / "data").string());
        env.push_back("DISPLAY=" + display);
        env.push_back("LC_ALL=C.UTF-8");
        return env;
    }

    std::filesystem::path m_home;
    pid_t m_pid = -1;
    bool m_ended = false;
    Clock::time_point m_start;
};

// Waits until the program's window with this title shows every sample; the window, or nothing
// when the program ended or the limit passed first.
inline std::optional<xcb_window_t> waitForFrame(Run& run, XConnection& x, const std::string& title,
                                                const std::vector<Sample>& samples,
                                                Clock::duration limit = std::chrono::seconds(10)) {
    constexpr auto kSearchPause = std::chrono::microseconds(1000); // until the window exists
    constexpr auto kPollPause = std::chrono::microseconds(250);    // then for its pixels
    xcb_window_t w = XCB_NONE;
    while (Clock::now() - run.started() < limit) {
        if (!w) w = x.find(title);
        if (w && x.shows(w, samples)) return w;
        if (run.exited()) return std::nullopt;
        std::this_thread::sleep_for(w ? kPollPause : kSearchPause);
    }
    return std::nullopt;
}

// Runs a public tool on the display to its end, its output to /dev/null; whether it succeeded.
inline bool runTool(const std::vector<std::string>& args, const std::string& display) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            ::dup2(devnull, STDOUT_FILENO);
            ::dup2(devnull, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (pid > 0 && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// openbox on a benchmark's own server, with the system's settings and nothing of the user's;
// ended with the object (or with the benchmark, should that die first).
class WindowManager {
public:
    // Whether it runs and has taken the screen.
    bool start(const std::string& display) {
        char pattern[] = "/tmp/quadrolix-bench-wm-XXXXXX";
        if (!::mkdtemp(pattern)) return false;
        m_folder = pattern;
        const std::string ready = (m_folder / "ready").string();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::setenv("DISPLAY", display.c_str(), 1);
            for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
                ::setenv(v, m_folder.c_str(), 1);
            const int devnull = ::open("/dev/null", O_WRONLY);
            if (devnull >= 0) {
                ::dup2(devnull, STDOUT_FILENO);
                ::dup2(devnull, STDERR_FILENO);
            }
            const std::string touch = "touch " + ready;
            ::execlp("openbox", "openbox", "--startup", touch.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto t = Clock::now();
        while (m_pid > 0 && !std::filesystem::exists(ready) &&
               Clock::now() - t < std::chrono::seconds(5)) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) { // missing, or no screen
                m_pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return m_pid > 0 && std::filesystem::exists(ready);
    }
    ~WindowManager() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }

private:
    std::filesystem::path m_folder;
    pid_t m_pid = -1;
};

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace quadrolix::bench
