// The services the program expects of its system, in their Linux form: the private temporary
// folder, the version record, the single-instance lock, the document opener.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace quadrolix::platform {

// The lock's name; the lock file and the wake-up channel of the running copy are named after it.
inline constexpr char kLockName[] = "2S8AE0Z3-9Z45_GGR_585Q-UJD74F4CB7K2";

// The folder for the program's temporary pointer files: a folder of this user alone (mode 0700)
// below the user's runtime folder, created when missing. Empty when there is no such folder
// (the program then writes no pointer files and shows the static clock instead).
QString privateTempFolder();

// The version text of the program file at `path`: major.minor of the version compiled into the
// program ("1.0"), or "nicht ermittelt" when the file or its version cannot be read.
QString dateiversion(const QString& path);
// The version compiled into the program, as CMake set it (e.g. "1.0.0").
QString compiledVersion();
// Parses "major.minor[.patch]" into "major.minor"; "nicht ermittelt" for anything else.
QString versionText(const QString& version);

// Whether the system has a program that opens documents (the info document can be shown).
bool betrachter();

// One running copy per user. The first copy holds a lock file and listens on a local channel;
// a later copy finds the lock taken, asks the first copy to show its window and ends.
class SingleInstance {
public:
    // `folder` holds the lock file and the channel; empty means the user's runtime folder (or,
    // without one, a folder in the user's data folder).
    explicit SingleInstance(const QString& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock without waiting. A lock left behind by a copy that crashed is stale and is
    // taken over. False when another copy holds it.
    bool tryLock();
    // Asks the running copy to restore and raise its window; true when it answered.
    bool wakeRunningCopy();
    // In the running copy: calls `raise` whenever a later copy asks. Needs an event loop.
    bool listen(std::function<void()> raise);

    QString lockPath() const;
    QString serverName() const;

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_raise;
};

} // namespace quadrolix::platform
