// The wake-up channel between copies of the program (inside platform/ only): a Unix socket of
// this user's alone, on which a later copy asks the running one to show its window and waits
// until it answers that the window is shown.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace quadrolix::platform::channel {

// Asks the copy listening at `path` to show its window; true when it answered within
// `answerMs` that the window is shown. False at once when nobody listens there.
bool call(const QString& path, int answerMs);

// Whether a copy listens at `path`: it takes a connection (and is asked nothing).
bool listening(const QString& path);

// The running copy's end of the channel. Needs an event loop.
class Listener {
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Listens at `path` (a socket left there by a crashed copy is replaced). For each call,
    // `show` is asked to show the window: true, and the caller is told so; false (the copy is
    // ending), and the caller hears nothing and the copy stops listening, so that later
    // callers turn to the lock at once.
    bool listen(const QString& path, std::function<bool()> show);
    // Stops listening; the socket goes.
    void stop();
    // The same at an end that skips the event loop's own: only descriptors and files, no
    // notifier is touched.
    void stopNow();

private:
    struct Caller; // a later copy connected to the socket
    void acceptCallers();
    void readCaller(Caller* caller);

    QString m_path;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    std::vector<std::unique_ptr<Caller>> m_callers;
    std::function<bool()> m_show;
};

} // namespace quadrolix::platform::channel
