// The services the program expects of its system, in their Linux form.
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#ifndef QUADROLIX_VERSION
#define QUADROLIX_VERSION ""
#endif

namespace quadrolix::platform {

namespace {

const QString kNoVersion = QStringLiteral("nicht ermittelt");
const QByteArray kWakeUp = QByteArrayLiteral("zeigen\n");

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

// A real folder (no link) that belongs to this user and that nobody else may enter.
bool isPrivateFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid() &&
           !(info.permissions() & kOthers);
}

// The user's runtime folder (XDG_RUNTIME_DIR), asked of the environment directly: without it,
// Qt's own lookup would warn on the terminal and make one in the shared /tmp. Empty when the
// session has none, or none of this user's alone: a shared folder is never used instead.
QString runtimeFolder() {
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !dir.isEmpty() && QDir::isAbsolutePath(dir) && isPrivateFolder(dir) ? dir : QString();
}

// The folder the program's own private folders live in: the runtime folder, else the user's
// cache folder (in the home folder, never shared).
QString privateBase() {
    const QString run = runtimeFolder();
    if (!run.isEmpty()) return run;
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

// Where the lock and the wake-up channel live: the runtime folder, else a folder in the
// user's own data folder.
QString lockFolder() {
    const QString run = runtimeFolder();
    if (!run.isEmpty()) return run;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quadrolix");
}

// The installed data folder relative to the program's folder, as the build laid them out.
#ifndef QUADROLIX_DATA_FROM_BIN
#define QUADROLIX_DATA_FROM_BIN "../share/quadrolix"
#endif

} // namespace

QString privateTempFolder(bool* made) {
    if (made) *made = false;
    const QString base = privateBase();
    if (base.isEmpty()) return {};
    const QString path = base + QStringLiteral("/Quadrolix");
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // The cache folder may itself be missing in a fresh home; the runtime folder never is.
        if (!QDir().mkpath(base)) return {};
        if (!QDir().mkdir(path, kOwnerOnly)) return {};
        if (made) *made = true;
    }
    if (QFileInfo(path).ownerId() == ::geteuid() && !QFileInfo(path).isSymLink())
        QFile::setPermissions(path, kOwnerOnly);
    return isPrivateFolder(path) ? path : QString();
}

PrivateTempFolder::PrivateTempFolder() {
    m_path = privateTempFolder(&m_made);
}

PrivateTempFolder::~PrivateTempFolder() {
    // rmdir removes only an empty folder: anything still in it stays, and so does the folder.
    if (m_made && !m_path.isEmpty()) ::rmdir(QFile::encodeName(m_path).constData());
}

StartupRuntimeFolder::StartupRuntimeFolder(const QString& folder) {
    if (folder.isEmpty() || !runtimeFolder().isEmpty() || !isPrivateFolder(folder)) return;
    m_wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    m_old = qgetenv("XDG_RUNTIME_DIR");
    m_replaced = qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

StartupRuntimeFolder::~StartupRuntimeFolder() {
    if (!m_replaced) return;
    if (m_wasSet)
        qputenv("XDG_RUNTIME_DIR", m_old);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

bool writePrivateFile(const QString& path, QByteArrayView bytes) {
    if (path.isEmpty() || bytes.isEmpty()) return false;
    const QByteArray name = QFile::encodeName(path);
    // Only a file or a link is removed (unlink removes a link itself, never what it points
    // to); anything else in the way is left alone and the write fails.
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
        if (::unlink(name.constData()) != 0) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            data += n;
            left -= n;
        }
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(name.constData());
    return ok;
}

QString findInfoDocument(const QString& programFolder) {
    const QString name = QString::fromLatin1(kInfoDocument);
    QStringList places = {QDir::currentPath()};
    if (!programFolder.isEmpty()) {
        places << programFolder;
        places << QDir(programFolder).filePath(QStringLiteral(QUADROLIX_DATA_FROM_BIN));
    }
    for (const QString& place : places) {
        const QFileInfo info(QDir(place).filePath(name));
        if (info.isFile()) return QDir::cleanPath(info.absoluteFilePath());
    }
    return name;
}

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

// A later copy that connected, until it has said what it wants or hung up.
struct SingleInstance::Caller {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> readable;
    QByteArray heard;
};

namespace {

// The socket's address; false when the path does not fit (the system allows 107 bytes).
bool socketAddress(const QString& path, sockaddr_un* addr) {
    const QByteArray name = QFile::encodeName(path);
    *addr = {};
    addr->sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof addr->sun_path) return false;
    std::memcpy(addr->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Connects to the running copy's socket, waiting at most `timeoutMs` (also for each write on
// the connection); -1 when nobody listens there.
int connectToRunningCopy(const QString& path, int timeoutMs) {
    sockaddr_un addr;
    if (!socketAddress(path, &addr)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // A copy too busy to take the call at once keeps it waiting only this long.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What a later copy asks of the running one, and how much it may say before it is hung up on.
constexpr qsizetype kLongestCall = 64;

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : m_folder(folder.isEmpty() ? lockFolder() : folder) {}

SingleInstance::~SingleInstance() {
    stopListening();
    releaseLock();
}

void SingleInstance::releaseLock() {
    if (m_lockFd < 0) return;
    // Removed while still held: a copy that opened it meanwhile finds it gone and makes its own.
    ::unlink(QFile::encodeName(lockPath()).constData());
    ::close(m_lockFd);
    m_lockFd = -1;
}

QString SingleInstance::lockPath() const {
    return m_folder + QLatin1Char('/') + QString::fromLatin1(kLockName) + QStringLiteral(".lock");
}

QString SingleInstance::serverName() const {
    return m_folder + QLatin1Char('/') + QString::fromLatin1(kLockName) + QStringLiteral(".sock");
}

bool SingleInstance::tryLock() {
    if (m_lockFd >= 0) return true;
    QDir().mkpath(m_folder);
    const QByteArray path = QFile::encodeName(lockPath());
    // The lock is the kernel's lock on the open file, which ends with the process however it
    // ends: no lock is ever stale, and what the file holds (the owner's process number, for
    // people looking) is never read. Nothing is synced to the disk for it.
    for (int attempt = 0; attempt < 8 && m_lockFd < 0; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd); // another copy holds it
            return false;
        }
        // A copy that was ending removed the file after this one opened it: the lock taken is
        // on a file no longer there, so start again with a new one.
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_lockFd = fd;
            break;
        }
        ::close(fd);
    }
    if (m_lockFd < 0) return false;
    // A copy that runs without its lock file (someone removed it) still answers on the channel.
    if (runningCopyAnswers()) {
        ::close(m_lockFd); // its file stays where that copy may yet look for it
        m_lockFd = -1;
        return false;
    }
    const QByteArray owner = QByteArray::number(qint64(::getpid())) +
                             "\nquadrolix\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(m_lockFd, 0) == 0) (void)!::pwrite(m_lockFd, owner.constData(), owner.size(), 0);
    return true;
}

bool SingleInstance::runningCopyAnswers() const {
    const int fd = connectToRunningCopy(serverName(), 500);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool SingleInstance::wakeRunningCopy() {
    const int fd = connectToRunningCopy(serverName(), 1000);
    if (fd < 0) return false;
    const char* data = kWakeUp.constData();
    qsizetype left = kWakeUp.size();
    while (left > 0) {
        // Never a signal for a copy that hung up: the write just fails.
        const ssize_t n = ::send(fd, data, size_t(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data += n;
        left -= n;
    }
    ::close(fd);
    return left == 0;
}

bool SingleInstance::listen(std::function<void()> raise) {
    stopListening();
    m_raise = std::move(raise);
    sockaddr_un addr;
    if (!socketAddress(serverName(), &addr)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // We hold the lock, so a socket left by a crashed copy is stale. Only a socket (or a link
    // of that name) is removed; anything else in its place makes the bind fail.
    struct stat st {};
    if (::lstat(addr.sun_path, &st) == 0 && (S_ISSOCK(st.st_mode) || S_ISLNK(st.st_mode)))
        ::unlink(addr.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(addr.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_listening = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_listening.get(), &QSocketNotifier::activated, m_listening.get(),
                     [this] { acceptCallers(); });
    return true;
}

void SingleInstance::acceptCallers() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return; // none left (EAGAIN), or the caller gave up already
        }
        auto caller = std::make_unique<Caller>();
        caller->fd = fd;
        caller->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Caller* c = caller.get();
        QObject::connect(c->readable.get(), &QSocketNotifier::activated, c->readable.get(),
                         [this, c] { readCaller(c); });
        m_callers.push_back(std::move(caller));
    }
}

void SingleInstance::readCaller(Caller* c) {
    bool done = false;
    char buffer[kLongestCall];
    for (;;) {
        const ssize_t n = ::read(c->fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) { // hung up, or the connection failed
            done = true;
            break;
        }
        c->heard.append(buffer, n);
        if (c->heard.size() > kLongestCall) {
            done = true;
            break;
        }
    }
    const bool asked = c->heard.contains(kWakeUp.trimmed());
    if (!asked && !done) return; // more to come
    // One answer per call; the caller is hung up on before the window is raised, so that
    // whatever raising does (it may wait for the window manager) finds the list in order.
    const auto it = std::find_if(m_callers.begin(), m_callers.end(),
                                 [c](const std::unique_ptr<Caller>& p) { return p.get() == c; });
    if (it != m_callers.end()) {
        std::unique_ptr<Caller> gone = std::move(*it);
        m_callers.erase(it);
        gone->readable->setEnabled(false);
        ::close(gone->fd);
        // The notifier is still delivering this very signal: it goes once the loop is back.
        gone->readable.release()->deleteLater();
    }
    if (asked && m_raise) m_raise();
}

void SingleInstance::stopListening() {
    for (const std::unique_ptr<Caller>& c : m_callers) {
        c->readable.reset();
        ::close(c->fd);
    }
    m_callers.clear();
    if (m_listener < 0) return;
    m_listening.reset();
    ::close(m_listener);
    m_listener = -1;
    // The socket goes with the copy that listened on it.
    ::unlink(QFile::encodeName(serverName()).constData());
}

} // namespace quadrolix::platform
