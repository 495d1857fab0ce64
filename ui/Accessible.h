// The program's own controls as a screen reader meets them, through Qt's accessibility bridge.
#pragma once

class QObject;

namespace quadrolix::ui {

// Makes Qt describe the surface, the labels and the pictures by their own faces (role, name,
// description, the press of a picture button). Called by every such control as it is made;
// does its work once.
void installAccessibleFaces();

// Drops the face Qt may have made for a window while it was still being made (before it knew
// the window for what it is): the next question makes the right one.
void renewAccessibleFace(QObject* window);

} // namespace quadrolix::ui
