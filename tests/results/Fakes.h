// Recording fakes of the windows, the pacer, the generator and the list storage: every call on
// the screen becomes one line of text in a shared log, so tests compare sequences.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BonusStars.h"
#include "EndOfGameView.h"
#include "Game.h"

namespace quadrolix::test {

using Log = std::vector<std::string>;

// Stands in for the windows, the pacer, the random generator and the list storage, so the game
// code runs without a screen or real waiting. The view, pacer and storage fakes keep a reference
// to one log owned by the test, which puts their entries in the order of the calls across all of
// them. That log has to outlive them. Calls with an empty body leave no entry, so a test can't see
// them. Dialogs answer at once from fields the test fills beforehand, and utf8 turns the 16-bit
// texts into bytes for the log.
inline std::string utf8(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Two bytes up to 0x7FF: ü, 0xFC, becomes C3 BC.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            // Three bytes from 0x800 on: the euro sign, 0x20AC, becomes E2 82 AC.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The engine's view: only the calls the end of a game makes are logged.
class FakeGameView : public GameView {
public:
    explicit FakeGameView(Log& log) : m_log(log) {}
    void paintLine(int, int, int, int, Rgb) override {}
    void paintBox(int, int, BoxPicture) override {}
    void setVisible(Control c, bool visible) override {
        // Indexed by the value of Control, so the names must keep the order of its enumerators and
        // a new one needs its name here.
        static const char* names[] = {"senk", "waag", "dummy",      "letzte", "letz2",
                                      "abb",  "abbg", "mindestens", "Label16"};
        m_log.push_back(std::string(visible ? "show " : "hide ") + names[int(c)]);
    }
    // Fixed answer: what setVisible was told is not remembered.
    bool isVisible(Control) const override { return false; }
    void moveTo(Control, int, int) override {}
    void loadLineImages(bool) override {}
    void loadLinePointer() override {}
    void loadMarker(bool) override {}
    void setLabelOpaque(NameLabel l, bool opaque) override {
        m_log.push_back(std::string(l == NameLabel::Label5 ? "Label5" : "Label6") +
                        (opaque ? " opaque" : " transparent"));
    }
    void setLabelTextColour(NameLabel, Rgb) override {}
    void setLabelBackground(NameLabel, Rgb) override {}
    void startTimer2(int) override {}
    void stopTimer2() override { m_log.push_back("stop Timer2"); }
    void setScreenPointer(Cursor shape) override {
        m_log.push_back("pointer " + std::to_string(int(shape)));
    }
    void setWindowPointer(Cursor) override {}
    void kursor() override {}
    void bd(const Scoreboard& s) override {
        last = s;
        m_log.push_back("bd " + s.label7 + " | " + s.label8 + " | " + s.label9 + " | " +
                        s.mindestens);
    }
    void setBoxCountCaption(const std::string&) override {}
    void paintBackground() override {}
    void paintBoard() override { m_log.push_back("paintBoard"); }

    Scoreboard last;

private:
    Log& m_log;
};

// pump and sleep are logged; terminating() can be switched on after a number of pumps.
class FakePacer : public Pacer {
public:
    explicit FakePacer(Log& log) : m_log(log) {}
    void pump() override {
        m_log.push_back("pump");
        // Counted before the hook runs, so onPump sees 1 at the first pump and can set quitting at
        // a chosen count. Calling an empty std::function would throw, hence the test before the
        // call.
        ++pumps;
        if (onPump) onPump();
    }
    void sleep(int ms) override { m_log.push_back("sleep " + std::to_string(ms)); }
    bool terminating() const override { return quitting; }

    int pumps = 0;
    bool quitting = false;
    std::function<void()> onPump;

private:
    Log& m_log;
};

// Hands out scripted draws, then seeded ones, and records the n of every call.
class ScriptedRandom : public Random {
public:
    // Scripted draws come back as they stand, not checked against n. Once they run out, the
    // generator with the fixed seed 7 takes over, which keeps runs repeatable.
    int random(int n) override {
        asked.push_back(n);
        if (draws.empty()) return m_rest.random(n);
        const int v = draws.front();
        draws.pop_front();
        return v;
    }
    // Ignored, so a seeding by the game can't upset the scripted order.
    void seed(std::uint32_t) override {}
    std::deque<int> draws;
    std::vector<int> asked;

private:
    SeededRandom m_rest{7};
};

// Implements both window interfaces in one object, so their calls share a log and the scripted
// answers sit in one place.
class FakeEndView : public EndOfGameView, public BonusView {
public:
    explicit FakeEndView(Log& log) : m_log(log) {}
    void aussen(Rgb c) override {
        char buf[16];
        // Pads to six digits, so green, 0x00FF00, reads #00FF00 with its leading zeros.
        std::snprintf(buf, sizeof buf, "#%06X", unsigned(c));
        m_log.push_back(std::string("aussen ") + buf);
    }
    void blau() override { m_log.push_back("blau"); }
    void notblau() override { m_log.push_back("notblau"); }
    void hideToolButton(ToolButton b) override {
        static const char* names[] = {"uhr", "helli", "frage", "best"};
        m_log.push_back(std::string("hide ") + names[int(b)]);
    }
    void showIdleToolButtons() override { m_log.push_back("show idle buttons"); }
    void sterne(PointsLabel l) override {
        m_log.push_back(l == PointsLabel::Label7 ? "sterne Label7" : "sterne Label8");
    }
    void weg() override { m_log.push_back("weg"); }
    void showLabel11(std::u16string_view text) override {
        m_log.push_back("show Label11 " + utf8(text));
    }
    void hideLabel11() override { m_log.push_back("hide Label11"); }
    void letzvisible() override { m_log.push_back("letzvisible"); }
    void setTimer1Handler(Timer1Handler h) override {
        m_log.push_back(h == Timer1Handler::arrows ? "Timer1 arrows" : "Timer1 ring");
    }
    void startTimer1(int ms) override { m_log.push_back("start Timer1 " + std::to_string(ms)); }
    void fuer6() override { m_log.push_back("fuer6"); }
    void setWinnerCaption(std::u16string_view code) override {
        m_log.push_back("PC caption " + utf8(code));
    }
    void resetNameEntry() override { m_log.push_back("reset name entry"); }
    void showListLines(const HighScoreList& lines) override {
        // The log line says only that lines were shown; their content is kept here, the latest
        // call replacing the earlier.
        shownLines = lines;
        m_log.push_back("show lines");
    }
    void showNameFieldAt(int line) override {
        m_log.push_back("name field at " + std::to_string(line));
    }
    void setStatusLine(const StatusLine& s) override {
        status = s;
        m_log.push_back(std::string("status ") + (s.placed ? "placed " : "not placed ") + "[" +
                        utf8(s.text) + "]");
    }
    // The dialogs answer as scripted: the result is acknowledged, the list closes with the
    // entry kept; nothing is an answer the program ends before.
    std::optional<ListClosed> askHighScores(std::uint16_t lastGamePoints) override {
        m_log.push_back("ask TForm6 " + std::to_string(lastGamePoints));
        // Runs after the entry and before the answer is read, so calls made by the hook are logged
        // behind the question and it can still change listAnswer.
        if (onList) onList();
        return listAnswer;
    }
    std::u16string nameFieldText() const override { return name; }
    bool askResult() override {
        m_log.push_back("ask TForm4");
        return resultAnswer;
    }

    void hideRts() override { m_log.push_back("hide rts"); }
    void paintBonusStar(int x, int y) override {
        m_log.push_back("star " + std::to_string(x) + "," + std::to_string(y));
    }
    // Counted, not logged, so these calls stay out of the compared sequence.
    void paintEmptyBox(int, int) override { ++emptyBoxes; }

    bool resultAnswer = true;
    std::optional<ListClosed> listAnswer = ListClosed::kept;
    std::function<void()> onList; // what the player does while the list is open
    std::u16string name;
    HighScoreList shownLines;
    StatusLine status;
    int emptyBoxes = 0;

private:
    Log& m_log;
};

class MemoryStorage : public HighScoreStorage {
public:
    explicit MemoryStorage(Log& log) : m_log(log) {}
    // Returns a copy: changes the caller makes reach lists only through schreiben.
    HighScoreList lesen(std::u16string_view section) override {
        m_log.push_back("lesen " + utf8(section));
        // Looks up with find, as operator[] would create the section and hide from the tests that
        // nothing was written.
        auto it = lists.find(std::u16string(section));
        if (it != lists.end()) return it->second;
        HighScoreList empty;
        // A section not yet written reads as numbered empty lines; places count from 1, indexes
        // from 0.
        for (int i = 0; i < kListLength; ++i)
            empty[i] = emptyLine(i + 1);
        return empty;
    }
    void schreiben(std::u16string_view section, const HighScoreList& lines) override {
        m_log.push_back("schreiben " + utf8(section));
        // Replaces the whole list, creating the section at its first writing.
        lists[std::u16string(section)] = lines;
    }
    std::map<std::u16string, HighScoreList> lists;

private:
    Log& m_log;
};

} // namespace quadrolix::test
