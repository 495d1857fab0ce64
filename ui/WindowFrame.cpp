// The main window's activation, fade-in, minimising and closing.
#include "WindowFrame.h"

#include "Desktop.h"
#include "Dialog.h"
#include "Durations.h"
#include "Game.h"
#include "Pointers.h"
#include "ToolButtons.h"
#include "WindowPacer.h"

#include <QCoreApplication>
#include <QWidget>

namespace quadrolix::ui {

namespace {

// The fade-in: opacity from 0 to 255 in steps of 17.
constexpr int kOpaque = 255;
constexpr int kFadeIncrement = 17;

void setOpacity(QWidget& w, int alpha) {
    w.setWindowOpacity(alpha / double(kOpaque));
    // The new opacity goes to the window system now, not with the next repaint.
    platform::flushWindowSystem();
}

} // namespace

WindowFrame::Host::~Host() = default;

WindowFrame::WindowFrame(Host& host, ToolButtons& tools) : m_host(host), m_tools(tools) {}

void WindowFrame::myactivate() {
    // Timer1 goes on with what it ran (the arrows, or the winner's star ring) at its interval;
    // stopped (a game runs), it stays stopped.
    m_host.setTimer1Enabled(true);
    m_host.showActive(true);
    m_host.kursor();
}

void WindowFrame::mydeactivate() {
    m_host.setTimer1Enabled(false);
    ++m_deactivations;
    // The error message alone on the screen stays above every other program's window.
    if (m_host.window().isHidden()) m_host.keepMessageOnTop();
    m_dialogCentring = false;
    m_host.showActive(false);
}

void WindowFrame::myrestore() {
    m_host.focusList();
}

void WindowFrame::FormActivate() {
    QWidget& w = m_host.window();
    if (m_firstActivation) {
        m_firstActivation = false;
        // 15 steps of 17, 25 ms each: the window appears in about 375 ms.
        int alpha = 0;
        setOpacity(w, alpha);
        // The window paints and its timers run meanwhile, but input waits until it is fully
        // there: a key or click handled inside this loop would start a game (or a question)
        // in a window that is still transparent, and the fade would wait for it to end.
        while (alpha < kOpaque) {
            alpha += kFadeIncrement;
            setOpacity(w, alpha);
            m_host.pacer().sleep(ms::kFadeStep);
        }
    }
    // Yellow means active: the program may have lost the focus while it faded in.
    if (w.isActiveWindow()) m_host.lightTitle();
}

void WindowFrame::minMouseUp(QObject*, Qt::MouseButton button) {
    if (m_host.pointers().busy() || button != Qt::LeftButton) return;
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kMinimisePause);
    QWidget& w = m_host.window();
    // A window manager may restore the window without telling Qt, which then still takes it
    // for minimised and would not minimise it again.
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.showMinimized();
}

void WindowFrame::ausMouseUp(QObject*, Qt::MouseButton button) {
    Pointers& pointers = m_host.pointers();
    if (pointers.busy() || button != Qt::LeftButton) return;
    pointers.setOverride(Cursor::hidden);
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kClosePause);
    pointers.setOverride(Cursor::standard);
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose) endProgram(0);
}

void WindowFrame::FormCloseQuery(bool& canClose) {
    if (m_systemShutdown) {
        canClose = true;
        return;
    }
    // With the result on the screen the game is decided and stored: nothing to ask.
    if (m_host.resultShowing()) {
        canClose = true;
        endProgram(0);
        return;
    }
    const Game& g = m_host.game();
    Dialog* list = m_host.openList();
    if (!g.running() && !(list && list->nameEntryShowing())) return;
    // A second request to close while the question is open waits for its answer; so does a
    // request while the same dialog asks whether to end the game or delete the list.
    if (m_host.confirmationOpen()) {
        canClose = false;
        return;
    }

    m_tools.letzvisible();
    m_host.vorher(false);
    if (list) list->setGreyCover(true);
    const std::optional<bool> answer = m_host.confirmEndProgram();
    if (!answer) return; // the program is ending meanwhile
    canClose = *answer;
    // Declined: the game goes on, and the player's name plate blinks again.
    if (!*answer && !g.gameFinished()) m_host.startTimer2(ms::kBlinkUnit);
    if (list) list->setGreyCover(false);
    // The last line is shown again only in a game that goes on.
    m_tools.setReplayVisible(g.lineDrawn() && !*answer && !g.gameFinished());
    m_host.pointers().setOverride(Cursor::standard);
}

void WindowFrame::WMQueryEndSession() {
    m_systemShutdown = true;
    // The window closes as on any other way out; the question is skipped.
    if (m_host.window().close()) endProgram(0);
}

void WindowFrame::abfang() {
    if (m_errorShown) return;
    m_errorShown = true;
    if (!m_host.messageReady()) { // no message dialog yet: the program ends all the same
        endProgram(1);
        return;
    }
    m_host.pointers().setOverride(Cursor::standard);
    m_host.blau();
    m_host.pacer().pump();
    // The main window stays only when the message belongs to it (the info document opening).
    m_host.window().setVisible(m_dialogCentring);
    m_tools.letzvisible();
    m_host.errorMessage();
    endProgram(1);
}

void WindowFrame::endProgram(int code) {
    // The program ends at once, through the application's normal end.
    m_host.windowPacer().setTerminating();
    QCoreApplication::exit(code);
}

} // namespace quadrolix::ui
