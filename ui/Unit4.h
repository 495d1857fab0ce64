// TForm4, the result dialog: who has won the game that has just ended, acknowledged with OK or
// Enter before the high-score dialog follows.
#pragma once

#include "Dialog.h"

namespace quadrolix {
class Game;
}

namespace quadrolix::ui {

class TForm4 : public Dialog {
    Q_OBJECT
public:
    // What the result needs of the main window.
    class Host {
    public:
        virtual ~Host();
        // The game just ended: its winner, and its name plates and blinking (l5, l16).
        virtual Game& game() = 0;
        // The abort and replay buttons go while the result shows.
        virtual void hideAbortAndReplay() = 0;
    };

    TForm4(DialogHost& host, Host& needs);

    // Whether the result was acknowledged (OK or Enter) since it was last shown.
    bool acknowledged() const { return m_acknowledged; }

    Label* Label3;   // the headline
    Picture* Image2; // the winner's picture, "sml" or "cmp"
    Picture* ok;
    Picture* daumen; // thumbs-up and clover, only when the player has won
    Picture* klee;

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyUp(QKeyEvent* e) override;

private:
    void acknowledge();

    Host& m_needs;
    bool m_acknowledged = false;
};

} // namespace quadrolix::ui
