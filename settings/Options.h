// The four user options kept in section "optionen" of the settings file.
#pragma once

#include <QString>

struct Options {
    int stelle = 3;      // grid shape 0..9, shown as 1..10
    int status = 2;      // computer mode: 0 "Standard", 1 "Zerstreut", 2 "Exakt"
    int hell = 2;        // grid brightness 0..4, shown as 1..5
    bool antwort = true; // delay on
};

// Reads the options (defaults for anything missing or non-numeric), then replaces every value
// outside its range by its default.
Options loadOptions(const QString& path);

// Writes all four options, changed or not, in the order stelle, status, hell, antwort.
void saveOptions(const QString& path, const Options& options);
