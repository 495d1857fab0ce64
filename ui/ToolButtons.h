// The main window's picture buttons: the pressed look, the option buttons and their faces.
#pragma once

#include <Qt>

class QObject;
class QWidget;

namespace quadrolix::ui {

class TForm1;

class ToolButtons {
public:
    explicit ToolButtons(TForm1& form) : m_form(form) {}

    // Pressed look: an accepted press moves the button one pixel right and down; its release
    // handler moves it back, but only when the release comes from the button itself (a
    // keyboard activation passes the main window and leaves the button where it is).
    bool press(QWidget* button, Qt::MouseButton mouseButton);
    void takeBack(QObject* sender, QWidget* button);

    // The faces of the option buttons and the labels that show the options.
    void beschriften();
    void hellschrift();
    void makeantwort();
    void haufig();

private:
    TForm1& m_form;
};

} // namespace quadrolix::ui
