// The manual's pictures: the main window, the board in play, the ten grid shapes, the buttons,
// the pointers and the dialogs, painted from the program's own art and board painting.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace quadrolix::manual {

// A picture by its name in the manual's text ("fenster", "form-3", "knopf-gtt", ...). Pictures
// are painted at a multiple of their size, with the device pixel ratio set to match, so that
// their logical size is the size the game shows and their pixels stay sharp when printed.
// Throws std::runtime_error for an unknown name.
QImage figure(const QString& name);

// Every name figure() knows.
QStringList figureNames();

} // namespace quadrolix::manual
