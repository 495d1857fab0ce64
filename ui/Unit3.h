// TForm3, the lottery: it lets the highlight jump between the two sides' names and stops on
// the one that moves first; once it has gone, play begins.
#pragma once

#include "Dialog.h"

class QTimer;

namespace quadrolix {
class Game;
}

namespace quadrolix::ui {

class TForm3 : public Dialog {
    Q_OBJECT
public:
    // What the lottery needs of the main window.
    class Host {
    public:
        virtual ~Host();
        // The game whose beginner is drawn: the lottery steps it.
        virtual Game& game() = 0;
        // siehdrei: the four captions round the board hide while the lottery runs.
        virtual void siehdrei(bool visible) = 0;
    };

    TForm3(DialogHost& host, Host& needs);

    // Arms the first tick (after 600 ms), before the dialog is shown; the game start has drawn
    // the number of steps and set the computer's-turn flag.
    void losen();

    // The first tick: from now on a step every 95 ms.
    void Timer1Timer();
    // One step: the computer's-turn flag flips and the side it does not name is highlighted;
    // after the last one the dialog stays 1100 ms and closes.
    void Timerx();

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

    Host& m_needs;
    QTimer* m_timer; // "Timer1", a child of the dialog
    void (TForm3::*m_handler)() = &TForm3::Timer1Timer;
};

} // namespace quadrolix::ui
