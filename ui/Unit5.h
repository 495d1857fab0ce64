// TForm5, the message dialog: two lines of text, an optional title and OK. It tells the player
// that the program has to end after an unexpected error, and that the info document could not
// be opened.
#pragma once

#include "Dialog.h"

namespace quadrolix::ui {

// The two messages, each with the top of its first line.
inline const QString kErrorLine1 = QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten!");
inline const QString kErrorLine2 = QStringLiteral("Das Programm muss leider beendet werden.");
inline constexpr int kErrorTop = 65;
inline const QString kOpenFailedLine1 = QStringLiteral("Fehler beim Öffnen der Datei");
inline constexpr int kOpenFailedTop = 45;

class TForm5 : public Dialog {
    Q_OBJECT
public:
    // What the message needs of the main window.
    class Host {
    public:
        virtual ~Host();
        // l5: the player's name plate stops blinking while the message is open.
        virtual void l5() = 0;
        // Whether the message belongs to the main window (it centres on it) or stands alone
        // (it centres on the screen).
        virtual bool centreOnMainWindow() const = 0;
        // letzvisible: the replay buttons go while the message shows.
        virtual void letzvisible() = 0;
    };

    TForm5(DialogHost& host, Host& needs);

    // Red while the program is active; grey while it is not, but only while the main window
    // is on the screen (alone on the screen the message keeps its red frame).
    void rahmen(bool active) override;

    // The message: the first line with its top, the second line, the title shown or hidden.
    // The lines are centred and the second put under the first when the dialog shows.
    void melden(const QString& line1, int top, const QString& line2, bool title);

    // The message set last is to stand centred over the main window, which is on the screen:
    // on Wayland too, where the compositor puts a program's windows where it likes and only a
    // popup stands where its program puts it, over its parent window.
    void overMainWindow();

    Label* Label3; // the title "Quadrolix"
    Label* Label1; // first line
    Label* Label2; // second line
    Picture* ok;

protected:
    void FormShow() override;
    void FormClose() override;
    // Enter closes the message; no other key does, Esc included.
    void FormKeyUp(QKeyEvent* e) override;

private:
    Host& m_needs;
    bool m_overMain = false; // this showing is centred over the main window
};

} // namespace quadrolix::ui
