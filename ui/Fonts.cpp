// The program's fonts.
#include "Fonts.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace quadrolix::ui {

namespace {

// fontconfig builds its configuration once per process; whichever thread comes first does it,
// and Qt's font database then finds it ready.
std::future<void>& preparation() {
    static std::future<void> f;
    return f;
}

QFont font(const QString& family, int px, bool bold) {
    if (const std::future<void>& f = preparation(); f.valid()) f.wait();
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(kHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

void prepareFonts() {
    std::future<void>& f = preparation();
    if (!f.valid()) f = std::async(std::launch::async, [] { FcInit(); });
}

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
