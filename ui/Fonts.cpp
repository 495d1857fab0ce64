// The program's fonts.
#include "Fonts.h"

namespace quadrolix::ui {

QFont arial(int px, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(kHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace quadrolix::ui
