// Pointer and keyboard input of the main window: the board's mouse handlers and the keys.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <map>

class QKeyEvent;
class QObject;

namespace quadrolix::ui {

class TForm1;

class BoardInput {
public:
    explicit BoardInput(TForm1& form) : m_form(form) {}

    // The board's mouse handlers, shared by the labels that pass their events on; positions
    // are in the coordinates of the control that got the event.
    void Image1MouseDown(Qt::MouseButton button, QPoint pos);
    void Image1MouseMove(QPoint pos);
    void Image1MouseUp(Qt::MouseButton button, QPoint pos);
    // Whether the point (window coordinates) lies on the board over a grid box.
    bool drin(int x, int y) const;

    // The main window's keys; the window sees them before its controls.
    void FormKeyDown(QKeyEvent* e);
    void FormKeyUp(QKeyEvent* e);
    // The arrow keys move the pointer three pixels, and the move they cause is looked at at
    // once; any other key gives an open high-score dialog the focus.
    void beikey(int key);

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
    TForm1& m_form;
    int m_hover = 0;
    std::map<QString, Handler> m_handlers; // keyed by the lower-case name
};

} // namespace quadrolix::ui
