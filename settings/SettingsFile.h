// The program's settings file: where it lives and how sections and keys are read and written.
#pragma once

#include "FileAccess.h"

#include <QAnyStringView>
#include <QString>
#include <utility>
#include <vector>

// The one path every reader and writer of the settings file uses: the user's documents folder
// followed by "/Quadrolix_x.mrk", or the bare file name (current directory) when the documents
// folder cannot be found. Computed on first use and kept for the program's lifetime.
QString settingsFilePath();

// The same rule, applied now (settingsFilePath keeps its first answer).
QString findSettingsFilePath();

struct SettingsEdit; // one key to write, or one section to erase

// A settings file of the INI kind, opened on a path. Every operation opens the file, does its
// work and closes it again; no handle stays open between calls.
//
// Layout: "[section]" lines followed by "key=value" lines, each line ended by CR LF, LF or CR
// alone (all three are read). Sections and keys match without regard to ASCII case;
// surrounding blanks are ignored, and so is a UTF-8 byte-order mark at the start of the file.
// Lines the reader does not understand (garbage, binary bytes, overlong lines) are kept byte for
// byte when the file is rewritten; the lines a write adds or changes end as the file's first
// line ends, or with CR LF in a file that has no line end yet.
//
// The path may be a link the user made to a file of their own elsewhere; any other link, and
// anything but a regular file, is neither read nor written through (SettingsFileHandle). Writes
// are all-or-nothing (replaceSettingsFile): a write can fail, but it never destroys content.
// A write of a file that does not exist yet makes the folder it goes into when that folder is
// the user's documents folder (many homes have none yet): that folder alone, and only in a home
// that exists. Any other missing folder stays missing, and the write fails.
class SettingsFile {
public:
    // `writes`: the system calls replacements go through (tests put in failing ones).
    explicit SettingsFile(QString path, FileWrites& writes = FileWrites::system());

    // Integer in decimal with an optional sign; missing, empty, non-numeric or out of the int
    // range gives the default.
    int readInteger(QAnyStringView section, QAnyStringView key, int defaultValue) const;
    // Read as an integer: any value other than 0 is true.
    bool readBool(QAnyStringView section, QAnyStringView key, bool defaultValue) const;
    // The value as stored (blanks around it removed); missing gives the default.
    QString readString(QAnyStringView section, QAnyStringView key,
                       const QString& defaultValue = QString()) const;

    // Each write is one replacement of the file, and says whether it is in place. The program
    // does not act on a failed write: the old file is still there, as it was.
    bool writeInteger(QAnyStringView section, QAnyStringView key, int value);
    bool writeBool(QAnyStringView section, QAnyStringView key, bool value); // stored as 1 or 0
    bool writeString(QAnyStringView section, QAnyStringView key, QAnyStringView value);
    // Several keys of one section in a single atomic rewrite, in the given order.
    bool writeStrings(QAnyStringView section,
                      const std::vector<std::pair<QString, QString>>& values);
    // Removes every "[section]" block of that name together with its keys.
    bool eraseSection(QAnyStringView section);

    // Whether there is a settings file the program may read at the path.
    bool exists() const { return exists(m_path); }
    static bool exists(const QString& path);

private:
    bool apply(const std::vector<SettingsEdit>& edits);

    QString m_path;
    FileWrites* m_writes;
};
