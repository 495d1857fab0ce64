// Program entry: one running copy, the main window, the message loop, and an orderly end.
#include "AbruptEnd.h"
#include "Application.h"
#include "Desktop.h"
#include "DisplayServer.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Platform.h"
#include "SettingsFile.h"
#include "Unit1.h"
#include "Unit5.h"
#include "WaylandModule.h"
#include "WindowPacer.h"

#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A termination request (the session ending, kill) becomes a normal end of the message loop,
// so the options are written and the pointer files removed as on every other way out.
int g_signalPipe[2] = {-1, -1};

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
        quadrolix::ui::WindowPacer::setProgramEnding();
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
    // X11 where the desktop offers it: the program places its windows and moves the pointer.
    platform::selectPlatform();
    // On Wayland without an X server Qt needs its Wayland module. Without it the program cannot
    // show a window at all, so this once it says on the terminal what is missing, and ends.
    if (const auto missing = missingWaylandModule()) {
        std::fprintf(stderr, "%s\n", missing->toLocal8Bit().constData());
        return 1;
    }
    // Tests that play whole games through the program shorten its pauses (a percentage).
    if (const int percent = qEnvironmentVariableIntValue("QUADROLIX_PAUSE_PERCENT");
        percent > 0 && percent < 100)
        ui::WindowPacer::setPausePercent(percent);
    // A copy that finds the lock taken only wakes the running one: no window, no file. It waits
    // for the running copy's answer, and for a copy that is ending, for its lock.
    platform::SingleInstance instance;
    if (!instance.start()) return 0;
    quietMessages();

    // The font configuration loads while the application connects to the display.
    ui::prepareFonts();
    // The pointer files' folder lives as long as the run; made by it, it goes with it.
    platform::PrivateTempFolder tempFolder;
    std::optional<platform::StartupRuntimeFolder> quietStart(std::in_place, tempFolder.path());
    // Qt hands the window's frames to an X server through shared memory unless told not to. For
    // the small frames of the idle window, the hint arrows' steps every 55 ms, that costs a
    // round trip to the server before each one (Qt waits until the server has read the last
    // frame from the shared memory): three wake-ups a step instead of one, and more CPU time
    // for the program and the server than the frame itself. Sent through the connection
    // instead, a large frame costs more, but the window repaints only what changed (a new
    // board where the old and the new one lie). A choice of the user's own stands; programs
    // the game starts (a viewer, a browser) do not inherit the game's.
    const bool shm = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (shm) qputenv("QT_XCB_NO_MITSHM", "1");
    Application app(argc, argv); // the program reads nothing from its command line
    if (shm) qunsetenv("QT_XCB_NO_MITSHM");
    quietStart.reset();
    QCoreApplication::setApplicationName(ui::kAppTitle);
    // The desktop finds the program's entry and icon by this id; the window shows the icon too.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUADROLIX_APP_ID));
    QApplication::setWindowIcon(programIcon());
    endOnSignals(app);

    ui::Umgebung env;
    env.settingsPath = settingsFilePath();
    env.tempFolder = tempFolder.path();
    env.programFile = QCoreApplication::applicationFilePath();
    // Started from a desktop menu the program runs in the home folder: the manual is looked
    // for beside the program and in the installed data folder too.
    env.infoDocument = platform::findInfoDocument(QCoreApplication::applicationDirPath());
    // Whether the system can show it is found out meanwhile, when there is a document to show.
    if (QFileInfo::exists(env.infoDocument)) env.betrachter = platform::pdfViewerInBackground();
    int rc = 0;
    {
        // The dialogs TForm2 to TForm6 are made after the window's first frame, or when first
        // asked for if that is earlier.
        ui::TForm1 form(env);
        form.setWindowTitle(ui::kCaption);
        // Every error that escapes an event handler: the message, then the normal end.
        app.setErrorHandler([&form] { form.abfang(); });
        // A later copy's call shows the window, until the program begins to end: the call then
        // goes unanswered, and the later copy waits for the lock instead.
        instance.listen([&form] {
            if (form.ending()) return false;
            form.zeigen();
            return true;
        });
        // The display gone under the program: what the run keeps is kept as on every other
        // way out, and its private files go.
        onAbruptEnd([&form, &tempFolder, &instance] {
            form.displayLost();
            tempFolder.remove();
            instance.endNow();
        });
        form.zeigen();
        // On a Wayland desktop without X11 the program says once what it cannot do there.
        if (const auto notice = platform::waylandNotice(QGuiApplication::platformName()))
            QTimer::singleShot(0, &form,
                               [&form, notice] { form.notice(notice->first, notice->second); });
        rc = app.exec();
        form.setTerminating();
        instance.stopListening();
        app.setErrorHandler({});
        onAbruptEnd({});
    } // FormDestroy: options written, pictures freed, pointer files deleted
    return rc;
}
