// A board as the game paints it, for the manual's pictures: the game's own rules and opponent
// play on it, and every line and box lands in an 800 x 600 picture of the main window's surface.
#pragma once

#include "BonusStars.h"
#include "Pacer.h"
#include "Session.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <map>
#include <memory>
#include <string>

namespace quadrolix::manual {

inline constexpr int kWindowWidth = 800;
inline constexpr int kWindowHeight = 600;

// The main window's surface as the game paints it: background, frame, cells, outline, grid,
// lines and claimed boxes. The captions and the score labels are remembered as text, so the
// window picture can set them where the window shows them.
class BoardCanvas : public GameView, public BonusView {
public:
    QImage image{kWindowWidth, kWindowHeight, QImage::Format_RGB32};
    Game* game = nullptr;
    int hell = 2; // grid brightness 0..4

    // What the rules last asked of the controls.
    std::map<Control, bool> visible;
    std::map<Control, QPoint> position;
    bool markerHorizontal = false;
    Scoreboard scores;
    std::string boxCountCaption;

    void paintLine(int x1, int y1, int x2, int y2, Rgb colour) override;
    void paintBox(int x, int y, BoxPicture picture) override;
    void setVisible(Control control, bool v) override { visible[control] = v; }
    bool isVisible(Control control) const override;
    void moveTo(Control control, int left, int top) override;
    void loadLineImages(bool) override {}
    void loadLinePointer() override {}
    void loadMarker(bool horizontal) override { markerHorizontal = horizontal; }
    void setLabelOpaque(NameLabel, bool) override {}
    void setLabelTextColour(NameLabel, Rgb) override {}
    void setLabelBackground(NameLabel, Rgb) override {}
    void startTimer2(int) override {}
    void stopTimer2() override {}
    void setScreenPointer(Cursor) override {}
    void setWindowPointer(Cursor) override {}
    void kursor() override {}
    void bd(const Scoreboard& s) override { scores = s; }
    void setBoxCountCaption(const std::string& text) override { boxCountCaption = text; }
    void paintBackground() override;
    void paintBoard() override;

    void hideRts() override {}
    void paintBonusStar(int x, int y) override;
    void paintEmptyBox(int x, int y) override;
};

// One game on one board: the game's rules, the computer of the chosen mode and a player who
// draws seeded random lines, preferring lines that give nothing away, as a careful player does.
class BoardScene {
public:
    BoardScene(int shape, int mode = kModeExakt, int hell = 2, bool antwort = true);

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }
    BoardCanvas& canvas() { return m_canvas; }
    const BoardCanvas& canvas() const { return m_canvas; }
    const QImage& image() const { return m_canvas.image; }

    // Scatters the bonus stars as the bonus button does.
    void bonusStars(std::uint32_t seed);
    // Starts a game with the given side to move first (the lottery's outcome).
    void start(bool computerBegins, std::uint32_t seed);
    // The player draws `lines` lines (or fewer, when the game ends first); the computer answers
    // each one that completes no box. Returns the number drawn.
    int play(int lines, std::uint32_t seed);
    // The player draws the line (i, j); `vertical` chooses senk or waag.
    void draw(bool vertical, int i, int j);
    // An open line that gives no box its third side, drawn from the seeded state; false when
    // no such line is left.
    bool findSafeLine(bool& vertical, int& i, int& j, std::uint32_t& state) const;

    // The missing side of a box that has three: false when no box is offered.
    bool takeOffered(bool& vertical, int& i, int& j) const;

private:
    bool safe(bool vertical, int i, int j) const;

    BoardCanvas m_canvas;
    InstantPacer m_pacer;
    Session m_session;
    Game& m_game;
};

// The picture of a name from the program's embedded art; the manual cannot be made without it.
QImage art(const QString& name);

} // namespace quadrolix::manual
