// How the settings file is opened and replaced: which file a path may lead to, and an atomic
// replacement that either lands whole or leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

// The system calls a replacement goes through. The program uses the system's own; a test puts
// in calls that fail, or that change the old file while it is being replaced.
class FileWrites {
public:
    virtual ~FileWrites() = default;
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd); // the descriptor is gone afterwards, whatever it returns
    virtual int rename(const char* from, const char* to);

    static FileWrites& system();
};

// The file a settings path leads to, open for reading.
//
// The path itself when it names a regular file. A symbolic link is followed only when the link
// belongs to the user and leads to a regular file of the user's own (someone who keeps the file
// elsewhere on purpose); a chain of such links is followed the same way, each link checked. A
// link of someone else's, a dangling link, or anything but a regular file at the end is
// `refused`: nothing is read from it and nothing is written through it.
class SettingsFileHandle {
public:
    enum class State { missing, regular, refused };

    explicit SettingsFileHandle(const QByteArray& path);
    ~SettingsFileHandle();
    SettingsFileHandle(const SettingsFileHandle&) = delete;
    SettingsFileHandle& operator=(const SettingsFileHandle&) = delete;

    State state() const { return m_state; }
    int fd() const { return m_fd; } // open for reading while regular, else -1
    // Where the file is (regular), or where a new one goes (missing).
    const QByteArray& realPath() const { return m_real; }
    const struct stat& status() const { return m_st; }

private:
    State m_state = State::refused;
    int m_fd = -1;
    QByteArray m_real;
    struct stat m_st {};
};

// Where a replacement's bytes go: buffered, every write checked; once one fails, every later
// put fails too.
class ReplacementSink {
public:
    ReplacementSink(int fd, FileWrites& writes) : m_fd(fd), m_writes(writes) {}
    bool put(QByteArrayView bytes);
    bool flush();
    bool ok() const { return m_ok; }

private:
    bool writeOut(const char* data, qsizetype size);

    int m_fd;
    FileWrites& m_writes;
    QByteArray m_buffer;
    bool m_ok = true;
};

// Replaces the file `old` stands for (or makes it, when missing) with what `produce` puts into
// the sink; `produce` reads the old file from old.fd() and says how many bytes of it it read.
// The new content goes to a new file in the same folder, which is flushed to the disk and
// renamed over the real file only when every write, the flush and the close succeeded, the old
// file was read in full and did not change meanwhile, and it still stands where it stood; on
// any failure the new file is removed and the old one stays byte for byte. A refused file, or
// one the user made read-only, is never replaced. True when the new content is in place.
bool replaceSettingsFile(
    const SettingsFileHandle& old, FileWrites& writes,
    const std::function<bool(ReplacementSink&, qint64& oldBytesRead)>& produce);
