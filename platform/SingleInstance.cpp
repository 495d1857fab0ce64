// One running copy per user: the kernel's lock on a file, a fallback folder for a lock path that
// cannot be used, and the wait of a later copy for the running copy's answer or for the lock.
#include "Folders.h"
#include "Platform.h"
#include "WakeUpChannel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quadrolix::platform {

namespace {

QString lockFileIn(const QString& folder) {
    return folder + QLatin1Char('/') + QString::fromLatin1(kLockName) + QStringLiteral(".lock");
}

QString socketIn(const QString& folder) {
    return folder + QLatin1Char('/') + QString::fromLatin1(kLockName) + QStringLiteral(".sock");
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SingleInstance::SingleInstance(InstanceSetup setup) : m_setup(std::move(setup)) {
    if (m_setup.folder.isEmpty()) m_setup.folder = folders::lock();
    if (m_setup.fallback.isEmpty()) m_setup.fallback = folders::fallbackLock();
    if (!m_setup.openLockFile)
        m_setup.openLockFile = [](const char* path, int flags) {
            return ::open(path, flags, 0600);
        };
    m_folders = {m_setup.folder};
    if (m_setup.fallback != m_setup.folder) m_folders.push_back(m_setup.fallback);
}

SingleInstance::~SingleInstance() {
    stopListening();
    releaseLock();
}

SingleInstance::Attempt SingleInstance::lockIn(const QString& folder) {
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(lockFileIn(folder));
    // The lock is the kernel's lock on the open file, which ends with the process however it
    // ends: no lock is ever stale, and what the file holds (the owner's process number, for
    // people looking) is never read. Nothing is synced to the disk for it. Only a regular file
    // of this user's serves: a folder, a link or someone else's file in its place is left as it
    // is, and the lock is looked for elsewhere.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = m_setup.openLockFile(path.constData(),
                                            O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return Attempt::unusable;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid()) {
            ::close(fd);
            return Attempt::unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Attempt::held : Attempt::unusable;
        }
        // A copy that was ending removed the file after this one opened it: the lock taken is
        // on a file no longer there, so start again with a new one.
        struct stat named {};
        if (::lstat(path.constData(), &named) == 0 && sameFile(held, named)) {
            m_lockFd = fd;
            m_lockFolder = folder;
            return Attempt::taken;
        }
        ::close(fd);
    }
    return Attempt::unusable;
}

bool SingleInstance::tryLock() {
    if (m_lockFd >= 0 || m_unlocked) return true;
    m_heldIn.clear();
    for (const QString& folder : m_folders) {
        const Attempt a = lockIn(folder);
        if (a == Attempt::held) {
            m_heldIn = folder;
            return false;
        }
        if (a == Attempt::taken) break;
    }
    // A copy that runs without this lock file (someone removed it, or it holds its lock in the
    // other folder) still answers on its channel.
    for (const QString& folder : m_folders)
        if (channel::listening(socketIn(folder))) {
            if (m_lockFd >= 0) ::close(m_lockFd); // the file stays: it locks nothing
            m_lockFd = -1;
            m_lockFolder.clear();
            return false;
        }
    if (m_lockFd < 0) {
        // No lock to be had in either folder: the game runs all the same, and listens where
        // a later copy looks first.
        m_unlocked = true;
        return true;
    }
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + "\nquadrolix\n" +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(m_lockFd, 0) == 0)
        (void)!::pwrite(m_lockFd, owner.constData(), size_t(owner.size()), 0);
    return true;
}

bool SingleInstance::wakeRunningCopy() {
    // The folder whose lock is held first; a copy may listen in the other one as well.
    QStringList order = m_folders;
    if (!m_heldIn.isEmpty()) {
        order.removeAll(m_heldIn);
        order.prepend(m_heldIn);
    }
    for (const QString& folder : order)
        if (channel::call(socketIn(folder), m_setup.answerMs)) return true;
    return false;
}

bool SingleInstance::start() {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (tryLock()) return true;
        // The running copy answers once its window is shown. A copy that is still starting,
        // too busy to answer, or ending (it no longer listens, or hangs up without an answer)
        // is asked again until its lock is free.
        if (wakeRunningCopy()) return false;
        if (waited.elapsed() >= m_setup.giveUpMs) return false;
        QThread::msleep(ulong(m_setup.retryMs));
    }
}

bool SingleInstance::listen(std::function<bool()> show) {
    if (!m_listener) m_listener = std::make_unique<channel::Listener>();
    const QString folder = m_lockFolder.isEmpty() ? m_folders.front() : m_lockFolder;
    return m_listener->listen(socketIn(folder), std::move(show));
}

void SingleInstance::stopListening() {
    if (m_listener) m_listener->stop();
}

void SingleInstance::endNow() {
    if (m_listener) m_listener->stopNow();
    releaseLock();
}

void SingleInstance::releaseLock() {
    m_unlocked = false;
    if (m_lockFd < 0) return;
    // Removed while still held: a copy that opened it meanwhile finds it gone and makes its own.
    ::unlink(QFile::encodeName(lockFileIn(m_lockFolder)).constData());
    ::close(m_lockFd);
    m_lockFd = -1;
    m_lockFolder.clear();
}

} // namespace quadrolix::platform
