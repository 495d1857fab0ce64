// Loading and saving the four user options.
#include "Options.h"

#include "SettingsFile.h"

namespace {
const QString kSection = QStringLiteral("optionen");

// Both bounds are inclusive, and a value outside them is replaced rather than clamped: a stored
// hell of 7 becomes 2, not 4.
int inRange(int value, int low, int high, int replacement) {
    return value < low || value > high ? replacement : value;
}
} // namespace

Options loadOptions(const QString& path) {
    // The fallbacks come from the member initialisers in Options, so changing one there changes
    // both the missing-value and the out-of-range result.
    const Options defaults;
    Options o;
    {
        const SettingsFile file(path);
        o.stelle = file.readInteger(kSection, u"stelle", defaults.stelle);
        o.status = file.readInteger(kSection, u"status", defaults.status);
        o.hell = file.readInteger(kSection, u"hell", defaults.hell);
        o.antwort = file.readBool(kSection, u"antwort", defaults.antwort);
    }
    // These limits must follow the valid ranges of the fields; a new grid shape, for example,
    // would be reset to the default until its limit is raised.
    o.stelle = inRange(o.stelle, 0, 9, defaults.stelle);
    o.status = inRange(o.status, 0, 2, defaults.status);
    o.hell = inRange(o.hell, 0, 4, defaults.hell);
    return o;
}

// Values are written as they are, without a range check; loadOptions applies the limits on the
// next read.
void saveOptions(const QString& path, const Options& options) {
    SettingsFile file(path);
    file.writeStrings(kSection, {{QStringLiteral("stelle"), QString::number(options.stelle)},
                                 {QStringLiteral("status"), QString::number(options.status)},
                                 {QStringLiteral("hell"), QString::number(options.hell)},
                                 {QStringLiteral("antwort"), options.antwort ? "1" : "0"}});
}
