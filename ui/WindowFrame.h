// The frame the windows draw for themselves, and what the system's frame would do: the
// frame's look, activation and deactivation, minimising and closing.
#pragma once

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

private:
    TForm1& m_form;
};

} // namespace quadrolix::ui
