// The life of a game through the main window: the start with the lottery dialog, the states
// of the window, the abort with its question, the replay of the computer's last line, the
// option buttons, the bonus stars and the pressed look of the picture buttons.
#include "PlayFixture.h"
#include "Poke.h"

#include "Colours.h"
#include "Paint.h"
#include "Pictures.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using quadrolix::testsupport::poke;

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

// Collects the object names of the controls that are hidden themselves, in the order of the
// argument list. isHidden() reports a widget's own flag, so a control whose parent is merely not
// visible does not count as hidden here.
std::vector<std::string> hiddenOf(std::initializer_list<QWidget*> controls) {
    std::vector<std::string> out;
    for (QWidget* c : controls)
        if (c->isHidden()) out.push_back(c->objectName().toStdString());
    return out;
}

// The counterpart of hiddenOf. The result keeps the order of the arguments, so an expected list
// has to name the controls in that same order to compare equal.
std::vector<std::string> shownOf(std::initializer_list<QWidget*> controls) {
    std::vector<std::string> out;
    for (QWidget* c : controls)
        if (!c->isHidden()) out.push_back(c->objectName().toStdString());
    return out;
}

} // namespace

// --- Start and lottery ------------------------------------------------------------------------

TEST(Lottery, TheNumberOfStepsDecidesWhoBegins) {
    // One lottery: count is forced into the game state unless it is 0, and computerBegins is the
    // outcome expected from it.
    struct Row {
        const char* what;
        bool settingsFile;
        int count; // 0: as drawn
        bool computerBegins;
    };
    // An even count gives the player the first move and an odd one the computer: 10 ends on the
    // player's name, 11 and 13 on the computer's. The first run keeps the count as drawn and still
    // expects 13, so it depends on that draw being repeatable.
    const Row rows[] = {
        {"10 steps", true, 10, false},
        {"11 steps", true, 11, true},
        {"first run, 13 steps", false, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestWindow w({.stelle = 5, .writeSettings = row.settingsFile});
        // The dialog is fetched before the click because the idle hook below has to reach it while
        // the click is still being handled.
        TForm3& d = w->form3();
        // The -1 cannot pass the later check for 0 lines, so a run in which the dialog made no
        // step is noticed.
        int steps = 0, drawnBefore = -1;
        bool spielerLit = false, computerLit = false;
        std::vector<int> intervals;
        // The hook stands in for the dialog's timer. The first idle calls Timer1Timer, which
        // begins the stepping, and the later ones call Timerx until the dialog hides itself. The
        // mouse click below returns after all of this has run.
        w.pacer().onIdle = [&] {
            if (d.isHidden()) return;
            // The count is forced before Timer1Timer has run and while no interval is recorded
            // yet, so it is in place before the first step is made.
            if (row.count && !d.stepping() && intervals.empty())
                poke(w->game(), [&](quadrolix::GameState& st) { st.lotteryCount = row.count; });
            // The interval is read before the handler runs. Entry 0 is therefore the wait before
            // the stepping begins, 600 ms, and entry 1 the wait before the first step, 95 ms.
            intervals.push_back(d.timer1().interval());
            if (!d.stepping()) {
                d.Timer1Timer();
                return;
            }
            ++steps;
            // Taken before the step and overwritten each time, so what remains is the number of
            // lines on the board just before the last step, the one that closes the dialog.
            drawnBefore = play::drawnLines(w->game());
            d.Timerx();
            // A name is lit when its label is not transparent. Both flags are overwritten at every
            // step, so the values left over belong to the last one.
            spielerLit = !d.Label5->transparent();
            computerLit = !d.Label6->transparent();
        };
        QTest::mouseClick(w->start, Qt::LeftButton);
        // A forced count of 10 must give exactly ten calls of Timerx; the call of Timer1Timer is
        // not counted.
        EXPECT_EQ(steps, row.count ? row.count : 13);
        ASSERT_GE(intervals.size(), 2u);
        EXPECT_EQ(intervals[0], 600);
        EXPECT_EQ(intervals[1], 95);
        // The last step lights the beginner's name, then the dialog stays 1100 ms and closes.
        EXPECT_EQ(spielerLit, !row.computerBegins);
        EXPECT_EQ(computerLit, row.computerBegins);
        EXPECT_EQ(!d.Label5->transparent(), !row.computerBegins);
        EXPECT_TRUE(d.isHidden());
        EXPECT_FALSE(d.timer1().isActive());
        ASSERT_FALSE(w.pacer().sleeps.empty());
        // The pause is searched for anywhere in the log because the computer's first turn can add
        // pauses of its own after it.
        const auto at1100 = std::find(w.pacer().sleeps.begin(), w.pacer().sleeps.end(), 1100);
        EXPECT_NE(at1100, w.pacer().sleeps.end());
        // No line before the dialog has closed; the computer's first turn runs before the
        // player can draw.
        EXPECT_EQ(drawnBefore, 0);
        // With 11 steps the computer's line is already on the board when the click returns; with
        // 10 the board is still empty. In both cases the turn is then the player's and input is
        // open.
        EXPECT_EQ(play::drawnLines(w->game()), row.computerBegins ? 1 : 0);
        EXPECT_EQ(w->game().lineDrawn(), row.computerBegins);
        EXPECT_FALSE(w->game().computersTurn());
        EXPECT_FALSE(w->game().inputLock());
    }
}

TEST(Lottery, TheDialogLooksAsDesignedAndHidesTheBoardLabels) {
    TestWindow w({.stelle = 5});
    TForm3& d = w->form3();
    bool checked = false;
    w.pacer().onIdle = [&] {
        // The checks run once, at the first idle with the dialog open. No step has been made by
        // then, which is why both names are still expected unlit.
        if (checked || d.isHidden()) return;
        checked = true;
        EXPECT_EQ(d.size(), QSize(350, 180));
        EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(d.geometry().center(), w->geometry().center());
        EXPECT_EQ(d.Label2->text(), "Moment bitte!");
        EXPECT_EQ(d.Label2->y(), 25);
        // Centred with integer division, so an odd remainder goes to the right. Label1 is checked
        // through its middle instead: 175 is half of the dialog's width of 350.
        EXPECT_EQ(d.Label2->x(), (350 - d.Label2->width()) / 2);
        EXPECT_EQ(d.Label2->colour(), QColor(Qt::yellow));
        EXPECT_EQ(d.Label1->text(), "Der Beginner wird per Zufall ermittelt.");
        EXPECT_EQ(d.Label1->y(), 60);
        EXPECT_EQ(d.Label1->x() + d.Label1->width() / 2, 175);
        EXPECT_EQ(d.Label5->text(), " SPIELER ");
        EXPECT_EQ(d.Label5->pos(), QPoint(33, 125));
        EXPECT_EQ(d.Label5->background().name(), "#ffffff");
        EXPECT_EQ(d.Label5->colour().name(), "#00ae00");
        EXPECT_EQ(d.Label6->text(), " COMPUTER ");
        EXPECT_EQ(d.Label6->y(), 125);
        // The two names keep the same margin: SPIELER starts 33 pixels from the left edge and
        // COMPUTER ends 33 pixels from the right one, at 317.
        EXPECT_EQ(d.Label6->x() + d.Label6->width(), 350 - 33);
        EXPECT_EQ(d.Label6->background().name(), "#ffffbf");
        EXPECT_EQ(d.Label6->colour().name(), "#ff6a6a");
        EXPECT_TRUE(d.Label5->transparent());
        EXPECT_TRUE(d.Label6->transparent());
        // The background is the tile "hig" from the top-left corner, inside the frame.
        const QImage hig = picture("hig");
        // Pixel 100 shows the same as tile pixel 20 because the tiling starts at 0 and the 80
        // pixels between them are a whole number of tiles, across and down.
        EXPECT_EQ(d.Image1->canvas().pixelColor(100, 100), hig.pixelColor(20, 20));
        // Column 0 belongs to the frame, so the tile must not show there.
        EXPECT_EQ(d.Image1->canvas().pixelColor(0, 90), kFrameLightActive);
        // The main window waits behind its overlay, without its board labels.
        EXPECT_FALSE(w->Image2->isHidden());
        EXPECT_EQ(hiddenOf({w->Label1, w->Label9, w->Label10, w->Label17}).size(), 4u);
        // It takes no keys.
        const QPoint before = QCursor::pos();
        // The pointer's position is the measure here: an arrow key sent to the dialog must not
        // move it.
        QTest::keyClick(&d, Qt::Key_Right);
        EXPECT_EQ(QCursor::pos(), before);
    };
    // The hook with the checks is copied before onIdle is replaced, as the assignment would
    // otherwise discard it. The new hook holds the copy by reference, so it has to live until the
    // click below has returned.
    const std::function<void()> look = w.pacer().onIdle;
    w.pacer().onIdle = [&] {
        look();
        // The dialog's state is asked for again at each idle, and the handler that fits it moves
        // the lottery on. Without this the dialog would stay open and the click would not return.
        if (!d.isHidden()) d.stepping() ? d.Timerx() : d.Timer1Timer();
    };
    QTest::mouseClick(w->start, Qt::LeftButton);
    // Expectations inside a hook that is not called cannot fail, so the test has to prove that
    // they ran.
    EXPECT_TRUE(checked);
    // Once closed the labels are back.
    EXPECT_TRUE(hiddenOf({w->Label1, w->Label9, w->Label10, w->Label17}).empty());
}

// The program's end arrives with the last step of the lottery. The dialog must still close, but no
// line may be drawn and the input lock stays as it was before the start.
TEST(Lottery, TheProgramEndingDuringTheLotteryStartsNoGame) {
    TestWindow w({.stelle = 5});
    TForm3& d = w->form3();
    w.pacer().onIdle = [&] {
        if (!d.stepping()) {
            d.Timer1Timer();
            return;
        }
        // With a count of 1 the next Timerx is the last step. The ending flag is set before that
        // call, so the code that follows the closing dialog already finds the program ending.
        poke(w->game(), [&](quadrolix::GameState& st) { st.lotteryCount = 1; });
        w.pacer().ending = true;
        d.Timerx();
    };
    QTest::mouseClick(w->start, Qt::LeftButton);
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(play::drawnLines(w->game()), 0);
    EXPECT_TRUE(w->game().inputLock());
}

// --- The window's states ------------------------------------------------------------------------

TEST(States, EachStateShowsItsButtonsTimerAndLock) {
    TestWindow w({.stelle = 5, .infoDocument = true});
    TForm1& f = w.form();
    // The buttons are listed in one fixed order that the expected lists below follow. abbg is
    // asked for as well although no state expects it, so its appearing would be noticed.
    auto toolRow = [&] {
        return shownOf({f.start, f.unt, f.rts, f.gtt, f.bonus, f.stat, f.uhr, f.helli, f.best,
                        f.aus, f.min, f.frage, f.abb, f.abbg, f.letzte});
    };
    using V = std::vector<std::string>;
    // Idle.
    f.timer1().start(55);
    EXPECT_EQ(toolRow(), (V{"start", "unt", "rts", "gtt", "bonus", "stat", "uhr", "helli", "best",
                            "aus", "min", "frage"}));
    EXPECT_TRUE(f.game().inputLock());
    // Lottery.
    TForm3& d = f.form3();
    bool seen = false;
    w.pacer().onIdle = [&] {
        if (d.isHidden()) return;
        if (!seen) {
            seen = true;
            // During the lottery the whole row is gone, including the buttons for closing and
            // minimising that the question of the abort leaves in place.
            EXPECT_EQ(toolRow(), V{});
            EXPECT_FALSE(f.Image2->isHidden());
            // timer1 was started by hand while the window was idle, so this shows that entering
            // the lottery stops it.
            EXPECT_FALSE(f.timer1().isActive());
            EXPECT_TRUE(f.game().inputLock());
            EXPECT_TRUE(f.det->isHidden());
            // Done once, at the first idle and before any step. The odd count lets the computer
            // begin, so the replay button letzte has a line to show when play starts.
            poke(f.game(), [&](quadrolix::GameState& st) {
                st.lotteryCount = 11; // the computer begins
            });
        }
        if (d.stepping())
            d.Timerx();
        else
            d.Timer1Timer();
    };
    QTest::mouseClick(f.start, Qt::LeftButton);
    EXPECT_TRUE(seen);
    // Playing, after the computer's first line.
    EXPECT_EQ(toolRow(), (V{"uhr", "helli", "best", "aus", "min", "frage", "abb", "letzte"}));
    EXPECT_TRUE(f.Image2->isHidden());
    EXPECT_FALSE(f.timer1().isActive());
    EXPECT_FALSE(f.game().inputLock());
    EXPECT_TRUE(f.timer2().isActive());
    EXPECT_EQ(f.pointers().override(), Cursor::standard);
    // Asking to abort.
    seen = false;
    // The hook answers the question at its first idle; the click on abb waits for that answer. The
    // name plate's timer2, active during play, has to be stopped while the question is open.
    w.pacer().onIdle = [&] {
        if (seen) return;
        seen = true;
        EXPECT_FALSE(f.form2().isHidden());
        EXPECT_EQ(toolRow(), (V{"aus", "min"}));
        EXPECT_FALSE(f.Image2->isHidden());
        EXPECT_FALSE(f.timer1().isActive());
        EXPECT_FALSE(f.timer2().isActive());
        f.form2().schliessen(); // declined
    };
    QTest::mouseClick(f.abb, Qt::LeftButton);
    EXPECT_TRUE(seen);
    // The same list as before the question: declining restores the playing state completely.
    EXPECT_EQ(toolRow(), (V{"uhr", "helli", "best", "aus", "min", "frage", "abb", "letzte"}));
}

// --- Abort ---------------------------------------------------------------------------------------

TEST(Abort, AskedOnlyOnceALineIsDrawnAndDoneOnlyWhenConfirmed) {
    // The answer has three values: true confirms, false declines, and an empty one means that the
    // program ends while the question is open.
    struct Row {
        const char* what;
        bool lineDrawn;
        std::optional<bool> answer; // none: the program ends during the question
        bool asked;
        bool freshBoard;
    };
    // Without a line there is nothing to lose, so the board is reset unasked. With a line it is
    // reset only after a yes; the program's end counts as no consent and leaves the game as it
    // stands.
    const Row rows[] = {
        {"no line yet", false, false, false, true},
        {"declined", true, false, true, false},
        {"confirmed", true, true, true, true},
        {"program ends meanwhile", true, std::nullopt, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestWindow w({.stelle = 5});
        // An even count, so the player begins and the board is still empty here.
        play::start(w, 10);
        Game& g = w->game();
        if (row.lineDrawn) {
            // Hovering over a free side brings up the line picture senk, and the press on it draws
            // the line. The computer answers before the press returns, which makes two lines.
            play::hover(w, play::vertical(g, 3, 2));
            QTest::mousePress(w->senk, Qt::LeftButton);
            ASSERT_EQ(play::drawnLines(g), 2);
        }
        // The state before the abort is copied, since g goes on changing with the game.
        const std::uint16_t player = g.playerPoints(), computer = g.computerPoints();
        const auto sides = g.board().sides();
        // Hidden by hand so that the confirmed abort has to bring it back; otherwise its being
        // visible afterwards would prove nothing.
        w->mindestens->hide();
        bool asked = false;
        TForm2& q = w->form2();
        // Cleared so that the first pause in the log is the abort's own, the 100 ms expected below
        // whether or not the question is asked.
        w.pacer().sleeps.clear();
        w.pacer().onIdle = [&] {
            asked = true;
            EXPECT_EQ(q.Label2->text(), "Dieses Spiel beenden");
            EXPECT_EQ(q.Label2->colour().name(), "#00ffff");
            EXPECT_TRUE(q.Label2->transparent());
            EXPECT_EQ(q.Label2->x(), (q.width() - q.Label2->width()) / 2);
            EXPECT_EQ(q.Label1->text(), kTextA);
            EXPECT_TRUE(w->letzte->isHidden());
            // No key is sent in this case; the ending flag alone has to get the program out of the
            // question.
            if (!row.answer) {
                w.pacer().ending = true;
                return;
            }
            // Return confirms and Escape declines. The value may be read here because the empty
            // answer has already left the hook.
            QTest::keyClick(&q, *row.answer ? Qt::Key_Return : Qt::Key_Escape);
        };
        QTest::mouseClick(w->abb, Qt::LeftButton);
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(w.pacer().sleeps.front(), 100);
        const bool fresh = play::drawnLines(g) == 0;
        EXPECT_EQ(fresh, row.freshBoard);
        if (row.freshBoard) {
            EXPECT_EQ(g.claimed(), 0);
            EXPECT_TRUE(g.inputLock());
            EXPECT_FALSE(g.lineDrawn());
            // This has effect in the confirmed row, where the label was hidden and must be shown
            // again. Without a line the condition is false from the outset, so the label's state
            // is left open there.
            EXPECT_FALSE(w->mindestens->isHidden() && row.lineDrawn);
        } else {
            // The board, the points and the turn as they were.
            EXPECT_EQ(g.board().sides(), sides);
            EXPECT_EQ(g.playerPoints(), player);
            EXPECT_EQ(g.computerPoints(), computer);
            EXPECT_FALSE(g.computersTurn());
        }
        // An empty optional is not equal to one holding false, so the row with the ending program
        // does not get in here: play has to resume only after a real no.
        if (row.asked && row.answer == std::optional<bool>(false)) {
            // The player is to move again, the name plate blinking, the replay on offer.
            EXPECT_FALSE(g.inputLock());
            EXPECT_TRUE(w->timer2().isActive());
            EXPECT_EQ(w->timer2().interval(), 333);
            EXPECT_FALSE(w->letzte->isHidden());
            EXPECT_FALSE(w->abb->isHidden());
            EXPECT_EQ(w->pointers().override(), Cursor::standard);
        }
    }
}

// --- Replay of the computer's last line
// -----------------------------------------------------------

TEST(Replay, TheLastLineFlashesThreeTimesAndOnceLongerWithThePointerHidden) {
    TestWindow w({.stelle = 5});
    play::start(w, 11); // the computer begins: its line is the last one
    ASSERT_FALSE(w->letzte->isHidden());
    // Logs each time a watched picture is shown or hidden, as its object name with + or -.
    // Returning false lets the event go on to the widget, so watching does not change the replay.
    struct Watch : QObject {
        std::vector<std::string>* log;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
                log->push_back(o->objectName().toStdString() +
                               (e->type() == QEvent::ShowToParent ? "+" : "-"));
            return false;
        }
    };
    std::vector<std::string> log;
    Watch watch;
    watch.log = &log;
    w->dummy->installEventFilter(&watch);
    w->letz2->installEventFilter(&watch);
    // Drops the pauses of the lottery and of the computer's turn, leaving the replay's alone in
    // the log.
    w.pacer().sleeps.clear();
    QTest::mousePress(w->letzte, Qt::LeftButton);
    QTest::mouseRelease(w->letzte, Qt::LeftButton);
    // The press takes 80 ms, then three flashes of 120 and 100 ms follow and a last showing of 500
    // ms. That matches the four pairs of dummy in the log below, with letz2 around them all from
    // the first to the last.
    EXPECT_EQ(w.pacer().sleeps, (std::vector<int>{80, 120, 100, 120, 100, 120, 100, 500}));
    EXPECT_EQ(log, (std::vector<std::string>{"letz2+", "dummy+", "dummy-", "dummy+", "dummy-",
                                             "dummy+", "dummy-", "dummy+", "dummy-", "letz2-"}));
    EXPECT_EQ(w->pointers().override(), Cursor::standard);
    EXPECT_EQ(w->letzte->pos(), QPoint(676, 483));
}

// --- Option buttons
// -------------------------------------------------------------------------------

TEST(Options, EachButtonStepsBothWaysAndWrapsRound) {
    // One click on an option button: the value before it, the mouse button used and the value
    // expected after it.
    struct Row {
        const char* button;
        Qt::MouseButton mouse;
        int from;
        int to;
    };
    // The values run from 0 to 9 for gtt, 0 to 2 for stat and 0 to 4 for helli. Left counts up and
    // right counts down, each wrapping at its end: gtt goes from 9 to 0 and back from 0 to 9. The
    // middle button changes nothing.
    const Row rows[] = {
        {"gtt", Qt::LeftButton, 9, 0},    {"gtt", Qt::RightButton, 0, 9},
        {"gtt", Qt::LeftButton, 4, 5},    {"stat", Qt::LeftButton, 0, 1},
        {"stat", Qt::LeftButton, 1, 2},   {"stat", Qt::LeftButton, 2, 0},
        {"stat", Qt::RightButton, 0, 2},  {"stat", Qt::RightButton, 2, 1},
        {"helli", Qt::LeftButton, 4, 0},  {"helli", Qt::RightButton, 0, 4},
        {"helli", Qt::RightButton, 3, 2}, {"gtt", Qt::MiddleButton, 4, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " from " + std::to_string(row.from));
        const std::string b = row.button;
        TestWindow w({.stelle = b == "gtt" ? row.from : 3, .hell = b == "helli" ? row.from : 2});
        // The mode is not set through the window's start options here, so it is written into the
        // game state, and beschriften then brings the labels in line with it.
        if (b == "stat") {
            poke(w->game(), [&](quadrolix::GameState& st) { st.status = row.from; });
            w->tools().beschriften();
        }
        // The button is found by its object name among the main window's own children; a widget of
        // that name further down would not be taken.
        Picture* button = w->findChild<Picture*>(row.button, Qt::FindDirectChildrenOnly);
        const QPoint home = button->pos();
        QTest::mouseClick(button, row.mouse);
        EXPECT_EQ(button->pos(), home);
        // A changed option hides rts. The row with the middle button, 4 to 4, checks that it stays
        // when nothing has changed.
        EXPECT_EQ(w->rts->isHidden(), row.from != row.to);
        if (b == "gtt") {
            EXPECT_EQ(w->game().stelle(), row.to);
            EXPECT_EQ(w->game().board().shape(), row.to);
            // The stored shape counts from 0 and the label from 1: a click that leads from 4 to 5
            // shows "6. von 10".
            EXPECT_EQ(w->Label10->text(), QString("%1. von 10").arg(row.to + 1));
        } else if (b == "stat") {
            const char* names[] = {"Standard", "Zerstreut", "Exakt"};
            EXPECT_EQ(w->game().status(), row.to);
            EXPECT_EQ(w->Label13->text(), names[row.to]);
            EXPECT_EQ(w->Label13->colour(), kModeColours[row.to]);
            EXPECT_EQ(w->Label13->x(),
                      w->Label12->x() + (w->Label12->width() - w->Label13->width()) / 2);
        } else {
            EXPECT_EQ(w->optionen().hell, row.to);
            const QImage img = w.grab();
            const Geometry& g = w->game().geometry();
            // This point lies on the vertical grid line through dot column 2, ten pixels below a
            // dot and with no line drawn over it, so it shows the plain grid colour of the chosen
            // brightness.
            EXPECT_EQ(img.pixelColor(g.dotX(2), g.dotY(1) + 10), gridColour(row.to));
        }
    }
}

TEST(Options, FacesShowTheModesLetterAndTheBrightnessNumber) {
    // The face drawn by the program is the bare face with the text in white; a face with
    // another letter differs from it.
    TestWindow w;
    QImage faces[3];
    for (int m = 0; m < 3; ++m) {
        // The mode is set behind the button's back, so beschriften alone has to redraw the face
        // from the game state.
        poke(w->game(), [&](quadrolix::GameState& st) { st.status = m; });
        w->tools().beschriften();
        faces[m] = w->stat->picture();
        // Images of different formats compare as unequal whatever they show. The conversion makes
        // sure that the difference found is the letter.
        EXPECT_NE(faces[m], picture("z").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    EXPECT_NE(faces[0], faces[1]);
    EXPECT_NE(faces[1], faces[2]);
    QImage numbers[5];
    for (int h = 0; h < 5; ++h) {
        w->optionen().hell = h;
        w->tools().hellschrift();
        numbers[h] = w->helli->picture();
        // Near-white text pixels in the middle of the face.
        int white = 0;
        // Counts the bright pixels in the 16 by 16 square from 7 to 22; each comparison adds 1 or
        // 0. Lightness runs to 255, so over 230 means nearly white.
        for (int y = 7; y < 23; ++y)
            for (int x = 7; x < 23; ++x)
                white += numbers[h].pixelColor(x, y).lightness() > 230;
        EXPECT_GT(white, 5) << h;
    }
    EXPECT_NE(numbers[0], numbers[4]);
}

// Pressing switches the delay at once, while the button keeps its old face until it is released.
// Between the two events the game's state and the picture therefore disagree on purpose.
TEST(Options, TheDelayChangesOnThePressAndItsFaceOnTheRelease) {
    TestWindow w;
    Game& g = w->game();
    ASSERT_TRUE(g.antwort());
    const QPoint home = w->uhr->pos();
    const QImage on = picture("uh1").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage off = picture("uh2").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QTest::mousePress(w->uhr, Qt::LeftButton);
    EXPECT_FALSE(g.antwort());
    // The blink counts follow the switch: 3 for a line and 1 for a capture with the delay off, 7
    // and 3 with it on.
    EXPECT_EQ(g.lineBlinks(), 3);
    EXPECT_EQ(g.captureBlinks(), 1);
    EXPECT_EQ(w->uhr->picture(), on);
    EXPECT_EQ(w->uhr->pos(), home + QPoint(1, 1));
    QTest::mouseRelease(w->uhr, Qt::LeftButton);
    EXPECT_EQ(w->uhr->picture(), off);
    EXPECT_EQ(w->uhr->pos(), home);
    // Press and release together make a single pause of 100 ms.
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{100});
    EXPECT_TRUE(w->rts->isHidden());
    EXPECT_TRUE(w->letzte->isHidden()); // no line drawn yet
    // The right button does not toggle it.
    QTest::mouseClick(w->uhr, Qt::RightButton);
    EXPECT_FALSE(g.antwort());
    QTest::mouseClick(w->uhr, Qt::LeftButton);
    EXPECT_TRUE(g.antwort());
    EXPECT_EQ(g.lineBlinks(), 7);
    EXPECT_EQ(g.captureBlinks(), 3);
    EXPECT_EQ(w->uhr->picture(), on);
}

// --- Bad input: nothing reacts while the program is busy -----------------------------------------

TEST(Busy, NoButtonReactsWhileThePointerIsHiddenOrBusy) {
    // Each pair of pointer state and button gets a window of its own, so that a reaction in one
    // round cannot hide or cause one in the next.
    for (Cursor busy : {Cursor::hidden, Cursor::opening, Cursor::thinking}) {
        for (const char* name : {"gtt", "stat", "helli", "uhr", "bonus", "start"}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(int(busy)));
            TestWindow w({.stelle = 5});
            Picture* b = w->findChild<Picture*>(name, Qt::FindDirectChildrenOnly);
            const QPoint home = b->pos();
            const Options before = w->optionen();
            const Game& g = w->game();
            // Copies are needed because g refers to the running game and would show any change on
            // both sides of the comparison.
            const int stelle = g.stelle(), status = g.status();
            const bool antwort = g.antwort(), bonus = g.bonus();
            w->pointers().setOverride(busy);
            for (Qt::MouseButton mb : {Qt::LeftButton, Qt::RightButton}) {
                QTest::mouseClick(b, mb);
                // The handler is also called by its name, the way the keyboard does it. That goes
                // past the press on the button, so the handler must refuse on its own while the
                // pointer marks the program as busy.
                w->input().ExecuteMethod(&w.form(), QString(name) + "MouseUp");
            }
            EXPECT_EQ(b->pos(), home);
            EXPECT_EQ(g.stelle(), stelle);
            EXPECT_EQ(g.status(), status);
            EXPECT_EQ(g.antwort(), antwort);
            EXPECT_EQ(g.bonus(), bonus);
            EXPECT_EQ(w->optionen().hell, before.hell);
            // rts disappears as soon as an option changes, so its being visible is a second sign
            // that nothing was taken.
            EXPECT_FALSE(w->rts->isHidden());
            EXPECT_TRUE(w->form3().isHidden());
            EXPECT_TRUE(w.pacer().sleeps.empty());
            w->pointers().setOverride(Cursor::standard);
        }
    }
}

TEST(Busy, NeitherTheBoardNorItsKeysTakeALineDuringTheComputersTurn) {
    TestWindow w({.stelle = 5});
    play::start(w, 10);
    Game& g = w->game();
    play::hover(w, play::vertical(g, 3, 2));
    ASSERT_FALSE(w->senk->isHidden());
    // While the computer's answer blinks through the line pictures, the player presses on
    // them, on the board and on the abort button, and hits Enter.
    struct Presser : QObject {
        TestWindow* w;
        int tries = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            TForm1& f = w->form();
            // The pictures are shown for the player too, so without the test for the computer's
            // turn the presses would be ordinary moves.
            if (e->type() != QEvent::ShowToParent || !f.game().computersTurn()) return false;
            ++tries;
            QTest::mousePress(static_cast<QWidget*>(o), Qt::LeftButton);
            QTest::keyPress(&f, Qt::Key_Return);
            QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(337, 320));
            QTest::mouseClick(f.abb, Qt::LeftButton);
            return false;
        }
    } presser;
    // The filter reads this pointer at its first event, so it has to be set before the filter is
    // installed.
    presser.w = &w;
    w->senk->installEventFilter(&presser);
    w->waag->installEventFilter(&presser);
    // This one press draws the player's line and runs the computer's whole answer before it
    // returns; the attempts of the filter happen during that time.
    QTest::mousePress(w->senk, Qt::LeftButton);
    w->senk->removeEventFilter(&presser);
    w->waag->removeEventFilter(&presser);
    // Without at least one attempt the line count below would hold even if the board took input at
    // the wrong time.
    EXPECT_GT(presser.tries, 0);
    EXPECT_EQ(play::drawnLines(g), 2); // the player's line and the computer's, no more
    EXPECT_TRUE(w->form2().isHidden());
    EXPECT_FALSE(g.computersTurn());
    EXPECT_FALSE(g.inputLock());
}

// --- Pressed look
// -----------------------------------------------------------------------------------

TEST(PressedLook, OnlyTheButtonsOwnReleaseAfterItsPressTakesItBack) {
    TestWindow w({.stelle = 5});
    Picture* b = w->bonus;
    const QPoint home = b->pos();
    // A press moves it, its release moves it back.
    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_EQ(b->pos(), home + QPoint(1, 1));
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_EQ(b->pos(), home);
    // The keyboard's press passes the main window: the button stays, the handler acts.
    const bool bonus = w->game().bonus();
    // Calling the handler by name leaves out the press, so there is no offset to take back. Moving
    // the button here would put it one pixel too far up and left.
    w->input().ExecuteMethod(&w.form(), "bonusMouseUp");
    EXPECT_EQ(b->pos(), home);
    // Compared with the value read just before, since the click above has already switched the
    // bonus once.
    EXPECT_NE(w->game().bonus(), bonus);
    // A press refused while the program is busy is not undone by the release that follows once
    // it is no longer busy: the button never creeps.
    w->pointers().setOverride(Cursor::hidden);
    // The refused press leaves the button at home. If the release moved it back all the same, it
    // would end at home minus (1, 1) and wander further with each repetition.
    QTest::mousePress(b, Qt::LeftButton);
    w->pointers().setOverride(Cursor::standard);
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_EQ(b->pos(), home);
    // A press given the look is undone by its release even when the program got busy between.
    QTest::mousePress(b, Qt::LeftButton);
    w->pointers().setOverride(Cursor::thinking);
    // The opposite case: the look was given before the program became busy, so the release has to
    // take it back in spite of the busy pointer.
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_EQ(b->pos(), home);
    w->pointers().setOverride(Cursor::standard);
    // The right button presses the option buttons only.
    QTest::mousePress(b, Qt::RightButton);
    EXPECT_EQ(b->pos(), home);
    QTest::mouseRelease(b, Qt::RightButton);
    // For the option buttons the right button means stepping back, so it gets the pressed look as
    // well: gtt goes from (508, 24) to (509, 25) and returns.
    QTest::mousePress(w->gtt, Qt::RightButton);
    EXPECT_EQ(w->gtt->pos(), QPoint(508, 24) + QPoint(1, 1));
    QTest::mouseRelease(w->gtt, Qt::RightButton);
    EXPECT_EQ(w->gtt->pos(), QPoint(508, 24));
}

// Starting a game hides the start button, which could leave it in its pressed offset. It must be
// back at its place in both ways of starting, ready for when it is shown again.
TEST(PressedLook, AGameStartedByMouseOrKeyboardLeavesStartInItsPlace) {
    for (bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
        TestWindow w({.stelle = 5});
        const QPoint home = w->start->pos();
        TForm3& d = w->form3();
        w.pacer().onIdle = [&] {
            if (d.isHidden()) return;
            // An even count, so the player begins and no turn of the computer follows the lottery.
            poke(w->game(), [&](quadrolix::GameState& st) { st.lotteryCount = 10; });
            d.stepping() ? d.Timerx() : d.Timer1Timer();
        };
        if (keyboard) {
            // The release is left out: the button is still pressed down when the handler, called
            // by name, starts the game and hides it.
            QTest::mousePress(w->start, Qt::LeftButton); // held while Enter starts the game
            w->input().ExecuteMethod(&w.form(), "startMouseUp");
        } else {
            QTest::mouseClick(w->start, Qt::LeftButton);
        }
        EXPECT_TRUE(w->start->isHidden());
        EXPECT_EQ(w->start->pos(), home);
    }
}

// --- Bonus stars
// ------------------------------------------------------------------------------------

TEST(Bonus, StarsOnShape5RaiseTheTotalAndComeOffAgain) {
    TestWindow w({.stelle = 5, .hell = 4});
    Game& g = w->game();
    const QImage cell = picture("cll");
    // Lists the boxes with a star by column and then by row. The fixed order lets two placements
    // be compared directly, whatever order the stars were set in.
    auto starBoxes = [&] {
        std::vector<std::pair<int, int>> out;
        for (int c = 0; c < g.board().columns(); ++c)
            for (int r = 0; r < g.board().rows(); ++r)
                if (g.board().isStarBox(c, r)) out.emplace_back(c, r);
        return out;
    };
    QTest::mouseClick(w->bonus, Qt::LeftButton);
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{80});
    EXPECT_TRUE(g.bonus());
    EXPECT_TRUE(w->rts->isHidden());
    const auto first = starBoxes();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(g.starCount(), 2);
    // Two stars raise the 45 boxes to 55, so each adds 5. The least number to win is the first
    // above half of that: 55 / 2 gives 27, and one more makes 28.
    EXPECT_EQ(w->Label7->text(), "0 von 55");
    EXPECT_EQ(w->mindestens->text(), "mindestens 28");
    // Each star is the picture of bst, two pixels into its box.
    QImage img = w.grab();
    const QImage star = w->bst->picture();
    for (const auto& [c, r] : first) {
        // The box begins at its upper left dot, and the star's picture lies two pixels further in,
        // both ways.
        const int x = g.geometry().dotX(c) + 2, y = g.geometry().dotY(r) + 2;
        int differ = 0, opaque = 0;
        for (int sy = 0; sy < star.height(); ++sy)
            for (int sx = 0; sx < star.width(); ++sx) {
                // Partly transparent pixels are mixed with the cell beneath and cannot match the
                // picture, so just the opaque ones are compared.
                const QColor s = star.pixelColor(sx, sy);
                if (s.alpha() != 255) continue;
                ++opaque;
                differ += img.pixelColor(x + sx, y + sy) != QColor(s.rgb());
            }
        // Makes sure that enough pixels were compared; with an empty picture the count of
        // differences would be 0 as well.
        EXPECT_GT(opaque, 50);
        EXPECT_EQ(differ, 0) << c << "," << r;
    }
    // Off: every box shows the empty cell, the total is the box count again.
    QTest::mouseClick(w->bonus, Qt::LeftButton);
    EXPECT_FALSE(g.bonus());
    EXPECT_EQ(g.starCount(), 0);
    EXPECT_TRUE(starBoxes().empty());
    EXPECT_EQ(w->Label7->text(), "0 von 45");
    img = w.grab();
    // Goes through the boxes that had a star: a pixel inside each must be that of the bare cell
    // again, so the star has been painted over.
    for (const auto& [c, r] : first)
        EXPECT_EQ(img.pixelColor(g.geometry().dotX(c) + 10, g.geometry().dotY(r) + 12),
                  cell.pixelColor(10, 12));
    // The grid keeps the brightness chosen at the start, 4, after the stars have been removed.
    EXPECT_EQ(img.pixelColor(g.geometry().dotX(3), g.geometry().dotY(2) + 10), gridColour(4));
    // On again: a new placement.
    QTest::mouseClick(w->bonus, Qt::LeftButton);
    EXPECT_EQ(starBoxes().size(), 2u);
    // The lists differ as soon as one star lies elsewhere; the other may fall on its old box.
    EXPECT_NE(starBoxes(), first);
    // A new shape switches them off.
    QTest::mouseClick(w->gtt, Qt::LeftButton);
    // The click steps from shape 5 to 6. The bonus goes off with it, so the total of 147 contains
    // no points for stars.
    EXPECT_FALSE(g.bonus());
    EXPECT_EQ(g.starCount(), 0);
    EXPECT_TRUE(starBoxes().empty());
    EXPECT_EQ(w->Label7->text(), "0 von 147");
}
