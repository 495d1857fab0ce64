// The end of a game played through a test window: a game in progress, its last claim, the
// player's answers to the two dialogs, and a log of what the window shows, in order.
#pragma once

#include "WindowFixture.h"

#include "HighScore.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace quadrolix::ui {
class TForm6;
}

inline QString q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// The window as the start button leaves it once the player is to move: the idle buttons, the
// arrows and the portrait away, Timer1 stopped, the abort button up, the board taking lines; the
// delay setting as given.
void startGame(quadrolix::ui::TForm1Access& f, bool antwort);
// The points given, box (0, 0) with three sides drawn, and the player's line on its right
// side: the claim that follows runs the end of the game when it decides it.
void lastLine(quadrolix::ui::TForm1Access& f, int player, int computer);
// A claim that leaves these points: the game-over test after it.
void endWith(quadrolix::ui::TForm1Access& f, int player, int computer);

// Types the text into the widget as key presses and releases, one character each (also those
// no key of a plain keyboard gives).
void typeText(QWidget* w, const QString& text);

// What the player does in the high-score dialog.
using Answer = std::function<void(quadrolix::ui::TForm6&)>;
// Types the name into the field and presses Enter.
Answer typeName(const QString& name);
// Clicks OK.
Answer clickOk();
// Types the name, then presses Esc.
Answer cancelAfter(const QString& name);
// While the program waits: Enter acknowledges the result dialog, then the high-score dialog
// gets the answer.
void answerDialogs(TestWindow& w, Answer answer);

// A stored list of ten entries with these points, the first place highest.
void fillList(TestWindow& w, std::u16string_view section, int lowestPoints);

// Records, in order, every control of the main window and its two end-of-game dialogs that is
// shown or hidden ("show Label11", "hide Form4", "show Form6.Edit1"), the pauses and waits
// ("sleep 1000", "wait"), and, where they change between two of these, the board's outline
// colour, the global pointer, Timer1 and the settings file.
class Effects : public QObject {
public:
    explicit Effects(TestWindow& w);
    ~Effects() override;
    // Takes in what changed after the last recorded effect.
    void settle() { poll(); }
    std::vector<std::string> log;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void add(const std::string& entry);
    void poll();
    std::string name(const QWidget* w) const;

    TestWindow& m_w;
    std::string m_outline;
    std::string m_pointer;
    std::string m_timer;
    QByteArray m_file;
};
