// Lines, claims, turns and the game-over hook: the rules' order of effects, through the view.
#include "Game.h"

#include <cstring>
#include <string>

#include "Durations.h"

namespace quadrolix {

// The view, pacer and random generator are held by reference, so they must outlive the Game.
Game::Game(GameView& view, Pacer& pacer, Random& random)
    : m_view(view), m_pacer(pacer), m_random(random) {}

// --- Board set-up -----------------------------------------------------------------------

void Game::setUpBoard() {
    // The shape comes before the geometry, which is worked out from the column and row counts of
    // the board just shaped.
    m_s.board.setShape(m_s.stelle);
    m_s.board.leer();
    m_s.lineDrawn = false;
    m_s.playerPoints = 0;
    m_s.computerPoints = 0;
    m_s.geometry = boardGeometry(m_s.board.columns(), m_s.board.rows());
}

void Game::gitter() {
    // The geometry is worked out before the background is painted rather than after; nothing
    // on the screen depends on that order.
    setUpBoard();
    m_view.setBoxCountCaption(std::to_string(m_s.board.boxCount()) + " Felder");
    m_view.paintBackground();
    // An undecided game gets its scores refreshed and tested again here. With the game-over flag
    // set this is skipped, so laying out a board cannot start the end-of-game hook a second time.
    if (!m_s.gameOver) makelabel(true);
    m_view.paintBoard();
}

void Game::setOptions(int stelle, int status, bool antwort) {
    m_s.stelle = stelle;
    m_s.status = status;
    m_s.antwort = antwort;
    haufig();
}

void Game::chooseShape(int stelle) {
    m_s.stelle = stelle;
    switchStarsOff();
}

// Marking leaves starCount alone. The caller must keep the two in step, because fill pays points
// by the mark while total() works from the count.
void Game::markStar(int c, int r) {
    m_s.board.mark(c, r) = kStarBox;
}

void Game::unmarkStar(int c, int r) {
    m_s.board.mark(c, r) = kGridBox;
}

void Game::switchStarsOff() {
    m_s.bonus = false;
    m_s.starCount = 0;
}

void Game::abort() {
    // The claims go first because makelabel(false) calls bd, which subtracts them from the box
    // count, before the fresh board is laid out.
    m_s.claimed = 0;
    makelabel(false);
}

void Game::finish() {
    m_s.gameFinished = true;
    // From here on total() counts no stars, so a later bd shows a total and threshold without
    // them.
    switchStarsOff();
}

void Game::returnToIdle() {
    m_s.gameOver = false;
    m_s.inputLock = true;
}

void Game::select(int i, int j) {
    m_s.selI = i;
    m_s.selJ = j;
}

void Game::drawSide(int c, int r, std::uint8_t side) {
    Board& b = m_s.board;
    // A line is shared by two boxes, so its bit goes into both. OR keeps the sides already drawn.
    // For a box at the edge the neighbour is an entry of the table's spare border, so no bounds
    // test is made here.
    b.side(c, r) |= side;
    switch (side) {
    case kLeft:
        b.side(c - 1, r) |= kRight;
        break;
    case kRight:
        b.side(c + 1, r) |= kLeft;
        break;
    case kTop:
        b.side(c, r - 1) |= kBottom;
        break;
    case kBottom:
        b.side(c, r + 1) |= kTop;
        break;
    default:
        break;
    }
}

void Game::prepareStart() {
    m_s.computersTurn = true;
    m_s.claimed = 0;
    m_s.gameOver = false;
    m_s.gameFinished = false;
}

void Game::drawLottery(bool settingsFileExists, std::uint32_t seed) {
    m_random.seed(seed);
    m_s.lotteryCount = settingsFileExists ? 10 + m_random.random(20) : 13;
}

bool Game::lotteryStep() {
    // Traced for a count of 13: thirteen flips turn true into false, and wechsel, finding false,
    // hands the move to the computer. The count must have been drawn before the first step, since
    // a count of 0 would go to -1 and not report the last step.
    m_s.computersTurn = !m_s.computersTurn;
    --m_s.lotteryCount;
    return m_s.lotteryCount == 0;
}

void Game::haufig() {
    m_s.lineBlinks = m_s.antwort ? 7 : 3;
    m_s.captureBlinks = m_s.antwort ? 3 : 1;
}

void Game::toggleAntwort() {
    m_s.antwort = !m_s.antwort;
    haufig();
}

// --- Lines and claims -------------------------------------------------------------------

void Game::smd(int, int) {
    playerLine(true);
}
void Game::wmd(int, int) {
    playerLine(false);
}

// Runs a whole move within one call: the line is recorded and painted, voll claims what it
// completed, and if nothing was claimed wechsel also plays the computer's reply before this
// returns.
void Game::playerLine(bool vertical) {
    if (m_s.inputLock) return;
    l5();
    m_view.setVisible(Control::letz2, m_view.isVisible(Control::letzte));
    beilauf(true);
    const int i = m_s.selI;
    const int j = m_s.selJ;
    if (vertical)
        m_s.board.drawVertical(i, j);
    else
        m_s.board.drawHorizontal(i, j);
    m_view.setScreenPointer(Cursor::hidden);
    // The line image stands where the pointer picked the line; the stroke is three pixels wide
    // inside it.
    if (vertical) {
        // With dotX(i) at 100 the image starts at 98 and the strokes fall on 99, 100 and 101,
        // centred on the grid line. The end point is excluded, so the stroke covers kSenkHeight
        // pixels, starting just below the dot.
        const int left = m_s.geometry.dotX(i) - 2;
        const int top = m_s.geometry.dotY(j) + 1;
        for (int k = 0; k < 3; ++k)
            m_view.paintLine(left + 1 + k, top, left + 1 + k, top + kSenkHeight, m_s.lineColour);
        m_view.setVisible(Control::senk, false);
    } else {
        // The same layout turned on its side: strokes on the pixel rows dotY(j) - 1 to dotY(j) +
        // 1, starting just right of the dot.
        const int left = m_s.geometry.dotX(i) + 1;
        const int top = m_s.geometry.dotY(j) - 2;
        for (int k = 0; k < 3; ++k)
            m_view.paintLine(left, top + 1 + k, left + kWaagWidth, top + 1 + k, m_s.lineColour);
        m_view.setVisible(Control::waag, false);
    }
    m_s.lineDrawn = true;
    m_view.setWindowPointer(Cursor::normal);
    // Claiming a box keeps the turn, so wechsel runs only when voll claimed nothing.
    if (!voll()) wechsel();
    // A finished game keeps the board locked and the abort button away.
    m_s.inputLock = m_s.gameFinished;
    m_view.setVisible(Control::abbg, false);
    if (!m_s.gameFinished) m_view.setVisible(Control::abb, true);
}

bool Game::voll() {
    m_view.setVisible(Control::senk, false);
    m_view.setVisible(Control::waag, false);
    const bool result = fill();
    if (!m_s.computersTurn) {
        // l5 stopped the blinking when the line was taken. It restarts here for a player who keeps
        // the turn; if nothing was claimed, wechsel stops it again through its own l5.
        if (!m_s.gameFinished) m_view.startTimer2(ms::kBlinkUnit);
        m_view.setScreenPointer(Cursor::standard);
    }
    return result;
}

void Game::paintThinBorder(int x1, int y1, int x2, int y2, bool toGridBox) {
    m_view.paintLine(x1, y1, x2, y2, toGridBox ? kBlack : kOutlineYellow);
}

// Credits every claim to the side named by computersTurn, so that flag must still name the side
// that drew the line. Returns true when at least one box was claimed; a single line can complete
// two.
bool Game::fill() {
    bool result = false;
    const int columns = m_s.board.columns();
    const int rows = m_s.board.rows();
    const Geometry& g = m_s.geometry;
    // The table is stored column after column, so its index order is the scan order: look for
    // the next complete byte directly and keep those inside the shape's rectangle.
    const std::uint8_t* sides = m_s.board.sides().data();
    // The range runs from the first box of the first column to the last box of the last column. In
    // between it also crosses border entries and rows below the shape.
    const int first = tableIndex(0, 0);
    const int end = tableIndex(columns - 1, rows - 1) + 1;
    for (int index = first; index < end; ++index) {
        const void* hit =
            std::memchr(sides + index, kComplete, static_cast<std::size_t>(end - index));
        if (!hit) break;
        index = static_cast<int>(static_cast<const std::uint8_t*>(hit) - sides);
        // Undoes tableIndex, whose columns and rows are shifted by one for the border. With 20
        // table rows, index 45 gives c = 45 / 20 - 1 = 1 and r = 45 % 20 - 1 = 4.
        const int c = index / kTableRows - 1;
        const int r = index % kTableRows - 1;
        {
            if (r < 0 || r >= rows || !m_s.board.isGridBox(c, r)) continue;
            // The owner's mark replaces the complete byte. It must not equal kComplete, or a later
            // scan would claim the box again, nor be smaller, or the border tests below would take
            // the box for an open one.
            m_s.board.side(c, r) = m_s.computersTurn ? kComputerBox : kPlayerBox;
            result = true;
            std::uint16_t& points = m_s.computersTurn ? m_s.computerPoints : m_s.playerPoints;
            points = static_cast<std::uint16_t>(points + 1);

            // The box picture is one pixel larger than the dot spacing on each side; where a
            // neighbour is still open, restore the thin border the picture painted over.
            const int x = g.dotX(c);
            const int y = g.dotY(r);
            if (r + 1 < rows && m_s.board.side(c, r + 1) < kComplete)
                paintThinBorder(x + 1, y + kBoxPictureHeight, g.dotX(c + 1), y + kBoxPictureHeight,
                                m_s.board.isGridBox(c, r + 1));
            if (r > 0 && m_s.board.side(c, r - 1) < kComplete)
                paintThinBorder(x + 1, y - 1, g.dotX(c + 1), y - 1, m_s.board.isGridBox(c, r - 1));
            if (c > 0 && m_s.board.side(c - 1, r) < kComplete)
                paintThinBorder(x - 1, y + 1, x - 1, g.dotY(r + 1), m_s.board.isGridBox(c - 1, r));
            if (c + 1 < columns && m_s.board.side(c + 1, r) < kComplete)
                paintThinBorder(x + kBoxPictureWidth, y + 1, x + kBoxPictureWidth, g.dotY(r + 1),
                                m_s.board.isGridBox(c + 1, r));

            // Counted before makelabel below, whose game-over test and free-box figure both read
            // it.
            m_s.claimed = static_cast<std::uint16_t>(m_s.claimed + 1);
            if (m_s.board.isStarBox(c, r)) {
                m_view.paintBox(
                    x, y, m_s.computersTurn ? BoxPicture::computerStar : BoxPicture::playerStar);
                // This comes on top of the ordinary point given above, so a star box brings 1 +
                // kStarValue.
                points = static_cast<std::uint16_t>(points + kStarValue);
            } else {
                m_view.paintBox(x, y,
                                m_s.computersTurn ? BoxPicture::computer : BoxPicture::player);
            }
            // The threshold is the one bd stored last. Claims do not alter it, because the total
            // rests on the box and star counts.
            if (m_s.antwort &&
                (m_s.playerPoints >= m_s.threshold || m_s.computerPoints >= m_s.threshold))
                m_view.setVisible(Control::mindestens, false);
            makelabel(true);
            // The game ended with this box: whatever else the line completed stays unclaimed.
            if (m_s.gameFinished) return true;
        }
    }
    return result;
}

// --- Turns ------------------------------------------------------------------------------

void Game::l5() {
    m_view.stopTimer2();
    // The timer may have stopped in the dark phase, so the light colours are put back.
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
    m_s.inputLock = b;
    m_view.setVisible(Control::abb, !b);
    m_view.setVisible(Control::abbg, b);
}

void Game::stfarb() {
    // Reads the turn flag, so wechsel sets computersTurn before calling this.
    if (m_s.computersTurn) {
        m_view.loadLineImages(true);
    } else {
        m_view.loadLinePointer();
        m_view.loadLineImages(false);
    }
}

// On entry computersTurn names the side that has just moved, and the call passes the turn to the
// other. The computer's branch plays its whole turn and then calls wechsel again, which takes the
// player's branch and returns, so the nesting goes one level deep.
void Game::wechsel() {
    m_view.setScreenPointer(Cursor::hidden);
    l5();
    l16(false);
    if (m_s.gameOver) return;

    if (m_s.computersTurn) {
        // The player moves next.
        m_s.computersTurn = false;
        m_s.lineColour = kPlayerLineColour;
        m_view.setLabelOpaque(NameLabel::Label5, true);
        m_view.setLabelOpaque(NameLabel::Label6, false);
        // The label shows its light colours now, so the phase starts as true and the first tick
        // turns it dark.
        m_s.blinkPhase = true;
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
    m_s.lineColour = kComputerLineColour;
    m_s.computersTurn = true;
    m_view.setLabelOpaque(NameLabel::Label6, true);
    m_view.setLabelOpaque(NameLabel::Label5, false);
    stfarb();
    m_pacer.pump();

    if (m_computer && m_computer->such()) {
        bool again;
        do {
            again = false;
            // Another box is sought only after voll has claimed one and the game is still open;
            // otherwise the loop ends.
            if (voll() && !m_s.gameOver && !m_s.gameFinished) {
                m_pacer.pump();
                m_pacer.sleep(m_s.antwort ? ms::kCapturePauseLong : ms::kCapturePauseShort);
                again = m_computer->such();
            }
            if (m_pacer.terminating()) return;
        } while (again);
        // Leaves the input locked and draws no further line once the game has finished.
        if (m_s.gameFinished) return;
        // The argument is false after a turn in which such found something, and true in the other
        // branch, where it found nothing.
        m_computer->neu(false);
        m_view.setScreenPointer(Cursor::hidden);
        kursor();
        beilauf(false);
    } else {
        if (m_s.gameOver || m_s.gameFinished) return;
        if (m_computer) m_computer->neu(true);
        beilauf(false);
        m_view.setScreenPointer(Cursor::hidden);
        kursor();
        m_pacer.pump();
    }
    wechsel();
}

// Each tick stops the timer and restarts it with the interval of the new phase, so the light and
// dark phases can last different times.
void Game::Timer2Timer() {
    m_view.stopTimer2();
    m_s.blinkPhase = !m_s.blinkPhase;
    if (m_s.blinkPhase) {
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
    s.playerPoints = m_s.playerPoints;
    s.computerPoints = m_s.computerPoints;
    s.total = total();
    s.threshold = winningThreshold(s.total);
    s.freeBoxes = m_s.board.boxCount() - m_s.claimed;
    // Kept in the state because fill compares both scores with it when deciding whether to hide
    // the threshold label.
    m_s.threshold = s.threshold;
    s.label7 = std::to_string(m_s.playerPoints) + " von " + std::to_string(s.total);
    s.label8 = std::to_string(m_s.computerPoints) + " von " + std::to_string(s.total);
    s.label9 = std::to_string(s.freeBoxes) + " frei";
    s.mindestens = "mindestens " + std::to_string(s.threshold);
    m_view.bd(s);
}

void Game::makelabel(bool n) {
    bd();
    // Cleared before the hook runs, so a set flag afterwards means that this call ended the game.
    // fill and wechsel rely on that, so an end-of-game hook must call finish to stop further
    // claims.
    m_s.gameFinished = false;
    m_s.gameOver = isGameOver(m_s.claimed, m_s.board.boxCount(), m_s.playerPoints,
                              m_s.computerPoints, total(), m_s.antwort);
    // An undecided game stops here after a claim. With n false the reset runs whatever the test
    // says.
    if (!m_s.gameOver && n) return;
    if (n)
        m_end->gameOver();
    else
        m_end->reset();
}

// --- The engine's own ending --------------------------------------------------------------

void BasicEndOfGame::gameOver() {
    m_game.finish();
}

void BasicEndOfGame::reset() {
    // The stars go before gitter and bd, so that the total on the fresh scoreboard counts boxes
    // alone.
    m_game.switchStarsOff();
    m_game.gitter();
    // gitter skips the scores while the game-over flag is set, so they are refreshed here before
    // returnToIdle clears it.
    m_game.bd();
    m_game.returnToIdle();
    m_game.view().setVisible(Control::abb, false);
    m_game.view().setVisible(Control::abbg, false);
}

} // namespace quadrolix
