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

#ifndef QUADROLIX_VERSION
#define QUADROLIX_VERSION ""
#endif

namespace quadrolix::platform {

namespace {

const QString kNoVersion = QStringLiteral("nicht ermittelt");
const QByteArray kWakeUp = QByteArrayLiteral("zeigen\n");

// The user's runtime folder (XDG_RUNTIME_DIR, private to the user); Qt falls back to a private
// folder of its own when the variable is not set.
QString runtimeFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/quadrolix-") + qEnvironmentVariable("USER");
    return dir;
}

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

QString privateTempFolder() {
    const QString path = runtimeFolder() + QStringLiteral("/Quadrolix");
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path)) return {};
    QFile::setPermissions(path, kOwnerOnly);
    const QFileInfo info(path);
    // Only a real folder of ours that nobody else can enter will do.
    if (!info.isDir() || info.isSymLink() ||
        info.ownerId() != QFileInfo(runtimeFolder()).ownerId() ||
        (info.permissions() &
         (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)))
        return {};
    return path;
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
    : m_folder(folder.isEmpty() ? runtimeFolder() : folder) {}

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
