// The application object and its last line of defence against errors.
#include "Application.h"

namespace quadrolix {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        unexpectedError();
        return false;
    }
}

void Application::unexpectedError() {
    // A second error while the message is up changes nothing: the program is ending already.
    if (m_handling) return;
    m_handling = true;
    bool handled = false;
    if (m_handler) {
        try {
            m_handler();
            handled = true;
        } catch (...) {
        }
    }
    // The handler ends the program itself; without one, end it here.
    if (!handled) QCoreApplication::exit(1);
    m_handling = false;
}

} // namespace quadrolix
