// Waiting in a GoogleTest test for what the window system does in its own time: the condition
// is asked again, with the events processed in between, until it holds or the time is up. (Qt
// Test's QTRY macros report to Qt Test's own log, so a GoogleTest test they fail in still
// passes.)
#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace quadrolix::testsupport {

inline bool eventually(const std::function<bool()>& condition, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace quadrolix::testsupport
