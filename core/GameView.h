// Everything the rules do to the screen, as one interface that the main window implements.
#pragma once

#include <cstdint>
#include <string>

namespace quadrolix {

// Colours as 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb kPlayerLineColour = 0x00FF00;
inline constexpr Rgb kComputerLineColour = 0xF50000;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kOutlineYellow = 0xFFFF00;
inline constexpr Rgb kWonOutline = 0x00FF00;  // the board's outline after a game the player won
inline constexpr Rgb kLostOutline = 0xFF0000; // ... and after one the computer won
inline constexpr Rgb kPlayerLabelText = 0x00AE00;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kPaleYellow = 0xFFFFBF;
inline constexpr Rgb kThinkingPurple = 0x800080;

// The program's numbered pointer shapes, one set for the rules and the windows. The windows
// register a pointer picture under each number; `standard` means no program-wide override.
enum class Cursor : int {
    hidden = -1,   // no pointer at all
    standard = 0,  // no override: every control shows its own pointer
    maker = 44,    // "det": the portrait and the version label
    opening = 50,  // animation "ei" (or the static "uh"): a document is being opened
    thinking = 51, // animation "uh_" (or the static "uh"): the computer thinks
    text = 66,     // "txt": the name field
    noEntry = 67,  // "no": the blocking overlay
    list = 68,     // "org": the list lines of the high-score dialog
    line = 98,     // "pfg", yellow arrow: the line previews
    hand = 99,     // "hnd": picture buttons
    normal = 100,  // "pfb", blue arrow: the window, the board and its labels
};

// Sizes of the line images: senk is vertical, waag horizontal.
inline constexpr int kSenkWidth = 5;
inline constexpr int kSenkHeight = 23;
inline constexpr int kWaagWidth = 18;
inline constexpr int kWaagHeight = 5;
// The box pictures ("grn", "rot", and the star pictures) are as large as "cll".
inline constexpr int kBoxPictureWidth = 20;
inline constexpr int kBoxPictureHeight = 25;

// Controls of the main window that the rules show, hide or move.
enum class Control {
    senk,       // vertical line image
    waag,       // horizontal line image
    dummy,      // marker of the computer's last line
    letzte,     // show-last-line button
    letz2,      // its inactive copy
    abb,        // abort button
    abbg,       // its inactive copy
    mindestens, // the winning-threshold label
    Label16,    // "Moment bitte!"
};

// The two name labels: Label5 " SPIELER ", Label6 " COMPUTER ".
enum class NameLabel { Label5, Label6 };

// Pictures painted into a claimed box.
enum class BoxPicture {
    player,       // "grn"
    computer,     // "rot"
    playerStar,   // the picture of grueng
    computerStar, // the picture of rotg
};

// What bd puts on the scoreboard.
struct Scoreboard {
    std::uint16_t playerPoints = 0;
    std::uint16_t computerPoints = 0;
    int total = 0;          // T
    int threshold = 0;      // M
    int freeBoxes = 0;      // F = box count - claimed-box count
    std::string label7;     // "<player> von <T>"
    std::string label8;     // "<computer> von <T>"
    std::string label9;     // "<F> frei"
    std::string mindestens; // "mindestens <M>"
};

class GameView {
public:
    virtual ~GameView();

    // Paints a 1-pixel line on the board picture from (x1, y1) to (x2, y2), end point excluded.
    virtual void paintLine(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    // Paints a box picture with its top-left corner at (x, y) on the board picture.
    virtual void paintBox(int x, int y, BoxPicture picture) = 0;

    // Shows or hides a control.
    virtual void setVisible(Control control, bool visible) = 0;
    // Whether a control is visible now.
    virtual bool isVisible(Control control) const = 0;
    // Moves a control's top-left corner to (left, top) in window pixels.
    virtual void moveTo(Control control, int left, int top) = 0;

    // stfarb: loads the line images of the side that moves: computer "swr"/"ssr", player
    // "swg"/"ssg" into waag/senk.
    virtual void loadLineImages(bool computer) = 0;
    // Loads screen pointer 98 (the pointer over a line image) from the cursor resource "pfg".
    virtual void loadLinePointer() = 0;
    // Loads the marker dummy with "glbw" (horizontal) or "glbs" (vertical).
    virtual void loadMarker(bool horizontal) = 0;

    // Makes a name label opaque (highlighted, its background shows) or transparent (plain).
    virtual void setLabelOpaque(NameLabel label, bool opaque) = 0;
    // Sets a name label's text colour.
    virtual void setLabelTextColour(NameLabel label, Rgb colour) = 0;
    // Sets a name label's background colour.
    virtual void setLabelBackground(NameLabel label, Rgb colour) = 0;

    // Starts Timer2 (the player's label blink) with this interval; it calls Game::Timer2Timer.
    virtual void startTimer2(int intervalMs) = 0;
    // Stops Timer2.
    virtual void stopTimer2() = 0;

    // Sets the screen pointer (the program-wide override; Cursor::standard ends it).
    virtual void setScreenPointer(Cursor shape) = 0;
    // Sets the board's own pointer (Cursor::normal).
    virtual void setWindowPointer(Cursor shape) = 0;
    // kursor: puts the pointer at its own position so shape and line preview are re-evaluated.
    virtual void kursor() = 0;

    // bd: shows the scoreboard values and places mindestens and Label9.
    virtual void bd(const Scoreboard& scores) = 0;

    // gitter: sets Label1, the box count caption ("187 Felder").
    virtual void setBoxCountCaption(const std::string& text) = 0;
    // gitter: paints the window background and the window frame.
    virtual void paintBackground() = 0;
    // gitter's closing steps: places Label1/Label9, paints every grid box and the yellow outline,
    // sets and places the captions under the board and paints the grid lines; repaints.
    virtual void paintBoard() = 0;
};

} // namespace quadrolix
