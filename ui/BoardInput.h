// Pointer and keyboard input of the main window: the board's mouse handlers, the line previews
// with their hover counter, the keys, and the keyboard's press of the picture button under the
// pointer.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <map>
#include <memory>

class QKeyEvent;
class QObject;

namespace quadrolix::ui {

class Picture;
class TForm1;

class BoardInput {
public:
    explicit BoardInput(TForm1& form);
    ~BoardInput();

    // Connects the two line previews: a left press draws the line they show, and each hides
    // itself when the pointer leaves it.
    void wire();

    // The board's mouse handlers, shared by the labels that pass their events on; positions
    // are in the coordinates of the control that got the event.
    void Image1MouseDown(Qt::MouseButton button, QPoint pos);
    void Image1MouseMove(QPoint pos);
    void Image1MouseUp(Qt::MouseButton button, QPoint pos);
    // A press on the blocking overlay brings the open dialog to the front: the confirmation
    // when it is open, else the high-score dialog.
    void Image2MouseDown();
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
    // The picture button under the screen point `pt` (turned into window coordinates in
    // place): the first of the search list whose rectangle holds the point and whose
    // condition holds, hidden or not; none when no entry qualifies.
    Picture* wich(QPoint& pt) const;

    // Pointer moves over the board skipped since the last reset (0 or 1).
    int hoverCounter() const { return m_hover; }

    // The release handlers of the picture buttons by name, so that the keyboard can press the
    // button under the pointer: each window part registers the handlers of its own buttons.
    using Handler = std::function<void(QObject* sender, Qt::MouseButton button)>;
    void registerHandler(const QString& name, Handler handler);
    // Calls the handler registered under this name (letters compared without regard to case)
    // as a release of the left button from `sender`; a name without a handler does nothing.
    void ExecuteMethod(QObject* sender, const QString& Bezeichnung);

private:
    class PreviewWatch;

    // Draws the line a visible preview shows, when the board takes the player's line now.
    void zieh(bool vertical);

    TForm1& m_form;
    int m_hover = 0;
    bool m_flashing = false;               // the star of blitz is up
    std::map<QString, Handler> m_handlers; // keyed by the lower-case name
    std::unique_ptr<PreviewWatch> m_watch;
};

} // namespace quadrolix::ui
