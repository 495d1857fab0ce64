// How the windows wait.
#include "WindowPacer.h"

#include "Durations.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace quadrolix::ui {

void WindowPacer::pump() {
    QCoreApplication::processEvents();
}

void WindowPacer::sleep(int ms) {
    if (ms <= 0 || terminating()) return;
    // The window goes on painting and its timers run; input waits for the next pump.
    QEventLoop loop;
    QTimer::singleShot(scaled(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void WindowPacer::idle() {
    if (terminating()) return;
    // Everything is handled, input included, while the loop rests until the next round.
    QEventLoop loop;
    QTimer::singleShot(ms::kIdleWait, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WindowPacer::terminating() const {
    return m_terminating || s_programEnding || QCoreApplication::closingDown();
}

} // namespace quadrolix::ui
