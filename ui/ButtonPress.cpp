// The one press and release path of every picture button.
#include "ButtonPress.h"

#include "Controls.h"

namespace quadrolix::ui {

// The lambdas hold `this` and `button`, so this object has to stay at its address as long as the
// button can emit. With the button as context, Qt drops both connections when it is destroyed; the
// entry in m_buttons stays.
void ButtonPress::wire(Picture* button, Accepts accepts, Action released, Action pressed) {
    m_buttons[button] = {std::move(accepts), std::move(released), std::move(pressed)};
    button->setAccessibleRole(QAccessible::Button);
    button->setPressAction([this, button] { click(button); });
    QObject::connect(button, &Picture::mousePressed, button,
                     [this, button](Qt::MouseButton mb) { press(button, mb); });
    QObject::connect(button, &Picture::mouseReleased, button,
                     [this, button](Qt::MouseButton mb) { release(button, button, mb); });
}

void ButtonPress::press(Picture* button, Qt::MouseButton mouseButton) {
    const auto it = m_buttons.find(button);
    if (it == m_buttons.end() || (it->second.accepts && !it->second.accepts(mouseButton))) return;
    // insert reports true just for the first press: a button at (10, 20) goes to (11, 21), and a
    // second mouse button pressed meanwhile leaves it there.
    if (m_pressed.insert(button).second) button->move(button->pos() + QPoint(1, 1));
    if (it->second.pressed) it->second.pressed(button, mouseButton);
}

void ButtonPress::release(QObject* sender, Picture* button, Qt::MouseButton mouseButton) {
    if (sender == button && m_pressed.erase(button)) button->move(button->pos() - QPoint(1, 1));
    const auto it = m_buttons.find(button);
    // `accepts` is not asked here, so the action also gets releases of mouse buttons whose press
    // was refused and has to check `mouseButton` itself.
    if (it != m_buttons.end() && it->second.released) it->second.released(sender, mouseButton);
}

void ButtonPress::click(Picture* button) {
    const auto it = m_buttons.find(button);
    if (it == m_buttons.end()) return;
    QObject* sender = button->window();
    // An empty `accepts` takes every mouse button. Nothing here touches m_pressed, so there is no
    // move to undo.
    if (!it->second.accepts || it->second.accepts(Qt::LeftButton))
        if (it->second.pressed) it->second.pressed(sender, Qt::LeftButton);
    if (it->second.released) it->second.released(sender, Qt::LeftButton);
}

bool ButtonPress::ExecuteMethod(QObject* sender, const QString& Bezeichnung) {
    for (const auto& [button, wiring] : m_buttons)
        if ((button->objectName() + QStringLiteral("MouseUp"))
                .compare(Bezeichnung, Qt::CaseInsensitive) == 0) {
            release(sender, button, Qt::LeftButton);
            // Returning at once keeps the loop from going on over m_buttons after the action has
            // run.
            return true;
        }
    return false;
}

void ButtonPress::putBack(QWidget* button) {
    // Erasing the entry makes the later release find nothing, so the button is not moved back
    // twice.
    if (m_pressed.erase(button)) button->move(button->pos() - QPoint(1, 1));
}

} // namespace quadrolix::ui
