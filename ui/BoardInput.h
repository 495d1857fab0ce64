// Pointer and keyboard input of the main window: the board's mouse handlers, the line previews
// (this part's own pictures) with their hover counter, the keys, and the keyboard's press of
// the picture button under the pointer.
#pragma once

#include <QPoint>
#include <Qt>

#include <set>

class QKeyEvent;
class QObject;
class QWidget;

namespace quadrolix {
class Game;
class Pacer;
} // namespace quadrolix

namespace quadrolix::ui {

class Picture;
class Pointers;
class ToolButtons;
class WindowDrag;

class BoardInput {
public:
    // What the input needs of the main window.
    class Host {
    public:
        virtual ~Host();
        virtual Game& game() = 0;
        virtual Pointers& pointers() = 0;
        virtual Pacer& pacer() = 0;
        virtual WindowDrag& drag() = 0;
        // The main window (pointer positions are turned into its coordinates).
        virtual QWidget& window() = 0;
        // Whether the program is active and shows it (its title lit).
        virtual bool lit() const = 0;
        // Whether the blocking overlay lies over the window.
        virtual bool overlayShown() const = 0;
        virtual void kursor() = 0;
        // Keys the board does not use: an open high-score list takes them (it comes to the
        // front with the focus) unless a question stands over it.
        virtual void giveListTheKeys() = 0;
        virtual bool listOpen() const = 0;
        // Enter closes an open high-score list; false when none is open.
        virtual bool closeList() = 0;
        // Esc and Alt+F4: the main window's close, with its question.
        virtual void closeWindow() = 0;
        // The line under the pointer (a shown preview) has changed.
        virtual void lineUnderPointerChanged() = 0;
    };

    // `senk` and `waag` are the two line previews, vertical and horizontal.
    BoardInput(Host& host, ToolButtons& tools, Picture* senk, Picture* waag);

    // Connects the two line previews: a left press draws the line they show, and each hides
    // itself when the pointer leaves it.
    void wire();

    // The board's mouse handlers, shared by the labels that pass their events on; positions
    // are in the coordinates of the control that got the event.
    void Image1MouseDown(Qt::MouseButton button, QPoint pos, QPoint screenPos);
    void Image1MouseMove(QPoint pos, QPoint screenPos);
    void Image1MouseUp(Qt::MouseButton button, QPoint pos);
    // Whether the point (window coordinates) lies on the board over a grid box.
    bool drin(int x, int y) const;
    // The attention flash: a click or Enter on the board while no game runs lets the large
    // star round the start button flash for 125 ms. True when it flashed.
    bool blitz(int x, int y);

    // The main window's keys; the window sees them before its controls.
    void FormKeyDown(QKeyEvent* e);
    void FormKeyUp(QKeyEvent* e);
    // The arrow keys move the pointer three pixels, and the move they cause is looked at at
    // once; any other key gives an open high-score dialog the focus.
    void beikey(int key);
    // The keyboard's press of the picture button under the pointer: its release handler runs
    // as a left release from the main window, so the button keeps its place.
    void go();
    // Tab and Shift+Tab: while the board takes the player's line, the pointer goes to the next
    // (previous) open line in reading order, its preview shown at once; otherwise to the next
    // (previous) button. An open high-score list takes them as any other key.
    void tab(bool backwards);

    // The previews, as the rules show, hide and move them, and load their pictures for the
    // side that moves (green for the player, red for the computer) with the pointer over them.
    QWidget* preview(bool vertical) const;
    void loadLineImages(bool computer);
    void loadLinePointer();
    void hidePreviews();

    // Pointer moves over the board skipped since the last reset (0 or 1).
    int hoverCounter() const { return m_hover; }

private:
    // Draws the line a visible preview shows, when the board takes the player's line now.
    void zieh(bool vertical);
    // Tells the host when the preview shown, or the line it shows, is not the one told last.
    void tellLineUnderPointer();
    // Whether the board takes the player's line now.
    bool takesLine() const;
    void tabToLine(bool backwards);
    void tabToButton(bool backwards);

    Host& m_host;
    ToolButtons& m_tools;
    Picture* m_senk;
    Picture* m_waag;
    int m_hover = 0;
    // The keys whose press reached the main window: a release (or a repeat) of a key pressed
    // elsewhere, in a dialog that has gone meanwhile, does nothing here.
    std::set<int> m_keysDown;
    // The line under the pointer as last told: which preview showed (0 none, 1 vertical,
    // 2 horizontal) and the line.
    int m_toldPreview = 0;
    QPoint m_toldLine;
};

} // namespace quadrolix::ui
