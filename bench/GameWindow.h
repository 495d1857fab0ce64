// What the start-up and exit benchmarks share: the X server seen from outside the program (its
// windows by title, their pixels, opacity and close requests), the environment of a program
// started in a private home, and medians.
#pragma once

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h> // environ

namespace quadrolix::bench {

// A pixel the window shows once its first frame is on the screen, in window coordinates.
struct Sample {
    int x;
    int y;
    std::uint32_t rgb;
};

// The game's first frame on a first run (grid shape 4): the frame's light outer edge top left,
// its dark inner edge on the left, its light inner edge on the right and its dark outer corner
// bottom right, and the board's yellow outline on its left side.
inline const std::vector<Sample> kGameFrame = {{0, 0, 0x0070F0},
                                               {6, 300, 0x000080},
                                               {184, 250, 0xFFFF00},
                                               {793, 300, 0x0070F0},
                                               {799, 599, 0x000080}};
// The game's caption, with its no-break space (UTF-8).
inline const std::string kGameTitle = "Quadrolix\u00A0";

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

// The environment of a start: the caller's, with a private home, runtime, configuration, cache
// and data folder, the display, and a UTF-8 locale (as a desktop session has).
inline std::vector<std::string> childEnvironment(const std::filesystem::path& home,
                                                 const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v = *e;
        if (v.starts_with("HOME=") || v.starts_with("XDG_") || v.starts_with("DISPLAY=") ||
            v.starts_with("QT_QPA_") || v.starts_with("SESSION_MANAGER=") ||
            v.starts_with("LC_ALL="))
            continue;
        env.emplace_back(v);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_RUNTIME_DIR=" + (home / "run").string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    env.push_back("DISPLAY=" + display);
    env.push_back("LC_ALL=C.UTF-8");
    return env;
}

// A private home for one start of a program: a fresh folder with a runtime folder only its
// owner may enter, and the environment of childEnvironment pointing there; removed with all
// in it when the object goes.
class ProgramHome {
public:
    ProgramHome(const std::string& name, const std::string& display) {
        std::string pattern = "/tmp/" + name + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) return;
        m_path = pattern;
        std::filesystem::create_directories(m_path / "run");
        std::filesystem::permissions(m_path / "run", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        m_env = childEnvironment(m_path, display);
        for (std::string& e : m_env)
            m_envp.push_back(e.data());
        m_envp.push_back(nullptr);
    }
    ~ProgramHome() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;

    bool ok() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }
    char** envp() { return m_envp.data(); }

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_env;
    std::vector<char*> m_envp;
};

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace quadrolix::bench
