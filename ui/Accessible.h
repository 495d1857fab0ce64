// The program's own controls as a screen reader meets them, through Qt's accessibility bridge.
#pragma once

namespace quadrolix::ui {

// Makes Qt describe the surface, the labels and the pictures by their own faces (role, name,
// description, the press of a picture button). Called by every such control as it is made;
// does its work once.
void installAccessibleFaces();

} // namespace quadrolix::ui
