// The confirmation dialog as a person sees and answers it.
#include "WindowFixture.h"

#include "Unit2.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quadrolix;
using namespace quadrolix::ui;

// The hook runs while confirm waits for an answer and closes the dialog there, which lets confirm
// return. A hidden widget keeps its geometry, flags and texts, so all of them can be checked
// afterwards.
TEST(Confirmation, LayoutAndTitleCentredByTheCaller) {
    TestWindow w;
    TForm2& d = w->form2();
    w.pacer().onIdle = [&] { d.schliessen(); };
    w->confirm({kTextA, kTitleEndGame, QColor(0x00, 0xFF, 0xFF), false});
    EXPECT_EQ(d.size(), QSize(405, 230));
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(d.Label1->geometry(), QRect(35, 60, 350, 100));
    EXPECT_EQ(d.aus->geometry(), QRect(52, 160, 76, 32));
    // 405 - 52 - 76 = 277, so OK keeps the same 52 pixels to the right edge that the other button
    // keeps to the left one.
    EXPECT_EQ(d.ok->geometry(), QRect(405 - 52 - 76, 160, 76, 32));
    EXPECT_EQ(d.Label2->y(), 20);
    EXPECT_EQ(d.Label2->x(), (405 - d.Label2->width()) / 2);
    EXPECT_EQ(d.Image3->geometry(), QRect(20, d.Label2->y() + d.Label2->height(), 365, 3));
    EXPECT_EQ(d.Label2->text(), "Dieses Spiel beenden");
    EXPECT_TRUE(d.Label2->transparent());
    EXPECT_EQ(d.Label1->text(), "Das begonnene Spiel wurde noch nicht abgeschlossen. Bitte die "
                                "angeforderte Aktion mit Klick auf   \"OK\"   bestätigen!");
    // Shown over the middle of the main window.
    EXPECT_EQ(d.geometry().center(), w->geometry().center());
}

TEST(Confirmation, EscAnswersNoEnterYesOtherKeysNeither) {
    struct Row {
        Qt::Key key;
        std::optional<bool> answer; // none: still open after the key
    };
    for (const Row& row :
         {Row{Qt::Key_Escape, false}, Row{Qt::Key_Return, true}, Row{Qt::Key_Enter, true},
          Row{Qt::Key_A, std::nullopt}, Row{Qt::Key_Space, std::nullopt}}) {
        TestWindow w;
        TForm2& d = w->form2();
        bool stillOpen = false;
        w.pacer().onIdle = [&] {
            // The key goes out on the first wait only; later waits must not send it again.
            if (w.pacer().idles == 1) {
                QTest::keyClick(&d, row.key);
                stillOpen = !d.isHidden();
                // A key that is no answer leaves confirm waiting, so the hook has to close the
                // dialog itself or the test would not come to an end.
                if (stillOpen) d.schliessen();
            }
        };
        const std::optional<bool> got = w->confirm({kTextB, kTitleDeleteList, Qt::yellow, false});
        ASSERT_TRUE(got.has_value()) << row.key;
        if (row.answer) {
            EXPECT_FALSE(stillOpen) << row.key;
            EXPECT_EQ(*got, *row.answer) << row.key;
            EXPECT_EQ(w->pointers().override(), Cursor::hidden) << row.key;
        } else {
            EXPECT_TRUE(stillOpen) << row.key;
            // Closing the dialog without an answer counts as no: confirm then returns false, not
            // an empty optional.
            EXPECT_FALSE(*got) << row.key;
        }
    }
}

TEST(Confirmation, ButtonsAnswerWithTheLeftButtonOnly) {
    for (const bool yes : {true, false}) {
        TestWindow w;
        TForm2& d = w->form2();
        Picture* b = yes ? d.ok : d.aus;
        const QPoint home = b->pos();
        bool rightIgnored = false;
        w.pacer().onIdle = [&] {
            if (w.pacer().idles != 1) return;
            QTest::mouseClick(b, Qt::RightButton);
            // The right button must neither close the dialog nor leave the button shifted, so both
            // are recorded before the left press moves it.
            rightIgnored = !d.isHidden() && b->pos() == home;
            QTest::mousePress(b, Qt::LeftButton);
            // A held button sits one pixel right and down. The answer comes with the release, so
            // this can still be checked while the dialog is open.
            EXPECT_EQ(b->pos(), home + QPoint(1, 1));
            QTest::mouseRelease(b, Qt::LeftButton);
        };
        const std::optional<bool> got = w->confirm({kTextA, kTitleEndProgram, Qt::red, true});
        EXPECT_TRUE(rightIgnored);
        EXPECT_EQ(got, std::optional<bool>(yes));
        EXPECT_EQ(b->pos(), home);
        EXPECT_TRUE(d.isHidden());
        EXPECT_EQ(w.pacer().sleeps.back(), 100);
    }
}

TEST(Confirmation, ReturnsAtOnceWithoutAnAnswerWhenTheProgramEnds) {
    TestWindow w;
    // The end of the program is signalled from inside the wait. The result is then empty, which
    // callers can tell apart from a false that means no.
    w.pacer().onIdle = [&] { w.pacer().ending = true; };
    EXPECT_EQ(w->confirm({kTextA, kTitleEndGame, Qt::cyan, false}), std::nullopt);
}

TEST(Confirmation, KeysAtTheMainWindowAnswerTheOpenQuestion) {
    // The main window was clicked while the question is open, so it has the keyboard again:
    // Enter and Esc still answer the question and never reach the board or the buttons.
    for (const auto& [key, answer] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Escape, false}}) {
        TestWindow w;
        TForm2& d = w->form2();
        w.pacer().onIdle = [&] {
            // The key is sent to the main window, not to the dialog, so this passes only if the
            // main window hands it on to the open question.
            if (w.pacer().idles == 1) QTest::keyClick(&w.form(), key);
        };
        EXPECT_EQ(w->confirm({kTextA, kTitleEndProgram, Qt::red, true}),
                  std::optional<bool>(answer));
        EXPECT_TRUE(d.isHidden());
        // Esc is used up by the question: the dialog is gone, but the program must not have begun
        // to end.
        EXPECT_FALSE(w->windowPacer().terminating()) << "Esc reached the main window's close";
    }
}
