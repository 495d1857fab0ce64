// The settings file: path rule, a streaming INI reader and an atomic, content-preserving writer.
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <mutex>
#include <optional>

namespace {

const char* const kFileName = "Quadrolix_x.mrk";

std::mutex g_pathMutex;
std::optional<QString> g_path;
// The documents folder the path rule found; made before the first write when it is missing.
QString g_documentsFolder;

// The UTF-8 byte-order mark some editors put in front of a file's first line.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Lines are read in pieces of at most this many bytes, so that a damaged file with a
// gigantic line costs no more memory than a sane one.
constexpr qint64 kPieceMax = 4096;
// A value longer than this is cut when read; no value the program writes comes close.
constexpr qsizetype kValueMax = 1 << 20;
// Blank lines held back at the end of a section before they are passed on.
constexpr qsizetype kBlankHoldMax = 1 << 16;

bool equalsIgnoreAsciiCase(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

enum class LineKind { Blank, Header, Key, Other };

struct Line {
    QByteArray raw;       // first piece, as read (line end included when it fits)
    bool complete = true; // false: more pieces of this line follow
    LineKind kind = LineKind::Other;
    QByteArray name;  // section name or key
    QByteArray value; // value of a key line (first piece only)
};

// Reads the next piece of the current line into `raw`; false at end of file or on an error.
bool readPiece(QFile& f, QByteArray& raw, bool& complete) {
    raw.resize(kPieceMax + 1);
    const qint64 n = f.readLine(raw.data(), kPieceMax + 1);
    if (n <= 0) {
        raw.clear();
        return false;
    }
    raw.resize(n);
    complete = raw.endsWith('\n') || f.atEnd();
    return true;
}

QByteArray withoutLineEnd(const QByteArray& raw) {
    qsizetype n = raw.size();
    while (n > 0 && (raw[n - 1] == '\n' || raw[n - 1] == '\r'))
        --n;
    return raw.left(n);
}

void classify(Line& line, bool firstLine) {
    QByteArray text = withoutLineEnd(line.raw);
    // A byte-order mark belongs to the file, not to its first line: the header it precedes is
    // read as the header it is (the raw line keeps the mark, so a rewrite keeps it too).
    if (firstLine && text.startsWith(kByteOrderMark)) text.remove(0, 3);
    text = text.trimmed();
    if (text.isEmpty()) {
        line.kind = line.complete ? LineKind::Blank : LineKind::Other;
        return;
    }
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close > 0) {
            line.kind = LineKind::Header;
            line.name = text.mid(1, close - 1).trimmed();
            return;
        }
    }
    const qsizetype eq = text.indexOf('=');
    if (eq > 0) {
        line.kind = LineKind::Key;
        line.name = text.left(eq).trimmed();
        line.value = text.mid(eq + 1).trimmed();
        if (!line.name.isEmpty()) return;
    }
    line.kind = LineKind::Other;
}

bool readLine(QFile& f, Line& line) {
    line = Line{};
    const bool firstLine = f.pos() == 0;
    if (!readPiece(f, line.raw, line.complete)) return false;
    classify(line, firstLine);
    return true;
}

// Passes the remaining pieces of an overlong line to `out` (or drops them when out is null).
bool finishLine(QFile& f, const Line& line, QIODevice* out) {
    bool complete = line.complete;
    QByteArray piece;
    while (!complete) {
        if (!readPiece(f, piece, complete)) return true;
        if (out && out->write(piece) != piece.size()) return false;
    }
    return true;
}

// Only regular files are opened: a directory, a pipe or a device in the file's place must
// neither block nor be replaced.
bool openRegular(QFile& f) {
    const QFileInfo info(f.fileName());
    if (!info.exists() || !info.isFile()) return false;
    return f.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> lookup(const QString& path, QByteArrayView section, QByteArrayView key) {
    QFile f(path);
    if (!openRegular(f)) return std::nullopt;
    bool inSection = false;
    bool seenSection = false;
    Line line;
    while (readLine(f, line)) {
        if (line.kind == LineKind::Header) {
            // Only the first block of a section counts, for readers and writers alike.
            if (inSection) return std::nullopt;
            if (!seenSection && equalsIgnoreAsciiCase(line.name, section))
                inSection = seenSection = true;
        } else if (inSection && line.kind == LineKind::Key &&
                   equalsIgnoreAsciiCase(line.name, key)) {
            if (line.complete) return line.value;
            // An overlong value: join its pieces first, so that blanks where one piece ends
            // stay inside the value.
            QByteArray value = line.raw.mid(line.raw.indexOf('=') + 1);
            bool complete = false;
            QByteArray piece;
            while (!complete && value.size() < kValueMax && readPiece(f, piece, complete))
                value += piece;
            value = withoutLineEnd(value).trimmed().left(kValueMax);
            return value;
        }
        finishLine(f, line, nullptr);
    }
    return std::nullopt;
}

bool validName(const QByteArray& name, char forbidden) {
    if (name.trimmed() != name || name.isEmpty()) return false;
    for (char c : name)
        if (c == '\n' || c == '\r' || c == '\0' || c == forbidden) return false;
    return true;
}

// A value must stay on its line: line breaks would start new keys or sections.
QByteArray oneLine(QAnyStringView value) {
    QByteArray bytes = value.toString().toUtf8();
    for (char& c : bytes)
        if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    return bytes;
}

} // namespace

QString settingsFilePath() {
    std::lock_guard lock(g_pathMutex);
    if (!g_path) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        g_documentsFolder = folder;
        if (folder.isEmpty())
            g_path = QString::fromLatin1(kFileName);
        else
            g_path = folder + (folder.endsWith(u'/') ? "" : "/") + QString::fromLatin1(kFileName);
    }
    return *g_path;
}

void overrideSettingsFilePath(const QString& path) {
    std::lock_guard lock(g_pathMutex);
    g_documentsFolder.clear();
    if (path.isEmpty())
        g_path.reset();
    else
        g_path = path;
}

namespace {

// Many homes have no documents folder (it is made by the desktop's first-login tools): the one
// the path rule named is made, as those tools would, so that the options and high scores are
// kept. Only that folder, and only its last step; any other missing folder stays missing.
void makeDocumentsFolderFor(const QString& path) {
    QString folder;
    {
        std::lock_guard lock(g_pathMutex);
        folder = g_documentsFolder;
    }
    if (folder.isEmpty() || QFileInfo(path).absolutePath() != QDir::cleanPath(folder)) return;
    if (!QFileInfo(folder).isDir()) QDir().mkdir(folder);
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

bool SettingsFile::exists(const QString& path) {
    return QFileInfo(path).isFile();
}

QString SettingsFile::readString(QAnyStringView section, QAnyStringView key,
                                 const QString& defaultValue) const {
    const auto value = lookup(m_path, section.toString().toUtf8(), key.toString().toUtf8());
    return value ? QString::fromUtf8(*value) : defaultValue;
}

int SettingsFile::readInteger(QAnyStringView section, QAnyStringView key, int defaultValue) const {
    const auto value = lookup(m_path, section.toString().toUtf8(), key.toString().toUtf8());
    if (!value) return defaultValue;
    bool ok = false;
    const int number = value->toInt(&ok, 10);
    return ok ? number : defaultValue;
}

bool SettingsFile::readBool(QAnyStringView section, QAnyStringView key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void SettingsFile::writeInteger(QAnyStringView section, QAnyStringView key, int value) {
    apply({Edit{section.toString().toUtf8(), key.toString().toUtf8(), QByteArray::number(value)}});
}

void SettingsFile::writeBool(QAnyStringView section, QAnyStringView key, bool value) {
    writeInteger(section, key, value ? 1 : 0);
}

void SettingsFile::writeString(QAnyStringView section, QAnyStringView key, QAnyStringView value) {
    apply({Edit{section.toString().toUtf8(), key.toString().toUtf8(), oneLine(value)}});
}

void SettingsFile::writeStrings(QAnyStringView section,
                                const std::vector<std::pair<QString, QString>>& values) {
    std::vector<Edit> edits;
    const QByteArray s = section.toString().toUtf8();
    for (const auto& [key, value] : values)
        edits.push_back(Edit{s, key.toUtf8(), oneLine(value)});
    apply(edits);
}

void SettingsFile::eraseSection(QAnyStringView section) {
    apply({Edit{section.toString().toUtf8(), {}, {}, true}});
}

// One pass over the old file into a temporary one: the first block of each written section gets
// its keys replaced in place (new keys go after its last non-blank line), erased sections are
// left out, sections not found are appended, and every other byte is copied as it was.
void SettingsFile::apply(const std::vector<Edit>& edits) {
    m_lastWriteOk = false;

    struct Target {
        QByteArray section;
        std::vector<std::pair<QByteArray, QByteArray>> keys; // key, value
        std::vector<bool> written;
        bool seen = false;
    };
    std::vector<Target> targets;
    std::vector<QByteArray> erased;
    for (const Edit& e : edits) {
        if (!validName(e.section, ']')) return;
        if (e.erase) {
            erased.push_back(e.section);
            continue;
        }
        if (!validName(e.key, '=')) return;
        auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) {
            return equalsIgnoreAsciiCase(t.section, e.section);
        });
        if (it == targets.end()) {
            targets.push_back(Target{e.section, {}, {}, false});
            it = targets.end() - 1;
        }
        auto same = std::find_if(it->keys.begin(), it->keys.end(), [&](const auto& kv) {
            return equalsIgnoreAsciiCase(kv.first, e.key);
        });
        if (same != it->keys.end())
            same->second = e.value;
        else
            it->keys.emplace_back(e.key, e.value);
    }
    for (Target& t : targets)
        t.written.assign(t.keys.size(), false);

    const QFileInfo info(m_path);
    QFile in(m_path);
    const bool hadFile = info.exists() || info.isSymLink();
    qint64 expectedSize = 0;
    if (hadFile) {
        // Never replace what cannot be read in full, nor a file the user made read-only.
        if (!info.isFile() || !(info.permissions() & QFileDevice::WriteOwner)) return;
        if (!in.open(QIODevice::ReadOnly)) return;
        expectedSize = in.size();
    }

    if (!hadFile) makeDocumentsFolderFor(m_path);
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly)) return;

    QByteArray newline = "\n";
    bool newlineKnown = false;
    bool endsWithNewline = true;
    qint64 bytesRead = 0;
    bool ok = true;
    auto put = [&](const QByteArray& bytes) {
        if (bytes.isEmpty()) return;
        if (out.write(bytes) != bytes.size()) ok = false;
        endsWithNewline = bytes.endsWith('\n');
    };

    int current = -1;      // index into targets of the block being copied, or -1
    bool skipping = false; // inside an erased block
    QByteArray heldBlanks;
    auto putPendingKeys = [&](Target& t) {
        for (size_t i = 0; i < t.keys.size(); ++i) {
            if (t.written[i]) continue;
            if (!endsWithNewline) put(newline);
            put(t.keys[i].first + '=' + t.keys[i].second + newline);
            t.written[i] = true;
        }
    };
    auto closeBlock = [&] {
        if (current >= 0) putPendingKeys(targets[current]);
        put(heldBlanks);
        heldBlanks.clear();
        current = -1;
    };

    if (hadFile) {
        Line line;
        while (ok && readLine(in, line)) {
            bytesRead += line.raw.size();
            if (!newlineKnown && line.raw.endsWith('\n')) {
                newlineKnown = true;
                if (line.raw.endsWith("\r\n")) newline = "\r\n";
            }
            bool copyRest = true;
            if (line.kind == LineKind::Header) {
                closeBlock();
                skipping = std::any_of(erased.begin(), erased.end(), [&](const QByteArray& s) {
                    return equalsIgnoreAsciiCase(s, line.name);
                });
                if (!skipping) {
                    for (size_t i = 0; i < targets.size(); ++i) {
                        if (!targets[i].seen &&
                            equalsIgnoreAsciiCase(targets[i].section, line.name)) {
                            targets[i].seen = true;
                            current = int(i);
                        }
                    }
                    put(line.raw);
                } else {
                    copyRest = false;
                }
            } else if (skipping) {
                copyRest = false;
            } else if (current >= 0 && line.kind == LineKind::Blank) {
                heldBlanks += line.raw;
                if (heldBlanks.size() > kBlankHoldMax) {
                    put(heldBlanks);
                    heldBlanks.clear();
                }
            } else {
                put(heldBlanks);
                heldBlanks.clear();
                bool replaced = false;
                if (current >= 0 && line.kind == LineKind::Key) {
                    Target& t = targets[current];
                    for (size_t i = 0; i < t.keys.size(); ++i) {
                        if (!t.written[i] && equalsIgnoreAsciiCase(t.keys[i].first, line.name)) {
                            put(t.keys[i].first + '=' + t.keys[i].second + newline);
                            t.written[i] = true;
                            replaced = true;
                            break;
                        }
                    }
                }
                if (replaced)
                    copyRest = false;
                else
                    put(line.raw);
            }
            // The rest of an overlong line shares the fate of its first piece.
            bool complete = line.complete;
            QByteArray piece;
            while (ok && !complete && readPiece(in, piece, complete)) {
                bytesRead += piece.size();
                if (copyRest) put(piece);
            }
        }
        closeBlock();
        // A read error or a file that changed size under us: keep the old file.
        if (in.error() != QFileDevice::NoError || bytesRead != expectedSize) ok = false;
    }

    for (Target& t : targets) {
        if (t.seen) continue;
        if (!endsWithNewline) put(newline);
        put('[' + t.section + ']' + newline);
        putPendingKeys(t);
    }

    if (!ok) {
        out.cancelWriting();
        return;
    }
    m_lastWriteOk = out.commit();
}
