// The windows' own frames and what a system frame would do: activation looks, the fade-in,
// dragging and the snap into the work area, and the close question.
#include "Poke.h"
#include "WindowFixture.h"

#include "Colours.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using quadrolix::testsupport::poke;

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

// `width` rings round the picture, top and left in `light`, right and bottom in `shadow`, and
// not one more.
void expectFrame(const QImage& img, int width, QColor light, QColor shadow) {
    const int w = img.width(), h = img.height();
    for (int k = 0; k < width; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(img.pixelColor(k, h / 2), light);
        EXPECT_EQ(img.pixelColor(w / 2, k), light);
        EXPECT_EQ(img.pixelColor(w - 1 - k, h / 2), shadow);
        EXPECT_EQ(img.pixelColor(w / 2, h - 1 - k), shadow);
    }
    EXPECT_NE(img.pixelColor(width, h / 2), light);
    EXPECT_NE(img.pixelColor(w - 1 - width, h / 2), shadow);
}

void send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(local), w->mapToGlobal(QPointF(local)), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST(Frames, DialogFramesFollowTheProgramsActivation) {
    TestWindow w;
    w->show(); // the message dialog turns grey only while the main window is on the screen
    struct Row {
        const char* name;
        Dialog* dialog;
        QColor activeLight, activeShadow;
    };
    const Row rows[] = {{"confirmation", &w->form2(), kFrameLightActive, kFrameShadowActive},
                        {"message", w->form5(), kMessageFrameLight, kMessageFrameShadow}};
    for (int pass = 0; pass < 2; ++pass) {
        const bool active = pass == 1;
        if (active)
            w->frame().myactivate();
        else
            w->frame().mydeactivate();
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (active ? " active" : " inactive"));
            expectFrame(row.dialog->Image1->canvas(), 8,
                        active ? row.activeLight : kFrameLightInactive,
                        active ? row.activeShadow : kFrameShadowInactive);
        }
    }
    // Alone on the screen (after an error) the message keeps its red frame.
    w->hide();
    w->frame().mydeactivate();
    expectFrame(w->form5()->Image1->canvas(), 8, kMessageFrameLight, kMessageFrameShadow);
}

// The outline takes the winner's colour when a game ends and keeps it, while the program is
// active, until the fresh board: then it is yellow again, whoever won the game before.
TEST(Activation, OutlineShowsTheResultOfAFinishedGameOnlyWhileActiveAndUntilTheFreshBoard) {
    for (const auto& [ended, colour] : {std::pair{quadrolix::kLostOutline, kOutlineLost},
                                        std::pair{quadrolix::kWonOutline, kOutlineWon}}) {
        TestWindow w;
        EXPECT_EQ(w->outline(), kOutlineActive);
        static_cast<quadrolix::EndOfGameView&>(w->view()).aussen(ended);
        w->frame().mydeactivate();
        EXPECT_EQ(w->outline(), kOutlineInactive);
        w->frame().myactivate();
        EXPECT_EQ(w->outline(), colour);
        w->gitter();
        for (bool active : {false, true}) {
            active ? w->frame().myactivate() : w->frame().mydeactivate();
            EXPECT_EQ(w->outline(), active ? kOutlineActive : kOutlineInactive);
        }
    }
}

TEST(Activation, Timer1RunsOnlyWhileActiveAndKeepsItsInterval) {
    TestWindow w;
    w->timer1().start(60); // the winner's star ring
    w->frame().mydeactivate();
    EXPECT_FALSE(w->timer1().isActive());
    w->frame().myactivate();
    EXPECT_TRUE(w->timer1().isActive());
    EXPECT_EQ(w->timer1().interval(), 60);
}

TEST(Activation, TheFirstActivationFadesTheWindowInOnce) {
    TestWindow w;
    const int pumps = w.pacer().pumps;
    w->frame().FormActivate();
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>(15, 25));
    EXPECT_EQ(w.pacer().pumps, pumps) << "input was handled while the window was not all there";
    EXPECT_EQ(w->windowOpacity(), 1.0);
    w.pacer().sleeps.clear();
    w->frame().FormActivate();
    EXPECT_TRUE(w.pacer().sleeps.empty());
    EXPECT_EQ(w->windowOpacity(), 1.0);
}

TEST(Dragging, KorrPutsTheWindowBackIntoTheWorkArea) {
    const QRect area(0, 30, 1280, 970); // a panel along the top
    struct Row {
        const char* name;
        QRect window;
        QPoint expected;
    };
    const Row rows[] = {
        {"inside", {100, 100, 480, 210}, {100, 100}},
        {"left of it", {-50, 100, 480, 210}, {0, 100}},
        {"right of it", {1000, 100, 480, 210}, {800, 100}},
        {"above it", {100, 10, 480, 210}, {100, 30}},
        {"below it", {100, 900, 480, 210}, {100, 790}},
        {"left and below", {-5, 990, 480, 210}, {0, 790}},
        {"exactly in the corner", {800, 790, 480, 210}, {800, 790}},
        {"far outside", {5000, -3000, 480, 210}, {800, 30}},
        {"larger, left of it", {-10, 50, 1400, 1100}, {0, 30}},
        {"larger, inside its left edge", {100, 100, 1400, 1100}, {0, 30}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WindowDrag::korrigiert(row.window, area), row.expected) << row.name;
}

TEST(Dragging, TheWorkAreaIsThatOfTheScreenHoldingMostOfTheMainWindow) {
    const std::vector<WindowDrag::ScreenArea> screens = {
        {{0, 0, 1280, 1024}, {0, 0, 1280, 994}},
        {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1040}},
    };
    struct Row {
        const char* name;
        QRect main;
        int screen;
    };
    for (const Row& row : {Row{"on the first", {240, 212, 800, 600}, 0},
                           Row{"mostly on the second", {1000, 100, 800, 600}, 1},
                           Row{"mostly on the first", {700, 100, 800, 600}, 0},
                           Row{"off every screen, right", {5000, 100, 800, 600}, 1},
                           Row{"off every screen, left", {-3000, 0, 800, 600}, 0}})
        EXPECT_EQ(WindowDrag::nearestWorkArea(row.main, screens), screens[row.screen].available)
            << row.name;
    EXPECT_EQ(WindowDrag::nearestWorkArea({0, 0, 10, 10}, {}), QRect());
}

// The window follows the pointer from a press on its background or a label, and the release of
// any button ends the drag with the window back on the screen.
TEST(Dragging, ByTheBackgroundOrALabelAndAnyButtonEndsIt) {
    TestWindow w;
    w->frame().myactivate(); // the main window's board handlers act only while it is active
    w->show();
    w->form5()->melden(kErrorLine1, kErrorTop, kErrorLine2, true);
    w->form5()->zeigen();
    w->form2().Label2->setText(kTitleEndGame);
    w->form2().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    struct Row {
        const char* name;
        QWidget* window;
        QWidget* target;
        QPoint local;
        Qt::MouseButton release;
    };
    const Row rows[] = {
        {"main window background", &w.form(), w->Image1, {20, 300}, Qt::RightButton},
        {"main window title", &w.form(), w->Label3, {5, 5}, Qt::LeftButton},
        {"message background", w->form5(), w->form5()->Image1, {30, 150}, Qt::MiddleButton},
        {"message line", w->form5(), w->form5()->Label1, {3, 3}, Qt::LeftButton},
        {"confirmation title", &w->form2(), w->form2().Label2, {3, 3}, Qt::RightButton},
    };
    const QPoint delta(302, 150); // the pointer stays on the screen, the windows do not
    // The real pointer rests in a corner no window reaches, so only the events sent below move
    // anything: a real move arriving late from the server would otherwise mix in.
    QCursor::setPos(1279, 1023);
    QCoreApplication::processEvents();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.window->move(300, 200);
        QCoreApplication::processEvents();
        send(row.target, QEvent::MouseButtonPress, row.local, Qt::LeftButton);
        EXPECT_TRUE(w->drag().dragging());
        send(row.target, QEvent::MouseMove, row.local - delta, Qt::LeftButton);
        EXPECT_EQ(row.window->pos(), QPoint(300, 200) - delta);
        send(row.target, QEvent::MouseButtonRelease, row.local - delta, row.release);
        EXPECT_FALSE(w->drag().dragging());
        const QRect area = w->drag().arbeitsbereich();
        EXPECT_EQ(row.window->pos(), QPoint(area.left(), 50));
    }
    // The right button never starts a drag.
    send(w->Image1, QEvent::MouseButtonPress, {20, 300}, Qt::RightButton);
    EXPECT_FALSE(w->drag().dragging());
}

// The close question: only a running game or a name being entered is asked about; the answer
// decides, and declining leaves the game as it was.
TEST(CloseQuestion, AskedExactlyWhenSomethingWouldBeLost) {
    enum class Way { closeButton, escKey, sessionEnds };
    struct Row {
        const char* name;
        bool lineDrawn, gameOver, gameFinished;
        bool resultShowing, listShowing, nameEntry;
        Way way;
        std::optional<Qt::Key> answer; // the player's key; none: no question may be asked
        bool ends;
    };
    const Row rows[] = {
        {"no game", false, false, false, false, false, false, Way::closeButton, {}, true},
        {"no game, Esc", false, false, false, false, false, false, Way::escKey, {}, true},
        {"game decided", true, true, false, false, false, false, Way::closeButton, {}, true},
        {"result showing", true, false, false, true, false, false, Way::closeButton, {}, true},
        {"list without name", true, true, true, false, true, false, Way::closeButton, {}, true},
        {"session ends", true, false, false, false, false, false, Way::sessionEnds, {}, true},
        {"game, declined", true, false, false, false, false, false, Way::closeButton,
         Qt::Key_Escape, false},
        {"game, confirmed", true, false, false, false, false, false, Way::closeButton,
         Qt::Key_Return, true},
        {"game, Esc, declined", true, false, false, false, false, false, Way::escKey,
         Qt::Key_Escape, false},
        {"name entry, declined", true, true, true, false, true, true, Way::closeButton,
         Qt::Key_Escape, false},
        {"name entry, confirmed", true, true, true, false, true, true, Way::closeButton,
         Qt::Key_Return, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWindow w;
        TForm4& result = w->form4();
        TForm6& list = w->form6();
        result.setVisible(row.resultShowing);
        list.setVisible(row.listShowing);
        list.Edit1->setVisible(row.nameEntry);
        Game& g = w->game();
        poke(g, [&](quadrolix::GameState& st) {
            st.lineDrawn = row.lineDrawn;
            st.gameOver = row.gameOver;
            st.gameFinished = row.gameFinished;
        });
        TForm2& d = w->form2();
        bool asked = false;
        w.pacer().onIdle = [&] {
            if (d.isHidden() || asked) return;
            asked = true;
            EXPECT_EQ(d.Label2->text(), " Programm beenden ");
            EXPECT_EQ(d.Label2->colour(), QColor(0xFF, 0x00, 0x00));
            EXPECT_FALSE(d.Label2->transparent());
            EXPECT_EQ(d.Label2->x(), (d.width() - d.Label2->width()) / 2);
            EXPECT_EQ(d.Label1->text(), kTextA);
            // The window behind is closed off, its close and minimise buttons too.
            EXPECT_TRUE(w->aus->isHidden());
            EXPECT_TRUE(w->min->isHidden());
            EXPECT_FALSE(w->Image2->isHidden());
            EXPECT_TRUE(w->letzte->isHidden());
            EXPECT_EQ(list.Image3->isVisible(), row.listShowing);
            if (row.answer) QTest::keyClick(&d, *row.answer);
        };
        switch (row.way) {
        case Way::closeButton:
            QTest::mouseClick(w->aus, Qt::LeftButton);
            break;
        case Way::escKey:
            QTest::keyClick(&w.form(), Qt::Key_Escape);
            break;
        case Way::sessionEnds:
            w->frame().WMQueryEndSession();
            break;
        }
        EXPECT_EQ(asked, row.answer.has_value());
        EXPECT_EQ(w->windowPacer().terminating(), row.ends);
        EXPECT_FALSE(list.Image3->isVisible());
        if (row.answer && !row.ends) {
            // Declined: the game goes on as it was, the buttons come back; a game that has ended
            // and waits for its name gets neither its replay nor its abort button back.
            EXPECT_EQ(w->letzte->isHidden(), row.gameFinished);
            if (row.gameFinished) {
                EXPECT_TRUE(w->abb->isHidden());
            }
            EXPECT_FALSE(w->aus->isHidden());
            EXPECT_TRUE(w->Image2->isHidden() || row.listShowing);
            EXPECT_EQ(w->pointers().override(), Cursor::standard);
            EXPECT_EQ(w->timer2().isActive(), !row.gameFinished);
            if (!row.gameFinished) {
                EXPECT_EQ(w->timer2().interval(), 333);
            }
            EXPECT_EQ(g.lineDrawn(), row.lineDrawn);
            EXPECT_EQ(g.gameOver(), row.gameOver);
        }
    }
}

TEST(CloseQuestion, TheProgramEndingMeanwhileLeavesTheAnswerAsTheCallerGaveIt) {
    for (const bool preset : {true, false}) {
        TestWindow w;
        poke(w->game(), [&](quadrolix::GameState& st) { st.lineDrawn = true; });
        w.pacer().onIdle = [&] { w.pacer().ending = true; };
        bool canClose = preset;
        w->frame().FormCloseQuery(canClose);
        EXPECT_EQ(canClose, preset);
        EXPECT_GE(w.pacer().idles, 1);
    }
}
