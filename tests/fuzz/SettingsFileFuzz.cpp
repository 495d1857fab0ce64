// Fuzz target: the settings file read and rewritten from arbitrary bytes. Checks that a write
// reads back, leaves the other keys as they were, and that erasing removes the section.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "Options.h"
#include "SettingsFile.h"

namespace {
// Both statics are set up on the first call and kept for the whole run, so each input reuses one
// file instead of making a new directory.
const QString& filePath() {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("Quadrolix_x.mrk"));
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString& path = filePath();
    {
        // Truncating removes the previous input's bytes, and the inner scope closes the file, so
        // everything is written before loadOptions() reads it.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // Whatever the bytes are, the loaded options must lie in the ranges the option buttons step
    // through: 0 to 9, 0 to 2 and 0 to 4.
    const Options before = loadOptions(path);
    if (before.stelle < 0 || before.stelle > 9 || before.status < 0 || before.status > 2 ||
        before.hell < 0 || before.hell > 4)
        __builtin_trap();

    SettingsFile file(path);
    // This value is read before the write and compared after it; a missing key gives "-" both
    // times.
    const QString l0 = file.readString(u"Exakt187", u"L0", QStringLiteral("-"));
    if (!file.writeString(u"fz", u"k", u"wert")) __builtin_trap();
    if (file.readString(u"fz", u"k") != QStringLiteral("wert")) __builtin_trap();
    const Options after = loadOptions(path);
    if (after.stelle != before.stelle || after.status != before.status ||
        after.hell != before.hell || after.antwort != before.antwort)
        __builtin_trap();
    if (file.readString(u"Exakt187", u"L0", QStringLiteral("-")) != l0) __builtin_trap();

    // The default "none" differs from the stored "wert", so getting it back shows that the key is
    // gone.
    file.eraseSection(u"fz");
    if (file.readString(u"fz", u"k", QStringLiteral("none")) != QStringLiteral("none"))
        __builtin_trap();
    saveOptions(path, before);
    if (loadOptions(path).stelle != before.stelle) __builtin_trap();
    return 0;
}
