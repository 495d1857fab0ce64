// The services the program expects of its system, in their Linux form: the private folders
// (PrivateFolders.cpp) and files (PrivateFile.cpp), the info document's place
// (InfoDocumentPlace.cpp), the version record (Version.cpp) and the single-instance lock
// (SingleInstance.cpp) with its wake-up channel (WakeUpChannel.cpp).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quadrolix::platform {

namespace channel {
class Listener;
}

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
    // Removes it now, if this run made it and it is empty (the end of a run that skips the
    // normal shutdown).
    void remove();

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

// How a copy of the program finds its lock and waits for the running copy. The program uses
// the defaults; tests give folders of their own, short waits, and an opener that lets the copy
// holding the lock end at the worst moment.
struct InstanceSetup {
    // Where the lock file and the wake-up channel live; empty: the user's runtime folder, or,
    // without one, `fallback`.
    QString folder;
    // Where they go when the lock path in `folder` cannot be used (a folder, a link, a file
    // that is not this user's, or one this user may not open); empty: a folder in the user's
    // data folder.
    QString fallback;
    int answerMs = 3000;  // how long a later copy waits for the running copy's answer
    int giveUpMs = 10000; // how long it goes on asking while the lock stays taken
    int retryMs = 50;     // how long it rests before it looks again
    // Opens the lock file; empty: open(2) with mode 0600.
    std::function<int(const char* path, int flags)> openLockFile;
};

// One running copy per user. The first copy holds the kernel's lock on a file and listens on a
// Unix socket beside it (only the user may connect); a later copy finds the lock taken, asks
// the first copy over the socket to show its window, waits for its answer and ends.
class SingleInstance {
public:
    explicit SingleInstance(InstanceSetup setup = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // The program's start: true when this copy is to run. False once a running copy has
    // answered that its window is shown. A copy that holds the lock but does not answer (it
    // is still starting, busy, or ending) is asked again until its lock is free, which this
    // copy then takes; after `giveUpMs` of neither, false.
    bool start();

    // Takes the lock without waiting; false when another copy runs. The lock ends with the
    // copy that holds it, however it ends, so a file left behind by a crashed copy (empty,
    // damaged or naming a process long gone) never keeps the game from starting, and neither
    // does a lock path that cannot be used: the lock is then taken in the fallback folder, or,
    // where no lock can be had at all, the game runs without one unless a copy answers.
    bool tryLock();
    // Asks the running copy to restore and raise its window; true when it answered that it
    // did.
    bool wakeRunningCopy();
    // In the running copy: calls `show` whenever a later copy asks; `show` returns false once
    // the copy is ending, and the copy then stops listening. Needs an event loop.
    bool listen(std::function<bool()> show);
    // The copy is ending: later copies no longer reach it and wait for its lock instead.
    void stopListening();
    // At an end that skips the normal shutdown: the channel and the lock go at once, without
    // the event loop.
    void endNow();

private:
    enum class Attempt { taken, held, unusable };
    Attempt lockIn(const QString& folder);
    void releaseLock();

    InstanceSetup m_setup;
    QStringList m_folders;   // where the lock is looked for, in this order
    int m_lockFd = -1;       // the lock file, held locked while this copy runs
    QString m_lockFolder;    // where it is
    QString m_heldIn;        // where the lock was found taken by another copy
    bool m_unlocked = false; // running without a lock: none could be had
    std::unique_ptr<channel::Listener> m_listener;
};

} // namespace quadrolix::platform
