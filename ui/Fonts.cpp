// The program's fonts.
#include "Fonts.h"

namespace quadrolix::ui {

namespace {

QFont font(const QString& family, int px, bool bold) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(kHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QFont arial(int px, bool bold) {
    return font(QStringLiteral("Arial"), px, bold);
}

QFont tahoma(int px, bool bold) {
    return font(QStringLiteral("Tahoma"), px, bold);
}

QFont courierNew(int px, bool bold) {
    return font(QStringLiteral("Courier New"), px, bold);
}

} // namespace quadrolix::ui
