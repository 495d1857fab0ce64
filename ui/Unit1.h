// The main window TForm1: one borderless 800 x 600 surface with the board, the tool buttons and
// the side panel. It owns the controls, the game and the collaborators that each look after one
// concern of the window (the view the rules paint through, input, tool buttons, frame).
#pragma once

#include "BoardInput.h"
#include "Controls.h"
#include "HighScoreStore.h"
#include "InfoDocument.h"
#include "MainView.h"
#include "Options.h"
#include "Pointers.h"
#include "Session.h"
#include "ToolButtons.h"
#include "WindowFrame.h"
#include "WindowPacer.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quadrolix::ui {

// Where the window finds what lies outside the program: the settings file, the private folder
// for the temporary pointer files, the program file (for its version) and the info document.
struct Umgebung {
    QString settingsPath;
    QString tempFolder;  // private to the user; empty: the animated pointers fall back at once
    QString programFile; // the version label reads this file's version
    QString infoDocument = QStringLiteral("Quadrolix_Info.pdf"); // relative to the current folder
    std::function<bool()> betrachter; // whether the system can show it; empty: ask the system
    Pacer* pacer = nullptr;           // how the window waits; empty: the window's own pacer
};

class Dialog;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Umgebung umgebung, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- The game, its options and the window's collaborators -----------------------------
    Session& session() { return m_session; }
    Game& game() { return m_session.game(); }
    const Game& game() const { return m_session.game(); }
    Options& optionen() { return m_opt; }
    const Options& optionen() const { return m_opt; }
    const Umgebung& umgebung() const { return m_env; }
    Pointers& pointers() { return m_pointers; }
    const Pointers& pointers() const { return m_pointers; }
    // The pacer every wait goes through, and the window's own one (it knows when the program
    // is ending).
    Pacer& pacer() { return m_pacer; }
    WindowPacer& windowPacer() { return m_windowPacer; }
    MainView& view() { return m_view; }
    BoardInput& input() { return m_input; }
    ToolButtons& tools() { return m_tools; }
    WindowFrame& frame() { return m_frame; }
    InfoDocument& info() { return m_info; }
    QTimer& timer1() { return m_timer1; }
    QTimer& timer2() { return m_timer2; }
    // The end of a game (plugged in behind the game's end-of-game hook) and the high-score
    // lists in the settings file.
    EndOfGameDriver& ende() { return *m_session.ending(); }
    HighScoreStore& highScores() { return m_highScores; }

    // --- The dialogs, hidden until used ---------------------------------------------------
    // Each is made when it is first asked for, so a start pays for none of them and a run only
    // for those it shows.
    TForm2& form2();
    TForm3& form3();
    TForm4& form4();
    TForm6& form6();
    // The confirmation, message or result dialog while one is open (they take the keys).
    Dialog* openQuestion() const;
    // The result dialog TForm4 and the high-score dialog TForm6 (null until they are made).
    Dialog* resultDialog() const { return m_resultDialog; }
    Dialog* highScoreDialog() const { return m_highScoreDialog; }
    void setResultDialog(Dialog* d) { m_resultDialog = d; }
    void setHighScoreDialog(Dialog* d) { m_highScoreDialog = d; }
    // The message dialog TForm5 (null while the main window itself is being made).
    TForm5* form5();
    // The confirmation and message dialogs if they are made already, else null (for asking
    // whether one is open, which must not make it).
    TForm2* form2IfMade() const { return m_form2.get(); }
    TForm5* form5IfMade() const { return m_form5.get(); }
    // Makes the dialogs TForm2 to TForm6 that are not made yet, in this order.
    void makeDialogs();

    bool infoDocument() const { return m_infoDocument; }
    // Cleared for good when the document cannot be opened.
    void setInfoDocument(bool b) { m_infoDocument = b; }
    // The two temporary pointer files, as written at start-up (empty when not written).
    QString eiPath() const { return m_eiPath; }
    QString uhPath() const { return m_uhPath; }
    bool eiAnimated() const { return m_eiLoaded; }
    bool uhAnimated() const { return m_uhLoaded; }
    // The empty-box picture "cll", loaded at start-up and freed at shutdown.
    const QImage& zelle() const { return m_cell; }

    // --- The board ------------------------------------------------------------------------
    void gitter() { game().gitter(); }

    // --- Layout and visibility of the controls (Unit1Layout.cpp) --------------------------
    // Layout of the tool row (the info button only when the document can be shown).
    void wo();
    void siehdrei(bool b);
    void fontdrei(QColor c);
    void vorher(bool u);
    void nachher();
    void blau();
    void notblau();
    void letzvisible();
    void detweg();

    // --- Idle ------------------------------------------------------------------------------
    // One step of the two hint arrows swinging toward the start and grid-shape buttons.
    void Timer1Timer();
    int arrowStep() const { return m_arrowStep; }
    // The arrows back at their rest places, to swing from there again.
    void restartArrows();

    // --- Timer1: the start arrows while idle, the winner's star ring at the end of a game ---
    // What it drives on each tick.
    void setTimer1Handler(Timer1Handler handler) { m_timer1Handler = handler; }
    Timer1Handler timer1Handler() const { return m_timer1Handler; }
    // Sets the interval and starts it; while the program is inactive it waits for activation.
    void startTimer1(int intervalMs);
    // Interval 0: stopped until started again.
    void stopTimer1();
    bool timer1Stopped() const { return !m_timer1.isActive() && !m_timer1Waiting; }
    // The program's activation lets it run, deactivation holds it; its interval stays.
    void setTimer1Enabled(bool enabled);
    // One tick: what the current handler does.
    void Timer1Tick();

    // --- The high-score list from its tool button -------------------------------------------
    void bestMouseUp(QObject* sender, Qt::MouseButton button);

    // Shows the window: centred on the screen, then raised (also what a second start asks for).
    void zeigen();

    // --- Controls, bottom to top ----------------------------------------------------------
    Surface* Image1;
    Picture* gtt;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Picture* senk;
    Picture* waag;
    Label* Label5;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Label9;
    Label* Label10;
    Label* Label17;
    Picture* start;
    Picture* unt;
    Picture* rts;
    Picture* frage;
    Picture* uhr;
    Picture* abb;
    Picture* abbg;
    Label* Label11;
    Picture* rahmen;
    Picture* stat;
    Label* Label12;
    Label* Label13;
    Picture* det;
    Label* Label4;
    Picture* dummy;
    Picture* letzte;
    Picture* letz2;
    Label* Label14;
    Label* Label15;
    Label* Label16;
    Picture* best;
    Picture* helli;
    Picture* aufmerk;
    Picture* bonus;
    Picture* bst;
    Picture* rotg;
    Picture* grueng;
    Label* mindestens;
    Surface* Image2;
    Picture* aus;
    Picture* min;

protected:
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    // Unit1Layout.cpp: the controls and their places.
    void createControls();
    void placeSidePanel();
    void placeRemaining();
    // Unit1.cpp: the creation and destruction steps, in their order.
    void FormCreate();
    void FormDestroy();
    void ladePointers();
    void registerPointers();
    // The dialog in `slot`, made now if it is not there yet.
    template <class Form> Form& dialog(std::unique_ptr<Form>& slot);
    // The list button's press and release, also reachable from the keyboard by name.
    void wireBest();

    Umgebung m_env;
    Options m_opt;
    WindowPacer m_windowPacer;
    Pacer& m_pacer;
    Pointers m_pointers;
    MainView m_view{*this};
    HighScoreStore m_highScores{m_env.settingsPath};
    // The game, the computer opponent and the end of a game, playing through the same view.
    Session m_session{m_view, m_pacer, Session::Ending{m_view, m_highScores}};
    BoardInput m_input{*this};
    ToolButtons m_tools{*this};
    WindowFrame m_frame{*this};
    InfoDocument m_info{*this};

    QTimer m_timer1; // start arrows while idle (and the winner's star ring)
    Timer1Handler m_timer1Handler = Timer1Handler::arrows;
    bool m_timer1Enabled = true;  // the program is active
    bool m_timer1Waiting = false; // started while inactive, or held by a deactivation
    QTimer m_timer2;              // the player's name plate blinking
    int m_arrowStep = 0;
    bool m_arrowDirection = true;

    bool m_infoDocument = false;
    bool m_created = false; // the creation step is over
    bool m_destroyed = false;
    // The frame look the last activation or deactivation gave the dialogs; a dialog made
    // afterwards gets it too.
    std::optional<bool> m_dialogFramesActive;
    QString m_eiPath;
    QString m_uhPath;
    bool m_eiWritten = false;
    bool m_uhWritten = false;
    bool m_eiLoaded = false;
    bool m_uhLoaded = false;

    QImage m_cell; // "cll", the empty-box picture

    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm6> m_form6;
    Dialog* m_resultDialog = nullptr;
    Dialog* m_highScoreDialog = nullptr;
};

// The window's caption: the program's name and one no-break space, by which a second start
// recognises it; the application's own title has no such character.
inline const QString kCaption = QStringLiteral("Quadrolix") + QChar(0x00A0);
inline const QString kAppTitle = QStringLiteral("Quadrolix");

} // namespace quadrolix::ui
