// The program's own windows and controls as a screen reader meets them, through Qt's
// accessibility bridge.
#pragma once

class QAccessibleInterface;
class QObject;

namespace quadrolix::ui {

// A widget that makes its own face for a screen reader (its role, its name, what pressing it
// does) instead of the face Qt would give a plain widget.
class HasAccessibleFace {
public:
    virtual QAccessibleInterface* makeAccessibleFace() = 0;

protected:
    ~HasAccessibleFace() = default;
};

// Makes Qt ask such widgets for their faces. Called by each of them as
// it is made; does its work once.
void installAccessibleFaces();

// Drops the face Qt may have made for a window while it was still being made (before it knew
// the window for what it is): the next question makes the right one.
void renewAccessibleFace(QObject* window);

} // namespace quadrolix::ui
