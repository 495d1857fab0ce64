// The application object: every error that escapes an event handler ends up in one handler
// instead of ending the process on the spot.
#pragma once

#include <QApplication>

#include <functional>

namespace quadrolix {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // The handler for errors that no event handler dealt with (the main window's abfang). The
    // error itself is not looked at: every one is treated alike. Without a handler, or when the
    // handler fails itself, the program ends through its normal shutdown.
    void setErrorHandler(std::function<void()> handler) { m_handler = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void unexpectedError();

    std::function<void()> m_handler;
    bool m_handling = false;
};

} // namespace quadrolix
