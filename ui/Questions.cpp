// The one way the program asks the player.
#include "Questions.h"

#include "Dialog.h"
#include "Pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

#include <algorithm>

namespace quadrolix::ui {

DialogWait::~DialogWait() = default;

bool EventLoopWait::untilHidden(Dialog& dialog) {
    if (m_ending.terminating()) return false;
    if (!dialog.isHidden()) {
        // Nothing wakes this loop but the window's own events and timers. The program's end
        // ends it as well: QCoreApplication::exit leaves every running event loop.
        QEventLoop loop;
        QObject::connect(&dialog, &Dialog::hidden, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return dialog.isHidden() && !m_ending.terminating();
}

void EventLoopWait::untilHiddenRegardless(Dialog& dialog) {
    // Once the program's end has been asked for, no event loop runs any more (a new one
    // returns at once): this wait handles the events itself, sleeping until the next arrives.
    while (!dialog.isHidden())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

template <class Wait> bool Questions::opened(Dialog& dialog, Wait wait) {
    if (isOpen(dialog)) {
        dialog.bringToFront();
        return false;
    }
    m_open.push_back(&dialog);
    dialog.zeigen();
    const bool answered = wait();
    m_open.erase(std::find(m_open.begin(), m_open.end(), &dialog));
    // The keyboard goes back to the window the dialog stood over: the question below it, or
    // the main window.
    if (dialog.hadFocusWhenHidden()) {
        QWidget* back = top() ? static_cast<QWidget*>(top()) : dialog.parentWidget();
        if (back && back->isVisible()) back->activateWindow();
    }
    return answered;
}

bool Questions::ask(Dialog& dialog) {
    return opened(dialog, [&] { return m_wait.untilHidden(dialog); });
}

void Questions::acknowledge(Dialog& dialog) {
    opened(dialog, [&] {
        m_wait.untilHiddenRegardless(dialog);
        return true;
    });
}

bool Questions::isOpen(const Dialog& dialog) const {
    return std::find(m_open.begin(), m_open.end(), &dialog) != m_open.end();
}

Dialog* Questions::top() const {
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
        if (!(*it)->isHidden()) return *it;
    return nullptr;
}

void Questions::raiseTop() const {
    if (Dialog* d = top()) d->bringToFront();
}

} // namespace quadrolix::ui
