// The program's fonts.
#include "Fonts.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <string>

namespace quadrolix::ui {

namespace {

// The installed families the program's font names stand for here.
struct Families {
    QString arial = QStringLiteral("Arial");
    QString tahoma = QStringLiteral("Tahoma");
};

// The family fontconfig picks for a name, as Qt would pick it: the best match of the name's
// pattern after the configuration's substitutions. The name itself when nothing matches.
QString installedFamily(const char* name) {
    QString family = QString::fromLatin1(name);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return family;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* found = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch && found)
            family = QString::fromUtf8(reinterpret_cast<const char*>(found));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

Families readFamilies() {
    FcInit();
    return {installedFamily("Arial"), installedFamily("Tahoma")};
}

// fontconfig builds its configuration once per process; whichever thread comes first does it,
// and Qt's font database then finds it ready. The same thread then looks up the installed
// families of the program's two font names.
std::shared_future<Families>& preparation() {
    static std::shared_future<Families> f;
    return f;
}

const Families& families() {
    std::shared_future<Families>& f = preparation();
    if (!f.valid()) f = std::async(std::launch::deferred, readFamilies).share();
    return f.get();
}

QFont font(const QString& family, int px, bool bold) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(kHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

void prepareFonts() {
    std::shared_future<Families>& f = preparation();
    if (!f.valid()) f = std::async(std::launch::async, readFamilies).share();
}

QFont arial(int px, bool bold) {
    return font(families().arial, px, bold);
}

QFont tahoma(int px, bool bold) {
    return font(families().tahoma, px, bold);
}

QFont courierNew(int px, bool bold) {
    return font(QStringLiteral("Courier New"), px, bold);
}

} // namespace quadrolix::ui
