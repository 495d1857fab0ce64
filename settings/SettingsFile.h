// The program's settings file: where it lives and how sections and keys are read and written.
#pragma once

#include <QAnyStringView>
#include <QString>
#include <utility>
#include <vector>

// The one path every reader and writer of the settings file uses: the user's documents folder
// followed by "/Quadrolix_x.mrk", or the bare file name (current directory) when the documents
// folder cannot be found. Computed on first use and kept for the program's lifetime. A
// documents folder that does not exist yet is made by the first write of the file.
QString settingsFilePath();

// Replaces the cached path (tests, or a front end that knows better). An empty path restores
// the normal lookup on the next call of settingsFilePath().
void overrideSettingsFilePath(const QString& path);

// A settings file of the INI kind, opened on a path. Every operation opens the file, does its
// work and closes it again; no handle stays open between calls.
//
// Layout: "[section]" lines followed by "key=value" lines. Sections and keys match without
// regard to ASCII case; surrounding blanks are ignored, and so is a UTF-8 byte-order mark at
// the start of the file. Lines the reader does not understand
// (garbage, binary bytes, overlong lines) are kept byte for byte when the file is rewritten.
//
// Writes are all-or-nothing: the new content goes to a temporary file beside the old one,
// which then replaces it. A file that cannot be read completely, is not a regular file, or is
// marked read-only is never replaced, so a write can fail but never destroys content.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    const QString& path() const { return m_path; }

    // Integer in decimal with an optional sign; missing, empty, non-numeric or out of the int
    // range gives the default.
    int readInteger(QAnyStringView section, QAnyStringView key, int defaultValue) const;
    // Read as an integer: any value other than 0 is true.
    bool readBool(QAnyStringView section, QAnyStringView key, bool defaultValue) const;
    // The value as stored (blanks around it removed); missing gives the default.
    QString readString(QAnyStringView section, QAnyStringView key,
                       const QString& defaultValue = QString()) const;

    void writeInteger(QAnyStringView section, QAnyStringView key, int value);
    void writeBool(QAnyStringView section, QAnyStringView key, bool value); // stored as 1 or 0
    void writeString(QAnyStringView section, QAnyStringView key, QAnyStringView value);
    // Several keys of one section in a single atomic rewrite, in the given order.
    void writeStrings(QAnyStringView section,
                      const std::vector<std::pair<QString, QString>>& values);
    // Removes every "[section]" block of that name together with its keys.
    void eraseSection(QAnyStringView section);

    bool exists() const { return exists(m_path); }
    static bool exists(const QString& path);

    // Result of the last write: false when the file could not be replaced. The program does
    // not act on it; tests do.
    bool lastWriteSucceeded() const { return m_lastWriteOk; }

private:
    struct Edit {
        QByteArray section;
        QByteArray key;
        QByteArray value;
        bool erase = false; // remove the whole section instead
    };
    void apply(const std::vector<Edit>& edits);

    QString m_path;
    bool m_lastWriteOk = true;
};
