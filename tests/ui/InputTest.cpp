// The board's pointer and keyboard input through the main window: the line previews and their
// hover counter, drawing a line by press and by key, the attention flash, the arrow keys, and
// the keyboard's press of the picture button under the pointer.
#include "Eventually.h"
#include "PlayFixture.h"
#include "Poke.h"

#include "Colours.h"
#include "Pictures.h"
#include "Pointers.h"

#include <QApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace quadrolix;
using namespace quadrolix::ui;
using quadrolix::testsupport::eventually;

namespace {

// Shape 5: x0 = 261, y0 = 260, dots 19 x 24 apart.
constexpr int kShape = 5;

struct PreviewRow {
    const char* what;
    QPoint at;
    const char* shown; // "senk", "waag" or "none"
    QPoint place;      // where the shown picture stands
};

// The window with the player to move, as the lottery leaves it when the player begins.
void playersTurn(TestWindow& w) {
    play::start(w, 10);
    ASSERT_FALSE(w->game().inputLock());
    ASSERT_FALSE(w->game().computersTurn());
}

// Counts how often a control is shown.
struct ShowCounter : QObject {
    explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::ShowToParent;
        return false;
    }
    int count = 0;
};

} // namespace

TEST(Previews, TheSecondMoveOverAnOpenLineShowsItsPicture) {
    const PreviewRow rows[] = {
        {"one pixel left of vertical line (3, 2)", {317, 320}, "senk", {316, 309}},
        {"one pixel below horizontal line (3, 2)", {327, 309}, "waag", {319, 306}},
        {"on dot (3, 2)", {318, 308}, "none", {}},
        {"middle of box (3, 2)", {327, 320}, "none", {}},
        {"two pixels off vertical line (3, 2)", {316, 320}, "none", {}},
        {"top outline", {327, 262}, "none", {}},
        {"right edge", {432, 320}, "none", {}},
    };
    TestWindow w({.stelle = kShape});
    playersTurn(w);
    for (const PreviewRow& row : rows) {
        SCOPED_TRACE(row.what);
        w->input().Image1MouseMove(QPoint(5, 5), w->mapToGlobal(QPoint(5, 5))); // off the board
        EXPECT_EQ(w->input().hoverCounter(), 0);
        w->input().Image1MouseMove(row.at, w->mapToGlobal(row.at));
        EXPECT_TRUE(w->senk->isHidden() && w->waag->isHidden()) << "first move skipped";
        EXPECT_EQ(w->input().hoverCounter(), 1);
        w->input().Image1MouseMove(row.at, w->mapToGlobal(row.at));
        const std::string shown = !w->senk->isHidden()   ? "senk"
                                  : !w->waag->isHidden() ? "waag"
                                                         : "none";
        EXPECT_EQ(shown, row.shown);
        if (shown == "senk") {
            EXPECT_EQ(w->senk->pos(), row.place);
        }
        if (shown == "waag") {
            EXPECT_EQ(w->waag->pos(), row.place);
        }
        // After a preview the next move is skipped again.
        EXPECT_EQ(w->input().hoverCounter(), shown == "none" ? 1 : 0);
    }
    // Leaving the board hides the preview.
    play::hover(w, {317, 320});
    ASSERT_FALSE(w->senk->isHidden());
    w->input().Image1MouseMove(QPoint(100, 100), w->mapToGlobal(QPoint(100, 100)));
    EXPECT_TRUE(w->senk->isHidden());
}

// The pointer that leaves a preview straight off the board in one move shows the window's own
// pointer there at once, not the preview's yellow arrow.
TEST(Previews, LeavingOneStraightOffTheBoardGivesTheWindowItsOwnPointer) {
    TestWindow w({.stelle = kShape});
    w->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    w->frame().myactivate();
    playersTurn(w);
    auto shows = [&](const char* name) {
        return w->windowHandle()->cursor().pixmap().toImage() ==
               pointerResource(QString::fromLatin1(name)).pixmap().toImage();
    };
    // The real pointer, moved as a person moves it: the events come from the display.
    auto moveTo = [&](QPoint p) {
        QCursor::setPos(w->mapToGlobal(p));
        QTest::qWait(50);
    };
    const QPoint line(317, 320), offBoard(150, 320);
    moveTo(QPoint(100, 300));
    moveTo(line);
    moveTo(line + QPoint(0, 1));
    ASSERT_FALSE(w->senk->isHidden());
    ASSERT_TRUE(shows("pfg"));
    moveTo(offBoard);
    EXPECT_TRUE(w->senk->isHidden());
    EXPECT_TRUE(shows("pfb"));
}

TEST(Previews, NoneOverADrawnLineOrWhileTheBoardTakesNoLine) {
    struct Row {
        const char* what;
        std::function<void(TestWindow&)> make;
    };
    const Row rows[] = {
        {"line already drawn",
         [](TestWindow& w) {
             quadrolix::testsupport::pokeBoard(w->game(),
                                               [](quadrolix::Board& b) { b.drawVertical(3, 2); });
         }},
        {"board-input lock",
         [](TestWindow& w) {
             quadrolix::testsupport::poke(w->game(),
                                          [](quadrolix::GameState& st) { st.inputLock = true; });
         }},
        {"game finished",
         [](TestWindow& w) {
             quadrolix::testsupport::poke(w->game(),
                                          [](quadrolix::GameState& st) { st.gameFinished = true; });
         }},
        {"pointer hidden", [](TestWindow& w) { w->pointers().setOverride(Cursor::hidden); }},
        {"computer thinking", [](TestWindow& w) { w->pointers().setOverride(Cursor::thinking); }},
        {"program inactive", [](TestWindow& w) { w->frame().mydeactivate(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestWindow w({.stelle = kShape});
        playersTurn(w);
        row.make(w);
        play::hover(w, play::vertical(w->game(), 3, 2));
        EXPECT_TRUE(w->senk->isHidden());
        EXPECT_TRUE(w->waag->isHidden());
        w->pointers().setOverride(Cursor::standard);
    }
    // While idle the board offers nothing either.
    TestWindow idle({.stelle = kShape});
    play::hover(idle, play::vertical(idle->game(), 3, 2));
    EXPECT_TRUE(idle->senk->isHidden());
}

TEST(Previews, APressOrAKeyDrawsTheShownLineOnceAndNeverAgain) {
    struct Row {
        const char* what;
        bool vertical;
        std::function<void(TestWindow&)> draw;
    };
    auto key = [](Qt::Key k) { return [k](TestWindow& w) { QTest::keyPress(&w.form(), k); }; };
    const Row rows[] = {
        {"press on senk", true, [](TestWindow& w) { QTest::mousePress(w->senk, Qt::LeftButton); }},
        {"press on waag", false, [](TestWindow& w) { QTest::mousePress(w->waag, Qt::LeftButton); }},
        {"Return over senk", true, key(Qt::Key_Return)},
        {"Enter over waag", false, key(Qt::Key_Enter)},
        {"Space over senk", true, key(Qt::Key_Space)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestWindow w({.stelle = kShape});
        playersTurn(w);
        Game& g = w->game();
        // A right press on the preview draws nothing.
        play::hover(w, row.vertical ? play::vertical(g, 3, 2) : play::horizontal(g, 3, 2));
        Picture* preview = row.vertical ? w->senk : w->waag;
        ASSERT_FALSE(preview->isHidden());
        QTest::mousePress(preview, Qt::RightButton);
        EXPECT_EQ(play::drawnLines(g), 0);
        row.draw(w);
        const bool drawn =
            row.vertical ? !g.board().isOpenVertical(3, 2) : !g.board().isOpenHorizontal(3, 2);
        EXPECT_TRUE(drawn);
        // The computer answered and the player is to move again.
        EXPECT_EQ(play::drawnLines(g), 2);
        EXPECT_FALSE(g.computersTurn());
        EXPECT_TRUE(preview->isHidden());
        // The same key, and a preview shown again over the drawn line, draw nothing more.
        row.draw(w);
        preview->show();
        row.draw(w);
        EXPECT_EQ(play::drawnLines(g), 2);
    }
}

TEST(Previews, NoLineWhileAQuestionCoversTheWindow) {
    TestWindow w({.stelle = kShape});
    playersTurn(w);
    play::hover(w, play::vertical(w->game(), 3, 2));
    ASSERT_FALSE(w->senk->isHidden());
    w->blau(); // a dialog's overlay
    QTest::keyPress(&w.form(), Qt::Key_Return);
    EXPECT_EQ(play::drawnLines(w->game()), 0);
}

TEST(Previews, TheyHideWhenThePointerLeavesThem) {
    TestWindow w({.stelle = kShape});
    playersTurn(w);
    play::hover(w, play::horizontal(w->game(), 3, 2));
    ASSERT_FALSE(w->waag->isHidden());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w->waag, &leave);
    EXPECT_TRUE(w->waag->isHidden());
}

TEST(Board, AClickOrEnterOnTheBoardWhileIdleOnlyFlashesTheStar) {
    TestWindow w({.stelle = kShape});
    const QPoint onBoard = play::vertical(w->game(), 3, 2);
    ShowCounter shows(w->aufmerk);
    QTest::mousePress(w->Image1, Qt::LeftButton, {}, onBoard);
    EXPECT_EQ(shows.count, 1);
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{125});
    EXPECT_TRUE(w->aufmerk->isHidden());
    EXPECT_FALSE(w->drag().dragging()); // a press on the board is no drag
    // Off the board, a press picks the window up instead.
    QTest::mousePress(w->Image1, Qt::LeftButton, {}, QPoint(100, 500));
    EXPECT_TRUE(w->drag().dragging());
    QTest::mouseRelease(w->Image1, Qt::LeftButton, {}, QPoint(100, 500));
    EXPECT_FALSE(w->drag().dragging());
    // Enter released with the pointer on the board: the same flash, and no game begins.
    w.pacer().sleeps.clear();
    QCursor::setPos(w->mapToGlobal(onBoard));
    QTest::keyClick(&w.form(), Qt::Key_Return);
    EXPECT_EQ(shows.count, 2);
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{125});
    EXPECT_FALSE(w->start->isHidden());
    EXPECT_TRUE(w->form3().isHidden());
    // During a game the board does not flash.
    play::start(w, 10);
    w.pacer().sleeps.clear();
    QTest::mousePress(w->Image1, Qt::LeftButton, {}, onBoard);
    EXPECT_EQ(shows.count, 2);
    EXPECT_TRUE(w.pacer().sleeps.empty());
}

// Presses and Enter on the board while the star is up are answered by that flash: held keys or
// quick clicks never pile up flashes that the program would work off one after the other
// before it answers anything else (its close button, say).
TEST(Board, WhatComesDuringAFlashAddsNoFlash) {
    TestWindow w({.stelle = kShape});
    const QPoint onBoard = play::vertical(w->game(), 3, 2);
    QCursor::setPos(w->mapToGlobal(onBoard));
    ShowCounter shows(w->aufmerk);
    // Input that comes while the program sleeps waits for it to let the window process its
    // messages again.
    bool posted = false;
    w.pacer().onWait = [&](const std::string& wait) {
        if (wait == "pump") QCoreApplication::sendPostedEvents();
        if (wait != "sleep 125" || posted) return;
        posted = true;
        for (int i = 0; i < 3; ++i)
            QCoreApplication::postEvent(
                w->Image1, new QMouseEvent(QEvent::MouseButtonPress, QPointF(onBoard),
                                           QPointF(w->Image1->mapToGlobal(onBoard)), Qt::LeftButton,
                                           Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&w.form(),
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, {}));
    };
    QTest::mousePress(w->Image1, Qt::LeftButton, {}, onBoard);
    QCoreApplication::sendPostedEvents(); // the message loop, after the press
    EXPECT_TRUE(posted);
    EXPECT_EQ(shows.count, 1);
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{125});
    EXPECT_TRUE(w->aufmerk->isHidden());
    // The next press after the flash flashes again.
    w.pacer().onWait = nullptr;
    QTest::mousePress(w->Image1, Qt::LeftButton, {}, onBoard);
    EXPECT_EQ(shows.count, 2);
}

TEST(Keys, ArrowsMoveThePointerThreePixelsAndLookAtOnce) {
    TestWindow w({.stelle = kShape});
    playersTurn(w);
    w->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    const Game& g = w->game();
    // Twelve pixels left of vertical line (3, 2), in the middle of box (2, 2).
    const QPoint from = w->mapToGlobal(play::vertical(g, 3, 2) - QPoint(12, 0));
    QCursor::setPos(from);
    ASSERT_TRUE(eventually([&] { return QCursor::pos() == from; }));
    QCoreApplication::processEvents();
    for (int k = 1; k <= 4; ++k) {
        QTest::keyPress(&w.form(), Qt::Key_Right);
        EXPECT_EQ(QCursor::pos(), from + QPoint(3 * k, 0)) << k;
        EXPECT_EQ(w->input().hoverCounter(), 1) << k;
    }
    // The move the last step caused is looked at at once: the preview is up.
    EXPECT_TRUE(eventually([&] { return !w->senk->isHidden(); }));
    const struct {
        Qt::Key key;
        QPoint step;
    } steps[] = {{Qt::Key_Left, {-3, 0}}, {Qt::Key_Up, {0, -3}}, {Qt::Key_Down, {0, 3}}};
    for (const auto& s : steps) {
        const QPoint before = QCursor::pos();
        QTest::keyPress(&w.form(), s.key);
        EXPECT_EQ(QCursor::pos(), before + s.step) << s.key;
    }
    // Other keys do not move it.
    const QPoint before = QCursor::pos();
    QTest::keyPress(&w.form(), Qt::Key_A);
    EXPECT_EQ(QCursor::pos(), before);
}

TEST(Keys, AltF4ClosesOnlyWithAltAlone) {
    {
        TestWindow w;
        QTest::keyPress(&w.form(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_TRUE(w->windowPacer().terminating());
    }
    {
        TestWindow w;
        QTest::keyPress(&w.form(), Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier);
        QTest::keyPress(&w.form(), Qt::Key_F4);
        EXPECT_FALSE(w->windowPacer().terminating());
    }
}

// --- The keyboard's press of the button under the pointer -----------------------------------

TEST(Wich, TheFirstEntryOfTheListWhoseConditionHoldsWins) {
    struct Row {
        const char* what;
        std::function<void(TForm1Access&)> make;
        const char* at; // the control whose centre the pointer is on
        const char* found;
    };
    auto none = [](TForm1Access&) {};
    const Row rows[] = {
        {"start while idle", none, "start", "start"},
        {"the start place during a game: abb", [](TForm1Access& f) { f.start->hide(); }, "start", "abb"},
        {"abb's place while abbg shows",
         [](TForm1Access& f) {
             f.start->hide();
             f.abbg->show();
         },
         "start", nullptr},
        {"letzte hidden with letz2 hidden: found, hidden", none, "letzte", "letzte"},
        {"letzte while letz2 shows", [](TForm1Access& f) { f.letz2->show(); }, "letzte", nullptr},
        {"uhr", none, "uhr", "uhr"},
        {"uhr under the overlay", [](TForm1Access& f) { f.Image2->show(); }, "uhr", nullptr},
        {"gtt under the overlay", [](TForm1Access& f) { f.Image2->show(); }, "gtt", nullptr},
        {"min under the overlay", [](TForm1Access& f) { f.Image2->show(); }, "min", "min"},
        {"aus under the overlay", [](TForm1Access& f) { f.Image2->show(); }, "aus", "aus"},
        {"bonus", none, "bonus", "bonus"},
        {"best", none, "best", "best"},
        {"helli", none, "helli", "helli"},
        {"stat", none, "stat", "stat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestWindow w;
        row.make(w.access());
        QWidget* at = w->findChild<QWidget*>(QString::fromLatin1(row.at), Qt::FindDirectChildrenOnly);
        ASSERT_NE(at, nullptr);
        Picture* found = w->wich(w->mapToGlobal(at->geometry().center()));
        EXPECT_EQ(found ? found->objectName().toStdString() : std::string("none"),
                  row.found ? row.found : "none");
    }
    // The rectangle holds its left and top edges, not its right and bottom ones.
    TestWindow w;
    const QRect r = w->uhr->geometry();
    for (const auto& [p, inside] : {std::pair{r.topLeft(), true}, std::pair{r.bottomRight(), true},
                                    std::pair{r.topRight() + QPoint(1, 0), false},
                                    std::pair{r.bottomLeft() + QPoint(0, 1), false}}) {
        EXPECT_EQ(w->wich(w->mapToGlobal(p)) == w->uhr, inside) << p.x() << "," << p.y();
    }
}

TEST(Go, EnterPressesTheButtonUnderThePointerWithoutMovingIt) {
    // Over min: minimised, the button in its place.
    {
        TestWindow w;
        const QPoint home = w->min->pos();
        QCursor::setPos(w->mapToGlobal(w->min->geometry().center()));
        QTest::keyClick(&w.form(), Qt::Key_Return);
        EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);
        EXPECT_EQ(w->min->pos(), home);
    }
    // Over uhr: only its face is shown again; the setting changes on a press only.
    {
        TestWindow w;
        const bool antwort = w->game().antwort();
        const QPoint home = w->uhr->pos();
        w->uhr->setPicture(QImage());
        QCursor::setPos(w->mapToGlobal(w->uhr->geometry().center()));
        QTest::keyClick(&w.form(), Qt::Key_Space);
        EXPECT_EQ(w->game().antwort(), antwort);
        EXPECT_EQ(
            w->uhr->picture(),
            picture(antwort ? "uh1" : "uh2").convertToFormat(QImage::Format_ARGB32_Premultiplied));
        EXPECT_EQ(w->uhr->pos(), home);
    }
    // Over the hidden letzte (letz2 hidden too): found first, so nothing happens.
    {
        TestWindow w;
        QCursor::setPos(w->mapToGlobal(w->letzte->geometry().center()));
        QTest::keyClick(&w.form(), Qt::Key_Return);
        EXPECT_TRUE(w.pacer().sleeps.empty());
        EXPECT_EQ(w->pointers().override(), Cursor::standard);
    }
}

TEST(ExecuteMethod, NamesCompareWithoutCaseAndUnknownNamesDoNothing) {
    TestWindow w({.stelle = 3});
    w->tools().ExecuteMethod(&w.form(), "GTTmouseUP");
    EXPECT_EQ(w->game().stelle(), 4);
    w->tools().ExecuteMethod(&w.form(), "gttMouseDown");
    w->tools().ExecuteMethod(&w.form(), "nonsenseMouseUp");
    EXPECT_EQ(w->game().stelle(), 4);
    // A button whose work another part of the window does is reached the same way: the list
    // opens, and the button stays where it is.
    bool opened = false;
    w.pacer().onIdle = [&] {
        opened = opened || w->form6().isVisible();
        w->form6().schliessen();
    };
    const QPoint home = w->best->pos();
    QCursor::setPos(w->mapToGlobal(w->best->geometry().center()));
    w->input().go();
    EXPECT_TRUE(opened);
    EXPECT_EQ(w->best->pos(), home);
}
