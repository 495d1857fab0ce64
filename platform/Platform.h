// The services the program expects of its system, in their Linux form: the private temporary
// folder and its files, the version record, the single-instance lock, the info document's
// place, the document opener.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace quadrolix::platform {

// The lock's name; the lock file and the wake-up channel of the running copy are named after it.
inline constexpr char kLockName[] = "2S8AE0Z3-9Z45_GGR_585Q-UJD74F4CB7K2";

// The folder for the program's temporary pointer files: a folder of this user alone (mode 0700)
// below the user's runtime folder (XDG_RUNTIME_DIR), or below the user's cache folder when the
// session has no runtime folder; created when missing, and `*made` then tells so. Empty when
// there is no such folder (the program then writes no pointer files and shows the static clock
// instead).
QString privateTempFolder(bool* made = nullptr);

// The private temporary folder for the program's run: found or made when constructed, removed
// again when destroyed if this run made it and it is empty by then.
class PrivateTempFolder {
public:
    PrivateTempFolder();
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    const QString& path() const { return m_path; }
    bool made() const { return m_made; }

private:
    QString m_path;
    bool m_made = false;
};

// Qt asks for the session's runtime folder (XDG_RUNTIME_DIR) while its application object
// starts, and warns on the terminal when the session has none of this user's alone. For the
// lifetime of this object, such a session's XDG_RUNTIME_DIR names `folder` instead (a folder
// private to the user, e.g. the private temporary folder); the variable is restored afterwards,
// so programs the game starts later see the session as it is. Nothing changes when the session
// has a private runtime folder or `folder` is empty.
class StartupRuntimeFolder {
public:
    explicit StartupRuntimeFolder(const QString& folder);
    ~StartupRuntimeFolder();
    StartupRuntimeFolder(const StartupRuntimeFolder&) = delete;
    StartupRuntimeFolder& operator=(const StartupRuntimeFolder&) = delete;

private:
    bool m_replaced = false;
    bool m_wasSet = false;
    QByteArray m_old;
};

// Writes `bytes` as a new file at `path` that only this user may read (mode 0600). Whatever
// stands at `path` (a file of an earlier run, a link) is removed first and never followed; the
// file is then created exclusively, so nothing can be slipped in between. False, with no file
// left behind, when nothing is to be written or it cannot be written in full.
bool writePrivateFile(const QString& path, QByteArrayView bytes);

// The info document's file name.
inline constexpr char kInfoDocument[] = "Quadrolix_Info.pdf";

// Where the info document is: in the current folder, else beside the program (in
// `programFolder`), else in the installed data folder (share/quadrolix beside the program's
// bin folder). The absolute path of the first one found; the bare name when none is found.
QString findInfoDocument(const QString& programFolder);

// The version text of the program file at `path`: major.minor of the version compiled into the
// program ("1.0"), or "nicht ermittelt" when the file or its version cannot be read.
QString dateiversion(const QString& path);
// The version compiled into the program, as CMake set it (e.g. "1.0.0").
QString compiledVersion();
// Parses "major.minor[.patch]" into "major.minor"; "nicht ermittelt" for anything else.
QString versionText(const QString& version);

// One running copy per user. The first copy holds a lock file and listens on a Unix socket
// beside it (in the user's private folder, only the user may connect); a later copy finds the
// lock taken, asks the first copy over the socket to show its window and ends.
class SingleInstance {
public:
    // `folder` holds the lock file and the channel; empty means the user's runtime folder (or,
    // without one, a folder in the user's data folder).
    explicit SingleInstance(const QString& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock without waiting; false when another copy runs. The lock ends with the
    // copy that holds it, however it ends, so a file left behind by a crashed copy (empty,
    // damaged or naming a process long gone) never keeps the game from starting.
    bool tryLock();
    // Asks the running copy to restore and raise its window; true when it answered.
    bool wakeRunningCopy();
    // In the running copy: calls `raise` whenever a later copy asks. Needs an event loop.
    bool listen(std::function<void()> raise);

    QString lockPath() const;
    QString serverName() const;

private:
    struct Caller; // a later copy connected to the socket
    bool runningCopyAnswers() const;
    void releaseLock();
    void acceptCallers();
    void readCaller(Caller* caller);
    void stopListening();

    QString m_folder;
    int m_lockFd = -1; // the lock file, held locked while this copy runs
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    std::vector<std::unique_ptr<Caller>> m_callers;
    std::function<void()> m_raise;
};

} // namespace quadrolix::platform
