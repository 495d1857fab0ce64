// Lines, claims, turns and the game-over hook: the rules' order of effects, through the view.
#include "Game.h"

#include <cstring>
#include <string>

#include "Durations.h"

namespace quadrolix {

Game::Game(GameView& view, Pacer& pacer, Random& random)
    : m_view(view), m_pacer(pacer), m_random(random) {}

// --- Board set-up -----------------------------------------------------------------------

void Game::setUpBoard() {
    board.setShape(stelle);
    board.leer();
    lineDrawn = false;
    playerPoints = 0;
    computerPoints = 0;
    geometry = boardGeometry(board.columns(), board.rows());
}

void Game::gitter() {
    // The geometry is worked out before the background is painted rather than after; nothing
    // on the screen depends on that order.
    setUpBoard();
    m_view.setBoxCountCaption(std::to_string(board.boxCount()) + " Felder");
    m_view.paintBackground();
    if (!gameOver) makelabel(true);
    m_view.paintBoard();
}

void Game::prepareStart() {
    computersTurn = true;
    claimed = 0;
    gameOver = false;
    gameFinished = false;
}

void Game::drawLottery(bool settingsFileExists, std::uint32_t seed) {
    m_random.seed(seed);
    lotteryCount = settingsFileExists ? 10 + m_random.random(20) : 13;
}

bool Game::lotteryStep() {
    computersTurn = !computersTurn;
    --lotteryCount;
    return lotteryCount == 0;
}

void Game::haufig() {
    lineBlinks = antwort ? 7 : 3;
    captureBlinks = antwort ? 3 : 1;
}

void Game::toggleAntwort() {
    antwort = !antwort;
    haufig();
}

// --- Lines and claims -------------------------------------------------------------------

void Game::smd(int, int) {
    playerLine(true);
}
void Game::wmd(int, int) {
    playerLine(false);
}

void Game::playerLine(bool vertical) {
    if (inputLock) return;
    l5();
    m_view.setVisible(Control::letz2, m_view.isVisible(Control::letzte));
    beilauf(true);
    const int i = selI;
    const int j = selJ;
    if (vertical)
        board.drawVertical(i, j);
    else
        board.drawHorizontal(i, j);
    m_view.setScreenPointer(Cursor::hidden);
    // The line image stands where the pointer picked the line; the stroke is three pixels wide
    // inside it.
    if (vertical) {
        const int left = geometry.dotX(i) - 2;
        const int top = geometry.dotY(j) + 1;
        for (int k = 0; k < 3; ++k)
            m_view.paintLine(left + 1 + k, top, left + 1 + k, top + kSenkHeight, lineColour);
        m_view.setVisible(Control::senk, false);
    } else {
        const int left = geometry.dotX(i) + 1;
        const int top = geometry.dotY(j) - 2;
        for (int k = 0; k < 3; ++k)
            m_view.paintLine(left, top + 1 + k, left + kWaagWidth, top + 1 + k, lineColour);
        m_view.setVisible(Control::waag, false);
    }
    lineDrawn = true;
    m_view.setWindowPointer(Cursor::normal);
    if (!voll()) wechsel();
    // A finished game keeps the board locked and the abort button away.
    inputLock = gameFinished;
    m_view.setVisible(Control::abbg, false);
    if (!gameFinished) m_view.setVisible(Control::abb, true);
}

bool Game::voll() {
    m_view.setVisible(Control::senk, false);
    m_view.setVisible(Control::waag, false);
    const bool result = fill();
    if (!computersTurn) {
        if (!gameFinished) m_view.startTimer2(ms::kBlinkUnit);
        m_view.setScreenPointer(Cursor::standard);
    }
    return result;
}

void Game::paintThinBorder(int x1, int y1, int x2, int y2, bool toGridBox) {
    m_view.paintLine(x1, y1, x2, y2, toGridBox ? kBlack : kOutlineYellow);
}

bool Game::fill() {
    bool result = false;
    const int columns = board.columns();
    const int rows = board.rows();
    const Geometry& g = geometry;
    // The table is stored column after column, so its index order is the scan order: look for
    // the next complete byte directly and keep those inside the shape's rectangle.
    const std::uint8_t* sides = board.sides().data();
    const int first = tableIndex(0, 0);
    const int end = tableIndex(columns - 1, rows - 1) + 1;
    for (int index = first; index < end; ++index) {
        const void* hit =
            std::memchr(sides + index, kComplete, static_cast<std::size_t>(end - index));
        if (!hit) break;
        index = static_cast<int>(static_cast<const std::uint8_t*>(hit) - sides);
        const int c = index / kTableRows - 1;
        const int r = index % kTableRows - 1;
        {
            if (r < 0 || r >= rows || !board.isGridBox(c, r)) continue;
            board.side(c, r) = computersTurn ? kComputerBox : kPlayerBox;
            result = true;
            std::uint16_t& points = computersTurn ? computerPoints : playerPoints;
            points = static_cast<std::uint16_t>(points + 1);

            // The box picture is one pixel larger than the dot spacing on each side; where a
            // neighbour is still open, restore the thin border the picture painted over.
            const int x = g.dotX(c);
            const int y = g.dotY(r);
            if (r + 1 < rows && board.side(c, r + 1) < kComplete)
                paintThinBorder(x + 1, y + kBoxPictureHeight, g.dotX(c + 1), y + kBoxPictureHeight,
                                board.isGridBox(c, r + 1));
            if (r > 0 && board.side(c, r - 1) < kComplete)
                paintThinBorder(x + 1, y - 1, g.dotX(c + 1), y - 1, board.isGridBox(c, r - 1));
            if (c > 0 && board.side(c - 1, r) < kComplete)
                paintThinBorder(x - 1, y + 1, x - 1, g.dotY(r + 1), board.isGridBox(c - 1, r));
            if (c + 1 < columns && board.side(c + 1, r) < kComplete)
                paintThinBorder(x + kBoxPictureWidth, y + 1, x + kBoxPictureWidth, g.dotY(r + 1),
                                board.isGridBox(c + 1, r));

            claimed = static_cast<std::uint16_t>(claimed + 1);
            if (board.isStarBox(c, r)) {
                m_view.paintBox(x, y,
                                computersTurn ? BoxPicture::computerStar : BoxPicture::playerStar);
                points = static_cast<std::uint16_t>(points + kStarValue);
            } else {
                m_view.paintBox(x, y, computersTurn ? BoxPicture::computer : BoxPicture::player);
            }
            if (antwort && (playerPoints >= threshold || computerPoints >= threshold))
                m_view.setVisible(Control::mindestens, false);
            makelabel(true);
            // The game ended with this box: whatever else the line completed stays unclaimed.
            if (gameFinished) return true;
        }
    }
    return result;
}

// --- Turns ------------------------------------------------------------------------------

void Game::l5() {
    m_view.stopTimer2();
    m_view.setLabelTextColour(NameLabel::Label5, kPlayerLabelText);
    m_view.setLabelBackground(NameLabel::Label5, kWhite);
}

void Game::l16(bool b) {
    m_view.setVisible(Control::Label16, b);
    m_view.setLabelBackground(NameLabel::Label6, b ? kThinkingPurple : kPaleYellow);
    m_view.setScreenPointer(b ? Cursor::thinking : Cursor::standard);
    kursor();
    m_pacer.pump();
}

void Game::beilauf(bool b) {
    inputLock = b;
    m_view.setVisible(Control::abb, !b);
    m_view.setVisible(Control::abbg, b);
}

void Game::stfarb() {
    if (computersTurn) {
        m_view.loadLineImages(true);
    } else {
        m_view.loadLinePointer();
        m_view.loadLineImages(false);
    }
}

void Game::wechsel() {
    m_view.setScreenPointer(Cursor::hidden);
    l5();
    l16(false);
    if (gameOver) return;

    if (computersTurn) {
        // The player moves next.
        computersTurn = false;
        lineColour = kPlayerLineColour;
        m_view.setLabelOpaque(NameLabel::Label5, true);
        m_view.setLabelOpaque(NameLabel::Label6, false);
        blinkPhase = true;
        m_view.startTimer2(ms::kBlinkUnit);
        stfarb();
        m_pacer.pump();
        m_view.setScreenPointer(Cursor::standard);
        kursor();
        return;
    }

    // The computer moves now: every offered box, one at a time, then one more line.
    beilauf(true);
    m_view.setScreenPointer(Cursor::hidden);
    lineColour = kComputerLineColour;
    computersTurn = true;
    m_view.setLabelOpaque(NameLabel::Label6, true);
    m_view.setLabelOpaque(NameLabel::Label5, false);
    stfarb();
    m_pacer.pump();

    if (m_computer && m_computer->such()) {
        bool again;
        do {
            again = false;
            if (voll() && !gameOver && !gameFinished) {
                m_pacer.pump();
                m_pacer.sleep(antwort ? ms::kCapturePauseLong : ms::kCapturePauseShort);
                again = m_computer->such();
            }
            if (m_pacer.terminating()) return;
        } while (again);
        if (gameFinished) return;
        m_computer->neu(false);
        m_view.setScreenPointer(Cursor::hidden);
        kursor();
        beilauf(false);
    } else {
        if (gameOver || gameFinished) return;
        if (m_computer) m_computer->neu(true);
        beilauf(false);
        m_view.setScreenPointer(Cursor::hidden);
        kursor();
        m_pacer.pump();
    }
    wechsel();
}

void Game::Timer2Timer() {
    m_view.stopTimer2();
    blinkPhase = !blinkPhase;
    if (blinkPhase) {
        m_view.setLabelTextColour(NameLabel::Label5, kPlayerLabelText);
        m_view.setLabelBackground(NameLabel::Label5, kWhite);
        m_view.startTimer2(ms::kBlinkNormal);
    } else {
        m_view.setLabelTextColour(NameLabel::Label5, kBlack);
        m_view.setLabelBackground(NameLabel::Label5, kPaleYellow);
        m_view.startTimer2(ms::kBlinkDark);
    }
}

// --- Scores -----------------------------------------------------------------------------

void Game::bd() {
    Scoreboard s;
    s.playerPoints = playerPoints;
    s.computerPoints = computerPoints;
    s.total = total();
    s.threshold = winningThreshold(s.total);
    s.freeBoxes = board.boxCount() - claimed;
    threshold = s.threshold;
    s.label7 = std::to_string(playerPoints) + " von " + std::to_string(s.total);
    s.label8 = std::to_string(computerPoints) + " von " + std::to_string(s.total);
    s.label9 = std::to_string(s.freeBoxes) + " frei";
    s.mindestens = "mindestens " + std::to_string(s.threshold);
    m_view.bd(s);
}

void Game::makelabel(bool n) {
    bd();
    gameFinished = false;
    gameOver =
        isGameOver(claimed, board.boxCount(), playerPoints, computerPoints, total(), antwort);
    if (!gameOver && n) return;
    if (n)
        m_end->gameOver();
    else
        m_end->reset();
}

// --- The engine's own ending --------------------------------------------------------------

void BasicEndOfGame::gameOver() {
    m_game.gameFinished = true;
    m_game.bonus = false;
    m_game.starCount = 0;
}

void BasicEndOfGame::reset() {
    m_game.bonus = false;
    m_game.starCount = 0;
    m_game.gitter();
    m_game.bd();
    m_game.gameOver = false;
    m_game.inputLock = true;
    m_game.view().setVisible(Control::abb, false);
    m_game.view().setVisible(Control::abbg, false);
}

} // namespace quadrolix
