// The program's version record: compiled in from CMake, read back as "major.minor".
#include "Platform.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

#ifndef QUADROLIX_VERSION
#define QUADROLIX_VERSION ""
#endif

namespace quadrolix::platform {

namespace {
const QString kNoVersion = QStringLiteral("nicht ermittelt");
} // namespace

QString compiledVersion() {
    return QStringLiteral(QUADROLIX_VERSION);
}

QString versionText(const QString& version) {
    // "major.minor", optionally followed by further ".number" parts: decimal digits only.
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 2) return kNoVersion;
    for (const QString& part : parts)
        if (part.isEmpty() ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return kNoVersion;
    bool okMajor = false, okMinor = false;
    const uint major = parts[0].toUInt(&okMajor);
    const uint minor = parts[1].toUInt(&okMinor);
    // The version record holds major and minor as 16-bit words.
    if (!okMajor || !okMinor || major > 0xFFFF || minor > 0xFFFF) return kNoVersion;
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString dateiversion(const QString& path) {
    // The version record belongs to the program file; there is none without the file.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return kNoVersion;
    return versionText(compiledVersion());
}

} // namespace quadrolix::platform
