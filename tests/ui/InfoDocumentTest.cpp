// The info button and the maker's page: the wait for the viewer, the message when the document
// cannot be opened and the tool row without the button, the page from the portrait and label.
#include "Poke.h"
#include "WindowFixture.h"

#include "Unit5.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using quadrolix::testsupport::poke;

using namespace quadrolix;
using namespace quadrolix::ui;
using platform::TitleSearch;

namespace {

// What the desktop did for the info button.
struct DesktopLog {
    // Paths in the order they were handed to openDocument, logged even when the opening is set to
    // fail.
    QStringList opened;
    QList<QUrl> pages;
    // Serves as a count and as the index of the next answer.
    int searches = 0;
    // The time clockMs reports. It stands still unless a test moves it, so no real time passes in
    // the wait.
    qint64 clock = 0;
};

// Builds a desktop that answers from fixed values and records each call. The callbacks hold the
// log by reference, so it must live as long as they are called; opens and answers are copied into
// them.
InfoDocument::Desktop desktop(DesktopLog& log, bool opens, std::vector<TitleSearch> answers) {
    InfoDocument::Desktop d;
    d.openDocument = [&log, opens](const QString& path) {
        log.opened << path;
        return opens;
    };
    d.fenstersuche = [&log, answers](const QString& text) {
        EXPECT_EQ(text, "Quadrolix_Info.pdf");
        // The last answer repeats once the list is used up: with {notFound, notFound, found}
        // searches 0, 1 and 2 take their own entry and search 3 gets found again. The list needs
        // at least one entry, because size() - 1 wraps round for an empty one.
        const std::size_t i = std::min<std::size_t>(std::size_t(log.searches), answers.size() - 1);
        ++log.searches;
        return answers[i];
    };
    d.openPage = [&log](const QUrl& url) {
        log.pages << url;
        return true;
    };
    d.clockMs = [&log] { return log.clock; };
    return d;
}

// Sends a release with no press before it. The default point lies just inside the widget's top
// left corner; a negative one lies outside.
void release(QWidget* w, Qt::MouseButton button, QPoint at = {2, 2}) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                  Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns and does not take ownership, so the event may live on
    // the stack.
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST(InfoDocument, TheHourglassShowsUntilTheViewersWindowIsThere) {
    const auto found = TitleSearch::found, notFound = TitleSearch::notFound,
               unreadable = TitleSearch::unreadable;
    struct Row {
        const char* name;
        std::vector<TitleSearch> answers;
        int clockStep;    // ms that pass during each round of the wait
        int deactivateAt; // the round in which the viewer takes the focus (0: never)
        int endingAt;     // the round in which the program is asked to end (0: never)
        int rounds;       // rounds of the wait until it ends
    };
    // The first look comes before any round, so found on the third look makes 2 rounds and found
    // at once makes 0. With 1000 ms a round the wait still goes on at 8000 ms and is over after
    // the ninth round, at 9000. The rows with 10 ms stay far below that, so something other than
    // the clock must end them.
    const Row rows[] = {
        {"window found on the third look", {notFound, notFound, found}, 10, 0, 0, 2},
        {"window there at once", {found}, 10, 1, 0, 0},
        {"titles unreadable, the viewer takes the focus", {unreadable}, 10, 3, 0, 3},
        {"titles readable, the focus alone is not enough", {notFound}, 1000, 2, 0, 9},
        {"viewer never shows a window", {notFound}, 1000, 0, 0, 9},
        {"titles unreadable, no focus change", {unreadable}, 1000, 0, 0, 9},
        {"program ends meanwhile", {notFound}, 10, 0, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWindow w({.infoDocument = true});
        DesktopLog log;
        w->info().setDesktop(desktop(log, true, row.answers));
        // Gathers over all rounds: one round with another pointer leaves it false for good.
        bool hourglass = true;
        w.pacer().onIdle = [&] {
            hourglass = hourglass && w->pointers().override() == Cursor::opening;
            log.clock += row.clockStep;
            // Rounds count from 1 here, so a 0 in the row never matches.
            if (w.pacer().idles == row.deactivateAt) w->frame().mydeactivate();
            if (w.pacer().idles == row.endingAt) w.pacer().ending = true;
        };
        const QPoint home = w->frage->pos();
        QTest::mousePress(w->frage, Qt::LeftButton);
        EXPECT_EQ(w->frage->pos(), home + QPoint(1, 1));
        // The whole wait runs inside this release, so the checks below see its end.
        QTest::mouseRelease(w->frage, Qt::LeftButton);
        EXPECT_EQ(w->frage->pos(), home);
        ASSERT_EQ(log.opened.size(), 1);
        EXPECT_TRUE(QFileInfo(log.opened[0]).isAbsolute());
        EXPECT_EQ(QFileInfo(log.opened[0]).fileName(), "Quadrolix_Info.pdf");
        EXPECT_EQ(w.pacer().idles, row.rounds);
        EXPECT_TRUE(hourglass);
        EXPECT_EQ(w->pointers().override(), Cursor::standard);
        // This holds for the row without rounds too, so the first sleep does not depend on a round
        // taking place.
        EXPECT_EQ(w.pacer().sleeps.front(), 100);
        // Opened: the button stays, no message.
        EXPECT_FALSE(w->frage->isHidden());
        EXPECT_TRUE(w->infoDocument());
        EXPECT_TRUE(w->form5()->isHidden());
    }
}

// The document cannot be opened: the message says so over the main window, and afterwards the
// button is gone for good and the tool row closes up, in the idle window and during a game.
TEST(InfoDocument, WhenItCannotBeOpenedTheMessageShowsAndTheButtonGoes) {
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "during a game" : "idle");
        // A new window for each pass, since the button does not come back once it has gone.
        TestWindow w({.infoDocument = true});
        w->show();
        DesktopLog log;
        w->info().setDesktop(desktop(log, false, {TitleSearch::found}));
        EXPECT_EQ(w->stat->x(), 542);
        for (int i = 0; i < 3; ++i)
            w->Timer1Timer(); // the arrows are on their way
        // Sets up the look of a game by hand, so that the end of the test can tell whether the
        // message restored what was there before.
        if (playing) {
            for (QWidget* c : std::initializer_list<QWidget*>{w->start, w->unt, w->rts, w->gtt,
                                                              w->bonus, w->stat})
                c->hide();
            w->abb->show();
            poke(w->game(), [&](quadrolix::GameState& st) { st.lineDrawn = true; });
        }
        TForm5& m = *w->form5();
        bool shown = false;
        w.pacer().onIdle = [&] {
            // Idle rounds may come before the message is up or after it was answered; the checks
            // and the key belong to one round only.
            if (m.isHidden() || shown) return;
            shown = true;
            EXPECT_EQ(m.Label1->text(), "Fehler beim Öffnen der Datei");
            EXPECT_EQ(m.Label2->text(), "Quadrolix_Info.pdf");
            EXPECT_EQ(m.Label1->y(), 45);
            EXPECT_TRUE(m.Label3->isHidden());
            EXPECT_EQ(m.geometry().center(), w->geometry().center());
            for (QWidget* c : std::initializer_list<QWidget*>{w->gtt, w->bonus, w->stat, w->start,
                                                              w->unt, w->rts, w->frage, w->uhr,
                                                              w->helli, w->best, w->abb})
                EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
            EXPECT_FALSE(w->aus->isHidden());
            EXPECT_FALSE(w->min->isHidden());
            EXPECT_FALSE(w->Image2->isHidden());
            EXPECT_EQ(w->pointers().override(), Cursor::standard);
            // Answers the message, so that the click which raised it can finish.
            QTest::keyClick(&m, Qt::Key_Return);
        };
        QTest::mouseClick(w->frage, Qt::LeftButton);
        EXPECT_TRUE(shown);
        // A failed opening skips the search, although the desktop would have answered found.
        EXPECT_EQ(log.searches, 0);
        EXPECT_TRUE(w->frage->isHidden());
        EXPECT_FALSE(w->infoDocument());
        EXPECT_FALSE(w->frame().dialogCentring());
        // The row closes up: each button 34 pixels to the right; the arrows start from rest.
        EXPECT_EQ(w->stat->x(), 576);
        // bonus now stands where stat began, at 542, and gtt is 34 pixels left of it. The step
        // from gtt to rts is 32.
        EXPECT_EQ(w->bonus->x(), 542);
        EXPECT_EQ(w->gtt->x(), 508);
        EXPECT_EQ(w->rts->x(), 476);
        EXPECT_EQ(w->unt->y(), 412);
        EXPECT_EQ(w->arrowStep(), 0);
        // Hidden exactly when they were hidden before the message: shown again when idle, still
        // hidden during a game.
        for (QWidget* c :
             std::initializer_list<QWidget*>{w->start, w->unt, w->gtt, w->stat, w->bonus, w->rts})
            EXPECT_EQ(c->isHidden(), playing) << c->objectName().toStdString();
        for (QWidget* c :
             std::initializer_list<QWidget*>{w->uhr, w->helli, w->best, w->aus, w->min})
            EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
        EXPECT_EQ(w->abb->isHidden(), !playing);
        EXPECT_EQ(w->letzte->isHidden(), !playing);
        EXPECT_TRUE(w->Image2->isHidden());
        EXPECT_EQ(w->pointers().override(), Cursor::standard);
    }
}

TEST(InfoDocument, KeyboardOpensItWithoutMovingTheButtonAndBusyOrRightButtonDoNothing) {
    TestWindow w({.infoDocument = true});
    DesktopLog log;
    w->info().setDesktop(desktop(log, true, {TitleSearch::found}));
    const QPoint home = w->frage->pos();
    // Calls the release handler by name with no press before it, so there is no shift of one pixel
    // to take back and the button must stay put.
    w->input().ExecuteMethod(&w.form(), "frageMouseUp");
    EXPECT_EQ(log.opened.size(), 1);
    EXPECT_EQ(w->frage->pos(), home);
    QTest::mouseClick(w->frage, Qt::RightButton);
    EXPECT_EQ(w->frage->pos(), home);
    // Any pointer override set here stands for a busy program; the left click must then neither
    // shift the button nor open anything.
    w->pointers().setOverride(Cursor::thinking);
    QTest::mouseClick(w->frage, Qt::LeftButton);
    EXPECT_EQ(w->frage->pos(), home);
    EXPECT_EQ(log.opened.size(), 1);
}

TEST(MakerPage, PortraitAndVersionLabelOpenItWithALeftClick) {
    TestWindow w;
    DesktopLog log;
    w->info().setDesktop(desktop(log, true, {TitleSearch::found}));
    release(w->det, Qt::LeftButton);
    release(w->Label4, Qt::LeftButton);
    release(w->det, Qt::RightButton);
    release(w->Label4, Qt::LeftButton, {-5, 2}); // released beside the label: no click
    // Four releases, two pages: the right button and the point outside the label add none.
    ASSERT_EQ(log.pages.size(), 2);
    for (const QUrl& page : log.pages)
        EXPECT_EQ(page, InfoDocument::makerPage());
    EXPECT_TRUE(InfoDocument::makerPage().isValid());
    // The prefix admits https as well.
    EXPECT_TRUE(InfoDocument::makerPage().scheme().startsWith("http"));
}
