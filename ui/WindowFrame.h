// The frame the windows draw for themselves, and what the system's frame would do: the
// frame's look, activation and deactivation, minimising and closing.
#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

class QObject;
class QWidget;

namespace quadrolix::ui {

class TForm1;

class WindowFrame {
public:
    explicit WindowFrame(TForm1& form) : m_form(form) {}

    // The main window's frame on its board picture, active or inactive colours.
    void graurand(bool active);

    // The program's activation and deactivation.
    void myactivate();
    void mydeactivate();

    // Minimise and close (the pressed look comes from the tool buttons).
    void minMouseDown(QWidget* sender, Qt::MouseButton button);
    void minMouseUp(QObject* sender, Qt::MouseButton button);
    void ausMouseUp(QObject* sender, Qt::MouseButton button);
    // The close question: asked only when something would be lost.
    void FormCloseQuery(bool& canClose);

    // Dragging, one drag at a time for all six windows: festlegen on the press takes the
    // pointer's offset from the window's corner, verschieben follows the pointer, korr on the
    // release puts the window back into the work area.
    void festlegen(QWidget* window);
    void verschieben(QWidget* window);
    void korr(QWidget* window);
    bool dragging() const { return m_dragging; }
    void endDrag() { m_dragging = false; }
    // The work area of the screen nearest the main window.
    QRect arbeitsbereich() const;

private:
    TForm1& m_form;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace quadrolix::ui
