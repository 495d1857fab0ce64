// Opening the settings file by the link rule, and replacing it atomically with every step checked.
#include "FileAccess.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A user who keeps the file elsewhere needs one link, perhaps two; a longer chain is refused.
constexpr int kMostLinks = 8;
// Bytes gathered before they are written.
constexpr qsizetype kSinkBuffer = 1 << 16;

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool unchanged(const struct stat& then, const struct stat& now) {
    return sameFile(then, now) && then.st_size == now.st_size &&
           then.st_mtim.tv_sec == now.st_mtim.tv_sec && then.st_mtim.tv_nsec == now.st_mtim.tv_nsec;
}

// What a link says, read from the link itself (opened without following it) so that the link
// whose owner was checked is the one whose target is taken. Empty when it is not a link of this
// user's.
QByteArray ownLinkTarget(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray target;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode) && st.st_uid == ::geteuid()) {
        QByteArray buffer(4096, Qt::Uninitialized);
        const ssize_t n = ::readlinkat(fd, "", buffer.data(), size_t(buffer.size()));
        if (n > 0 && n < buffer.size()) target = buffer.left(n);
    }
    ::close(fd);
    if (!target.isEmpty() && !target.startsWith('/')) target = folderOf(path) + '/' + target;
    return target;
}

} // namespace

ssize_t FileWrites::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileWrites::fsync(int fd) {
    return ::fsync(fd);
}

int FileWrites::close(int fd) {
    return ::close(fd);
}

int FileWrites::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileWrites& FileWrites::system() {
    static FileWrites calls;
    return calls;
}

SettingsFileHandle::SettingsFileHandle(const QByteArray& path) {
    if (path.isEmpty()) return;
    QByteArray current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat named {};
        if (::lstat(current.constData(), &named) != 0) {
            // Nothing there: a new file may go to the path itself, never to where a link
            // pointing nowhere would lead.
            if (errno == ENOENT && links == 0) {
                m_state = State::missing;
                m_real = current;
            }
            return;
        }
        if (S_ISLNK(named.st_mode)) {
            current = ownLinkTarget(current);
            if (current.isEmpty()) return;
            continue;
        }
        // A folder, a pipe or a device in the file's place is neither opened nor replaced.
        if (!S_ISREG(named.st_mode)) return;
        const int fd = ::open(current.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        struct stat opened {};
        // The file opened must be the one looked at, and at the end of a link the user's own.
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(named, opened) ||
            (links > 0 && opened.st_uid != ::geteuid())) {
            ::close(fd);
            return;
        }
        m_state = State::regular;
        m_fd = fd;
        m_real = current;
        m_st = opened;
        return;
    }
}

SettingsFileHandle::~SettingsFileHandle() {
    if (m_fd >= 0) ::close(m_fd);
}

bool ReplacementSink::put(QByteArrayView bytes) {
    if (!m_ok) return false;
    if (m_buffer.size() + bytes.size() > kSinkBuffer) {
        if (!flush()) return false;
        if (bytes.size() > kSinkBuffer) return writeOut(bytes.data(), bytes.size());
    }
    m_buffer.append(bytes.data(), bytes.size());
    return true;
}

bool ReplacementSink::flush() {
    if (!m_ok) return false;
    const bool ok = writeOut(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool ReplacementSink::writeOut(const char* data, qsizetype size) {
    while (m_ok && size > 0) {
        const ssize_t n = m_writes.write(m_fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        // A full disk, a file-size limit, an input/output error: the replacement is off.
        if (n <= 0) {
            m_ok = false;
            break;
        }
        data += n;
        size -= n;
    }
    return m_ok;
}

bool replaceSettingsFile(const SettingsFileHandle& old, FileWrites& writes,
                         const std::function<bool(ReplacementSink&, qint64&)>& produce) {
    using State = SettingsFileHandle::State;
    if (old.state() == State::refused) return false;
    const bool existed = old.state() == State::regular;
    // Never replace a file the user made read-only (root could rename over it all the same).
    if (existed && !(old.status().st_mode & S_IWUSR)) return false;

    const QByteArray real = old.realPath();
    const QByteArray stem = folderOf(real) + "/." + nameOf(real) + '.';
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        // A new name of our own: nothing that stands there (a link least of all) is opened.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The replacement keeps the old file's permissions; a new file has the user's usual ones.
    if (existed) ::fchmod(fd, old.status().st_mode & 07777);

    ReplacementSink sink(fd, writes);
    qint64 bytesRead = 0;
    bool ok = produce(sink, bytesRead) && sink.flush();
    ok = ok && writes.fsync(fd) == 0;
    ok = writes.close(fd) == 0 && ok;
    if (ok && existed) {
        // Read in full, not changed by anyone meanwhile, and still the file at its place.
        struct stat now {};
        struct stat named {};
        ok = bytesRead == qint64(old.status().st_size) && ::fstat(old.fd(), &now) == 0 &&
             unchanged(old.status(), now) && ::lstat(real.constData(), &named) == 0 &&
             sameFile(old.status(), named);
    }
    if (ok && !existed) {
        // Nothing may have appeared at the place meanwhile: it would be replaced unread.
        struct stat named {};
        ok = ::lstat(real.constData(), &named) != 0 && errno == ENOENT;
    }
    ok = ok && writes.rename(temp.constData(), real.constData()) == 0;
    if (!ok) ::unlink(temp.constData());
    return ok;
}
