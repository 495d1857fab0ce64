// The main window TForm1: one borderless 800 x 600 surface with the board, the tool buttons and
// the side panel. It makes the controls and hands each to the part of the window that looks
// after it (the view the rules paint through, the input, the tool buttons, the frame, the info
// document), owns the game session and the dialogs, and gives each part the narrow services it
// asks of the main window.
#pragma once

#include "Accessible.h"
#include "BoardInput.h"
#include "Dialog.h"
#include "HighScoreStore.h"
#include "InfoDocument.h"
#include "MainView.h"
#include "Options.h"
#include "Pointers.h"
#include "Questions.h"
#include "Session.h"
#include "ToolButtons.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WindowDrag.h"
#include "WindowFrame.h"
#include "WindowPacer.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <future>
#include <optional>

namespace quadrolix::ui {

// Where the window finds what lies outside the program: the settings file, the private folder
// for the temporary pointer files, the program file (for its version) and the info document;
// and how it waits.
struct Umgebung {
    QString settingsPath;
    QString tempFolder;  // private to the user; empty: the animated pointers fall back at once
    QString programFile; // the version label reads this file's version
    QString infoDocument = QStringLiteral("Quadrolix_Info.pdf"); // relative to the current folder
    std::function<bool()> betrachter; // whether the system can show it; empty: ask the system
    Pacer* pacer = nullptr;           // how the rules wait; empty: the window's own pacer
    DialogWait* dialogWait = nullptr; // how a question waits; empty: its own event loop
};

// The window's caption: the program's name and one no-break space, by which a second start
// recognises it; the application's own title has no such character.
inline const QString kCaption = QStringLiteral("Quadrolix") + QChar(0x00A0);
inline const QString kAppTitle = QStringLiteral("Quadrolix");

class TForm1 : public QWidget,
               public HasAccessibleFace,
               private DialogHost,
               private TForm2::Host,
               private TForm3::Host,
               private TForm4::Host,
               private TForm5::Host,
               private TForm6::Host,
               private ToolButtons::Host,
               private BoardInput::Host,
               private WindowFrame::Host,
               private InfoDocument::Host,
               private MainView::Host {
    Q_OBJECT
public:
    explicit TForm1(Umgebung umgebung, QWidget* parent = nullptr);
    ~TForm1() override;

    // Shows the window: centred on the screen, then raised (also what a second start asks for).
    void zeigen();
    // The handler of every error that escapes an event handler: the message, then the end.
    void abfang();
    // The program's notice in its message dialog, with its title (a desktop it cannot fully
    // serve); returns once it is acknowledged.
    void notice(const QString& line1, const QString& line2);
    // The program is ending: every wait of the window gives up.
    void setTerminating() { m_windowPacer.setTerminating(); }
    // Whether the program has begun to end (its waits give up): a second start is then no
    // longer shown this window.
    bool ending() const { return m_windowPacer.terminating(); }
    // The display went away under the program, which ends at once without destroying its
    // windows: the options are written and the pointer files deleted as FormDestroy does,
    // without touching a window.
    void displayLost();
    // A screen reader meets the main window as the program's frame.
    QAccessibleInterface* makeAccessibleFace() override;

protected:
    // Tab is the window's own key (it steps the pointer), not Qt's focus chain.
    bool focusNextPrevChild(bool) override { return false; }
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    // Tests reach the window's parts through this (tests/ui/WindowFixture.h).
    friend struct TForm1Access;

    // Every control as made, in stacking order, grouped by the part that looks after it; the
    // window keeps none of them once it has placed them and handed them over.
    struct Made {
        MainView::Controls view;
        ToolButtons::Pictures tools;
        Picture* senk;
        Picture* waag;
    };
    Made createControls();
    void placeSidePanel(const Made& c);
    void placeRemaining(const Made& c);
    // The creation and destruction steps, in their order.
    void FormCreate(const Made& c);
    void FormDestroy();
    // FormDestroy's steps that touch no window: the options as they stand written, exactly the
    // pointer files this run wrote deleted.
    void keepOptions();
    void deletePointerFiles();
    // What needs neither the window nor its controls is made on a helper thread while the
    // controls are made: the two animated pointers written to their files and read back, and
    // the board picture's drawing surface. The creation step takes them at its own steps.
    void startPreparing();
    struct Prepared;
    Prepared& prepared(); // waits for the helper the first time
    void ladePointers();
    void registerPointers(const Made& c);
    // The dialog in `slot`, made now if it is not there yet; the window is its only owner.
    template <class Form, class Needs> Form& dialog(Form*& slot, Needs& needs);
    TForm2& form2();
    TForm3& form3();
    TForm4& form4();
    TForm5* form5();
    TForm6& form6();
    // Asks the confirmation; nothing when it was not answered (the program ends, or the
    // confirmation is open already and keeps waiting for its own answer).
    std::optional<bool> confirm(const Question& question);
    // The overlay and the button group operations round a question.
    void vorher(bool keepWindowButtons) override;
    void nachher() override;
    void blau() override;
    void notblau() override;
    void letzvisible() override;
    void wo();
    // The high-score list from its tool button.
    void bestMouseUp(QObject* sender, Qt::MouseButton button) override;
    // A press on the blocking overlay: the open confirmation, else the open list, to the front.
    void Image2MouseDown();
    // Timer1: the start arrows while idle, the winner's star ring at the end of a game; it runs
    // only while the program is active.
    void setTimer1Handler(Timer1Handler handler) override { m_timer1Handler = handler; }
    void startTimer1(int intervalMs) override;
    void stopTimer1() override;
    bool timer1Stopped() const override { return !m_timer1.isActive() && !m_timer1Waiting; }
    void setTimer1Enabled(bool enabled) override;
    void Timer1Tick();

    // --- What the parts ask of the main window --------------------------------------------
    QWidget& mainWindow() override { return *this; }
    QWidget& window() override { return *this; }
    Pointers& pointers() override { return m_pointers; }
    Pacer& pacer() override { return m_pacer; }
    WindowPacer& windowPacer() override { return m_windowPacer; }
    WindowDrag& drag() override { return m_drag; }
    Game& game() override { return m_session->game(); }
    const Game& game() const override { return m_session->game(); }
    void beikey(int key) override { m_input->beikey(key); }
    void kursor() override { m_view->kursor(); }
    void l5() override { game().l5(); }
    const QWidget& questionParent() const override;
    void siehdrei(bool visible) override { m_view->siehdrei(visible); }
    void hideAbortAndReplay() override { m_tools->hideAbortAndReplay(); }
    bool centreOnMainWindow() const override { return m_frame->dialogCentring(); }
    HighScoreList storedList() override;
    void eraseList() override;
    const Board& board() const override { return game().board(); }
    QString modeName() const override { return m_view->modeName(); }
    QColor modeColour() const override { return m_view->modeColour(); }
    std::optional<bool> confirmDelete() override;
    void raiseQuestion() override { m_questions.raiseTop(); }
    void go() override { m_input->go(); }
    void detweg() override { m_view->detweg(); }
    bool settingsFileExists() const override;
    bool lottery() override;
    std::optional<bool> confirmEndGame() override;
    void startTimer2(int intervalMs) override { m_timer2.start(intervalMs); }
    void stopTimer2() override { m_timer2.stop(); }
    int& hell() override { return m_opt.hell; }
    int hell() const override { return m_opt.hell; }
    void hellgitt() override { m_view->hellgitt(); }
    BonusView& bonusView() override { return *m_view; }
    void showMode(const QString& name, QColor colour) override { m_view->showMode(name, colour); }
    bool infoDocument() const override { return m_infoDocument; }
    void minMouseUp(QObject* sender, Qt::MouseButton b) override { m_frame->minMouseUp(sender, b); }
    void ausMouseUp(QObject* sender, Qt::MouseButton b) override { m_frame->ausMouseUp(sender, b); }
    void frageMouseUp(QObject* sender, Qt::MouseButton b) override {
        m_info->frageMouseUp(sender, b);
    }
    bool lit() const override { return m_view->lit(); }
    bool overlayShown() const override { return m_view->overlayShown(); }
    void giveListTheKeys() override;
    bool listOpen() const override { return listShowing(); }
    bool closeList() override;
    void closeWindow() override { close(); }
    void lineUnderPointerChanged() override { m_view->describeBoard(); }
    void showActive(bool active) override;
    void lightTitle() override { m_view->lightTitle(); }
    void keepMessageOnTop() override;
    void focusList() override;
    bool resultShowing() const override { return m_form4 && m_form4->isVisible(); }
    Dialog* openList() override { return listShowing() ? m_form6 : nullptr; }
    bool confirmationOpen() override;
    std::optional<bool> confirmEndProgram() override;
    bool messageReady() const override { return m_created || m_form5; }
    void errorMessage() override;
    QString documentPath() const override;
    bool message(const QString& line1, int top, const QString& line2) override;
    void dropInfoDocument() override;
    TForm6& highScoreDialog() override { return form6(); }
    bool listShowing() const override { return m_form6 && !m_form6->isHidden(); }
    std::optional<ListClosed> askHighScores(std::uint16_t lastGamePoints) override;
    bool askResult() override;

    Umgebung m_env;
    Options m_opt;
    WindowPacer m_windowPacer;
    Pacer& m_pacer;
    EventLoopWait m_eventLoopWait{m_windowPacer};
    Questions m_questions;
    Pointers m_pointers;
    WindowDrag m_drag{*this};
    HighScoreStore m_highScores{m_env.settingsPath};

    // The window's parts, made with their controls; the session plays through the view.
    std::optional<ToolButtons> m_tools;
    std::optional<BoardInput> m_input;
    std::optional<WindowFrame> m_frame;
    std::optional<MainView> m_view;
    std::optional<InfoDocument> m_info;
    std::optional<Session> m_session;

    QTimer m_timer1; // start arrows while idle (and the winner's star ring)
    Timer1Handler m_timer1Handler = Timer1Handler::arrows;
    bool m_timer1Enabled = true;  // the program is active
    bool m_timer1Waiting = false; // started while inactive, or held by a deactivation
    QTimer m_timer2;              // the player's name plate blinking

    bool m_infoDocument = false;
    bool m_created = false; // the creation step is over
    bool m_destroyed = false;
    // The frame look the last activation or deactivation gave the dialogs; a dialog made
    // afterwards gets it too.
    std::optional<bool> m_dialogFramesActive;
    // The two temporary pointer files, as written at start-up (empty when not written).
    QString m_eiPath;
    QString m_uhPath;
    bool m_eiWritten = false;
    bool m_uhWritten = false;
    struct Prepared {
        bool eiWritten = false;
        bool uhWritten = false;
        std::optional<AnimatedPointer> ei;
        std::optional<AnimatedPointer> uh;
        QImage canvas;
    };
    std::future<Prepared> m_preparing;
    Prepared m_prepared;

    // The dialogs, made when first asked for; the window (their Qt parent) owns them.
    TForm2* m_form2 = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    TForm5* m_form5 = nullptr;
    TForm6* m_form6 = nullptr;
};

} // namespace quadrolix::ui
