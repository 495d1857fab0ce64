// TForm4, the result dialog: who has won the game that has just ended, acknowledged with OK or
// Enter before the high-score dialog follows.
#pragma once

#include "Dialog.h"

namespace quadrolix::ui {

class TForm4 : public Dialog {
    Q_OBJECT
public:
    explicit TForm4(TForm1& main);

    Label* Label3;   // the headline
    Picture* Image2; // the winner's picture, "sml" or "cmp"
    Picture* ok;
    Picture* daumen; // thumbs-up and clover, only when the player has won
    Picture* klee;

    void okMouseDown(Qt::MouseButton button);
    void okMouseUp(QObject* sender, Qt::MouseButton button);

    // Whether the result was acknowledged (OK or Enter) since it was last shown.
    bool acknowledged() const { return m_acknowledged; }

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyUp(QKeyEvent* e) override;

private:
    void acknowledge();

    bool m_acknowledged = false;
};

} // namespace quadrolix::ui
