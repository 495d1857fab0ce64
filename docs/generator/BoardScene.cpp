// A board as the game paints it, for the manual's pictures.
#include "BoardScene.h"

#include "Paint.h"
#include "Pictures.h"

#include <QPainter>

#include <stdexcept>
#include <vector>

namespace quadrolix::manual {

// Runs a real game against an off-screen image: BoardScene steers the rules, and they paint
// through BoardCanvas, which fetches its art by name and fails with an exception if a picture is
// missing. The constructor sets the options and draws the grid; bonusStars, if wanted, comes next,
// then start, then play or draw. Two separate random sources are in use: the session's generator,
// reseeded by bonusStars and start, and the small integer state that picks the player's lines in
// play and findSafeLine.
QImage art(const QString& name) {
    QImage image = picture(name);
    if (image.isNull())
        throw std::runtime_error("the program has no picture named " + name.toStdString());
    return image;
}

namespace {

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000 becomes (255, 128,
// 0).
QColor colour(Rgb c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// A small generator of our own, so the pictures come out the same on every machine.
std::uint32_t next(std::uint32_t& state) {
    // Zero is a fixed point of these shifts: a zero state would give zero forever, so callers must
    // start from a nonzero one.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

} // namespace

// --- BoardCanvas ------------------------------------------------------------------------

void BoardCanvas::paintLine(int x1, int y1, int x2, int y2, Rgb c) {
    ui::line(image, x1, y1, x2, y2, colour(c));
}

void BoardCanvas::paintBox(int x, int y, BoxPicture p) {
    // Indexed by the numeric value of BoxPicture, so the order here must match the enumerators.
    static const char* const names[] = {"grn", "rot", "grueng", "rotg"};
    QPainter(&image).drawImage(x, y, art(QString::fromLatin1(names[static_cast<int>(p)])));
}

bool BoardCanvas::isVisible(Control control) const {
    // A control the rules have never shown or hidden has no entry and counts as hidden.
    const auto it = visible.find(control);
    return it != visible.end() && it->second;
}

void BoardCanvas::moveTo(Control control, int left, int top) {
    position[control] = QPoint(left, top);
}

void BoardCanvas::paintBackground() {
    ui::hintergrund(image, art(QStringLiteral("hig")));
    ui::graurand(image, true);
}

void BoardCanvas::paintBoard() {
    const Board& b = game->board();
    const Geometry& g = game->geometry();
    ui::paintCells(image, b, g, art(QStringLiteral("cll")));
    ui::paintBand(image, ui::outlineBand(b, g), ui::kOutlineActive);
    ui::hellgitt(image, b, g, ui::gridColour(hell));
}

void BoardCanvas::paintBonusStar(int x, int y) {
    QPainter(&image).drawImage(x, y, art(QStringLiteral("bst")));
}

void BoardCanvas::paintEmptyBox(int x, int y) {
    QPainter(&image).drawImage(x, y, art(QStringLiteral("cll")));
}

// --- BoardScene -------------------------------------------------------------------------

BoardScene::BoardScene(int shape, int mode, int hell, bool antwort)
    : m_session(m_canvas, m_pacer), m_game(m_session.game()) {
    // paintBoard dereferences this pointer, so it must be set before any call on m_game that can
    // paint.
    m_canvas.game = &m_game;
    m_canvas.hell = hell;
    m_game.setOptions(shape, mode, antwort);
    m_game.gitter();
}

void BoardScene::bonusStars(std::uint32_t seed) {
    m_session.random().seed(seed);
    m_game.setBonus(true);
    bsterne(m_game, m_canvas);
}

void BoardScene::start(bool computerBegins, std::uint32_t seed) {
    m_game.prepareStart();
    m_game.bd();
    // Seeding after the preparation keeps any earlier draws, such as those for the stars, from
    // shifting the game's sequence.
    m_session.random().seed(seed);
    // The turn switch hands the move to the side the flag does not name: one flip of the
    // lottery lets the computer begin.
    if (computerBegins) m_game.lotteryStep();
    m_game.wechsel();
    m_game.beilauf(false);
}

bool BoardScene::safe(bool vertical, int i, int j) const {
    const Board& b = m_game.board();
    auto sides = [&](int c, int r) {
        int n = 0;
        for (std::uint8_t bit : {kLeft, kTop, kRight, kBottom})
            n += (b.side(c, r) & bit) != 0;
        return n;
    };
    if (vertical) {
        if (!b.isOpenVertical(i, j)) return false;
        // A vertical line is the left side of box (i, j) and the right side of (i - 1, j). Both
        // may have at most one side so far: one becomes two, which is harmless, but two would
        // become three and offer the box.
        return sides(i, j) < 2 && (!b.isGridBox(i - 1, j) || sides(i - 1, j) < 2);
    }
    if (!b.isOpenHorizontal(i, j)) return false;
    return sides(i, j) < 2 && (!b.isGridBox(i, j - 1) || sides(i, j - 1) < 2);
}

bool BoardScene::findSafeLine(bool& vertical, int& i, int& j, std::uint32_t& state) const {
    const Board& b = m_game.board();
    std::vector<std::tuple<bool, int, int>> lines;
    for (int c = 0; c < b.columns(); ++c)
        for (int r = 0; r < b.rows(); ++r)
            for (bool v : {true, false})
                if (safe(v, c, r)) lines.emplace_back(v, c, r);
    // Leaves the outputs and the state untouched, and keeps the modulo below from dividing by
    // zero.
    if (lines.empty()) return false;
    std::tie(vertical, i, j) = lines[next(state) % lines.size()];
    return true;
}

bool BoardScene::takeOffered(bool& vertical, int& i, int& j) const {
    const Board& b = m_game.board();
    for (int c = 0; c < b.columns(); ++c)
        for (int r = 0; r < b.rows(); ++r) {
            if (!b.isGridBox(c, r)) continue;
            // The side bits are left 1, top 2, right 4 and bottom 8, so 11 = 1 + 2 + 8 lacks the
            // right side, which is the vertical line at c + 1.
            switch (b.side(c, r)) {
            case 7: // the bottom is missing
                vertical = false, i = c, j = r + 1;
                return true;
            case 11: // the right side
                vertical = true, i = c + 1, j = r;
                return true;
            case 13: // the top
                vertical = false, i = c, j = r;
                return true;
            case 14: // the left side
                vertical = true, i = c, j = r;
                return true;
            default:
                break;
            }
        }
    return false;
}

void BoardScene::draw(bool vertical, int i, int j) {
    // smd and wmd take no arguments, so the line has to be selected first.
    m_game.select(i, j);
    if (vertical)
        m_game.smd();
    else
        m_game.wmd();
}

int BoardScene::play(int lines, std::uint32_t seed) {
    // Replaces a zero seed, from which next would never move.
    std::uint32_t state = seed ? seed : 1;
    int drawn = 0;
    while (drawn < lines && !m_game.gameFinished()) {
        bool vertical = false;
        int i = 0, j = 0;
        if (takeOffered(vertical, i, j)) {
            // A box with three sides is there for the taking.
        } else if (!findSafeLine(vertical, i, j, state)) {
            // Nothing safe is left: open the first line the scan meets.
            std::vector<std::tuple<bool, int, int>> open;
            const Board& b = m_game.board();
            for (int c = 0; c < b.columns(); ++c)
                for (int r = 0; r < b.rows(); ++r) {
                    if (b.isOpenVertical(c, r)) open.emplace_back(true, c, r);
                    if (b.isOpenHorizontal(c, r)) open.emplace_back(false, c, r);
                }
            if (open.empty()) break;
            // The pick is random among all the collected lines, not the first in scan order: a
            // draw of 7 with 3 lines open takes index 1.
            std::tie(vertical, i, j) = open[next(state) % open.size()];
        }
        draw(vertical, i, j);
        ++drawn;
    }
    return drawn;
}

} // namespace quadrolix::manual
