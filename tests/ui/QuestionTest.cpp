// Asking the player: one question at a time, the question over the list brought to the front,
// no answer from a dialog that goes as the program ends, and no input from a busy spell acting
// after it.
#include "EndFixture.h"
#include "Eventually.h"
#include "PlayFixture.h"
#include "Poke.h"

#include "Questions.h"
#include "Unit2.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using quadrolix::testsupport::eventually;
using quadrolix::testsupport::poke;

using namespace quadrolix;
using namespace quadrolix::ui;

// The close request that comes while the abort question is open does not take that question
// over: it waits for it, and the Esc that answers it answers only it.
TEST(Questions, ACloseRequestLeavesTheOpenQuestionToItsOwnAnswer) {
    TestWindow w({.stelle = 5});
    play::start(w, 10);
    poke(w->game(), [](GameState& st) { st.lineDrawn = true; });
    TForm2& d = w->form2();
    bool closeRefused = false;
    w.pacer().onIdle = [&] {
        if (d.isHidden()) return;
        if (!closeRefused) {
            closeRefused = !w.form().close();
            EXPECT_EQ(d.Label2->text(), kTitleEndGame) << "the close question took the dialog";
            EXPECT_FALSE(d.isHidden());
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    };
    w->tools().abbrechen();
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(d.isHidden());
    EXPECT_FALSE(w->windowPacer().terminating());
    // Declined: the game goes on.
    EXPECT_TRUE(w->game().lineDrawn());
    EXPECT_FALSE(w->abb->isHidden() && w->abbg->isHidden());
    // Asking a question that is open already returns at once without an answer.
    w.pacer().onIdle = [&] {
        if (d.isHidden()) return;
        EXPECT_EQ(w->confirm({kTextB, kTitleDeleteList, Qt::yellow, false}), std::nullopt);
        EXPECT_FALSE(d.isHidden());
        QTest::keyClick(&d, Qt::Key_Return);
    };
    EXPECT_EQ(w->confirm({kTextA, kTitleEndGame, Qt::cyan, false}), std::optional<bool>(true));
}

// The delete question stands over the high-score list: a press on the main window's overlay
// brings the question to the front, not the list under it.
TEST(Questions, APressOnTheOverlayBringsTheQuestionOverTheListToTheFront) {
    TestWindow w;
    fillList(w, u"Exakt187", 40); // a full list offers its delete button
    w->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    TForm6& list = w->form6();
    TForm2& question = w->form2();
    bool asked = false, raised = false;
    w.pacer().onIdle = [&] {
        if (!question.isHidden()) {
            asked = true;
            // The player puts the list in front, as a click on it does. (A window manager may
            // still be giving the question the focus it asked for: the request is repeated.)
            const auto active = [](QWidget* w) { return QApplication::activeWindow() == w; };
            const bool listInFront = eventually([&] {
                if (!active(&list)) list.activateWindow();
                return active(&list);
            }, 5000);
            if (listInFront) {
                raised = eventually([&] {
                    if (!active(&question))
                        QTest::mousePress(w->Image2, Qt::LeftButton, {}, QPoint(400, 300));
                    return active(&question);
                }, 5000);
            }
            QTest::keyClick(&question, Qt::Key_Escape);
        } else if (!list.isHidden()) {
            if (asked)
                list.schliessen();
            else
                QTest::mouseClick(list.liste, Qt::LeftButton);
        }
    };
    w->bestMouseUp(&w.form(), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(raised);
}

// A dialog that goes in the same round in which the program ends gives no answer: its going is
// part of the end.
TEST(Questions, ADialogThatGoesAsTheProgramEndsGivesNoAnswer) {
    TestWindow w;
    RecordingPacer ending;
    EventLoopWait wait(ending);
    TForm5& d = *w->form5();
    for (const bool programEnds : {false, true}) {
        SCOPED_TRACE(programEnds ? "the program ends" : "answered");
        ending.ending = false;
        d.show();
        QTimer::singleShot(0, &d, [&] {
            ending.ending = programEnds;
            d.hide();
        });
        EXPECT_EQ(wait.untilHidden(d), !programEnds);
    }
}

// Input that arrives while the program is busy does nothing, also when it is handled only once
// the program is idle again: a key pressed during the computer's move draws no line after it.
TEST(Busy, InputThatCameInWhileBusyDoesNotActAfterwards) {
    TestWindow w({.stelle = 5});
    play::start(w, 10);
    play::hover(w, play::vertical(w->game(), 3, 2));
    ASSERT_FALSE(w->senk->isHidden());
    const int lines = play::drawnLines(w->game());
    w->pointers().setOverride(Cursor::thinking);
    // Queued meanwhile, as the window system queues a key while the program sleeps.
    QCoreApplication::postEvent(&w.form(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    w->pointers().setOverride(Cursor::standard);
    QCoreApplication::processEvents();
    EXPECT_EQ(play::drawnLines(w->game()), lines);
    // Pressed now, the same key draws the line (and the computer answers it).
    QTest::keyClick(&w.form(), Qt::Key_Return);
    EXPECT_TRUE(w->game().board().side(3, 2) & kLeft);
    EXPECT_GT(play::drawnLines(w->game()), lines);
}
