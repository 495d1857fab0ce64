// The main window's picture buttons: the pressed look, the start, abort and replay buttons and
// the life of a game they drive, the option buttons with their faces, and the bonus stars.
#pragma once

#include <Qt>

#include <set>

class QObject;
class QWidget;

namespace quadrolix::ui {

class TForm1;

class ToolButtons {
public:
    explicit ToolButtons(TForm1& form) : m_form(form) {}

    // Connects the presses and releases of the buttons of the tool row (but for the ones the
    // frame and the high-score list look after), the start, abort and replay buttons, and
    // registers their release handlers by name for the keyboard.
    void wire();

    // Pressed look: an accepted press (not busy; the left button, or the right one too for the
    // option buttons) moves the button one pixel right and down; the release from the button
    // itself moves it back. A keyboard activation passes the main window as the sender and
    // leaves the button where it is, and a release never moves a button that no press moved.
    bool press(QWidget* button, Qt::MouseButton mouseButton, bool rightToo = false);
    void takeBack(QObject* sender, QWidget* button);

    // --- A game from start to abort --------------------------------------------------------
    void startMouseUp(QObject* sender, Qt::MouseButton button);
    // Starts a game: the buttons away, the lottery drawn and shown; returns once the lottery
    // dialog has closed (or at once when the program ends meanwhile).
    void starten();
    // Play begins once the lottery has closed: the buttons of a running game, the first turn.
    void danach();
    void abbMouseUp(QObject* sender, Qt::MouseButton button);
    // Ends the game at once when no line has been drawn yet, otherwise after the question.
    void abbrechen();
    // Shows the computer's last line again: three short flashes and a long one.
    void letzteMouseUp(QObject* sender, Qt::MouseButton button);

    // --- Options ----------------------------------------------------------------------------
    // Grid shape, computer mode and brightness: left steps forward, right backward.
    void gttMouseDown(QWidget* sender, Qt::MouseButton button);
    void gttMouseUp(QObject* sender, Qt::MouseButton button);
    void statMouseUp(QObject* sender, Qt::MouseButton button);
    void helliMouseUp(QObject* sender, Qt::MouseButton button);
    // The delay setting changes on the press; the release only shows it.
    void uhrMouseDown(QWidget* sender, Qt::MouseButton button);
    void uhrMouseUp(QObject* sender, Qt::MouseButton button);
    // The bonus stars on or off.
    void bonusMouseUp(QObject* sender, Qt::MouseButton button);

    // The faces of the option buttons and the labels that show the options.
    void beschriften();
    void hellschrift();
    void makeantwort();
    void haufig();

private:
    bool busy() const;
    // The press of the buttons that take the left button only.
    void pressLeft(QWidget* sender, Qt::MouseButton button);

    TForm1& m_form;
    std::set<QWidget*> m_pressed; // buttons that show their pressed look now
};

} // namespace quadrolix::ui
