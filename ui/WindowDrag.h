// Dragging the windows by their backgrounds and labels: one drag at a time for all six
// windows, and the window put back into the screen's work area when it is let go.
#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

class QWidget;

namespace quadrolix::ui {

class WindowDrag {
public:
    // `mainWindow` decides which screen's work area a released window is put back into.
    explicit WindowDrag(const QWidget& mainWindow) : m_main(mainWindow) {}

    // festlegen, on the press that starts a drag: the pointer's offset from the window's
    // corner (screen positions are those of the mouse events, so a drag follows the pointer
    // exactly even when the events are handled late).
    void festlegen(QWidget* window, QPoint screenPos);
    // verschieben: the window follows the pointer.
    void verschieben(QWidget* window, QPoint screenPos);
    // korr, on the release: the window back into the work area.
    void korr(QWidget* window);
    bool dragging() const { return m_dragging; }
    void endDrag() { m_dragging = false; }
    // The work area of the screen nearest the main window.
    QRect arbeitsbereich() const;

    // korr's rule: the top-left corner of `window` moved back into `area`. A window partly
    // left of (above) the area moves right (down) to its edge, one partly right of (below) it
    // moves left (up); a window larger than the area keeps its left (top) edge on the area's.
    static QPoint korrigiert(QRect window, QRect area);
    // A screen as the work-area choice sees it: its whole rectangle and its work area.
    struct ScreenArea {
        QRect geometry;
        QRect available;
    };
    // The work area of the screen that shares most of `window`; for a window on no screen at
    // all, that of the screen whose centre is nearest.
    static QRect nearestWorkArea(QRect window, const std::vector<ScreenArea>& screens);

private:
    const QWidget& m_main;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace quadrolix::ui
