// Dragging the windows and putting them back into the work area.
#include "WindowDrag.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quadrolix::ui {

void WindowDrag::festlegen(QWidget* window, QPoint screenPos) {
    m_dragOffset = screenPos - window->pos();
    m_dragging = true;
}

void WindowDrag::verschieben(QWidget* window, QPoint screenPos) {
    window->move(screenPos - m_dragOffset);
}

QRect WindowDrag::nearestWorkArea(QRect window, const std::vector<ScreenArea>& screens) {
    const ScreenArea* nearest = nullptr;
    long best = 0;
    for (const ScreenArea& s : screens) {
        const QRect shared = s.geometry.intersected(window);
        const long area = shared.isEmpty() ? 0 : long(shared.width()) * shared.height();
        if (area > best) {
            best = area;
            nearest = &s;
        }
    }
    if (!nearest) { // off every screen: the one whose centre is closest
        long closest = -1;
        for (const ScreenArea& s : screens) {
            const QPoint d = s.geometry.center() - window.center();
            const long dist = long(d.x()) * d.x() + long(d.y()) * d.y();
            if (closest < 0 || dist < closest) {
                closest = dist;
                nearest = &s;
            }
        }
    }
    return nearest ? nearest->available : QRect();
}

QRect WindowDrag::arbeitsbereich() const {
    std::vector<ScreenArea> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens.push_back({s->geometry(), s->availableGeometry()});
    return nearestWorkArea(m_main.frameGeometry(), screens);
}

QPoint WindowDrag::korrigiert(QRect window, QRect area) {
    // Right and bottom edges are exclusive here: a window fits when left + width <= the
    // area's left + width.
    int left = window.x();
    int top = window.y();
    if (left < area.x())
        left = area.x();
    else if (left + window.width() > area.x() + area.width())
        left = area.x() + area.width() - window.width();
    if (top < area.y())
        top = area.y();
    else if (top + window.height() > area.y() + area.height())
        top = area.y() + area.height() - window.height();
    // Too large for the area: the left and top edges stay on it, where the window's own
    // controls begin, rather than off the screen.
    left = std::max(left, area.x());
    top = std::max(top, area.y());
    return {left, top};
}

void WindowDrag::korr(QWidget* w) {
    const QRect r = arbeitsbereich();
    if (r.isEmpty()) return;
    w->move(korrigiert(w->frameGeometry(), r));
}

} // namespace quadrolix::ui
