// The program's fonts: "Arial" at a character height in pixels, hinted the same way everywhere.
#pragma once

#include <QFont>

namespace quadrolix::ui {

// Text widths differ by a pixel between hinting modes, and label widths feed the layout (the
// centred captions, the right-aligned counters), so every font of the program is made here with
// one hinting mode: full hinting, the crisp glyphs the layout was designed with.
inline constexpr QFont::HintingPreference kHinting = QFont::PreferFullHinting;

// Starts reading the system's font configuration on a thread of its own. Reading it (dozens of
// configuration files) is the largest single step of start-up; begun before the application
// object is made, it runs while the program connects to the display. The same thread looks up
// which installed families stand for "Arial" and "Tahoma" here. Later calls do nothing.
void prepareFonts();

// "Arial" with a character height of px pixels, asked for by the installed family fontconfig
// maps the name to (Liberation Sans, unless Arial itself is installed): the font Qt would end
// up with for "Arial", without Qt's search through its fallbacks for a family it does not
// have. Waits for prepareFonts to finish, if it was started (else looks the family up now).
QFont arial(int px, bool bold = false);
// "Tahoma" (fontconfig maps it to DejaVu Sans), the dialogs' titles and messages.
QFont tahoma(int px, bool bold = false);
// "Courier New" (fontconfig maps it to Liberation Mono), the high-score list's columns.
QFont courierNew(int px, bool bold = false);

} // namespace quadrolix::ui
