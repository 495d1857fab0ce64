// Program entry: one running copy, the main window, the message loop, and an orderly end.
#include "Application.h"
#include "Platform.h"
#include "SettingsFile.h"
#include "Unit1.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A termination request (the session ending, kill) becomes a normal end of the message loop,
// so the options are written and the pointer files removed as on every other way out.
int g_signalPipe[2] = {-1, -1};
// Tells the window that the program is ending, so that a wait for a dialog gives up.
std::function<void()> g_ending;

void onSignal(int) {
    const char c = 1;
    if (g_signalPipe[1] >= 0) (void)!::write(g_signalPipe[1], &c, 1);
}

void endOnSignals(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char c;
        (void)!::read(g_signalPipe[0], &c, 1);
        if (g_ending) g_ending();
        app.quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    using namespace quadrolix;
    // A copy that finds the lock taken only wakes the running one: no window, no file.
    platform::SingleInstance instance;
    if (!instance.tryLock()) {
        instance.wakeRunningCopy();
        return 0;
    }

    Application app(argc, argv); // the program reads nothing from its command line
    QCoreApplication::setApplicationName(ui::kAppTitle);
    endOnSignals(app);

    ui::Umgebung env;
    env.settingsPath = settingsFilePath();
    env.tempFolder = platform::privateTempFolder();
    env.programFile = QCoreApplication::applicationFilePath();
    int rc = 0;
    {
        ui::TForm1 form(env);
        form.setWindowTitle(ui::kCaption);
        // Every error that escapes an event handler: the message, then the normal end.
        app.setErrorHandler([&form] { form.frame().abfang(); });
        g_ending = [&form] { form.windowPacer().setTerminating(); };
        // The dialogs TForm2 to TForm6 are created here, hidden, once they exist.
        instance.listen([&form] { form.zeigen(); });
        form.zeigen();
        rc = app.exec();
        form.windowPacer().setTerminating();
        app.setErrorHandler({});
        g_ending = {};
    } // FormDestroy: options written, pictures freed, pointer files deleted
    return rc;
}
