// The wake-up channel: the running copy listens and answers once its window is shown; a later
// copy calls and waits for that answer.
#include "WakeUpChannel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quadrolix::platform::channel {

namespace {

// What a later copy asks, and what the running copy answers once its window is shown.
const QByteArray kShow = QByteArrayLiteral("zeigen\n");
const QByteArray kShown = QByteArrayLiteral("gezeigt\n");
// How much a caller may say before it is hung up on.
constexpr qsizetype kLongestCall = 64;
// How long a copy too busy to take a connection may keep a caller waiting to be connected.
constexpr int kConnectMs = 500;

// The socket's address; false when the path does not fit (the system allows 107 bytes).
bool socketAddress(const QString& path, sockaddr_un* addr) {
    const QByteArray name = QFile::encodeName(path);
    *addr = {};
    addr->sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof addr->sun_path) return false;
    std::memcpy(addr->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// A connection to the copy listening at `path`; -1 when nobody listens there.
int connectTo(const QString& path) {
    sockaddr_un addr;
    if (!socketAddress(path, &addr)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const timeval limit{kConnectMs / 1000, (kConnectMs % 1000) * 1000};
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

bool sendAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // Never a signal for a copy that hung up: the write just fails.
        const ssize_t n = ::send(fd, data, size_t(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

bool call(const QString& path, int answerMs) {
    const int fd = connectTo(path);
    if (fd < 0) return false;
    bool shown = false;
    if (sendAll(fd, kShow)) {
        QElapsedTimer waited;
        waited.start();
        QByteArray heard;
        for (;;) {
            const qint64 left = answerMs - waited.elapsed();
            if (left <= 0) break;
            pollfd p{fd, POLLIN, 0};
            const int rc = ::poll(&p, 1, int(left));
            if (rc < 0 && errno == EINTR) continue;
            if (rc <= 0) break;
            char buffer[kLongestCall];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break; // hung up without an answer: it is ending
            heard.append(buffer, n);
            if (heard.contains(kShown)) {
                shown = true;
                break;
            }
            if (heard.size() > kLongestCall) break;
        }
    }
    ::close(fd);
    return shown;
}

bool listening(const QString& path) {
    const int fd = connectTo(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A later copy that connected, until it has said what it wants or hung up.
struct Listener::Caller {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> readable;
    QByteArray heard;
};

Listener::Listener() = default;

Listener::~Listener() {
    stop();
}

bool Listener::listen(const QString& path, std::function<bool()> show) {
    stop();
    m_show = std::move(show);
    sockaddr_un addr;
    if (!socketAddress(path, &addr)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // The lock is ours, so a socket left by a crashed copy is stale. Only a socket (or a link
    // of that name) is removed; anything else in its place makes the bind fail.
    struct stat st {};
    if (::lstat(addr.sun_path, &st) == 0 && (S_ISSOCK(st.st_mode) || S_ISLNK(st.st_mode)))
        ::unlink(addr.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(addr.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_path = path;
    m_fd = fd;
    m_listening = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_listening.get(), &QSocketNotifier::activated, m_listening.get(),
                     [this] { acceptCallers(); });
    return true;
}

void Listener::acceptCallers() {
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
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

void Listener::readCaller(Caller* c) {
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
    const bool asked = c->heard.contains(kShow.trimmed());
    if (!asked && !done) return; // more to come
    // One answer per call. The caller leaves the list before the window is shown, so that
    // whatever showing does (it may wait for the window manager) finds the list in order.
    const auto it = std::find_if(m_callers.begin(), m_callers.end(),
                                 [c](const std::unique_ptr<Caller>& p) { return p.get() == c; });
    if (it == m_callers.end()) return;
    std::unique_ptr<Caller> gone = std::move(*it);
    m_callers.erase(it);
    gone->readable->setEnabled(false);
    // The notifier is still delivering this very signal: it goes once the loop is back.
    gone->readable.release()->deleteLater();
    const bool shown = asked && m_show && m_show();
    // Told only once the window is shown: a caller that hears nothing takes over the lock
    // when this copy has ended.
    if (shown) sendAll(gone->fd, kShown);
    ::close(gone->fd);
    if (asked && !shown) stop();
}

void Listener::stop() {
    for (const std::unique_ptr<Caller>& c : m_callers) {
        c->readable.reset();
        ::close(c->fd);
    }
    m_callers.clear();
    m_listening.reset();
    stopNow();
}

void Listener::stopNow() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    // The socket goes with the copy that listened on it.
    ::unlink(QFile::encodeName(m_path).constData());
}

} // namespace quadrolix::platform::channel
