// A main window on a private temporary folder: its own settings file, pointer folder and
// (optionally) an info document; the real user's files are never touched. Tests reach its parts
// and controls through TForm1Access.
#pragma once

#include "Unit1.h"
#include "WindowAccess.h"

#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}

struct WindowOptions {
    int stelle = 3;
    int hell = 2;
    bool infoDocument = false;
    bool writeSettings = true;
    // All five dialogs made at once, as a run has them once each was asked for.
    bool dialogs = true;
};

// Waits at once and remembers what was asked. A wait for the player (idle, and every round of a
// question's wait) runs the test's script instead: what the player does while the program
// waits for an answer.
class RecordingPacer : public quadrolix::Pacer, public quadrolix::ui::DialogWait {
public:
    void pump() override {
        ++pumps;
        if (onWait) onWait("pump");
    }
    void sleep(int ms) override {
        sleeps.push_back(ms);
        if (onWait) onWait("sleep " + std::to_string(ms));
    }
    void idle() override {
        ++idles;
        if (onWait) onWait("idle");
        if (onIdle) onIdle();
        if (idles > 10000) ending = true; // a script that never answers must not hang the test
    }
    bool terminating() const override { return ending; }
    bool untilHidden(quadrolix::ui::Dialog& dialog) override {
        while (!dialog.isHidden()) {
            if (ending) return false;
            idle();
        }
        return !ending;
    }
    void untilHiddenRegardless(quadrolix::ui::Dialog& dialog) override {
        for (int rounds = 0; !dialog.isHidden() && rounds < 10000; ++rounds)
            idle();
    }
    int pumps = 0;
    int idles = 0;
    bool ending = false;
    std::function<void()> onIdle;
    // Told of every wait, in order ("pump", "sleep 100", "idle"), before the script runs.
    std::function<void(const std::string&)> onWait;
    std::vector<int> sleeps;
};

class TestWindow {
public:
    explicit TestWindow(WindowOptions o = {});
    ~TestWindow();

    quadrolix::ui::TForm1& form() { return *m_form; }
    RecordingPacer& pacer() { return m_pacer; }
    quadrolix::ui::TForm1Access* operator->() { return m_access.get(); }
    quadrolix::ui::TForm1Access& access() { return *m_access; }
    QString settingsPath() const;
    QString tempFolder() const;
    // Destroys the window (its shutdown step runs).
    void close() {
        m_access.reset();
        m_form.reset();
    }
    // The window's picture as a person would see it, in the active look.
    QImage grab();

private:
    QTemporaryDir m_dir;
    RecordingPacer m_pacer;
    std::unique_ptr<quadrolix::ui::TForm1> m_form;
    std::unique_ptr<quadrolix::ui::TForm1Access> m_access;
};
