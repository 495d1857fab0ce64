// The main window's own costs. ArrowStep: one step of the two start arrows (TForm1::Timer1Timer,
// every 55 ms while the program waits for a game) together with the repaint it causes, in CPU
// time. IdleTick: the same step as the idle program lives it, its own timer waking the event
// loop every 55 ms (so it takes real time: 55 ms an iteration); CPU time per tick is the idle
// program's cost. OutlineBand: the band around the board that every set-up of a board computes.
//
// WholeRepaint: the whole window repainted and taken in by the X server. NewShape: the next grid
// shape from its button, the board drawn anew and on the screen.
//
// ArrowStep and WholeRepaint run on a real X server, as the program does: the benchmark starts an
// Xvfb of its own (with --display it uses $DISPLAY), because much of a step's cost lies in handing
// the repainted region to the server and waiting for it, which Qt's offscreen platform skips. CPU
// time is the whole process's (Qt reads the X connection on a thread of its own). Frames go to
// the server as the game sends them, without Qt's shared memory; --shm measures with it. The
// counters tell the area repainted per step (painted_px: the pixels of all paint events, summed
// over the widgets that painted) and, on the benchmark's own server, the server's CPU time per step
// (server_us). QT_QPA_PLATFORM=offscreen runs the same steps without any display.
#include "Paint.h"
#include "PrivateHome.h"
#include "Unit1.h"
#include "WindowAccess.h"
#include "Xvfb.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <memory>

using namespace quadrolix::ui;

namespace {

// Sums the area of every paint event that any widget receives.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++events;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += double(r.width()) * r.height();
        }
        return false;
    }
    double pixels = 0;
    int events = 0;
};

// Lets Qt paint what the last step left dirty, as the event loop does after the timer's tick.
void repaintNow() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The main window as the program shows it after start-up, on a private folder, first frame
// painted; its own timer is stopped so that only the benchmark steps the arrows.
class IdleWindow {
public:
    IdleWindow() {
        QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("tmp")), QFileDevice::ReadOwner |
                                                                         QFileDevice::WriteOwner |
                                                                         QFileDevice::ExeOwner);
        Umgebung env;
        env.settingsPath = m_dir.filePath(QStringLiteral("Quadrolix_x.mrk"));
        env.tempFolder = m_dir.filePath(QStringLiteral("tmp"));
        env.programFile = QCoreApplication::applicationFilePath();
        env.infoDocument = m_dir.filePath(QStringLiteral("Quadrolix_Info.pdf"));
        m_form = std::make_unique<TForm1>(env);
        m_form->setWindowTitle(kCaption);
        m_form->zeigen();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        TForm1Access(*m_form).timer1().stop();
    }
    TForm1& form() { return *m_form; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> m_form;
};

IdleWindow* g_window = nullptr;
pid_t g_server = -1; // the benchmark's own X server

// The CPU time a process has used so far, in microseconds (from the scheduler's statistics).
double cpuMicroseconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    in >> ns;
    return ns / 1000.0;
}

// The benchmark's own X server's CPU time per iteration from here on, as a counter.
class ServerTime {
public:
    ServerTime() : m_start(g_server > 0 ? cpuMicroseconds(g_server) : 0) {}
    void report(benchmark::State& state) const {
        if (g_server > 0)
            state.counters["server_us"] = benchmark::Counter((cpuMicroseconds(g_server) - m_start) /
                                                             double(state.iterations()));
    }

private:
    double m_start;
};

void ArrowStep(benchmark::State& state) {
    TForm1Access form(g_window->form());
    const ServerTime server;
    for (auto _ : state) {
        form.Timer1Timer();
        repaintNow();
    }
    server.report(state);
    // One full swing (14 steps), counted apart from the timed steps.
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    constexpr int kSwing = 14;
    for (int i = 0; i < kSwing; ++i) {
        form.Timer1Timer();
        repaintNow();
    }
    qApp->removeEventFilter(&counter);
    state.counters["painted_px"] = counter.pixels / kSwing;
    state.counters["paint_events"] = double(counter.events) / kSwing;
    if (counter.events == 0) state.SkipWithError("the step repainted nothing");
}
BENCHMARK(ArrowStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void IdleTick(benchmark::State& state) {
    TForm1Access form(g_window->form());
    QEventLoop loop;
    QObject::connect(&form.timer1(), &QTimer::timeout, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection); // after the step: its repaint is then pending
    form.timer1().start();
    for (auto _ : state)
        loop.exec();
    form.timer1().stop();
    repaintNow();
}
BENCHMARK(IdleTick)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Iterations(60);

// The whole window repainted and handed to the X server, which has taken it in before the next
// iteration (one round trip to the server each): what every new board, brightness or the window's
// first frame costs. How the frames reach the server (through the connection, as the game
// sends them, or with --shm through Qt's shared memory) matters most here.
void WholeRepaint(benchmark::State& state) {
    // The board picture fills the window; every control over it is repainted with it.
    QWidget& board = *TForm1Access(g_window->form()).Image1;
    const ServerTime server;
    for (auto _ : state) {
        board.update();
        repaintNow();
        QGuiApplication::sync();
    }
    server.report(state);
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    board.update();
    repaintNow();
    qApp->removeEventFilter(&counter);
    state.counters["painted_px"] = counter.pixels;
    if (counter.events == 0) state.SkipWithError("nothing was repainted");
}
BENCHMARK(WholeRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

// A new grid shape from its button, the next one each time (all ten in turn): the board laid
// out and drawn, the window repainted and taken in by the X server.
void NewShape(benchmark::State& state) {
    TForm1Access form(g_window->form());
    const ServerTime server;
    for (auto _ : state) {
        form.tools().gttMouseUp(form.gtt, Qt::LeftButton);
        repaintNow();
        QGuiApplication::sync();
    }
    server.report(state);
    // The board picture's repainted area for each of the ten shapes in turn, counted apart.
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (int shape = 0; shape < quadrolix::kShapeCount; ++shape) {
        form.tools().gttMouseUp(form.gtt, Qt::LeftButton);
        repaintNow();
    }
    qApp->removeEventFilter(&counter);
    state.counters["painted_px"] = counter.pixels / quadrolix::kShapeCount;
}
BENCHMARK(NewShape)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

// The band of every grid shape in turn (the largest, shape 0, first).
void OutlineBand(benchmark::State& state) {
    const int shape = int(state.range(0));
    quadrolix::Board board;
    board.setShape(shape);
    board.leer();
    const quadrolix::Geometry g = quadrolix::boardGeometry(board.columns(), board.rows());
    for (auto _ : state)
        benchmark::DoNotOptimize(outlineBand(board, g));
}
BENCHMARK(OutlineBand)->DenseRange(0, quadrolix::kShapeCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Everything the program might look up stays inside a private folder.
    const quadrolix::testsupport::PrivateHome home;
    home.enter();
    // The display: the caller's with --display, none with QT_QPA_PLATFORM=offscreen, else an
    // Xvfb of the benchmark's own.
    auto flag = [&](const char* name) {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], name) != 0) continue;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return true;
        }
        return false;
    };
    const bool callersDisplay = flag("--display");
    // Frames reach the server as the game sends them, through the connection (app/main.cpp);
    // with --shm through Qt's shared memory, Qt's default.
    if (!flag("--shm") && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    quadrolix::bench::Xvfb server;
    if (!callersDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (!server.start()) {
            std::fprintf(stderr, "ui_bench: could not start Xvfb\n");
            return 1;
        }
        qputenv("DISPLAY", server.display().c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
        g_server = server.pid();
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        IdleWindow window;
        g_window = &window;
        benchmark::RunSpecifiedBenchmarks();
        g_window = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
