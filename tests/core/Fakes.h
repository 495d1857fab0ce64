// Test doubles for the engine: a view and a pacer that record into one log, scripted draws.
#pragma once

#include "Poke.h"
#include <cstdio>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Board.h"
#include "Game.h"

using quadrolix::testsupport::poke;

namespace quadrolix::test {

inline std::string controlName(Control c) {
    switch (c) {
    case Control::senk:
        return "senk";
    case Control::waag:
        return "waag";
    case Control::dummy:
        return "dummy";
    case Control::letzte:
        return "letzte";
    case Control::letz2:
        return "letz2";
    case Control::abb:
        return "abb";
    case Control::abbg:
        return "abbg";
    case Control::mindestens:
        return "mindestens";
    case Control::Label16:
        return "Label16";
    }
    return "?";
}

inline std::string labelName(NameLabel l) {
    return l == NameLabel::Label5 ? "Label5" : "Label6";
}

inline std::string hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c));
    return buf;
}

// One log for the view and the pacer, so tests see pauses in between screen effects.
using Log = std::vector<std::string>;

class RecordingView : public GameView {
public:
    explicit RecordingView(Log& log) : m_log(log) {}

    void paintLine(int x1, int y1, int x2, int y2, Rgb colour) override {
        put("line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) +
            "," + std::to_string(y2) + " " + hex(colour));
    }
    void paintBox(int x, int y, BoxPicture p) override {
        static const char* names[] = {"grn", "rot", "grueng", "rotg"};
        put(std::string("box ") + names[static_cast<int>(p)] + " " + std::to_string(x) + "," +
            std::to_string(y));
    }
    void setVisible(Control c, bool v) override {
        visible[c] = v;
        put((v ? "show " : "hide ") + controlName(c));
    }
    bool isVisible(Control c) const override {
        auto it = visible.find(c);
        return it != visible.end() && it->second;
    }
    void moveTo(Control c, int left, int top) override {
        position[c] = {left, top};
        put("move " + controlName(c) + " " + std::to_string(left) + "," + std::to_string(top));
    }
    void loadLineImages(bool computer) override { put(computer ? "images red" : "images green"); }
    void loadLinePointer() override { put("pointer98 pfg"); }
    void loadMarker(bool horizontal) override { put(horizontal ? "marker glbw" : "marker glbs"); }
    void setLabelOpaque(NameLabel l, bool o) override {
        put(labelName(l) + (o ? " opaque" : " transparent"));
    }
    void setLabelTextColour(NameLabel l, Rgb c) override { put(labelName(l) + " text " + hex(c)); }
    void setLabelBackground(NameLabel l, Rgb c) override { put(labelName(l) + " back " + hex(c)); }
    void startTimer2(int ms) override {
        timer2 = ms;
        put("Timer2 " + std::to_string(ms));
    }
    void stopTimer2() override {
        timer2 = 0;
        put("Timer2 stop");
    }
    void setScreenPointer(Cursor shape) override {
        screenPointer = int(shape);
        put("screen " + std::to_string(int(shape)));
    }
    void setWindowPointer(Cursor shape) override { put("window " + std::to_string(int(shape))); }
    void kursor() override { put("kursor"); }
    void bd(const Scoreboard& s) override {
        scores = s;
        ++bdCalls;
        put("bd " + s.label7 + " / " + s.label8 + " / " + s.label9 + " / " + s.mindestens);
    }
    void setBoxCountCaption(const std::string& t) override { put("Label1 " + t); }
    void paintBackground() override { put("background"); }
    void paintBoard() override { put("board"); }

    std::map<Control, bool> visible;
    std::map<Control, std::pair<int, int>> position;
    int timer2 = 0;
    int screenPointer = 0;
    int bdCalls = 0;
    Scoreboard scores;
    bool quiet = false; // self-play: keep state, skip the log

private:
    void put(std::string s) {
        if (!quiet) m_log.push_back(std::move(s));
    }
    Log& m_log;
};

class RecordingPacer : public Pacer {
public:
    explicit RecordingPacer(Log& log) : m_log(log) {}
    void pump() override {
        if (!quiet) m_log.push_back("pump");
    }
    void sleep(int ms) override {
        slept += ms;
        if (!quiet) m_log.push_back("sleep " + std::to_string(ms));
    }
    bool terminating() const override { return stopping; }
    bool stopping = false;
    bool quiet = false;
    long long slept = 0;

private:
    Log& m_log;
};

// Draws come from a script; each draw checks its range. Past the script it answers 0.
class ScriptedRandom : public Random {
public:
    int random(int n) override {
        ranges.push_back(n);
        if (script.empty()) return 0;
        const int v = script.front();
        script.pop_front();
        if (v < 0 || v >= (n < 1 ? 1 : n))
            throw std::logic_error("scripted draw " + std::to_string(v) + " outside 0.." +
                                   std::to_string(n - 1));
        return v;
    }
    void seed(std::uint32_t) override {}
    std::deque<int> script;
    std::vector<int> ranges; // the n of every draw, in order
};

// A board from a picture: rows alternate dots-and-horizontals and verticals-and-boxes.
//   "+-+ +"   horizontal line (c, r) drawn where '-' stands after dot c of dot row r
//   "| |*"    vertical line (c, r) drawn where '|' stands at column 2c; '*' in a box: a star box,
//             '#' a claimed box
// Only lines between grid boxes are read; the outline is drawn by leer.
inline void drawPicture(Board& board, const std::vector<std::string>& rows) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::string& line = rows[y];
        const int r = static_cast<int>(y / 2);
        for (std::size_t x = 0; x < line.size(); ++x) {
            const int c = static_cast<int>(x / 2);
            const char ch = line[x];
            if (y % 2 == 0 && x % 2 == 1 && ch == '-' && r > 0 && r < board.rows() &&
                board.isGridBox(c, r) && board.isGridBox(c, r - 1))
                board.drawHorizontal(c, r);
            if (y % 2 == 1 && x % 2 == 0 && ch == '|' && c > 0 && c < board.columns() &&
                board.isGridBox(c, r) && board.isGridBox(c - 1, r))
                board.drawVertical(c, r);
            if (y % 2 == 1 && x % 2 == 1 && ch == '*') board.mark(c, r) = kStarBox;
        }
    }
    // '#' in a box: a claimed box, all four sides drawn in it and in its neighbours.
    for (std::size_t y = 1; y < rows.size(); y += 2) {
        for (std::size_t x = 1; x < rows[y].size(); x += 2) {
            if (rows[y][x] != '#') continue;
            const int c = static_cast<int>(x / 2);
            const int r = static_cast<int>(y / 2);
            board.side(c - 1, r) |= board.isGridBox(c - 1, r) && c > 0 ? kRight : 0;
            board.side(c + 1, r) |=
                board.isGridBox(c + 1, r) && c + 1 < board.columns() ? kLeft : 0;
            board.side(c, r - 1) |= board.isGridBox(c, r - 1) && r > 0 ? kBottom : 0;
            board.side(c, r + 1) |= board.isGridBox(c, r + 1) && r + 1 < board.rows() ? kTop : 0;
            board.side(c, r) = kPlayerBox;
        }
    }
}

// A line still to be played: vertical (i, j) or horizontal (i, j).
struct OpenLine {
    bool vertical;
    int i;
    int j;
};

// Every open line of the board, column by column.
inline std::vector<OpenLine> openLines(const Board& board) {
    std::vector<OpenLine> open;
    for (int c = 0; c < board.columns(); ++c)
        for (int r = 0; r < board.rows(); ++r) {
            if (board.isOpenVertical(c, r)) open.push_back({true, c, r});
            if (board.isOpenHorizontal(c, r)) open.push_back({false, c, r});
        }
    return open;
}

// Draws an open line.
inline void drawLine(Board& board, const OpenLine& line) {
    line.vertical ? board.drawVertical(line.i, line.j) : board.drawHorizontal(line.i, line.j);
}

// Index of the first log entry equal to s at or after from; -1 when none.
inline int find(const Log& log, const std::string& s, int from = 0) {
    for (int i = from; i < static_cast<int>(log.size()); ++i)
        if (log[static_cast<std::size_t>(i)] == s) return i;
    return -1;
}

inline int count(const Log& log, const std::string& s) {
    int n = 0;
    for (const auto& e : log)
        n += e == s;
    return n;
}

// Game with the recording doubles, on shape stelle, the board laid out and idle.
struct Rig {
    Log log;
    RecordingView view{log};
    RecordingPacer pacer{log};
    ScriptedRandom random;
    Game game{view, pacer, random};

    explicit Rig(int shape = 5, bool antwort = true) {
        poke(game, [&](quadrolix::GameState& st) {
            st.stelle = shape;
            st.antwort = antwort;
        });
        game.haufig();
        game.gitter();
        log.clear();
    }
};

} // namespace quadrolix::test
