// The end-of-game sequence, the reset to a fresh board and the idle restore.
#include "EndOfGameDriver.h"

#include <algorithm>

#include "Durations.h"
#include "Game.h"

namespace quadrolix {

EndOfGameView::~EndOfGameView() = default;
HighScoreStorage::~HighScoreStorage() = default;

EndOfGameDriver::EndOfGameDriver(Game& game, EndOfGameView& view, HighScoreStorage& storage)
    : m_game(game), m_view(view), m_storage(storage) {}

std::u16string EndOfGameDriver::currentSection() const {
    return listSection(modeName(m_game.status), m_game.board.boxCount());
}

// A dialog is shown without blocking; we keep the window alive until it is done. When the
// application is shutting down we give up at once and the caller does nothing more.
template <class Done> bool EndOfGameDriver::waitUntil(Done done) {
    Pacer& pacer = m_game.pacer();
    for (;;) {
        pacer.idle();
        if (pacer.terminating()) return false;
        if (done()) return true;
    }
}

// Common to both paths: the side names plain, the pointer hidden (the busy state in which the
// tool buttons ignore clicks), the window repainted.
void EndOfGameDriver::beginEnding() {
    GameView& v = m_game.view();
    v.setLabelOpaque(NameLabel::Label5, false);
    v.setLabelOpaque(NameLabel::Label6, false);
    v.setScreenPointer(Cursor::hidden);
    m_game.pacer().pump();
}

void EndOfGameDriver::reset() {
    beginEnding();
    m_game.bonus = false;
    m_game.starCount = 0;
    m_game.gitter();
    idleRestore();
}

void EndOfGameDriver::gameOver() {
    beginEnding();
    Game& g = m_game;
    GameView& v = g.view();
    EndOfGameState& s = m_state;
    const bool playerWon = playerWins(g.playerPoints, g.computerPoints);

    v.stopTimer2();
    m_view.aussen(g.computerPoints > g.playerPoints ? Rgb{0xFF0000} : Rgb{0x00FF00});
    m_view.blau();
    g.pacer().pump();
    g.pacer().sleep(ms::kResultPause);
    s.resultAcknowledged = false;
    for (ToolButton b : {ToolButton::uhr, ToolButton::helli, ToolButton::frage, ToolButton::best})
        m_view.hideToolButton(b);

    // The winner mark.
    s.starRing = true;
    s.winner = playerWon ? u"SP" : u"PC";
    m_view.sterne(playerWon ? PointsLabel::Label7 : PointsLabel::Label8);
    m_view.setWinnerCaption(s.winner);

    v.setScreenPointer(Cursor::standard);
    v.setVisible(Control::abbg, false);
    g.gameFinished = true;
    g.bonus = false;
    g.starCount = 0;
    if (!g.antwort) m_view.showLabel11(label11Text(g.playerPoints, g.computerPoints));
    m_view.letzvisible();

    s.list = m_storage.lesen(currentSection());
    m_view.showListLines(s.list);
    const std::u16string newScore = scoreText(g.playerPoints);
    m_view.fuer6();
    m_view.resetNameEntry();
    s.newLine = placeScore(s.list, newScore);
    if (s.newLine) {
        m_view.showListLines(s.list);
        m_view.showNameFieldAt(*s.newLine);
    }
    s.lastGamePoints = g.playerPoints;
    m_view.setStatusLine(s.newLine ? StatusLine{std::u16string(kEnterNameText), true}
                                   : StatusLine{notPlacedText(g.playerPoints), false});
    v.setVisible(Control::mindestens, false);

    m_view.showResultDialog();
    if (!waitUntil([&] { return s.resultAcknowledged; })) return;

    m_view.hideLabel11();
    g.claimed = 0;
    g.bd();
    m_view.weg();

    // Cleared so that closing the dialog lays out a fresh board.
    s.listFromButton = false;
    m_view.showHighScoreDialog();
    if (!waitUntil([&] { return !m_view.highScoreDialogVisible(); })) return;

    v.setVisible(Control::mindestens, true);
    // A cancelled entry leaves the list on disk as it was.
    if (s.newLine && !s.entryCancelled) {
        s.list[*s.newLine] =
            completeLine(s.list[*s.newLine], storableName(m_view.nameFieldText()), s.winner);
        m_storage.schreiben(currentSection(), s.list);
    }
    m_view.notblau();
    idleRestore();
}

void EndOfGameDriver::idleRestore() {
    Game& g = m_game;
    g.bd();
    m_view.weg();
    g.pacer().pump();
    m_view.showIdleToolButtons();
    g.gameOver = false;
    g.inputLock = true;
    g.view().setVisible(Control::abb, false);
    g.view().setVisible(Control::abbg, false);
    m_view.setTimer1Handler(Timer1Handler::arrows);
    g.pacer().pump();
    m_view.startTimer1(ms::kArrowStep);
}

} // namespace quadrolix
