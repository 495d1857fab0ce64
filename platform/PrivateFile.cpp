// The program's private files: written new, for this user alone, never through what stood there.
#include "Platform.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quadrolix::platform {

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

} // namespace quadrolix::platform
