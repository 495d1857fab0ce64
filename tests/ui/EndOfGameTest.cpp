// The end of a game through the real window: the order of what a person sees, for a won game, a
// lost one, no points, a score that does not enter and a cancelled entry, and what the list
// holds afterwards.
#include "EndFixture.h"

#include "HighScoreStore.h"
#include "Unit4.h"
#include "Unit6.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

using Log = std::vector<std::string>;

Log operator+(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// From the hidden pointer to the ring: the board rests under the overlay for a second, the
// tool buttons go (frage is not there without the info document), the ring starts round the
// winner's points, the pointer comes back.
Log decided(const char* outline, const char* ringLabel) {
    return {"pointer -1",  std::string("outline ") + outline,
            "show Image2", "sleep 1000",
            "hide uhr",    "hide helli",
            "hide best",   std::string("Timer1 star ring 60 round ") + ringLabel,
            "pointer 0"};
}

// The message under the scores (the delay setting is off) and its frame.
const Log kLabel11 = {"show Label11", "show rahmen"};

// The result dialog up and acknowledged, the message and the ring gone.
Log resultShown(bool playerWon) {
    Log l;
    if (playerWon) l = {"show Form4.daumen", "show Form4.klee"};
    return l +
           Log{"show Form4", "wait", "hide Form4", "hide Label11", "hide rahmen", "Timer1 stopped"};
}

// The high-score dialog closed: a fresh board (yellow outline), the threshold back, the list
// written when a name was entered, the overlay gone, the idle buttons and the arrows.
Log idleAgain(bool written) {
    Log l = {"hide Form6", "outline #ffff00", "show mindestens"};
    if (written) l.push_back("settings file written");
    return l + Log{"hide Image2", "show uhr",  "show helli",      "show gtt",
                   "show bonus",  "show stat", "show best",       "show start",
                   "show unt",    "show rts",  "Timer1 arrows 55"};
}

// The high-score dialog with the name field on the new line, answered by typing a name (the
// request and the grey OK go with the first letter).
const Log kNameEntered = {"show Form6.PC", "show Form6.Label1", "show Form6",
                          "wait",          "hide Form6.grau",   "hide Form6.Label2"};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(EndOfGame, WonGameEveryEffectInOrder) {
    TestWindow w({.stelle = 5}); // 45 boxes: with the delay setting off, 23 points decide
    startGame(w.form(), false);
    answerDialogs(w, typeName("erika"));
    QString message;
    QPoint frame;
    const auto answer = w.pacer().onIdle;
    w.pacer().onIdle = [&] {
        if (!w->form4().isHidden()) {
            message = w->Label11->text();
            frame = w->rahmen->pos() - w->Label11->pos();
        }
        answer();
    };
    Effects effects(w);
    lastLine(w.form(), 22, 10);
    effects.settle();

    // The player's own line first: the abort button gives way to its grey copy.
    const Log expected =
        Log{"hide abb", "show abbg"} + decided("#00ff00", "Label7") + Log{"hide abbg"} + kLabel11 +
        Log{"show Form6.Label2", "show Form6.Edit1", "show Form6.grau", "hide mindestens"} +
        resultShown(true) + kNameEntered + idleAgain(true);
    EXPECT_EQ(effects.log, expected);
    EXPECT_EQ(message, "24 kann vom Gegner nicht mehr erreicht werden.");
    EXPECT_EQ(frame, QPoint(-8, -8));

    const HighScoreList stored = HighScoreStore(w.settingsPath()).lesen(u"Exakt45");
    EXPECT_EQ(stored[0], completeLine(myformat2(1) + u"023", u"Erika", u"SP"));
    EXPECT_EQ(stored[1], emptyLine(2));
    // A fresh board, locked until the next start.
    EXPECT_EQ(w->game().playerPoints(), 0);
    EXPECT_TRUE(w->game().inputLock());
    EXPECT_FALSE(w->game().gameOver());
}

TEST(EndOfGame, LostGameEveryEffectInOrder) {
    TestWindow w({.stelle = 5});
    startGame(w.form(), false);
    answerDialogs(w, typeName("erika"));
    Effects effects(w);
    endWith(w.form(), 10, 23);
    effects.settle();

    // The abort button goes when the result dialog shows.
    const Log expected = decided("#ff0000", "Label8") + kLabel11 +
                         Log{"show Form6.Label2", "show Form6.Edit1", "show Form6.grau",
                             "hide mindestens", "hide abb"} +
                         resultShown(false) + kNameEntered + idleAgain(true);
    EXPECT_EQ(effects.log, expected);
    // The player's points enter even when the computer has won.
    EXPECT_EQ(HighScoreStore(w.settingsPath()).lesen(u"Exakt45")[0],
              completeLine(myformat2(1) + u"010", u"Erika", u"PC"));
}

TEST(EndOfGame, NoPointsEveryEffectInOrder) {
    TestWindow w({.stelle = 5});
    startGame(w.form(), false);
    answerDialogs(w, clickOk());
    QString status;
    bool ownBackground = false;
    const auto answer = w.pacer().onIdle;
    w.pacer().onIdle = [&] {
        const TForm6& d = w->form6();
        if (!d.isHidden()) {
            status = d.Label2->text();
            ownBackground = !d.Label2->transparent() && d.Label2->colour() == QColor(Qt::red) &&
                            d.Label2->background() == QColor(0xFF, 0xFF, 0xCE) &&
                            d.Label2->x() == (525 - d.Label2->width()) / 2;
        }
        answer();
    };
    const QByteArray before = fileBytes(w.settingsPath());
    Effects effects(w);
    endWith(w.form(), 0, 23);
    effects.settle();

    // No name field: OK closes at once (after its pause).
    const Log expected = decided("#ff0000", "Label8") + kLabel11 +
                         Log{"show Form6.Label2", "hide mindestens", "hide abb"} +
                         resultShown(false) + Log{"show Form6", "wait", "sleep 100"} +
                         idleAgain(false);
    EXPECT_EQ(effects.log, expected);
    EXPECT_EQ(status, " 0  wird nicht eingetragen. ");
    EXPECT_TRUE(ownBackground); // red on its own pale yellow, centred
    EXPECT_EQ(fileBytes(w.settingsPath()), before);
}

TEST(EndOfGame, ScoreThatDoesNotEnterEveryEffectInOrder) {
    TestWindow w({.stelle = 5});
    fillList(w, u"Exakt45", 40); // ten places, 49 down to 40 points
    startGame(w.form(), false);
    answerDialogs(w, clickOk());
    QString status;
    const auto answer = w.pacer().onIdle;
    w.pacer().onIdle = [&] {
        if (!w->form6().isHidden()) status = w->form6().Label2->text();
        answer();
    };
    const QByteArray before = fileBytes(w.settingsPath());
    Effects effects(w);
    endWith(w.form(), 23, 10);
    effects.settle();

    // A full list offers its delete button even at the end of a game.
    const Log expected =
        decided("#00ff00", "Label7") + kLabel11 +
        Log{"show Form6.Label2", "hide mindestens", "hide abb"} + resultShown(true) +
        Log{"show Form6.liste", "show Form6", "wait", "sleep 100"} + idleAgain(false);
    EXPECT_EQ(effects.log, expected);
    EXPECT_EQ(status, " 23  reicht nicht f\u00FCr die Liste. ");
    EXPECT_EQ(fileBytes(w.settingsPath()), before);
}

TEST(EndOfGame, CancelledEntryEveryEffectInOrder) {
    TestWindow w({.stelle = 5});
    startGame(w.form(), false);
    answerDialogs(w, cancelAfter("erika"));
    const QByteArray before = fileBytes(w.settingsPath());
    Effects effects(w);
    endWith(w.form(), 23, 10);
    effects.settle();

    const Log expected = decided("#00ff00", "Label7") + kLabel11 +
                         Log{"show Form6.Label2", "show Form6.Edit1", "show Form6.grau",
                             "hide mindestens", "hide abb"} +
                         resultShown(true) + kNameEntered + idleAgain(false);
    EXPECT_EQ(effects.log, expected);
    // Nothing written: the list reads as before the game.
    EXPECT_EQ(fileBytes(w.settingsPath()), before);
    EXPECT_EQ(HighScoreStore(w.settingsPath()).lesen(u"Exakt45")[0], emptyLine(1));
}

TEST(EndOfGame, DelayOnPlaysToTheFullBoardWithoutTheMessage) {
    TestWindow w({.stelle = 5});
    startGame(w.form(), true);
    answerDialogs(w, clickOk());
    Effects effects(w);
    endWith(w.form(), 30, 10); // decided, but 5 boxes are still free
    EXPECT_TRUE(effects.log.empty());
    endWith(w.form(), 35, 10); // the full board
    const auto& log = effects.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "show Form4"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "show Label11"), log.end());
}

TEST(EndOfGame, TheProgramEndingDuringAWaitWritesNothing) {
    for (const bool inResult : {true, false}) {
        TestWindow w({.stelle = 5});
        startGame(w.form(), false);
        w.pacer().onIdle = [&] {
            if (!w->form4().isHidden() && !inResult) {
                QTest::keyClick(&w->form4(), Qt::Key_Return);
                return;
            }
            if (!w->form6().isHidden()) QTest::keyClicks(w->form6().Edit1, "erika");
            w.pacer().ending = true;
        };
        const QByteArray before = fileBytes(w.settingsPath());
        endWith(w.form(), 23, 10);
        EXPECT_EQ(fileBytes(w.settingsPath()), before) << inResult;
        // No idle restore: the program is going anyway.
        EXPECT_TRUE(w->start->isHidden()) << inResult;
    }
}
