// What the system's frame would do for the main window: activation and deactivation, the
// fade-in, minimising and closing with the close question, the end of the session, and the
// end after an unexpected error.
#pragma once

#include <Qt>

#include <optional>

class QObject;
class QWidget;

namespace quadrolix {
class Game;
class Pacer;
} // namespace quadrolix

namespace quadrolix::ui {

class Dialog;
class Pointers;
class ToolButtons;
class WindowPacer;

class WindowFrame {
public:
    // What the frame needs of the main window.
    class Host {
    public:
        virtual ~Host();
        virtual QWidget& window() = 0;
        virtual Pacer& pacer() = 0;
        // The window's own pacer, which learns here that the program is ending.
        virtual WindowPacer& windowPacer() = 0;
        virtual Pointers& pointers() = 0;
        virtual Game& game() = 0;
        virtual void kursor() = 0;
        // Activation: Timer1 runs only while the program is active; the title, the version,
        // the board's captions, frame and outline and every dialog's frame show it.
        virtual void setTimer1Enabled(bool enabled) = 0;
        virtual void showActive(bool active) = 0;
        // The title lit once the window is there.
        virtual void lightTitle() = 0;
        // Deactivated with the main window gone (after an error): the message stays on top.
        virtual void keepMessageOnTop() = 0;
        // Restored: an open high-score list gets the focus.
        virtual void focusList() = 0;
        // The close question: whether the result shows; the open high-score list, if any;
        // whether the confirmation is open already (it then comes to the front); the button
        // group before the question; the question itself (nothing when not answered); the
        // player's name plate blinking again; the overlay.
        virtual bool resultShowing() const = 0;
        virtual Dialog* openList() = 0;
        virtual bool confirmationOpen() = 0;
        virtual void vorher(bool keepWindowButtons) = 0;
        virtual std::optional<bool> confirmEndProgram() = 0;
        virtual void startTimer2(int intervalMs) = 0;
        virtual void blau() = 0;
        // Whether a message can be shown (not while the main window is still being made); the
        // error message, shown over everything else and waited for until it is acknowledged,
        // even while the program is asked to end.
        virtual bool messageReady() const = 0;
        virtual void errorMessage() = 0;
    };

    WindowFrame(Host& host, ToolButtons& tools);

    // The program's activation and deactivation.
    void myactivate();
    void mydeactivate();
    // The program restored from the task bar: an open high-score list gets the focus.
    void myrestore();
    // The main window's own activation: the first one fades the window in.
    void FormActivate();

    // Minimise and close.
    void minMouseUp(QObject* sender, Qt::MouseButton button);
    void ausMouseUp(QObject* sender, Qt::MouseButton button);
    // The close question: asked only when something would be lost, a running game or a name
    // being entered for the high-score list. canClose comes preset and is changed only by the
    // player's answer (or set when the session ends, or the result dialog is showing); a
    // request while the confirmation is open already waits for that one's answer (no).
    void FormCloseQuery(bool& canClose);
    // The session is ending (log-off, shut-down): the program ends without the question.
    void WMQueryEndSession();

    // abfang: the handler of every error that no event handler dealt with. It tells the player
    // that the program has to end, waits for the acknowledgement and ends the program through
    // its normal shutdown (the options are written, the pointer files removed).
    void abfang();

    // Whether the message dialog centres on the main window (set while the info document
    // opens) or on the screen; cleared whenever the program loses the focus.
    bool dialogCentring() const { return m_dialogCentring; }
    void setDialogCentring(bool b) { m_dialogCentring = b; }
    // How often the program has lost the focus so far.
    int deactivations() const { return m_deactivations; }

private:
    void endProgram(int code);

    Host& m_host;
    ToolButtons& m_tools;
    bool m_systemShutdown = false;
    bool m_firstActivation = true;
    bool m_dialogCentring = false;
    int m_deactivations = 0;
    bool m_errorShown = false; // abfang has run
};

} // namespace quadrolix::ui
