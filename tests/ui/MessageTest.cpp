// The message dialog as a person sees and acknowledges it, and the end of the program after an
// error that no event handler dealt with.
#include "Eventually.h"
#include "WindowFixture.h"

#include "Application.h"
#include "Colours.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quadrolix;
using namespace quadrolix::ui;
using quadrolix::testsupport::eventually;

namespace {

// Drives the message dialog through a TestWindow: melden sets its two lines, height and title,
// zeigen shows it, and a key, the ok control or schliessen hides it, with geometry, texts and
// pointer checked in between. The last test takes the longer path, from an exception in an event
// handler through the application's error handler to abfang, which waits inside the dialog. While
// it waits, the test gets control through the pacer's onIdle, so the checks on the visible message
// and the key that ends it are placed there.
int centreX(const QWidget* w) {
    // x() counts from the parent, so a label centred in the 480 wide dialog gives 240. An odd
    // width is halved downwards: x 190 and width 101 give 190 + 50 = 240. Labels as wide as their
    // text are therefore compared with a tolerance of 1.
    return w->x() + w->width() / 2;
}

// A control whose press handler fails.
class Faulty : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("fault"); }
};

} // namespace

TEST(Message, LayoutOfItsTwoUses) {
    TestWindow w;
    TForm5& m = *w->form5();
    EXPECT_EQ(m.size(), QSize(480, 210));
    EXPECT_TRUE(m.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(m.Label3->text(), "Quadrolix");
    EXPECT_EQ(m.Label3->y(), 20);
    EXPECT_EQ(centreX(m.Label3), 240);
    EXPECT_EQ(m.Label3->colour(), QColor(Qt::white));
    EXPECT_EQ(QFontInfo(m.Label3->font()).pixelSize(), 24);
    // (480 - 76) / 2 puts the left edge at 202; the lower edge, 148 + 32 = 180, leaves 30 pixels
    // to the bottom of the dialog.
    EXPECT_EQ(m.ok->geometry(), QRect((480 - 76) / 2, 148, 76, 32));
    struct Row {
        QString line1;
        int top;
        QString line2;
        bool title;
    };
    // Both rows go through the same dialog object, so the second also proves that a title shown by
    // the first is hidden again.
    for (const Row& row : {Row{kErrorLine1, 65, kErrorLine2, true},
                           Row{"Fehler beim Öffnen der Datei", 45, "Quadrolix_Info.pdf", false}}) {
        SCOPED_TRACE(row.line1.toStdString());
        m.melden(row.line1, row.top, row.line2, row.title);
        m.zeigen();
        EXPECT_EQ(m.Label1->text(), row.line1);
        EXPECT_EQ(m.Label2->text(), row.line2);
        EXPECT_EQ(m.Label1->y(), row.top);
        // The second line hangs on the real height of the first, which depends on the font: a
        // label 25 pixels high at 65 puts it at 65 + 25 + 7 = 97.
        EXPECT_EQ(m.Label2->y(), row.top + m.Label1->height() + 7);
        EXPECT_NEAR(centreX(m.Label1), 240, 1);
        EXPECT_NEAR(centreX(m.Label2), 240, 1);
        EXPECT_EQ(m.Label3->isHidden(), !row.title);
        for (Label* l : {m.Label1, m.Label2}) {
            EXPECT_EQ(l->colour(), QColor(0xFF, 0xFF, 0x00));
            EXPECT_EQ(QFontInfo(l->font()).pixelSize(), 19);
        }
        m.schliessen();
    }
    EXPECT_EQ(kErrorLine1, "Es ist ein unerwarteter Fehler aufgetreten!");
    EXPECT_EQ(kErrorLine2, "Das Programm muss leider beendet werden.");
}

// The notice the program gives on Wayland stands centred over the main window, wherever that
// is; the next message goes back to its own place, the screen's centre.
TEST(Message, ANoticeOverTheMainWindowStandsCentredOnIt) {
    TestWindow w;
    w->zeigen();
    // Away from its opening place, the window's centre can be told from the screen's, which the
    // second half of the test expects.
    w->move(30, 40);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    // Exposure does not mean that the move has arrived; reading the frame too early could give the
    // old position.
    QTest::qWait(50);
    const QRect main = w->windowHandle()->frameGeometry();
    TForm5& m = *w->form5();
    m.melden("Wayland: Fenster platzieren", kErrorTop, "gehen nicht.", true);
    // Holds for a single showing: the second message below leaves this call out and has to land on
    // the screen's centre, although the dialog object is the same.
    m.overMainWindow();
    m.zeigen();
    EXPECT_EQ(m.geometry().center(), main.center()) << "main window at " << main.x() << ","
                                                    << main.y();
    m.schliessen();
    m.melden(kErrorLine1, kErrorTop, kErrorLine2, true);
    m.zeigen();
    const QRect screen = w->screen()->geometry();
    EXPECT_EQ(m.geometry().center(), screen.center());
    m.schliessen();
}

TEST(Message, EnterClosesItAndNoOtherKeyDoes) {
    struct Row {
        Qt::Key key;
        bool closes;
    };
    for (const Row& row :
         {Row{Qt::Key_Return, true}, Row{Qt::Key_Enter, true}, Row{Qt::Key_Escape, false},
          Row{Qt::Key_Space, false}, Row{Qt::Key_A, false}}) {
        // A new window for each key, since a dialog already closed by Return would make the
        // following rows meaningless.
        TestWindow w;
        TForm5& m = *w->form5();
        m.zeigen();
        QTest::keyClick(&m, row.key);
        EXPECT_EQ(m.isHidden(), row.closes) << row.key;
        if (row.closes) {
            // Closing leaves the override on hidden, not on standard, so a caller that wants a
            // visible pointer afterwards has to set one.
            EXPECT_EQ(w->pointers().override(), Cursor::hidden);
        }
    }
}

TEST(Message, OkAnswersTheLeftButtonOnly) {
    TestWindow w;
    TForm5& m = *w->form5();
    m.zeigen();
    const QPoint home = m.ok->pos();
    QTest::mouseClick(m.ok, Qt::RightButton);
    EXPECT_FALSE(m.isHidden());
    EXPECT_EQ(m.ok->pos(), home);
    QTest::mousePress(m.ok, Qt::LeftButton);
    // The pressed look is a shift by one pixel right and down; the release must undo it exactly,
    // or the control would creep with every click.
    EXPECT_EQ(m.ok->pos(), home + QPoint(1, 1));
    QTest::mouseRelease(m.ok, Qt::LeftButton);
    EXPECT_EQ(m.ok->pos(), home);
    EXPECT_TRUE(m.isHidden());
    // One entry for the whole test: the right click added no pause, the left click a single one of
    // 100. The pacer records the pause, which makes it countable here.
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{100});
}

// An error in any event handler: the main window and the other dialogs go, the message shows
// (on the screen's centre, or over the main window while the info document opens), stays until
// it is acknowledged, and then the program's loop ends.
TEST(ErrorHandler, AnErrorInAnEventHandlerEndsTheProgramAfterTheMessage) {
    enum class Where { timer, mousePress };
    struct Row {
        const char* name;
        Where where;
        bool centring;
    };
    for (const Row& row :
         {Row{"timer", Where::timer, false}, Row{"mouse press", Where::mousePress, false},
          Row{"while the document opens", Where::timer, true}}) {
        SCOPED_TRACE(row.name);
        TestWindow w;
        w->show();
        w->form2().show(); // a question was open
        w->letzte->show();
        // Decides two things checked below: whether the main window stays visible, and whether the
        // message is centred on it or on the screen.
        w->frame().setDialogCentring(row.centring);
        auto* app = static_cast<Application*>(QCoreApplication::instance());
        // Captures w by reference, so the handler may stay installed only while this row's window
        // exists.
        app->setErrorHandler([&w] { w->frame().abfang(); });
        TForm5& m = *w->form5();
        bool shown = false, stayed = false;
        w.pacer().onIdle = [&] {
            // idles already counts the current round. Round 1 checks the message and tries to get
            // rid of it, round 2 does nothing, and round 3 sees whether it is still there before
            // Return acknowledges it.
            if (w.pacer().idles == 1) {
                shown = m.isVisible();
                EXPECT_EQ(m.Label1->text(), "Es ist ein unerwarteter Fehler aufgetreten!");
                EXPECT_EQ(m.Label2->text(), "Das Programm muss leider beendet werden.");
                EXPECT_EQ(m.Label1->y(), 65);
                EXPECT_FALSE(m.Label3->isHidden());
                EXPECT_TRUE(m.windowFlags() & Qt::WindowStaysOnTopHint);
                EXPECT_EQ(w->isVisible(), row.centring);
                EXPECT_TRUE(w->form2().isHidden());
                EXPECT_TRUE(w->letzte->isHidden());
                EXPECT_FALSE(w->Image2->isHidden());
                EXPECT_EQ(w->pointers().override(), Cursor::standard);
                // Follows the centring flag: in the third row the main window is still up and is
                // the reference, in the first two it is hidden and the screen takes its place.
                const QRect over = row.centring ? w->geometry() : w->screen()->geometry();
                EXPECT_EQ(m.geometry().center(), over.center());
                // Neither Esc nor the program being asked to end takes the message away.
                QTest::keyClick(&m, Qt::Key_Escape);
                w.pacer().ending = true;
            } else if (w.pacer().idles == 3) {
                stayed = m.isVisible();
                QTest::keyClick(&m, Qt::Key_Return);
            }
        };
        if (row.where == Where::timer) {
            QTimer faultyTimer;
            faultyTimer.setSingleShot(true);
            QObject::connect(&faultyTimer, &QTimer::timeout,
                             [] { throw std::runtime_error("fault"); });
            faultyTimer.start(0);
            // The timer fires only once events are processed. By the time the condition is looked
            // at, the message may have been shown and acknowledged already, so a counted round is
            // accepted as well as a visible dialog.
            EXPECT_TRUE(eventually([&] { return m.isVisible() || w.pacer().idles > 0; }));
        } else {
            Faulty faulty;
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // Delivered directly, so the widget needs no showing, and the whole error path has run
            // when the call returns.
            QCoreApplication::sendEvent(&faulty, &press);
        }
        // The application object outlives this row; without this, a later error would call abfang
        // on a destroyed window.
        app->setErrorHandler({});
        EXPECT_TRUE(shown);
        EXPECT_TRUE(stayed);
        // Exactly three: the wait ended with the Return of round 3, neither earlier through the
        // end request of round 1 nor later.
        EXPECT_EQ(w.pacer().idles, 3);
        EXPECT_TRUE(m.isHidden());
        EXPECT_TRUE(w->windowPacer().terminating());
    }
}
