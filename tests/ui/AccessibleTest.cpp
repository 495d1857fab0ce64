// What a screen reader meets: the controls' roles, names and press actions, the scoreboard, the
// board's description and the dialogs, read through Qt's accessibility interfaces as the
// desktop's bridge reads them.
#include "EndFixture.h"
#include "PlayFixture.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit6.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

QAccessibleInterface* face(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
QString name(QObject* o) {
    return face(o)->text(QAccessible::Name);
}
QString description(QObject* o) {
    return face(o)->text(QAccessible::Description);
}
void press(QObject* o) {
    QAccessibleActionInterface* a = face(o)->actionInterface();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

TEST(ScreenReader, PictureButtonsArePushButtonsNamedAfterWhatTheyDoAndShow) {
    TestWindow w({.stelle = 3, .hell = 2, .infoDocument = true});
    const struct {
        Picture* button;
        const char* name;
    } rows[] = {
        {w->start, "Spiel starten"},
        {w->gtt, "Gitter-Typ 4 von 10: Normalo"},
        {w->stat, "Computer-Modus: Exakt"},
        {w->helli, "Gitter-Helligkeit 3 von 5"},
        {w->uhr, "Verzögerung ein"},
        {w->bonus, "Bonus-Sterne aus"},
        {w->best, "Bestenliste"},
        {w->frage, "Info"},
        {w->min, "Minimieren"},
        {w->aus, "Beenden"},
        {w->abb, "Spiel abbrechen"},
        {w->letzte, "Letzten Zug des Computers zeigen"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(face(row.button)->role(), QAccessible::Button);
        EXPECT_EQ(name(row.button), QString::fromUtf8(row.name));
        ASSERT_NE(face(row.button)->actionInterface(), nullptr);
        EXPECT_TRUE(face(row.button)
                        ->actionInterface()
                        ->actionNames()
                        .contains(QAccessibleActionInterface::pressAction()));
    }
    // Labels read as text; the portrait and the version label are links.
    EXPECT_EQ(face(w->Label12)->role(), QAccessible::StaticText);
    EXPECT_EQ(name(w->Label12), "Computer-Modus");
    EXPECT_EQ(face(w->det)->role(), QAccessible::Link);
    EXPECT_EQ(face(w->Label4)->role(), QAccessible::Link);
}

// The press does what a click does, and the names follow what the buttons then show.
TEST(ScreenReader, APressActsAsAClickAndTheNameFollowsTheState) {
    TestWindow w({.stelle = 3});
    press(w->uhr);
    EXPECT_FALSE(w->game().antwort());
    EXPECT_EQ(name(w->uhr), "Verzögerung aus");
    press(w->bonus);
    EXPECT_TRUE(w->game().bonus());
    EXPECT_EQ(name(w->bonus), "Bonus-Sterne ein");
    press(w->gtt);
    EXPECT_EQ(w->game().stelle(), 4);
    EXPECT_EQ(name(w->gtt),
              "Gitter-Typ 5 von 10: " +
                  QString::fromUtf8(gridShape(4).name.data(), qsizetype(gridShape(4).name.size())));
    EXPECT_EQ(name(w->bonus), "Bonus-Sterne aus") << "a new shape has no stars";
    press(w->stat);
    EXPECT_EQ(name(w->stat), "Computer-Modus: " + w->Label13->text());
    press(w->helli);
    EXPECT_EQ(name(w->helli),
              QStringLiteral("Gitter-Helligkeit %1 von 5").arg(w->optionen().hell + 1));
    // The buttons stay in their places: a press from a screen reader is no mouse press.
    const QPoint home = w->gtt->pos();
    press(w->gtt);
    EXPECT_EQ(w->gtt->pos(), home);
}

TEST(ScreenReader, TheScoreboardAndTheBoardSayHowTheGameStands) {
    TestWindow w({.stelle = 5}); // 45 boxes
    EXPECT_EQ(name(w->Label7), "Spieler: 0 von 45 Punkten, mindestens 23");
    EXPECT_EQ(name(w->Label8), "Computer: 0 von 45 Punkten, mindestens 23");
    EXPECT_EQ(face(w->Image1)->role(), QAccessible::Canvas);
    EXPECT_EQ(name(w->Image1), "Spielfeld");
    EXPECT_EQ(description(w->Image1), "Kein Spiel läuft. 45 von 45 Kästchen frei.");
    play::start(w, 11); // the computer begins: its first line, then the player's turn
    EXPECT_TRUE(description(w->Image1).startsWith("Sie sind am Zug. 45 von 45 Kästchen frei. "
                                                  "Letzter Zug des Computers: "))
        << description(w->Image1).toStdString();
    EXPECT_EQ(name(w->Label5), "Spieler, am Zug");
    // The line under the pointer.
    play::hover(w, play::vertical(w->game(), 3, 2));
    ASSERT_FALSE(w->senk->isHidden());
    EXPECT_TRUE(description(w->Image1).contains(
        "Unter dem Zeiger: senkrechte Linie, Spalte 4, Zeile 3, frei"))
        << description(w->Image1).toStdString();
    // A claimed box is told on the scoreboard.
    lastLine(w.access(), 0, 0);
    EXPECT_EQ(name(w->Label7), "Spieler: 1 von 45 Punkten, mindestens 23");
}

TEST(ScreenReader, EveryDialogIsNamedByItsTitleAndItsText) {
    TestWindow w({.stelle = 5});
    TForm2& d = w->form2();
    w.pacer().onIdle = [&] {
        EXPECT_EQ(face(&d)->role(), QAccessible::Dialog);
        EXPECT_EQ(name(&d), "Dieses Spiel beenden");
        EXPECT_EQ(description(&d), kTextA);
        EXPECT_EQ(name(d.ok), "OK");
        EXPECT_EQ(name(d.aus), "Abbrechen");
        QTest::keyClick(&d, Qt::Key_Escape);
    };
    EXPECT_EQ(w->confirm({kTextA, kTitleEndGame, Qt::cyan, false}), std::optional<bool>(false));
    // The result, then the list with the request for a name.
    startGame(w.access(), false);
    bool listSeen = false;
    w.pacer().onIdle = [&] {
        if (!w->form4().isHidden()) {
            EXPECT_EQ(name(&w->form4()), "Sie haben gewonnen!");
            EXPECT_EQ(description(&w->form4()), "Spieler 23 Punkte, Computer 10 Punkte.");
            QTest::keyClick(&w->form4(), Qt::Key_Return);
            return;
        }
        TForm6& list = w->form6();
        if (list.isHidden()) return;
        listSeen = true;
        EXPECT_TRUE(description(&list).startsWith(
            "Platz 1 mit 23 Punkten. Bitte geben Sie Ihren Namen ein!"))
            << description(&list).toStdString();
        EXPECT_EQ(name(list.Edit1), "Name");
        QTest::keyClick(&list, Qt::Key_Escape);
    };
    endWith(w.access(), 23, 10);
    EXPECT_TRUE(listSeen);
}

// The lottery says who begins once it has stopped.
TEST(ScreenReader, TheLotteryTellsItsOutcome) {
    for (const auto& [count, outcome] :
         {std::pair{10, "Sie beginnen."}, {11, "Der Computer beginnt."}}) {
        TestWindow w({.stelle = 5});
        play::start(w, count);
        EXPECT_EQ(description(&w->form3()), QString::fromUtf8(outcome));
    }
}
