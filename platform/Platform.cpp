// The services the program expects of its system, in their Linux form.
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
    static const QRegularExpression re(QStringLiteral("^(\\d+)\\.(\\d+)(\\.\\d+)*$"));
    const QRegularExpressionMatch m = re.match(version);
    if (!m.hasMatch()) return kNoVersion;
    bool okMajor = false, okMinor = false;
    const uint major = m.captured(1).toUInt(&okMajor);
    const uint minor = m.captured(2).toUInt(&okMinor);
    // The version record holds major and minor as 16-bit words.
    if (!okMajor || !okMinor || major > 0xFFFF || minor > 0xFFFF) return kNoVersion;
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString dateiversion(const QString& path) {
    // The version record belongs to the program file; there is none without the file.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return kNoVersion;
    return versionText(compiledVersion());
}

SingleInstance::SingleInstance(const QString& folder)
    : m_folder(folder.isEmpty() ? lockFolder() : folder) {}

SingleInstance::~SingleInstance() {
    if (m_server) m_server->close();
    if (m_lock) m_lock->unlock();
}

QString SingleInstance::lockPath() const {
    return m_folder + QLatin1Char('/') + QString::fromLatin1(kLockName) + QStringLiteral(".lock");
}

QString SingleInstance::serverName() const {
    return m_folder + QLatin1Char('/') + QString::fromLatin1(kLockName) + QStringLiteral(".sock");
}

bool SingleInstance::tryLock() {
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(lockPath());
    // A lock whose owner no longer runs is recognised as stale and removed by tryLock itself;
    // a live owner is never timed out.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) return true;
    // A lock file that names no owner was left by a copy that ended between creating and
    // filling it; since no lock is ever timed out, it would keep the game from starting. When
    // no running copy answers, it is taken over. A live owner holds its file locked from the
    // moment it creates it, so removing the file fails for as long as the owner runs.
    qint64 pid = 0;
    QString host, app;
    if (m_lock->error() == QLockFile::LockFailedError && !m_lock->getLockInfo(&pid, &host, &app) &&
        !runningCopyAnswers() && m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}

bool SingleInstance::runningCopyAnswers() const {
    QLocalSocket socket;
    socket.connectToServer(serverName());
    const bool answers = socket.waitForConnected(500);
    socket.abort();
    return answers;
}

bool SingleInstance::wakeRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(1000)) return false;
    socket.write(kWakeUp);
    bool written = true;
    while (written && socket.bytesToWrite() > 0)
        written = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return written;
}

bool SingleInstance::listen(std::function<void()> raise) {
    m_raise = std::move(raise);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a channel left by a crashed copy is stale.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName())) return false;
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (s->readAll().contains(kWakeUp.trimmed()) && m_raise) m_raise();
            });
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

} // namespace quadrolix::platform
