// The one way the program asks the player: a dialog is shown, the window waits in an event loop
// of its own until the dialog is gone, and the asker reads the dialog's answer.
#pragma once

#include <vector>

namespace quadrolix {
class Pacer;
}

namespace quadrolix::ui {

class Dialog;

// How a question waits for its dialog to go. The program's own wait is an event loop that ends
// with the dialog's `hidden` signal or with the program's end; tests put in one that plays the
// player's part instead.
class DialogWait {
public:
    virtual ~DialogWait();
    // Until the dialog is hidden: true then, false when the program ends first (or in the same
    // round, when the dialog's going is part of the end and answers nothing).
    virtual bool untilHidden(Dialog& dialog) = 0;
    // Until the dialog is hidden, even while the program is ending (the error message stays
    // until it is acknowledged).
    virtual void untilHiddenRegardless(Dialog& dialog) = 0;
};

class EventLoopWait : public DialogWait {
public:
    // `ending` tells when the program is ending.
    explicit EventLoopWait(const Pacer& ending) : m_ending(ending) {}
    bool untilHidden(Dialog& dialog) override;
    void untilHiddenRegardless(Dialog& dialog) override;

private:
    const Pacer& m_ending;
};

class Questions {
public:
    explicit Questions(DialogWait& wait) : m_wait(wait) {}

    // Shows the dialog (its show step places it) and returns once it is gone: true when it was
    // answered, false when the program ends first. A dialog that is open already is not asked
    // again: it keeps waiting for the answer it was shown for, comes to the front, and this
    // call returns false at once.
    bool ask(Dialog& dialog);
    // The same for a message that must be acknowledged even while the program ends.
    void acknowledge(Dialog& dialog);

    bool isOpen(const Dialog& dialog) const;
    // The dialog asked last of those still open: the one that waits for the player now.
    Dialog* top() const;
    // Brings the open question to the front (a press on the blocking overlay).
    void raiseTop() const;

private:
    template <class Wait> bool opened(Dialog& dialog, Wait wait);

    DialogWait& m_wait;
    std::vector<Dialog*> m_open; // in the order they were asked
};

} // namespace quadrolix::ui
