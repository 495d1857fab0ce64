// What the end of a game asks of the windows: the main window's frame, overlay, tool buttons and
// labels, the result dialog and the high-score dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "GameView.h"
#include "HighScore.h"

namespace quadrolix {

// Tool buttons and hint arrows of the main window that the end of a game hides and shows.
enum class ToolButton { uhr, helli, frage, best };

// The two points labels a star ring can surround: Label7 (player), Label8 (computer).
enum class PointsLabel { Label7, Label8 };

// What Timer1 drives: the start arrows (Timer1Timer) or the star ring (Timery).
enum class Timer1Handler { arrows, starRing };

// How the high-score dialog was closed at the end of a game: with the entry kept (OK, Enter, or
// any other way the dialog goes), or cancelled with Esc.
enum class ListClosed { kept, cancelled };

// The high-score dialog's status line Label2.
struct StatusLine {
    std::u16string text;
    // Placed: the grey cover grau lies over OK, white text, transparent. Not placed: grau
    // hidden, red text on the label's own pale background.
    bool placed = false;
    bool operator==(const StatusLine&) const = default;
};

class EndOfGameView {
public:
    virtual ~EndOfGameView();

    // --- Main window ----------------------------------------------------------------------
    // aussen: redraws the board's outer frame in this colour.
    virtual void aussen(Rgb colour) = 0;
    // blau / notblau: shows / hides the blocking overlay (notblau does nothing while the
    // high-score dialog is visible).
    virtual void blau() = 0;
    virtual void notblau() = 0;
    virtual void hideToolButton(ToolButton button) = 0;
    // The idle set: uhr, helli, gtt, bonus, stat, best, start and the arrows unt and rts; frage
    // only when the info document is available.
    virtual void showIdleToolButtons() = 0;
    // sterne: draws the ring around the label and starts it when Timer1 is stopped.
    virtual void sterne(PointsLabel label) = 0;
    // weg: stops Timer1 and puts back the board picture under the ring.
    virtual void weg() = 0;
    // Label11 with this caption shown, and rahmen moved to 8 pixels left of and above
    // Label11's top-left corner and shown.
    virtual void showLabel11(std::u16string_view text) = 0;
    // Label11 and rahmen hidden.
    virtual void hideLabel11() = 0;
    // letzvisible: hides the show-last-line buttons.
    virtual void letzvisible() = 0;
    virtual void setTimer1Handler(Timer1Handler handler) = 0;
    virtual void startTimer1(int intervalMs) = 0;

    // --- High-score dialog (TForm6) --------------------------------------------------------
    // fuer6: the dialog's footer (box count, shape name, mode name) and the line colours.
    virtual void fuer6() = 0;
    // The winner label PC's caption: "SP" or "PC".
    virtual void setWinnerCaption(std::u16string_view code) = 0;
    // Label2 shown, Edit1 emptied and hidden.
    virtual void resetNameEntry() = 0;
    // The ten line labels Label10..Label19 show these lines.
    virtual void showListLines(const HighScoreList& lines) = 0;
    // Edit1 shown, Edit1 and PC moved to the top of line i's label, line i in white.
    virtual void showNameFieldAt(int line) = 0;
    // Sets the status line's look and text, then centres it in the dialog.
    virtual void setStatusLine(const StatusLine& status) = 0;
    // Shows the dialog, its title with the points of the game just ended, and waits until it
    // closes; nothing when the program ends meanwhile.
    virtual std::optional<ListClosed> askHighScores(std::uint16_t lastGamePoints) = 0;
    // The name as typed into Edit1.
    virtual std::u16string nameFieldText() const = 0;

    // --- Result dialog (TForm4) ------------------------------------------------------------
    // Shows the result and waits for its OK or Enter; false when the program ends meanwhile.
    virtual bool askResult() = 0;
};

// Where the high-score lists are kept; the settings layer provides the file behind it.
class HighScoreStorage {
public:
    virtual ~HighScoreStorage();
    // lesen: the ten lines of the section (empty lines for missing values).
    virtual HighScoreList lesen(std::u16string_view section) = 0;
    // schreiben: all ten lines, empty ones included.
    virtual void schreiben(std::u16string_view section, const HighScoreList& lines) = 0;
};

} // namespace quadrolix
