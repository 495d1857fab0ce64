// The main window's picture buttons: the tool row, the start, abort and replay buttons with the
// life of a game they drive, the option buttons with their faces, the hint arrows and the
// attention star. They are this part's own: the rest of the window asks it to show, hide or
// place them.
#pragma once

#include "ButtonPress.h"
#include "EndOfGameView.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <Qt>

#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace quadrolix {
class BonusView;
class Game;
class Pacer;
} // namespace quadrolix

namespace quadrolix::ui {

class Picture;
class Pointers;

class ToolButtons {
public:
    // What the buttons need of the main window.
    class Host {
    public:
        virtual ~Host();
        virtual Game& game() = 0;
        virtual Pacer& pacer() = 0;
        virtual Pointers& pointers() = 0;
        virtual QObject& window() = 0;
        virtual void kursor() = 0;
        // The start of a game: Timer1 stops, the portrait goes, the overlay comes; the lottery
        // is drawn on the settings file's existence and asked (false when the program ends
        // before it is done).
        virtual void stopTimer1() = 0;
        virtual void detweg() = 0;
        virtual bool settingsFileExists() const = 0;
        virtual bool lottery() = 0;
        // The overlay over the main window, and the button group operations around a question.
        virtual void blau() = 0;
        virtual void notblau() = 0;
        virtual void vorher(bool keepWindowButtons) = 0;
        // The abort question: true when confirmed, nothing when it was not answered.
        virtual std::optional<bool> confirmEndGame() = 0;
        virtual void startTimer2(int intervalMs) = 0;
        // Options: the grid lines' brightness (the window's own setting), their repaint, the
        // bonus stars' pictures, and the mode's caption under the start button.
        virtual int& hell() = 0;
        virtual void hellgitt() = 0;
        virtual BonusView& bonusView() = 0;
        virtual void showMode(const QString& name, QColor colour) = 0;
        virtual bool infoDocument() const = 0;
        // The buttons whose work is done elsewhere: minimise and close (the frame), the info
        // document, the high-score list.
        virtual void minMouseUp(QObject* sender, Qt::MouseButton button) = 0;
        virtual void ausMouseUp(QObject* sender, Qt::MouseButton button) = 0;
        virtual void frageMouseUp(QObject* sender, Qt::MouseButton button) = 0;
        virtual void bestMouseUp(QObject* sender, Qt::MouseButton button) = 0;
    };

    // The pictures, made by the main window in its stacking order.
    struct Pictures {
        Picture* gtt;
        Picture* start;
        Picture* unt;
        Picture* rts;
        Picture* frage;
        Picture* uhr;
        Picture* abb;
        Picture* abbg;
        Picture* stat;
        Picture* dummy;
        Picture* letzte;
        Picture* letz2;
        Picture* best;
        Picture* helli;
        Picture* aufmerk;
        Picture* bonus;
        Picture* aus;
        Picture* min;
    };

    ToolButtons(Host& host, const Pictures& pictures);

    // Connects every button's press and release (one path for all: ButtonPress).
    void wire();
    // The pointers: the hand over the buttons.
    void applyPointers();

    // --- The keyboard --------------------------------------------------------------------
    // wich: the button under the window point `pt`: the first of the search list whose
    // rectangle holds the point and whose condition holds, hidden or not; none when no entry
    // qualifies. `overlayShown` is the blocking overlay's state.
    Picture* wich(QPoint pt, bool overlayShown) const;
    // The release of a button by its handler's name, from the keyboard.
    void ExecuteMethod(QObject* sender, const QString& Bezeichnung);
    // The buttons Tab steps through, in its order: the start or abort button first, the replay
    // button, then the tool row from left to right; only those shown and, under the overlay,
    // only minimise and close.
    std::vector<Picture*> tabOrder(bool overlayShown) const;

    // --- A game from start to abort --------------------------------------------------------
    void startMouseUp(QObject* sender, Qt::MouseButton button);
    // Starts a game: the buttons away, the lottery drawn and shown; play begins once it has
    // gone (nothing begins when the program ends meanwhile).
    void starten();
    // Play begins once the lottery has closed: the buttons of a running game, the first turn.
    void danach();
    void abbMouseUp(QObject* sender, Qt::MouseButton button);
    // Ends the game at once when no line has been drawn yet, otherwise after the question.
    void abbrechen();
    // Shows the computer's last line again: three short flashes and a long one.
    void letzteMouseUp(QObject* sender, Qt::MouseButton button);

    // --- Options ----------------------------------------------------------------------------
    // Grid shape, computer mode and brightness: left steps forward, right backward. The delay
    // setting changes on the press; the release only shows it. The bonus stars on or off.
    void gttMouseUp(QObject* sender, Qt::MouseButton button);
    void statMouseUp(QObject* sender, Qt::MouseButton button);
    void helliMouseUp(QObject* sender, Qt::MouseButton button);
    void uhrMouseUp(QObject* sender, Qt::MouseButton button);
    void bonusMouseUp(QObject* sender, Qt::MouseButton button);

    // The faces of the option buttons and the labels that show the options.
    void beschriften();
    void hellschrift();
    void makeantwort();
    // The buttons' names for a screen reader, as their faces stand now.
    void nameButtons();

    // --- The row -----------------------------------------------------------------------------
    // wo: the tool row's places (the info button's place only when the document can be shown).
    void wo(bool infoDocument);
    // The buttons' parts of vorher and nachher (the main window adds the captions and the
    // overlay): the tool row away before a question (the close and minimise buttons too
    // unless `keepWindowButtons`), and back after it.
    void vorher(bool keepWindowButtons);
    void nachher(bool infoDocument);
    // letzvisible: the replay buttons hidden.
    void letzvisible();
    // The replay button shown or hidden (shown after a computer's line while a game runs).
    void setReplayVisible(bool visible);
    // The end of a game hides these; the idle state shows its set (frage only with a document).
    void hideToolButton(ToolButton button);
    void showIdle(bool infoDocument);
    // The abort and replay buttons go while the result shows.
    void hideAbortAndReplay();
    // The tool row cleared for the info document's failure message (the close and minimise
    // buttons stay), and back afterwards with the arrows at rest and the row laid out again.
    struct RowState {
        bool rts;
        bool start;
    };
    RowState clearForMessage();
    void restoreAfterMessage(RowState before, bool infoDocument);

    // The controls the rules show, hide and move (abb, abbg, letzte, letz2, dummy).
    QWidget* control(Control c) const;
    // The marker of the computer's last line: its picture along the line.
    void loadMarker(bool horizontal);

    // --- Idle ------------------------------------------------------------------------------
    bool startShown() const;
    // The attention flash: the large star round the start button shows for 125 ms.
    void blitzen();
    // One step of the two hint arrows swinging toward the start and grid-shape buttons.
    void Timer1Timer();
    // The arrows back at their rest places, to swing from there again.
    void restartArrows();
    // The grid-shape button's hint.
    void setShapeHint(const QString& hint);
    // The arrow that points at the start button goes once an option has changed.
    void hideRts();

private:
    bool busy() const;

    Host& m_host;
    Pictures m_p;
    ButtonPress m_buttons;
    int m_arrowStep = 0;
    bool m_arrowDirection = true;
};

} // namespace quadrolix::ui
