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

// The user's runtime folder (XDG_RUNTIME_DIR; Qt makes a private one when it is not set).
// Empty when there is none of this user's alone: a shared folder is never used instead.
QString runtimeFolder() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return !dir.isEmpty() && isPrivateFolder(dir) ? dir : QString();
}

// Where the lock and the wake-up channel live: the runtime folder, else a folder in the
// user's own data folder.
QString lockFolder() {
    const QString run = runtimeFolder();
    if (!run.isEmpty()) return run;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quadrolix");
}

} // namespace

QString privateTempFolder() {
    const QString run = runtimeFolder();
    if (run.isEmpty()) return {};
    const QString path = run + QStringLiteral("/Quadrolix");
    if (!QFileInfo(path).isSymLink() && !QDir(path).exists() && !QDir().mkpath(path)) return {};
    if (QFileInfo(path).ownerId() == ::geteuid() && !QFileInfo(path).isSymLink())
        QFile::setPermissions(path, kOwnerOnly);
    return isPrivateFolder(path) ? path : QString();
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

bool betrachter() {
    for (const char* opener : {"xdg-open", "gio", "kde-open", "gnome-open"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(opener)).isEmpty()) return true;
    return false;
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
    m_lock.reset();
    return false;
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
