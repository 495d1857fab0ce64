// The two dialogs at the end of a game and the winner's star ring as a person sees and works
// them: the result dialog, the high-score dialog with its name field and its delete button, and
// the list from its tool button.
#include "EndFixture.h"
#include "Poke.h"

#include "HighScoreStore.h"
#include "Pictures.h"
#include "Scrambler.h"
#include "SettingsFile.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Unit6.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

using quadrolix::testsupport::poke;

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

// Pixels of exactly this colour inside the rectangle of the image.
int pixelsOf(const QImage& img, QRect r, QColor c) {
    // QRect's right and bottom are the last pixels inside, hence the <= in the loops: a height of
    // 10 from y = 0 runs from 0 to 9. The intersection keeps pixelColor within the image, and a
    // rectangle wholly outside it gives 0. Only exact matches count, so blended edges of letters
    // are left out and callers compare with a lower bound.
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

// Renders the widget with its children into an image. RGB32 has no transparency, so the pixels
// compare equal to opaque colours.
QImage shot(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The result dialog as FormShow leaves it for these points.
TForm4& resultFor(TestWindow& w, int player, int computer) {
    // The points are written straight into the game state, so no game has to be played to reach
    // them. The dialog is still open on return, and the caller answers or closes it.
    poke(w->game(), [&](quadrolix::GameState& st) {
        st.playerPoints = std::uint16_t(player);
        st.computerPoints = std::uint16_t(computer);
    });
    w->form4().zeigen();
    return w->form4();
}

// The high-score dialog opened from its tool button; `whileOpen` runs on the first wait, then
// the dialog is closed unless the script closed it. While the confirmation dialog is open,
// `question` answers it.
void viewList(TestWindow& w, const std::function<void(TForm6&)>& whileOpen,
              const std::function<void(TForm2&)>& question = {}) {
    // The hook runs on every wait, the script only once. The flag is set before the call because
    // the script may open the confirmation dialog, whose own wait enters this hook again while the
    // script is still running.
    bool done = false;
    w.pacer().onIdle = [&] {
        // The confirmation dialog is looked at first because the list stays open behind it.
        // Without this order its wait would be taken for one of the list's, and the question would
        // get no answer.
        if (!w->form2().isHidden()) {
            if (question) question(w->form2());
            return;
        }
        TForm6& d = w->form6();
        if (d.isHidden()) return;
        if (!done) {
            done = true;
            whileOpen(d);
        }
        // The list is closed here only if the script left it open and no question is waiting on
        // top of it.
        if (!d.isHidden() && w->form2().isHidden()) d.schliessen();
    };
    // The call comes back once the list is closed, so whatever a test writes after viewList sees
    // the state after the dialog. The window is the sender, as it is for a press from the
    // keyboard.
    w->bestMouseUp(&w.form(), Qt::LeftButton);
}

// The high-score dialog at the end of a game whose score has been placed (on an empty list,
// place 1), with `whileOpen` run on its first wait; it closes with Esc afterwards.
void entryDialog(TestWindow& w, const std::function<void(TForm6&)>& whileOpen) {
    startGame(w.form(), false);
    bool done = false;
    w.pacer().onIdle = [&] {
        // The result dialog comes before the list and has to be acknowledged with Enter, otherwise
        // the list is not reached.
        if (!w->form4().isHidden()) {
            QTest::keyClick(&w->form4(), Qt::Key_Return);
            return;
        }
        TForm6& d = w->form6();
        if (d.isHidden()) return;
        if (!done) {
            done = true;
            whileOpen(d);
        }
        // If the script has already closed the dialog, no Esc is sent; it would otherwise go to a
        // hidden window.
        if (!d.isHidden()) QTest::keyClick(&d, Qt::Key_Escape);
    };
    // With the 45 boxes its callers choose, 23 points are the smallest majority, so the player has
    // won and may enter a name.
    endWith(w.form(), 23, 10);
}

void pressAndRelease(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(w, b);
    QTest::mouseRelease(w, b);
}

} // namespace

// --- The result dialog -----------------------------------------------------------------------

TEST(ResultDialog, LayoutAndTheTwoResults) {
    // The default grid has 187 boxes, and 94 + 93 = 187, so the rows are the narrowest win for
    // either side. Headline, colour, picture and the two side pictures must follow from a lead of
    // a single point.
    const struct {
        int player, computer;
        const char* headline;
        QColor colour;
        QSize picture;
        bool sides;
    } rows[] = {
        {94, 93, "Sie haben gewonnen!", QColor(0xFF, 0xFF, 0x00), {139, 131}, true},
        {93, 94, "Der Computer hat gewonnen!", QColor(0x00, 0xFF, 0xFF), {139, 123}, false},
    };
    for (const auto& r : rows) {
        TestWindow w;
        // Both buttons are made visible first; otherwise finding them hidden below would say
        // nothing about the dialog.
        w->abb->show();
        w->letzte->show();
        TForm4& d = resultFor(w, r.player, r.computer);
        EXPECT_EQ(d.size(), QSize(385, 283));
        EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(d.geometry().center(), w->geometry().center()) << r.player;
        EXPECT_EQ(d.Label3->text(), r.headline);
        EXPECT_EQ(d.Label3->y(), 25);
        EXPECT_EQ(d.Label3->x(), (385 - d.Label3->width()) / 2);
        EXPECT_EQ(d.Image2->size(), r.picture) << r.player;
        // The x position uses the width 139 in both rows, and the two pictures share it. They
        // differ only in height, so their top edge stays the same distance below the headline.
        EXPECT_EQ(d.Image2->pos(),
                  QPoint((385 - 139) / 2, d.Label3->y() + d.Label3->height() + 20));
        EXPECT_EQ(d.ok->geometry(), QRect(154, 223, 76, 32));
        EXPECT_EQ(d.daumen->geometry(), QRect(55, 139, 51, 81));
        // The side pictures mirror each other: 385 - 55 - 51 = 279.
        EXPECT_EQ(d.klee->geometry(), QRect(279, 139, 51, 81));
        EXPECT_EQ(!d.daumen->isHidden(), r.sides) << r.player;
        EXPECT_EQ(!d.klee->isHidden(), r.sides) << r.player;
        // The main window's abort and replay buttons give way.
        EXPECT_TRUE(w->abb->isHidden());
        EXPECT_TRUE(w->letzte->isHidden());
        const QImage img = shot(d);
        // Counting the colour in the label's area shows that the headline is really painted in it,
        // which the label's text alone would not.
        EXPECT_GT(pixelsOf(img, d.Label3->geometry(), r.colour), 100) << r.player;
        EXPECT_EQ(img.pixelColor(0, 100), QColor(0x00, 0x70, 0xF0)); // the frame, active
        d.schliessen();
    }
}

TEST(ResultDialog, OnlyEnterAndOkAnswerArrowsMoveThePointer) {
    TestWindow w;
    TForm4& d = resultFor(w, 94, 93);
    // Neither Esc nor the space bar may dismiss the result, unlike in the confirmation dialog,
    // where Esc means no.
    QTest::keyClick(&d, Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_Space);
    EXPECT_FALSE(d.isHidden());
    EXPECT_FALSE(d.acknowledged());
    // The repeats of a held Enter are no answer.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
    // The last constructor argument marks the release as an auto-repeat. It is sent directly
    // because keyClick makes only genuine presses and releases.
    QApplication::sendEvent(&d, &repeat);
    EXPECT_FALSE(d.isHidden());
    QCursor::setPos(300, 300);
    // Each arrow press moves the pointer by 3 pixels, so one step right and one down lead from
    // (300, 300) to (303, 303).
    QTest::keyPress(&d, Qt::Key_Right);
    QTest::keyPress(&d, Qt::Key_Down);
    EXPECT_EQ(QCursor::pos(), QPoint(303, 303));
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_TRUE(d.isHidden());
    EXPECT_TRUE(d.acknowledged());

    // OK: the right button does nothing; the left one presses it and answers on release.
    resultFor(w, 94, 93);
    const QPoint home = d.ok->pos();
    pressAndRelease(d.ok, Qt::RightButton);
    EXPECT_FALSE(d.isHidden());
    QTest::mousePress(d.ok, Qt::LeftButton);
    // The press only shifts the button; the dialog is answered on release, after which the button
    // must be back at its place.
    EXPECT_EQ(d.ok->pos(), home + QPoint(1, 1));
    QTest::mouseRelease(d.ok, Qt::LeftButton);
    EXPECT_EQ(d.ok->pos(), home);
    EXPECT_TRUE(d.isHidden());
    EXPECT_TRUE(d.acknowledged());
    EXPECT_EQ(w.pacer().sleeps.back(), 100);
}

// --- The winner's star ring ------------------------------------------------------------------

TEST(StarRing, TwentyPointsAroundTheWinnerAndTheFirstTick) {
    TestWindow w;
    startGame(w.form(), false);
    // Taken before the game ends, so it shows the board without stars and can be compared once the
    // ring is gone.
    const QImage before = w->Image1->canvas().copy();
    const QImage stn = picture(QStringLiteral("stn"));
    const QImage st2 = picture(QStringLiteral("st2"));
    // Pixel (3, 3) stands for the whole star in the checks below. It must be opaque, so that the
    // board does not shine through, and must differ between the two pictures, so that a lit star
    // can be told from an unlit one.
    ASSERT_EQ(qAlpha(stn.pixel(3, 3)), 255);
    ASSERT_NE(stn.pixel(3, 3), st2.pixel(3, 3));
    std::vector<QPoint> points;
    QRgb afterTick[20] = {};
    bool timerSet = false;
    w.pacer().onIdle = [&] {
        // The ring is examined while the result dialog is open; earlier waits are passed over.
        if (w->form4().isHidden()) return;
        const Label* l = w->Label7;
        // The ring by hand: steps of the width * 0.16, halves to the even neighbour.
        std::fesetround(FE_TONEAREST);
        // nearbyint follows the current rounding mode, which is why the mode is set first. A label
        // 110 wide gives 17.6 and so a step of 18.
        const int step = int(std::nearbyint(l->width() * 0.16));
        const int a = l->x() - 13, top = l->y(), bottom = l->y() + l->height();
        // The points run clockwise: 0 to 8 along the top, 9 at the right, 10 to 18 back along the
        // bottom, 19 at the left. For k = 10 the factor 18 - k is 8, right below point 8; for k =
        // 18 it is 0, below point 0.
        for (int k = 0; k <= 8; ++k)
            points.emplace_back(a + k * step, top - 6);
        points.emplace_back(a + 8 * step, top + 5);
        for (int k = 10; k <= 18; ++k)
            points.emplace_back(a + (18 - k) * step, bottom);
        points.emplace_back(a, top + 5);
        // Read before the tick below, so it shows how the timer was set up when the ring was
        // drawn.
        timerSet = w->timer1Handler() == Timer1Handler::starRing && !w->timer1Stopped() &&
                   w->timer1().interval() == 60;
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(w->Image1->canvas().pixel(points[k] + QPoint(3, 3)), stn.pixel(3, 3)) << k;
        // The tick is called by hand, so its effect can be checked without waiting for the 60 ms
        // to pass.
        w->Timer1Tick();
        for (int k = 0; k < 20; ++k)
            afterTick[k] = w->Image1->canvas().pixel(points[k] + QPoint(3, 3));
        QTest::keyClick(&w->form4(), Qt::Key_Return);
        // After the result comes the high-score list. The new hook closes it at once, so that
        // endWith can return.
        w.pacer().onIdle = [&] { w->form6().schliessen(); };
    };
    endWith(w.form(), 94, 12);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_TRUE(timerSet);
    for (int k = 0; k < 20; ++k) {
        // The first tick lights four stars, three places apart and only in the first half: 0, 3, 6
        // and 9. Points 12, 15 and 18 must still show the unlit picture.
        const bool lit = k == 0 || k == 3 || k == 6 || k == 9;
        EXPECT_EQ(afterTick[k], (lit ? st2 : stn).pixel(3, 3)) << k;
    }
    // Gone with the result: the board picture under it is as before.
    const QRect ring(points[0], QPoint(points[8].x() + 6, points[10].y() + 6));
    // The rectangle reaches from the first star's corner to 6 pixels beyond the corners at the
    // right and bottom. Both corners belong to it, so seven pixels of the outer stars are covered
    // and leftovers would show.
    EXPECT_EQ(w->Image1->canvas().copy(ring), before.copy(ring));
    // With Timer1 already running, a ring stays still.
    w->startTimer1(55);
    // The timer is already serving the arrows here. Drawing a ring must not take it over, so the
    // handler has to be the same afterwards.
    w->view().sterne(PointsLabel::Label8);
    EXPECT_EQ(w->timer1Handler(), Timer1Handler::arrows);
}

// --- The high-score dialog ---------------------------------------------------------------------

TEST(HighScoreDialog, LayoutColoursAndPlace) {
    TestWindow w;
    fillList(w, u"Exakt187", 40);
    viewList(w, [&](TForm6& d) {
        EXPECT_EQ(d.size(), QSize(525, 463));
        // In numbers: (800 - 525) / 2 - 11 = 126 from the left of the main window and 600 - 463 -
        // 12 = 125 from its top.
        EXPECT_EQ(d.pos(), QPoint(w->x() + (800 - 525) / 2 - 11, w->y() + 600 - 463 - 12));
        EXPECT_EQ(d.Image2->geometry(), QRect(25, 51, 475, 300));
        EXPECT_EQ(d.Label3->pos(), QPoint((525 - d.Label3->width()) / 2, 16));
        EXPECT_TRUE(d.Label1->isHidden());
        for (const Label* l : {d.Platz, d.Punkte, d.Nam, d.maxi, d.Winner})
            EXPECT_EQ(l->y(), 57) << l->objectName().toStdString();
        EXPECT_EQ(d.Platz->x(), 42);
        EXPECT_EQ(d.Punkte->x(), 91);
        EXPECT_EQ(d.Nam->x(), 220);
        EXPECT_EQ(d.maxi->x(), d.Nam->x() + d.Nam->width());
        EXPECT_EQ(d.Winner->x() + d.Winner->width(), 525 - 32);
        // The ten lines stand 25 pixels apart, the first at y = 91 and the last at 91 + 25 * 9 =
        // 316.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(d.dmm(i)->pos(), QPoint(40, 91 + 25 * i)) << i;
        EXPECT_EQ(d.Edit1->geometry().size(), QSize(302, 23));
        EXPECT_EQ(d.Edit1->x(), 136);
        EXPECT_EQ(d.PC->x(), 460);
        EXPECT_EQ(d.ok->geometry(), QRect(150, 398, 76, 32));
        EXPECT_EQ(d.liste->geometry(), QRect(265, 398, 110, 32));
        EXPECT_EQ(d.Label2->y(), 363);
        EXPECT_EQ(d.Label4->pos(), QPoint(33, 408));
        EXPECT_EQ(d.Label6->y(), 388);
        // The small caption is centred over the label below it, not in the dialog, so it moves
        // with that label's width. Label7 does the same over Label5 on the right.
        EXPECT_EQ(d.Label6->x(), 33 + (d.Label4->width() - d.Label6->width()) / 2);
        EXPECT_EQ(d.Label5->y(), 408);
        EXPECT_EQ(d.Label5->x() + d.Label5->width(), 525 - 33);
        EXPECT_EQ(d.Label7->y(), 388);
        EXPECT_EQ(d.Label7->x(), d.Label5->x() + (d.Label5->width() - d.Label7->width()) / 2);
        EXPECT_EQ(d.Label6->text(), "187 Felder");
        EXPECT_EQ(d.Label5->text(), "Exakt");
        // The list was filled from 40 upwards with the best score first, so the top line holds 49,
        // written with three digits.
        EXPECT_EQ(d.dmm(0)->text(), q(completeLine(myformat2(1) + u"049", u"Name0", u"SP")));

        const QImage img = shot(d);
        auto px = [&](int x, int y) { return img.pixelColor(x, y); };
        EXPECT_EQ(px(0, 200), QColor(0xF0, 0x70, 0x00));   // the frame: light left ...
        EXPECT_EQ(px(524, 200), QColor(0x75, 0x30, 0x00)); // ... shadow right, 7 wide
        EXPECT_EQ(px(6, 200), QColor(0xF0, 0x70, 0x00));
        // Pixel 6 is the last of the 7 frame pixels, so pixel 7 must already have another colour.
        EXPECT_NE(px(7, 200), QColor(0xF0, 0x70, 0x00));
        EXPECT_EQ(px(25, 200), QColor(0x75, 0x30, 0x00)); // the panel: 3 wide, light left
        // 25 + 474 = 499 is the last column of the 475 pixels wide panel. Its dark and light sides
        // are swapped against the frame's, which makes it look sunk in.
        EXPECT_EQ(px(25 + 474, 200), QColor(0xF0, 0x70, 0x00));
        EXPECT_EQ(px(30, 200), QColor(Qt::black));
        EXPECT_EQ(px(25 + 150, 51 + 20), QColor(0xA0, 0x60, 0x00)); // the header band
        // The header band covers y = 71, while y = 76 already shows the black ground of the list.
        EXPECT_EQ(px(25 + 150, 51 + 25), QColor(Qt::black));
        const struct {
            const QWidget* label;
            QColor colour;
        } texts[] = {{d.Label3, QColor(0xFA, 0xE2, 0x9A)}, {d.Platz, QColor(0xFF, 0xFF, 0x80)},
                     {d.maxi, QColor(0xE3, 0xC5, 0x48)},   {d.Label4, QColor(0x80, 0xFF, 0xFF)},
                     {d.Label5, QColor(0xFF, 0xFF, 0x00)}, {d.dmm(0), QColor(0x66, 0xFF, 0x22)},
                     {d.dmm(9), QColor(0xF0, 0x00, 0x00)}};
        for (const auto& t : texts)
            EXPECT_GT(pixelsOf(img, t.label->geometry(), t.colour), 5)
                << t.label->objectName().toStdString();
        // An inactive dialog has a grey frame. A second picture is needed because the first was
        // taken while it was active.
        d.rahmen(false);
        EXPECT_EQ(shot(d).pixelColor(0, 200), QColor(0xC0, 0xC0, 0xC0));
    });
}

TEST(HighScoreDialog, NameEntryOnTheNewLine) {
    TestWindow w({.stelle = 5});
    fillList(w, u"Exakt45", 0); // 9 down to 0: 23 points take place 1 ...
    // Only the first line is replaced; the others are read and written back as they are. The 23
    // points then rank below 30 and above 9, on place 2.
    HighScoreList lines = HighScoreStore(w.settingsPath()).lesen(u"Exakt45");
    lines[0] = completeLine(myformat2(1) + u"030", u"Vorne", u"PC"); // ... below 30: place 2
    HighScoreStore(w.settingsPath()).schreiben(u"Exakt45", lines);
    entryDialog(w, [&](TForm6& d) {
        EXPECT_FALSE(d.Edit1->isHidden());
        // Place 2 is index 1, since the lines count from 0. The name field and the PC label must
        // lie at the height of that line.
        EXPECT_EQ(d.Edit1->y(), d.dmm(1)->y());
        EXPECT_EQ(d.PC->y(), d.dmm(1)->y());
        EXPECT_FALSE(d.PC->isHidden());
        EXPECT_EQ(d.PC->text(), "SP");
        EXPECT_EQ(d.dmm(1)->colour(), QColor(Qt::white));
        // The line shows only place and points for now, because the field covers the part where
        // the name will stand.
        EXPECT_EQ(d.dmm(1)->text(), q(myformat2(2) + u"023"));
        EXPECT_EQ(d.Label1->text(), " 23 ");
        EXPECT_FALSE(d.Label1->isHidden());
        // Heading and points are centred as one group with a gap of 7 between them, so neither of
        // them is in the middle by itself.
        EXPECT_EQ(d.Label3->x(), (525 - d.Label3->width() - d.Label1->width() - 7) / 2);
        EXPECT_EQ(d.Label1->x(), d.Label3->x() + d.Label3->width() + 7);
        EXPECT_EQ(d.Label2->text(), "Bitte geben Sie Ihren Namen ein!");
        EXPECT_TRUE(d.Label2->transparent());
        EXPECT_EQ(d.Label2->x(), (525 - d.Label2->width()) / 2);
        EXPECT_TRUE(d.liste->isHidden());
        // Without the delete button beside it, OK moves to the middle: (525 - 76) / 2 = 224.
        EXPECT_EQ(d.ok->x(), (525 - 76) / 2);
        EXPECT_FALSE(d.grau->isHidden());
        EXPECT_EQ(d.grau->geometry(), d.ok->geometry());
        EXPECT_TRUE(d.nameEntryShowing());
        d.setGreyCover(true);
        EXPECT_FALSE(d.Image3->isHidden());
        d.setGreyCover(false);
        // The star ring stops while the list is shown.
        EXPECT_TRUE(w->timer1Stopped());
    });
    // Closing the dialog ends the name entry as well; the list must not go on reporting it.
    EXPECT_FALSE(w->form6().nameEntryShowing());
}

TEST(HighScoreDialog, NameFieldRulesForTypingAndPasting) {
    // The rows pin down what the field keeps: no stars, no leading blanks, nothing above U+00FF,
    // at most 25 characters, and a capital at the start. The capital of ÿ is U+0178, beyond that
    // limit, so ÿ stays small. Three typed and 30 pasted characters leave room for 22 of the
    // pasted ones.
    const struct {
        const char* what;
        QString typed;  // keys, one character each
        QString pasted; // then pasted
        QString kept;
    } rows[] = {
        {"star", "*", "", ""},
        {"star inside", "Ma*x", "", "Max"},
        {"lower case first", "erika", "", "Erika"},
        {"umlaut first", QStringLiteral("ärger"), "", QStringLiteral("Ärger")},
        {"y diaeresis first", QStringLiteral("ÿ"), "", QStringLiteral("ÿ")},
        {"leading blanks", "  bob ", "", "Bob "},
        {"above U+00FF", QStringLiteral("Zo\u0107e"), "", "Zoe"},
        {"26 characters", QString(26, 'z'), "", "Z" + QString(24, 'z')},
        {"pasted into the empty field", "", QStringLiteral(" *max\u20AC*"), "Max"},
        {"pasted behind a name", "Max", QStringLiteral(" von*\u0107 Hagen"), "Max von Hagen"},
        {"pasted too much", "Abc", QString(30, 'x'), "Abc" + QString(22, 'x')},
    };
    for (const auto& r : rows) {
        // Each row gets its own window, so no text or stored entry of an earlier row can reach the
        // next.
        TestWindow w({.stelle = 5});
        entryDialog(w, [&](TForm6& d) {
            typeText(d.Edit1, r.typed);
            if (!r.pasted.isEmpty()) {
                // Pasting brings the whole text in at once instead of key by key, so the field has
                // to filter it by the same rules. The pasted text is added behind what was typed.
                QGuiApplication::clipboard()->setText(r.pasted);
                d.Edit1->paste();
            }
            EXPECT_EQ(d.Edit1->text(), r.kept) << r.what;
        });
    }
}

TEST(HighScoreDialog, OkStaysCoveredUntilThereIsAName) {
    TestWindow w({.stelle = 5});
    entryDialog(w, [&](TForm6& d) {
        // Empty: the grey OK over OK, the request shown, Enter does nothing.
        QCursor::setPos(d.geometry().center());
        // Enter is tried at the field and at the dialog, since either may get it. The pointer was
        // put inside the dialog because Enter with the pointer outside is meant for the main
        // window.
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_FALSE(d.isHidden());
        // A blank at the start is dropped, so the field is still empty and OK must stay covered.
        QTest::keyClicks(d.Edit1, " ");
        EXPECT_FALSE(d.grau->isHidden());
        EXPECT_FALSE(d.Label2->isHidden());
        QTest::keyClicks(d.Edit1, "a");
        EXPECT_TRUE(d.grau->isHidden());
        EXPECT_TRUE(d.Label2->isHidden());
        // This removes the only letter, so cover and request have to come back: they follow the
        // present text, not the first key.
        QTest::keyClick(d.Edit1, Qt::Key_Backspace);
        EXPECT_FALSE(d.grau->isHidden());
        EXPECT_FALSE(d.Label2->isHidden());
        // A click on the grey OK does not close the dialog.
        pressAndRelease(d.grau);
        EXPECT_FALSE(d.isHidden());
        QTest::keyClicks(d.Edit1, "Jo");
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        EXPECT_TRUE(d.isHidden());
    });
    // The name reaches the file only through the accepted Enter. The list was empty, so the 23
    // points stand on place 1.
    EXPECT_EQ(HighScoreStore(w.settingsPath()).lesen(u"Exakt45")[0],
              completeLine(myformat2(1) + u"023", u"Jo", u"SP"));
}

namespace {
// Counts the Enter releases a window gets.
class Releases : public QObject {
public:
    // A filter sees an event before its target does. It must be installed before the keys are
    // sent, or their releases are not counted.
    explicit Releases(QObject* target) { target->installEventFilter(this); }
    int enter = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            enter += k == Qt::Key_Return || k == Qt::Key_Enter;
        }
        // False lets the event go on to the window, so counting does not change how the window
        // reacts.
        return false;
    }
};
} // namespace

TEST(HighScoreDialog, TheEnterThatClosesItPressesNothingInTheMainWindow) {
    TestWindow w({.stelle = 5});
    Releases main(&w.form());
    entryDialog(w, [&](TForm6& d) {
        typeText(d.Edit1, "Jo");
        // Only the press is sent, and it already closes the dialog. The matching release is
        // therefore still to come and would reach the main window as a release without a press.
        QTest::keyPress(d.Edit1, Qt::Key_Return);
        EXPECT_TRUE(d.isHidden());
        // The key comes up where the focus went: the main window does not see it ...
        QTest::keyRelease(&w.form(), Qt::Key_Return);
        EXPECT_EQ(main.enter, 0);
    });
    // ... but the next one.
    QTest::keyClick(&w.form(), Qt::Key_Return);
    // Exactly one release is held back. Were the window still swallowing them, the count would be
    // 0 here.
    EXPECT_EQ(main.enter, 1);
}

TEST(HighScoreDialog, EnterWithThePointerOutsidePressesTheMainWindowButtonUnderIt) {
    TestWindow w({.stelle = 5});
    std::vector<std::pair<QObject*, Qt::MouseButton>> pressed;
    // The test's handler goes by the button's own handler name, so a press is recorded together
    // with its sender and mouse button.
    w->input().registerHandler(QStringLiteral("minMouseUp"),
                               [&](QObject* s, Qt::MouseButton b) { pressed.emplace_back(s, b); });
    entryDialog(w, [&](TForm6& d) {
        QCursor::setPos(w->mapToGlobal(w->min->geometry().center()));
        // If the dialog covered the button, Enter would count as an answer and the test would show
        // nothing about the main window.
        ASSERT_FALSE(d.frameGeometry().contains(QCursor::pos()));
        QTest::keyClicks(d.Edit1, "Jo");
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_FALSE(d.isHidden()); // left open
        QCursor::setPos(d.geometry().center());
        // The pointer is inside now, so the same key closes the dialog. The single entry checked
        // below shows that this second Enter pressed nothing in the main window.
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_TRUE(d.isHidden());
    });
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].first, &w.form()); // the keyboard's press: the window is the sender
    EXPECT_EQ(pressed[0].second, Qt::LeftButton);
}

TEST(HighScoreDialog, DeleteButtonWithNineTenAndADamagedLine) {
    // Deleting is offered for a full list or for a list with a line that can't be read. Nine good
    // entries are not enough, but three with a damaged line are.
    const struct {
        const char* what;
        int entries;
        bool damaged;
        bool offered;
    } rows[] = {
        {"nine entries", 9, false, false},
        {"ten entries", 10, false, true},
        {"one damaged line", 3, true, true},
    };
    for (const auto& r : rows) {
        TestWindow w;
        HighScoreList lines;
        // The scores fall from 90 by one for each place, so the lines are in order, and the
        // remaining places get the empty line for their number.
        for (int i = 0; i < 10; ++i)
            lines[std::size_t(i)] =
                i < r.entries ? completeLine(myformat2(i + 1) + scoreText(std::uint16_t(90 - i)),
                                             u"Name", u"SP")
                              : emptyLine(i + 1);
        HighScoreStore(w.settingsPath()).schreiben(u"Exakt187", lines);
        // Written past the store, straight into the settings file, because the damaged text must
        // be there when the list is read. L5 is the sixth line, as the keys start at L0.
        if (r.damaged) SettingsFile(w.settingsPath()).writeString(u"Exakt187", u"L5", u"1234");
        viewList(w, [&](TForm6& d) {
            EXPECT_EQ(!d.liste->isHidden(), r.offered) << r.what;
            // With the delete button beside it OK stands at 150, alone it stands in the middle:
            // (525 - 76) / 2 = 224.
            EXPECT_EQ(d.ok->x(), r.offered ? 150 : 224) << r.what;
            if (r.damaged) {
                EXPECT_EQ(d.dmm(5)->text(), q(kDamagedLine)) << r.what;
            }
        });
    }
}

TEST(HighScoreDialog, DeletingAsksFirstThenShowsTenEmptyLines) {
    for (const bool confirm : {false, true}) {
        TestWindow w;
        fillList(w, u"Exakt187", 40);
        // A second list for another grid, which must come through both answers unchanged.
        fillList(w, u"Exakt45", 1);
        const HighScoreList other = HighScoreStore(w.settingsPath()).lesen(u"Exakt45");
        bool asked = false;
        const TForm6& list = w->form6();
        viewList(
            w,
            [&](TForm6& d) {
                // The click returns only after the question has been answered, since the question
                // script runs in the wait inside it. The lines below therefore already see the
                // outcome.
                pressAndRelease(d.liste);
                // Back in the list: the cover gone, the overlay still over the main window.
                EXPECT_TRUE(d.Image3->isHidden());
                EXPECT_FALSE(w->Image2->isHidden());
                // After a yes the list is empty, so there is nothing left to delete and the button
                // goes. After a no it stays.
                EXPECT_EQ(!d.liste->isHidden(), !confirm);
                for (int i = 0; confirm && i < 10; ++i)
                    EXPECT_EQ(d.dmm(i)->text(), q(emptyLine(i + 1))) << i;
            },
            [&](TForm2& question) {
                asked = true;
                EXPECT_EQ(question.Label2->text(), "Liste löschen");
                EXPECT_EQ(question.Label2->colour(), QColor(0xFF, 0xFF, 0x00));
                EXPECT_TRUE(question.Label2->transparent());
                EXPECT_EQ(question.Label1->text(), kTextB);
                // The question is centred over the list here, not over the main window.
                EXPECT_EQ(question.pos(),
                          list.pos() + QPoint((list.width() - question.width()) / 2,
                                              (list.height() - question.height()) / 2));
                EXPECT_FALSE(list.Image3->isHidden()); // the cover over the list
                pressAndRelease(confirm ? question.ok : question.aus);
            });
        // The checks inside the question script count only if it ran; without this flag a question
        // that was not asked would pass unnoticed.
        EXPECT_TRUE(asked);
        EXPECT_TRUE(w->Image2->isHidden());
        const SettingsFile file(w.settingsPath());
        // The first line is gone from the file exactly when the answer was yes; after a no it must
        // still be there.
        EXPECT_EQ(file.readString(u"Exakt187", u"L0").isEmpty(), confirm);
        EXPECT_EQ(HighScoreStore(w.settingsPath()).lesen(u"Exakt45"), other);
    }
}

TEST(HighScoreDialog, KeysEscSpaceAndL) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_L}) {
        TestWindow w;
        fillList(w, u"Exakt187", 40);
        bool asked = false;
        viewList(
            w,
            [&](TForm6& d) {
                QTest::keyClick(&d, key);
                // Two separate Esc keys are needed: the one in the question script says no and
                // leaves the list open, and this one closes the list.
                QTest::keyClick(&d, Qt::Key_Escape);
                EXPECT_TRUE(d.isHidden());
            },
            [&](TForm2& question) {
                asked = true;
                QTest::keyClick(&question, Qt::Key_Escape);
            });
        EXPECT_TRUE(asked) << key;
    }
}

TEST(HighScoreDialog, FromItsButtonOnlyToLookAt) {
    TestWindow w;
    fillList(w, u"Exakt187", 40);
    Game& g = w->game();
    startGame(w.form(), true);
    // Points that differ from a fresh game's, so that a reset or an end of the game while the list
    // is shown would be noticed.
    poke(g, [&](quadrolix::GameState& st) { st.playerPoints = 7; });
    w->best->show();
    const QPoint home = w->best->pos();
    bool overlay = false;
    // The hook closes the list on its first wait, so each opening costs one wait and the idle
    // count tells how often the list was opened.
    w.pacer().onIdle = [&] {
        overlay = !w->Image2->isHidden();
        EXPECT_TRUE(w->form6().Edit1->isHidden());
        EXPECT_TRUE(w->form6().Label2->isHidden());
        EXPECT_TRUE(w->form6().Label1->isHidden());
        w->form6().schliessen();
    };
    // The right button, and any button while the program is busy, do nothing.
    pressAndRelease(w->best, Qt::RightButton);
    // The thinking pointer marks the program as busy. A left click must then be ignored just like
    // the right one before it, which leaves the idle count at 0.
    w->pointers().setOverride(Cursor::thinking);
    pressAndRelease(w->best);
    EXPECT_EQ(w.pacer().idles, 0);
    w->pointers().setOverride(Cursor::standard);
    QTest::mousePress(w->best, Qt::LeftButton);
    EXPECT_EQ(w->best->pos(), home + QPoint(1, 1));
    QTest::mouseRelease(w->best, Qt::LeftButton);
    EXPECT_EQ(w->best->pos(), home);
    EXPECT_EQ(w.pacer().sleeps.back(), 120);
    EXPECT_TRUE(overlay);
    EXPECT_TRUE(w->Image2->isHidden());
    // Closing it left the game alone, and the player's name blinks again.
    EXPECT_EQ(g.playerPoints(), 7);
    EXPECT_TRUE(w->timer2().isActive());
    // The keyboard reaches it by name, and the button stays where it is.
    w->input().ExecuteMethod(&w.form(), QStringLiteral("bestMouseUp"));
    // A call by name has the window as sender, so there is no button to shift or to put back.
    EXPECT_EQ(w->best->pos(), home);
    // One wait for the mouse click and one for the call by name; the two ignored clicks added
    // none.
    EXPECT_EQ(w.pacer().idles, 2);
}
