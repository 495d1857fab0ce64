// The settings file: path rule, a streaming INI reader and a content-preserving writer that
// first plans its edits and then copies the old file through them into the replacement.
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <unistd.h>

struct SettingsEdit {
    QByteArray section;
    QByteArray key;
    QByteArray value;
    bool erase = false; // remove the whole section instead
};

namespace {

const char* const kFileName = "Quadrolix_x.mrk";

std::mutex g_pathMutex;
std::optional<QString> g_path;

// The UTF-8 byte-order mark some editors put in front of a file's first line.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Lines are read in pieces of at most this many bytes (a CR LF line end may add one), so that a
// damaged file with a gigantic line costs no more memory than a sane one.
constexpr qsizetype kPieceMax = 4096;
// Bytes read from the file at a time.
constexpr qsizetype kReadBlock = 1 << 14;
// A value longer than this is cut when read; no value the program writes comes close.
constexpr qsizetype kValueMax = 1 << 20;
// Blank lines held back at the end of a section before they are passed on.
constexpr qsizetype kBlankHoldMax = 1 << 16;
// The line end of a file that has none yet: the form of the files this program makes.
const QByteArray kOwnLineEnd = QByteArrayLiteral("\r\n");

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

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Reads an open file piece by piece: a piece is the rest of a line up to and including its line
// end (CR LF, LF or CR alone), or kPieceMax bytes of a longer line.
class LineReader {
public:
    explicit LineReader(int fd) : m_fd(fd) {}

    // The next piece into `raw`; `complete` tells whether it ends its line (with a line end, or
    // at the end of the file). False at the end of the file or on a read error.
    bool readPiece(QByteArray& raw, bool& complete) {
        raw.clear();
        complete = false;
        for (;;) {
            if (m_pos == m_buffer.size() && !fill()) {
                complete = true;
                return !raw.isEmpty();
            }
            const char* data = m_buffer.constData() + m_pos;
            const qsizetype n = std::min(m_buffer.size() - m_pos, kPieceMax - raw.size());
            const char* end = std::find_if(data, data + n, isLineEnd);
            if (end != data + n) {
                raw.append(data, end - data + 1);
                m_pos += end - data + 1;
                // The LF of a CR LF pair belongs to the same line end.
                if (*end == '\r' && (m_pos < m_buffer.size() || fill()) &&
                    m_buffer[m_pos] == '\n') {
                    raw += '\n';
                    ++m_pos;
                }
                complete = true;
                return true;
            }
            raw.append(data, n);
            m_pos += n;
            if (raw.size() >= kPieceMax) {
                // A full piece ends its line only where the file ends.
                complete = m_pos == m_buffer.size() && !fill();
                return true;
            }
        }
    }

    bool atStart() const { return consumed() == 0; }
    bool failed() const { return m_failed; }
    // Bytes handed out so far.
    qint64 consumed() const { return m_total - (m_buffer.size() - m_pos); }

private:
    // Reads the next block once the buffer is used up; false at the end of the file or on an
    // error.
    bool fill() {
        if (m_pos < m_buffer.size()) return true;
        if (m_done) return false;
        m_buffer.resize(kReadBlock);
        m_pos = 0;
        for (;;) {
            const ssize_t n = ::read(m_fd, m_buffer.data(), size_t(kReadBlock));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                m_failed = n < 0;
                m_done = true;
                m_buffer.clear();
                return false;
            }
            m_buffer.resize(n);
            m_total += n;
            return true;
        }
    }

    int m_fd;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_total = 0;
    bool m_done = false;
    bool m_failed = false;
};

enum class LineKind { Blank, Header, Key, Other };

struct Line {
    QByteArray raw;       // first piece, as read (line end included when it fits)
    bool complete = true; // false: more pieces of this line follow
    LineKind kind = LineKind::Other;
    QByteArray name;  // section name or key
    QByteArray value; // value of a key line (first piece only)
};

QByteArray withoutLineEnd(const QByteArray& raw) {
    qsizetype n = raw.size();
    while (n > 0 && isLineEnd(raw[n - 1]))
        --n;
    return raw.left(n);
}

// The line end a piece closes with; empty when it has none.
QByteArray lineEndOf(const QByteArray& raw) {
    if (raw.endsWith("\r\n")) return QByteArrayLiteral("\r\n");
    if (raw.endsWith('\n')) return QByteArrayLiteral("\n");
    if (raw.endsWith('\r')) return QByteArrayLiteral("\r");
    return {};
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

bool readLine(LineReader& in, Line& line) {
    line = Line{};
    const bool firstLine = in.atStart();
    if (!in.readPiece(line.raw, line.complete)) return false;
    classify(line, firstLine);
    return true;
}

std::optional<QByteArray> lookup(const QString& path, QByteArrayView section, QByteArrayView key) {
    const SettingsFileHandle file(QFile::encodeName(path));
    if (file.state() != SettingsFileHandle::State::regular) return std::nullopt;
    LineReader in(file.fd());
    bool inSection = false;
    bool seenSection = false;
    Line line;
    while (readLine(in, line)) {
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
            while (!complete && value.size() < kValueMax && in.readPiece(piece, complete))
                value += piece;
            value = withoutLineEnd(value).trimmed().left(kValueMax);
            return value;
        }
        // The rest of an overlong line is passed over.
        bool complete = line.complete;
        QByteArray piece;
        while (!complete && in.readPiece(piece, complete)) {
        }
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

// --- Planning the edits ----------------------------------------------------------------------

// A section the write puts keys into: its first block gets them.
struct Target {
    QByteArray section;
    std::vector<std::pair<QByteArray, QByteArray>> keys; // key, value, in the order given
    std::vector<bool> written;
    bool seen = false; // its first block has been met in the old file
};

struct EditPlan {
    std::vector<Target> targets;
    std::vector<QByteArray> erased; // sections whose every block is left out
};

// The edits grouped by section, a later value of a key replacing an earlier one; none when a
// name would not survive as written (it would break its line or be read back as another).
std::optional<EditPlan> planEdits(const std::vector<SettingsEdit>& edits) {
    EditPlan plan;
    for (const SettingsEdit& e : edits) {
        if (!validName(e.section, ']')) return std::nullopt;
        if (e.erase) {
            plan.erased.push_back(e.section);
            continue;
        }
        if (!validName(e.key, '=')) return std::nullopt;
        auto it = std::find_if(plan.targets.begin(), plan.targets.end(), [&](const Target& t) {
            return equalsIgnoreAsciiCase(t.section, e.section);
        });
        if (it == plan.targets.end()) {
            plan.targets.push_back(Target{e.section, {}, {}, false});
            it = plan.targets.end() - 1;
        }
        auto same = std::find_if(it->keys.begin(), it->keys.end(), [&](const auto& kv) {
            return equalsIgnoreAsciiCase(kv.first, e.key);
        });
        if (same != it->keys.end())
            same->second = e.value;
        else
            it->keys.emplace_back(e.key, e.value);
    }
    for (Target& t : plan.targets)
        t.written.assign(t.keys.size(), false);
    return plan;
}

// --- Writing them ----------------------------------------------------------------------------

// One pass over the old file into the replacement: the first block of each written section
// gets its keys replaced in place (new keys go after its last non-blank line), erased sections
// are left out, sections not found are appended, and every other byte is copied as it was.
class EditWriter {
public:
    EditWriter(EditPlan& plan, ReplacementSink& out) : m_plan(plan), m_out(out) {}

    // Copies the old file (none when `in` is null) through the plan; false when a write failed
    // or the old file could not be read.
    bool write(LineReader* in) {
        if (in) copy(*in);
        for (Target& t : m_plan.targets) {
            if (t.seen) continue;
            if (!m_endsWithLineEnd) put(lineEnd());
            put('[' + t.section + ']' + lineEnd());
            putPendingKeys(t);
        }
        return m_out.ok() && !(in && in->failed());
    }

private:
    void copy(LineReader& in) {
        Line line;
        while (m_out.ok() && readLine(in, line)) {
            if (m_lineEnd.isEmpty()) m_lineEnd = lineEndOf(line.raw);
            const bool keepRest = copyLine(line);
            // The rest of an overlong line shares the fate of its first piece.
            bool complete = line.complete;
            QByteArray piece;
            while (m_out.ok() && !complete && in.readPiece(piece, complete))
                if (keepRest) put(piece);
        }
        closeBlock();
    }

    // Passes one line on, replaced, held back or dropped; false when the line is dropped.
    bool copyLine(const Line& line) {
        if (line.kind == LineKind::Header) {
            closeBlock();
            m_skipping =
                std::any_of(m_plan.erased.begin(), m_plan.erased.end(), [&](const QByteArray& s) {
                    return equalsIgnoreAsciiCase(s, line.name);
                });
            if (m_skipping) return false;
            for (size_t i = 0; i < m_plan.targets.size(); ++i) {
                Target& t = m_plan.targets[i];
                if (!t.seen && equalsIgnoreAsciiCase(t.section, line.name)) {
                    t.seen = true;
                    m_current = int(i);
                }
            }
            put(line.raw);
            return true;
        }
        if (m_skipping) return false;
        if (m_current >= 0 && line.kind == LineKind::Blank) {
            m_heldBlanks += line.raw;
            if (m_heldBlanks.size() > kBlankHoldMax) putHeldBlanks();
            return true;
        }
        putHeldBlanks();
        if (m_current >= 0 && line.kind == LineKind::Key) {
            Target& t = m_plan.targets[size_t(m_current)];
            for (size_t i = 0; i < t.keys.size(); ++i) {
                if (!t.written[i] && equalsIgnoreAsciiCase(t.keys[i].first, line.name)) {
                    putKey(t, i);
                    return false;
                }
            }
        }
        put(line.raw);
        return true;
    }

    // The end of a block: its keys not yet written, then the blank lines held back.
    void closeBlock() {
        if (m_current >= 0) putPendingKeys(m_plan.targets[size_t(m_current)]);
        putHeldBlanks();
        m_current = -1;
    }

    void putPendingKeys(Target& t) {
        for (size_t i = 0; i < t.keys.size(); ++i)
            if (!t.written[i]) putKey(t, i);
    }

    void putKey(Target& t, size_t i) {
        if (!m_endsWithLineEnd) put(lineEnd());
        put(t.keys[i].first + '=' + t.keys[i].second + lineEnd());
        t.written[i] = true;
    }

    void putHeldBlanks() {
        put(m_heldBlanks);
        m_heldBlanks.clear();
    }

    void put(const QByteArray& bytes) {
        if (bytes.isEmpty()) return;
        m_out.put(bytes);
        m_endsWithLineEnd = isLineEnd(bytes.back());
    }

    // Lines the write adds end as the file's first line does.
    QByteArray lineEnd() const { return m_lineEnd.isEmpty() ? kOwnLineEnd : m_lineEnd; }

    EditPlan& m_plan;
    ReplacementSink& m_out;
    QByteArray m_lineEnd;          // the old file's, once a line end has been read
    bool m_endsWithLineEnd = true; // what has been written so far ends its line
    int m_current = -1;            // index into the targets of the block being copied, or -1
    bool m_skipping = false;       // inside an erased block
    QByteArray m_heldBlanks;
};

} // namespace

QString findSettingsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) return QString::fromLatin1(kFileName);
    return folder + (folder.endsWith(u'/') ? "" : "/") + QString::fromLatin1(kFileName);
}

QString settingsFilePath() {
    std::lock_guard lock(g_pathMutex);
    if (!g_path) g_path = findSettingsFilePath();
    return *g_path;
}

namespace {

// Many homes have no documents folder (it is made by the desktop's first-login tools): the
// folder a new file goes into is made, as those tools would, when it is the user's documents
// folder, so that the options and high scores are kept. Only its last step: a missing home is
// not made.
void makeDocumentsFolderFor(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder)) return;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || folder != QDir::cleanPath(documents)) return;
    QDir().mkdir(folder);
}

} // namespace

SettingsFile::SettingsFile(QString path, FileWrites& writes)
    : m_path(std::move(path)), m_writes(&writes) {}

bool SettingsFile::exists(const QString& path) {
    return SettingsFileHandle(QFile::encodeName(path)).state() ==
           SettingsFileHandle::State::regular;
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

bool SettingsFile::writeInteger(QAnyStringView section, QAnyStringView key, int value) {
    return apply({SettingsEdit{section.toString().toUtf8(), key.toString().toUtf8(),
                               QByteArray::number(value)}});
}

bool SettingsFile::writeBool(QAnyStringView section, QAnyStringView key, bool value) {
    return writeInteger(section, key, value ? 1 : 0);
}

bool SettingsFile::writeString(QAnyStringView section, QAnyStringView key, QAnyStringView value) {
    return apply(
        {SettingsEdit{section.toString().toUtf8(), key.toString().toUtf8(), oneLine(value)}});
}

bool SettingsFile::writeStrings(QAnyStringView section,
                                const std::vector<std::pair<QString, QString>>& values) {
    std::vector<SettingsEdit> edits;
    const QByteArray s = section.toString().toUtf8();
    for (const auto& [key, value] : values)
        edits.push_back(SettingsEdit{s, key.toUtf8(), oneLine(value)});
    return apply(edits);
}

bool SettingsFile::eraseSection(QAnyStringView section) {
    return apply({SettingsEdit{section.toString().toUtf8(), {}, {}, true}});
}

bool SettingsFile::apply(const std::vector<SettingsEdit>& edits) {
    std::optional<EditPlan> plan = planEdits(edits);
    if (!plan) return false;
    const SettingsFileHandle old(QFile::encodeName(m_path));
    if (old.state() == SettingsFileHandle::State::missing) makeDocumentsFolderFor(m_path);
    return replaceSettingsFile(old, *m_writes, [&](ReplacementSink& out, qint64& bytesRead) {
        EditWriter writer(*plan, out);
        if (old.state() != SettingsFileHandle::State::regular) return writer.write(nullptr);
        LineReader in(old.fd());
        const bool ok = writer.write(&in);
        bytesRead = in.consumed();
        return ok;
    });
}
