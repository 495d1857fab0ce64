// The user's private folders: the runtime, cache and data folders the program may use, the
// private temporary folder of a run, and the stand-in runtime folder while Qt starts.
#include "Folders.h"
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace quadrolix::platform {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

namespace folders {

bool isPrivate(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid() &&
           !(info.permissions() & kOthers);
}

QString runtime() {
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !dir.isEmpty() && QDir::isAbsolutePath(dir) && isPrivate(dir) ? dir : QString();
}

QString privateBase() {
    const QString run = runtime();
    if (!run.isEmpty()) return run;
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

QString lock() {
    const QString run = runtime();
    return !run.isEmpty() ? run : fallbackLock();
}

QString fallbackLock() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quadrolix");
}

} // namespace folders

QString privateTempFolder(bool* made) {
    if (made) *made = false;
    const QString base = folders::privateBase();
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
    return folders::isPrivate(path) ? path : QString();
}

PrivateTempFolder::PrivateTempFolder() {
    m_path = privateTempFolder(&m_made);
}

PrivateTempFolder::~PrivateTempFolder() {
    remove();
}

void PrivateTempFolder::remove() {
    // rmdir removes only an empty folder: anything still in it stays, and so does the folder.
    if (m_made && !m_path.isEmpty()) ::rmdir(QFile::encodeName(m_path).constData());
    m_made = false;
}

StartupRuntimeFolder::StartupRuntimeFolder(const QString& folder) {
    if (folder.isEmpty() || !folders::runtime().isEmpty() || !folders::isPrivate(folder)) return;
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

} // namespace quadrolix::platform
