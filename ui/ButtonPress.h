// The one press and release path of every picture button, in the main window and in the
// dialogs alike.
#pragma once

#include <QString>
#include <Qt>

#include <functional>
#include <map>
#include <set>

class QObject;
class QWidget;

namespace quadrolix::ui {

class Picture;

// A press the button accepts moves it one pixel right and down (its pressed look); the release
// takes that back before anything else happens, and then the button acts. Only the release
// that comes from the button itself moves it: the keyboard presses a button by running its
// release with the main window as the sender, and the button stays where it is. A release
// never moves a button that no press moved, and a second press on a pressed button changes
// nothing.
class ButtonPress {
public:
    // Whether a press of this mouse button is taken (the pressed look, and `pressed` runs).
    using Accepts = std::function<bool(Qt::MouseButton)>;
    // What the button does; `sender` is the button itself, or the main window for a key.
    using Action = std::function<void(QObject* sender, Qt::MouseButton)>;

    // Connects the button's press and release. `released` runs after every release, its
    // pressed look already taken back; `pressed` (rarely needed) after an accepted press.
    void wire(Picture* button, Accepts accepts, Action released, Action pressed = {});

    // The release of a wired button: the pressed look back, then its action.
    void release(QObject* sender, Picture* button, Qt::MouseButton mouseButton);
    // A whole click of the left button, as a screen reader's press asks for it: the press's
    // work (when the button takes the press) and the release's, with the button left in its
    // place (the sender is the button's window, as for a key).
    void click(Picture* button);
    // ExecuteMethod: runs the release of the button whose handler has this name (the button's
    // name followed by "MouseUp", letters compared without regard to case) as a left release
    // from `sender`; false when no wired button has that name.
    bool ExecuteMethod(QObject* sender, const QString& Bezeichnung);

    // Puts a pressed button back in its place now, whatever its release will do.
    void putBack(QWidget* button);

private:
    void press(Picture* button, Qt::MouseButton mouseButton);

    struct Wiring {
        Accepts accepts;
        Action released;
        Action pressed;
    };
    std::map<Picture*, Wiring> m_buttons;
    std::set<const QWidget*> m_pressed;
};

// The mouse buttons the picture buttons take: the left one, and for the option buttons the
// right one too.
inline bool leftButton(Qt::MouseButton b) {
    return b == Qt::LeftButton;
}
inline bool leftOrRightButton(Qt::MouseButton b) {
    return b == Qt::LeftButton || b == Qt::RightButton;
}

} // namespace quadrolix::ui
