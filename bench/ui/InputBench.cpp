// From a press on a line preview to the board's repaint being done, in the real main window on
// the offscreen platform with a pacer that never waits (the program's own pauses left out): the
// player's line alone, and with the computer's answer in mode "Standard".
#include "Dialog.h"
#include "HitTest.h"
#include "PrivateHome.h"
#include "Unit1.h"
#include "WindowAccess.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

struct Line {
    bool vertical;
    int i, j;
};

// Every inner line of the current board that is still open.
std::vector<Line> openLines(const Board& b) {
    std::vector<Line> out;
    for (int i = 0; i < b.columns(); ++i)
        for (int j = 0; j < b.rows(); ++j) {
            if (b.isOpenVertical(i, j)) out.push_back({true, i, j});
            if (b.isOpenHorizontal(i, j)) out.push_back({false, i, j});
        }
    return out;
}

// The main window of a game in progress on shape 3, the player to move.
// Waits for nobody. A press that ends the game gets its end answered at once, as a player
// would answer it, only faster: the result acknowledged and the list closed.
class AnsweringPacer : public InstantPacer, public DialogWait {
public:
    bool untilHidden(Dialog& d) override {
        if (d.objectName() == QLatin1String("Form4")) {
            QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &enter);
        }
        d.hide();
        return true;
    }
    void untilHiddenRegardless(Dialog& d) override { d.hide(); }
};

class Window {
public:
    explicit Window(bool computerAnswers) {
        m_env.settingsPath = m_dir.filePath("Quadrolix_x.mrk");
        m_env.tempFolder = m_dir.path();
        m_env.programFile = QCoreApplication::applicationFilePath();
        m_env.betrachter = [] { return false; };
        m_env.pacer = &m_pacer;
        m_env.dialogWait = &m_pacer;
        m_form = std::make_unique<TForm1>(m_env);
        m_access = std::make_unique<TForm1Access>(*m_form);
        m_access->timer1().stop();
        m_form->show();
        (void)QTest::qWaitForWindowExposed(m_form.get());
        Game& g = m_access->game();
        g.setOptions(3, kModeStandard, true);
        if (!computerAnswers) g.setComputer(nullptr);
        newGame();
    }

    TForm1& form() { return *m_form; }

    // A fresh board, as the start of a game leaves it once the player is to move.
    void newGame() {
        Game& g = m_access->game();
        g.returnToIdle();
        g.gitter();
        g.prepareStart();
        g.wechsel();
        g.beilauf(false);
        QCoreApplication::processEvents();
    }

    // Brings up the preview of an open line the way the pointer does; a fresh game when the
    // board is full or the game is over.
    Picture* preview() {
        Game& g = m_access->game();
        std::vector<Line> open = openLines(g.board());
        if (open.empty() || g.gameFinished() || g.gameOver()) {
            newGame();
            open = openLines(g.board());
        }
        const Line l = open[m_next++ % open.size()];
        const QPoint mid = l.vertical ? QPoint(g.geometry().dotX(l.i), g.geometry().dotY(l.j) + 12)
                                      : QPoint(g.geometry().dotX(l.i) + 9, g.geometry().dotY(l.j));
        BoardInput& in = m_access->input();
        in.Image1MouseMove(QPoint(5, 5), m_form->mapToGlobal(QPoint(5, 5)));
        in.Image1MouseMove(mid, m_form->mapToGlobal(mid));
        in.Image1MouseMove(mid, m_form->mapToGlobal(mid));
        return l.vertical ? m_access->senk : m_access->waag;
    }

private:
    QTemporaryDir m_dir;
    AnsweringPacer m_pacer;
    Umgebung m_env;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm1Access> m_access;
    std::size_t m_next = 0;
};

void BM_PressOnPreviewToRepaint(benchmark::State& state) {
    Window w(state.range(0) != 0);
    std::vector<double> micros;
    for (auto _ : state) {
        Picture* p = w.preview();
        if (p->isHidden()) {
            state.SetIterationTime(0);
            continue;
        }
        const auto t0 = std::chrono::steady_clock::now();
        QTest::mousePress(p, Qt::LeftButton);
        QCoreApplication::processEvents(); // the paint events the line and the answer posted
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        micros.push_back(s * 1e6);
    }
    if (!micros.empty()) {
        std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
    }
}
BENCHMARK(BM_PressOnPreviewToRepaint)
    ->ArgName("computer")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const quadrolix::testsupport::PrivateHome home; // nothing of the user's is read or written
    home.enter();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
