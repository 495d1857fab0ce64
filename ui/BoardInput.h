// Pointer and keyboard input of the main window: the board's mouse handlers and the keys.
#pragma once

#include <QPoint>
#include <Qt>

class QKeyEvent;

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

private:
    TForm1& m_form;
    int m_hover = 0;
};

} // namespace quadrolix::ui
