// The real program played by hand, through xdotool only, on a display of its own: a game on the
// smallest shape by mouse and keyboard to its end, an abort declined and then confirmed, and a
// long run of random clicks and keys. What is checked is what a person sees on the screen and
// what the program leaves in its settings file.
#include "Pictures.h"
#include "ProgramFixture.h"
#include "SettingsFile.h"

#include <QRandomGenerator>

#include <optional>

using namespace program;

namespace {

// Shape 5, 9 x 5 boxes: dot (0, 0) at (261, 260) in the window, dots 19 x 24 pixels apart.
constexpr int kX0 = 261, kY0 = 260, kW = 19, kH = 24, kColumns = 9, kRows = 5;
constexpr int kBoxes = kColumns * kRows;
const QColor kOpen(0x30, 0x60, 0x96); // an undrawn line at the stored brightness 2
const QColor kPlayerLine(0x00, 0xFF, 0x00);
const QColor kComputerLine(0xF5, 0x00, 0x00);
const QPoint kOffBoard(120, 500);        // window background, beside the board
const QRect kAbbPlace(676, 444, 76, 32); // the start, abort and grey abort buttons
const QRect kBoardArea(kX0 - 3, kY0 - 3, kColumns* kW + 7, kRows* kH + 7);

struct Line {
    bool vertical;
    int i, j;
    QPoint mid() const {
        return vertical ? QPoint(kX0 + i * kW, kY0 + j * kH + 12)
                        : QPoint(kX0 + i * kW + 9, kY0 + j * kH);
    }
    // Where its preview picture stands.
    QPoint preview() const {
        return vertical ? QPoint(kX0 + i * kW - 2, kY0 + j * kH + 1)
                        : QPoint(kX0 + i * kW + 1, kY0 + j * kH - 2);
    }
};

// Every line inside the outline.
std::vector<Line> innerLines() {
    std::vector<Line> out;
    for (int i = 1; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j)
            out.push_back({true, i, j});
    for (int i = 0; i < kColumns; ++i)
        for (int j = 1; j < kRows; ++j)
            out.push_back({false, i, j});
    return out;
}

class Play : public Program {
protected:
    // Writes the options the program starts with (brightness 2, as the colours above assume).
    void options(int stelle, bool antwort, int status = 0) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath()).path()));
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[optionen]\nstelle=%1\nstatus=%2\nhell=2\nantwort=%3\n")
                    .arg(stelle)
                    .arg(status)
                    .arg(antwort ? 1 : 0)
                    .toLatin1());
    }

    // Starts the program and waits for its board.
    QProcess& open() {
        QProcess& p = start();
        EXPECT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
        m_origin = origin();
        EXPECT_TRUE(waitFor([&] { return shows(shot(), kAbbPlace.topLeft(), m_start); }))
            << "no start button";
        return p;
    }

    // Where the main window is now.
    void follow() {
        if (const QString id = window(); !id.isEmpty()) m_origin = origin(id);
    }

    // The main window as it is on the screen now.
    QImage shot() { return grab(QRect(m_origin, QSize(800, 600))); }

    void move(QPoint p) {
        xdo({"mousemove", QString::number(m_origin.x() + p.x()),
             QString::number(m_origin.y() + p.y())});
        QThread::msleep(20);
    }
    void click(QPoint p, int button = 1) {
        move(p);
        xdo({"click", "--delay", "0", QString::number(button)});
    }
    void key(const QString& k) {
        xdo({"key", k});
        QThread::msleep(40);
    }

    enum class Turn { player, computer, over };
    Turn turn(const QImage& s) const {
        if (shows(s, kAbbPlace.topLeft(), m_abb)) return Turn::player;
        if (shows(s, kAbbPlace.topLeft(), m_abbg)) return Turn::computer;
        return Turn::over;
    }
    // The program shows the end of the game: the outline in the winner's colour, or the
    // result dialog (its frame) over the board after it.
    static bool decided(const QImage& s) {
        const QColor outline = s.pixelColor(kX0 - 1, kY0 + 50);
        return outline == QColor(0xFF, 0, 0) || outline == QColor(0, 0xFF, 0) ||
               s.pixelColor(207 + 2, 158 + 100) == QColor(0x00, 0x70, 0xF0);
    }
    // By the rules the game is over: one side has more than half of the boxes (with the delay
    // off), or every box is taken.
    bool overByTheBoard(const QImage& s) const {
        const auto [player, computer] = claimed(s);
        return std::max(player, computer) > kBoxes / 2 || player + computer == kBoxes;
    }
    int drawnLines(const QImage& s) const {
        int n = 0;
        for (const Line& l : innerLines())
            n += !isOpen(s, l);
        return n;
    }
    // The program's answer to the player's line (`before` is the screen before it): the
    // computer's turn (its grey abort button, or its line already there), or the player took
    // a box and draws again, or the game is over. Only then is the board on the screen the one
    // to choose the next line from.
    bool waitForAnswer(const QImage& before) {
        const int taken = claimed(before).first;
        const int lines = drawnLines(before);
        return waitFor(
            [&] {
                const QImage s = shot();
                return turn(s) != Turn::player || decided(s) || claimed(s).first > taken ||
                       drawnLines(s) > lines + 1;
            },
            5000, 5);
    }

    // Waits while the computer moves; a game is over once neither abort button shows, or once
    // the program shows its end, or once the board says so (the program then has to show the
    // end). The screen of that moment is left in *last.
    std::optional<Turn> waitForTurn(QImage* last = nullptr, int ms = 30000) {
        std::optional<Turn> t;
        QImage s;
        waitFor(
            [&] {
                s = shot();
                if (decided(s) || overByTheBoard(s)) {
                    t = Turn::over;
                    return true;
                }
                const Turn now = turn(s);
                if (now == Turn::computer) return false;
                t = now;
                return true;
            },
            ms, 5);
        if (last) *last = s;
        return t;
    }

    // After the start: the lottery, maybe the computer's first line, then the player's turn.
    bool waitForFirstTurn() {
        return waitFor([&] { return turn(shot()) == Turn::player; }, 15000, 5);
    }

    bool isOpen(const QImage& s, const Line& l) const { return s.pixelColor(l.mid()) == kOpen; }

    // The player's line, the pointer coming from off the board: it comes onto the board twice
    // beside the line, then a click on the preview that the second move brought up. Moves the
    // program did not look at (it was still busy, or took two quick moves as one) are made
    // again, as a person moves the pointer once more.
    void drawByMouse(const Line& l) {
        const QImage before = shot();
        const QPoint m = l.mid();
        bool shown = false;
        for (int attempt = 0; attempt < 20 && !shown; ++attempt) {
            if (attempt > 0) move(kOffBoard);
            move(l.vertical ? m - QPoint(1, 0) : m - QPoint(0, 1));
            move(m);
            shown = waitFor([&] { return shows(shot(), l.preview(), preview(l)); }, 400, 5);
        }
        ASSERT_TRUE(shown) << "no preview at " << l.i << "," << l.j;
        xdo({"click", "--delay", "0", "1"});
        ASSERT_TRUE(waitFor([&] { return drawn(shot(), l); }, 5000, 5)) << "line not drawn";
        ASSERT_TRUE(waitForAnswer(before)) << "no answer to the line";
    }

    // Drawn, its preview gone: in the player's colour, or under the box it completed.
    bool drawn(const QImage& s, const Line& l) const {
        return !shows(s, l.preview(), preview(l)) && !isOpen(s, l);
    }

    // The same with the keyboard: the pointer six pixels off the line, two steps to the right
    // bring up the preview, Enter draws it.
    void drawByKeyboard(const Line& l) {
        move(kOffBoard);
        const QImage before = shot();
        move(l.mid() - QPoint(6, 0));
        key("Right");
        key("Right");
        ASSERT_TRUE(waitFor([&] { return shows(shot(), l.preview(), preview(l)); }, 3000))
            << "no preview by keys";
        key("Return");
        ASSERT_TRUE(waitFor([&] { return drawn(shot(), l); }, 5000, 5)) << "line not drawn by keys";
        ASSERT_TRUE(waitForAnswer(before)) << "no answer to the line";
    }

    const QImage& preview(const Line& l) const { return l.vertical ? m_ssg : m_swg; }

    // Drawn sides of box (c, r); the outline counts as drawn.
    int drawnSides(const QImage& s, int c, int r) const {
        int n = 0;
        n += c == 0 || !isOpen(s, {true, c, r});
        n += c == kColumns - 1 || !isOpen(s, {true, c + 1, r});
        n += r == 0 || !isOpen(s, {false, c, r});
        n += r == kRows - 1 || !isOpen(s, {false, c, r + 1});
        return n;
    }
    // The drawn sides of the two boxes beside a line.
    std::pair<int, int> beside(const QImage& s, const Line& l) const {
        return {l.vertical ? drawnSides(s, l.i - 1, l.j) : drawnSides(s, l.i, l.j - 1),
                drawnSides(s, l.i, l.j)};
    }

    // A line for the player: one that completes a box if there is one, else one that gives the
    // computer no box, else the first open one.
    std::optional<Line> choose(const QImage& s) const {
        std::optional<Line> safe, any;
        for (const Line& l : innerLines()) {
            if (!isOpen(s, l)) continue;
            const auto [a, b] = beside(s, l);
            if (a == 3 || b == 3) return l;
            if (!safe && a < 2 && b < 2) safe = l;
            if (!any) any = l;
        }
        return safe ? safe : any;
    }

    // An open vertical line that offers the computer no box, so it stays in the player's
    // colour after the computer's answer.
    Line safeVertical(const QImage& s) const {
        for (const Line& l : innerLines()) {
            if (!l.vertical || !isOpen(s, l)) continue;
            const auto [a, b] = beside(s, l);
            if (a < 2 && b < 2) return l;
        }
        ADD_FAILURE() << "no open vertical line";
        return {true, 4, 2};
    }

    // Claimed boxes on the screen: the player's and the computer's.
    std::pair<int, int> claimed(const QImage& s) const {
        int player = 0, computer = 0;
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r) {
                const QColor box = s.pixelColor(kX0 + c * kW + 10, kY0 + r * kH + 12);
                player += box == m_grn;
                computer += box == m_rot;
            }
        return {player, computer};
    }

    QPoint m_origin;
    const QImage m_start = quadrolix::picture("start");
    const QImage m_abb = quadrolix::picture("abb");
    const QImage m_abbg = quadrolix::picture("abbg");
    const QImage m_ssg = quadrolix::picture("ssg");
    const QImage m_swg = quadrolix::picture("swg");
    const QColor m_grn = quadrolix::picture("grn").pixelColor(10, 12);
    const QColor m_rot = quadrolix::picture("rot").pixelColor(10, 12);
};

} // namespace

TEST_F(Play, AGameOnTheSmallestShapeByMouseAndKeyboardToItsEnd) {
    options(4, false);
    // The program's pauses (the computer's blinking lines, its captures, the lottery's end)
    // take a tenth of their time: the game is the same, only quicker than for a person.
    m_env.insert("QUADROLIX_PAUSE_PERCENT", "10");
    QProcess& p = open();
    // The grid-shape button steps from shape 5 to shape 6 (stored 4 to 5).
    click(QPoint(508 + 15, 24 + 15));
    ASSERT_TRUE(waitFor([&] { return shot().pixelColor(kX0 - 1, kY0 + 50) == QColor(Qt::yellow); }))
        << "no board of the smallest shape";
    // Start: the lottery, then the player's turn (after the computer's first line, maybe).
    click(kAbbPlace.center());
    ASSERT_TRUE(waitForFirstTurn()) << "no turn for the player";
    QImage s = shot();
    EXPECT_TRUE(shows(s, kAbbPlace.topLeft(), m_abb));

    // One line by mouse, one by keyboard; the computer answers each.
    const Line first = safeVertical(s);
    ASSERT_NO_FATAL_FAILURE(drawByMouse(first));
    ASSERT_EQ(waitForTurn(&s), Turn::player);
    EXPECT_EQ(s.pixelColor(first.mid()), kPlayerLine);
    int computerLines = 0;
    for (const Line& l : innerLines())
        computerLines += s.pixelColor(l.mid()) == kComputerLine;
    EXPECT_GE(computerLines, 1) << "the computer did not answer";
    ASSERT_NO_FATAL_FAILURE(drawByKeyboard(safeVertical(s)));

    // Then on to the end of the game.
    QImage last;
    std::optional<Turn> t = waitForTurn(&last);
    for (int moves = 0; t == Turn::player && moves < 60; ++moves) {
        move(kOffBoard);
        s = shot();
        const std::optional<Line> l = choose(s);
        ASSERT_TRUE(l.has_value()) << "no open line, yet the game goes on";
        ASSERT_NO_FATAL_FAILURE(drawByMouse(*l));
        t = waitForTurn(&last);
    }
    ASSERT_EQ(t, Turn::over) << "the game did not end";
    EXPECT_TRUE(waitFor([&] { return decided(shot()); }, 5000, 5)) << "the end is not shown";
    // With the delay off the game ends as soon as one side has 23 of the 45 points.
    const auto [player, computer] = claimed(last);
    EXPECT_GE(std::max(player, computer), 23) << player << " : " << computer;
    EXPECT_LE(player + computer, kBoxes);
    EXPECT_LT(std::min(player, computer), 23);

    // The session ends: the options are kept, the shape as the button left it.
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    SettingsFile file(settingsPath());
    EXPECT_EQ(file.readInteger(u"optionen", u"stelle", -1), 5);
    EXPECT_EQ(file.readInteger(u"optionen", u"antwort", -1), 0);
    EXPECT_EQ(file.readInteger(u"optionen", u"hell", -1), 2);
}

TEST_F(Play, AnAbortIsDeclinedWithEscAndThenConfirmedWithEnter) {
    options(5, false);
    QProcess& p = open();
    click(kAbbPlace.center());
    ASSERT_TRUE(waitForFirstTurn());
    move(kOffBoard);
    ASSERT_NO_FATAL_FAILURE(drawByMouse(safeVertical(shot())));
    QImage before;
    ASSERT_EQ(waitForTurn(&before), Turn::player);
    move(kOffBoard);
    before = shot();

    // The question over the middle of the window.
    const QPoint dialog((800 - 405) / 2, (600 - 230) / 2);
    const QPoint okAt = dialog + QPoint(405 - 52 - 76, 160);
    const QImage ok = quadrolix::picture("ok");
    auto asked = [&] { return shows(shot(), okAt, ok); };
    click(kAbbPlace.center());
    ASSERT_TRUE(waitFor(asked, 5000)) << "no question";
    // Esc reaches the question, not the main window (which it would close): declined.
    key("Escape");
    ASSERT_TRUE(waitFor([&] { return !asked(); }, 5000)) << "the question stays";
    ASSERT_EQ(waitForTurn(), Turn::player);
    EXPECT_EQ(p.state(), QProcess::Running);
    const QImage after = shot();
    EXPECT_EQ(after.copy(kBoardArea), before.copy(kBoardArea)) << "the board changed";

    // Asked again and confirmed with Enter: a fresh board, no game.
    click(kAbbPlace.center());
    ASSERT_TRUE(waitFor(asked, 5000)) << "no question the second time";
    key("Return");
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage s = shot();
            if (asked()) return false;
            for (const Line& l : innerLines())
                if (!isOpen(s, l)) return false;
            return true;
        },
        5000))
        << "no fresh board";
    const QImage fresh = shot();
    EXPECT_EQ(claimed(fresh), (std::pair<int, int>{0, 0}));
    EXPECT_FALSE(shows(fresh, kAbbPlace.topLeft(), m_abb));
    EXPECT_FALSE(shows(fresh, kAbbPlace.topLeft(), m_abbg));

    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    // Only the options are in the file: an aborted game enters no list.
    QFile f(settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_EQ(text.count('['), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("stelle=5"));
}

// Random clicks and keys, fast, over running games: the program neither crashes nor hangs, and
// still closes and writes its options. The close and minimise buttons, the maker's portrait and
// version label, and the keys that close the window are left out, so the run is not cut short.
// Four runs of 500 each, from the three computer modes with and without the delay setting.
struct RandomRun {
    const char* name;
    int status;   // the computer mode
    bool antwort; // the delay setting
    quint32 seed;
};

void PrintTo(const RandomRun& run, std::ostream* os) {
    *os << run.name;
}

class RandomInput : public Play, public testing::WithParamInterface<RandomRun> {};

INSTANTIATE_TEST_SUITE_P(
    Play, RandomInput,
    testing::Values(RandomRun{"Standard", 0, false, 20240607}, RandomRun{"Zerstreut", 1, true, 7},
                    RandomRun{"Exakt", 2, false, 1999}, RandomRun{"ExaktWithDelay", 2, true, 31}),
    [](const testing::TestParamInfo<RandomRun>& info) { return std::string(info.param.name); });

TEST_P(RandomInput, FiveHundredClicksAndKeysNeitherCrashNorHangIt) {
    constexpr int kActions = 500;
    options(5, GetParam().antwort, GetParam().status);
    QProcess& p = open();
    QRandomGenerator rng(GetParam().seed);
    const std::vector<Line> lines = innerLines();
    const QPoint buttons[] = {
        kAbbPlace.center(), {676 + 38, 483 + 13},                 // start/abort, replay
        {508 + 15, 39},     {542 + 15, 39},       {576 + 15, 39}, // gtt, bonus, stat
        {610 + 15, 39},     {644 + 15, 39},       {678 + 15, 39}, // helli, best, uhr
    };
    const char* keys[] = {"Left", "Right", "Up", "Down", "Return", "space", "a", "Tab", "F4"};
    auto allowed = [](QPoint q) {
        const QRect keepOut[] = {{700, 14, 90, 50},  // minimise and close
                                 {680, 310, 70, 95}, // the portrait
                                 {40, 50, 250, 30}}; // the version label
        for (const QRect& r : keepOut)
            if (r.contains(q)) return false;
        return true;
    };
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    int actions = 0;
    while (actions < kActions) {
        // Twenty actions at a time, each followed by a short rest, where the window is now: a
        // key that moves the pointer while a press waits for the busy program carries the
        // window along, as it would a person's.
        follow();
        QStringList batch;
        for (int k = 0; k < 20 && actions < kActions; ++k, ++actions) {
            const int kind = rng.bounded(100);
            auto at = [&](QPoint q) {
                batch << "mousemove" << QString::number(m_origin.x() + q.x())
                      << QString::number(m_origin.y() + q.y());
            };
            if (kind < 50) { // a line: two moves beside it, then a click
                const Line& l = lines[rng.bounded(int(lines.size()))];
                const QPoint m = l.mid();
                at(m - QPoint(l.vertical ? 1 : 0, l.vertical ? 0 : 1));
                at(m);
                batch << "mousedown"
                      << "1"
                      << "mouseup"
                      << "1";
            } else if (kind < 65) {
                at(buttons[rng.bounded(int(std::size(buttons)))]);
                const char* b = rng.bounded(4) == 0 ? "3" : "1";
                batch << "mousedown" << b << "mouseup" << b;
            } else if (kind < 80) {
                batch << "key" << keys[rng.bounded(int(std::size(keys)))];
            } else {
                QPoint q;
                do
                    q = QPoint(rng.bounded(800), rng.bounded(600));
                while (!allowed(q));
                at(q);
                const char* b = rng.bounded(3) == 0 ? "3" : "1";
                batch << "mousedown" << b << "mouseup" << b;
            }
            batch << "sleep"
                  << "0.01";
        }
        xdo(batch);
        ASSERT_EQ(p.state(), QProcess::Running) << "ended after " << actions << " actions";
    }
    // Still alive, and it closes as a person closes it: the close button (answering a question
    // if one comes) once the program is no longer busy, or else Alt+F4.
    ASSERT_EQ(p.state(), QProcess::Running);
    QElapsedTimer closing;
    closing.start();
    const bool closed = waitFor(
        [&] {
            follow();
            click(QPoint(746 + 15, 24 + 15));
            key("Return");
            if (closing.elapsed() > 20000) key("alt+F4");
            return p.waitForFinished(500);
        },
        60000);
    ASSERT_TRUE(closed) << "the program does not close";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_GE(QFileInfo(settingsPath()).lastModified().toMSecsSinceEpoch(), startedAt);
    SettingsFile file(settingsPath());
    const int stelle = file.readInteger(u"optionen", u"stelle", -1);
    const int status = file.readInteger(u"optionen", u"status", -1);
    const int hell = file.readInteger(u"optionen", u"hell", -1);
    EXPECT_TRUE(stelle >= 0 && stelle <= 9) << stelle;
    EXPECT_TRUE(status >= 0 && status <= 2) << status;
    EXPECT_TRUE(hell >= 0 && hell <= 4) << hell;
    EXPECT_FALSE(QFile::exists(runtimeFile("~uh~.ani")));
}
