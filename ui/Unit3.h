// TForm3, the lottery: it lets the highlight jump between the two sides' names and stops on
// the one that moves first; when it closes, play begins.
#pragma once

#include "Dialog.h"

#include <QTimer>

namespace quadrolix::ui {

class TForm3 : public Dialog {
    Q_OBJECT
public:
    explicit TForm3(TForm1& main);

    // Arms the first tick (after 600 ms) and shows the dialog; the game start has drawn the
    // number of steps and set the computer's-turn flag.
    void losen();

    // The first tick: from now on a step every 95 ms.
    void Timer1Timer();
    // One step: the computer's-turn flag flips and the side it does not name is highlighted;
    // after the last one the dialog stays 1100 ms and closes.
    void Timerx();

    QTimer& timer1() { return m_timer; }
    // Which handler the next tick runs: the first tick's or a step's.
    bool stepping() const { return m_handler == &TForm3::Timerx; }

    Label* Label1; // "Der Beginner wird per Zufall ermittelt."
    Label* Label2; // "Moment bitte!"
    Label* Label5; // " SPIELER "
    Label* Label6; // " COMPUTER "

protected:
    void FormShow() override;
    void FormClose() override;
    // The lottery takes no keys.
    void FormKeyDown(QKeyEvent*) override {}

private:
    void highlight();

    QTimer m_timer;
    void (TForm3::*m_handler)() = &TForm3::Timer1Timer;
};

} // namespace quadrolix::ui
