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
    return listSection(modeName(m_game.status()), m_game.board().boxCount());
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
    m_game.switchStarsOff();
    m_game.gitter();
    idleRestore();
}

void EndOfGameDriver::gameOver() {
    beginEnding();
    Game& g = m_game;
    GameView& v = g.view();
    EndOfGameState& s = m_state;
    const bool playerWon = g.playerWon();

    v.stopTimer2();
    m_view.aussen(playerWon ? kWonOutline : kLostOutline);
    m_view.blau();
    g.pacer().pump();
    g.pacer().sleep(ms::kResultPause);
    for (ToolButton b : {ToolButton::uhr, ToolButton::helli, ToolButton::frage, ToolButton::best})
        m_view.hideToolButton(b);

    // The winner mark.
    s.winner = playerWon ? u"SP" : u"PC";
    m_view.sterne(playerWon ? PointsLabel::Label7 : PointsLabel::Label8);
    m_view.setWinnerCaption(s.winner);

    v.setScreenPointer(Cursor::standard);
    v.setVisible(Control::abbg, false);
    g.finish();
    if (!g.antwort()) m_view.showLabel11(label11Text(g.playerPoints(), g.computerPoints()));
    m_view.letzvisible();

    s.list = m_storage.lesen(currentSection());
    m_view.showListLines(s.list);
    const std::u16string newScore = scoreText(g.playerPoints());
    m_view.fuer6();
    m_view.resetNameEntry();
    s.newLine = placeScore(s.list, newScore);
    if (s.newLine) {
        m_view.showListLines(s.list);
        m_view.showNameFieldAt(*s.newLine);
    }
    s.lastGamePoints = g.playerPoints();
    m_view.setStatusLine(s.newLine ? StatusLine{std::u16string(kEnterNameText), true}
                                   : StatusLine{notPlacedText(g.playerPoints()), false});
    v.setVisible(Control::mindestens, false);

    if (!m_view.askResult()) return;

    m_view.hideLabel11();
    g.clearClaims();
    g.bd();
    m_view.weg();

    const std::optional<ListClosed> closed = m_view.askHighScores(s.lastGamePoints);
    if (!closed) return;
    // The finished board makes way for a fresh one as the list closes.
    g.gitter();

    v.setVisible(Control::mindestens, true);
    // A cancelled entry leaves the list on disk as it was.
    if (s.newLine && *closed == ListClosed::kept) {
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
    g.returnToIdle();
    g.view().setVisible(Control::abb, false);
    g.view().setVisible(Control::abbg, false);
    m_view.setTimer1Handler(Timer1Handler::arrows);
    g.pacer().pump();
    m_view.startTimer1(ms::kArrowStep);
}

} // namespace quadrolix
