// The main window as a person sees it: where every control stands, what the captions say, the
// board's pixels, the idle animation, and what start-up and shutdown leave behind.
#include "Eventually.h"
#include "Poke.h"
#include "WindowFixture.h"

#include "Dialog.h"
#include "Paint.h"
#include "Pictures.h"
#include "SettingsFile.h"
#include "Unit4.h"
#include "Unit6.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using quadrolix::testsupport::poke;

using namespace quadrolix;
using namespace quadrolix::ui;
using quadrolix::testsupport::eventually;

namespace {

// An expected position: a control's object name with its top-left corner in logical pixels,
// measured from the main window's corner.
struct Place {
    const char* name;
    int left;
    int top;
};

// Searches direct children only. The dialogs hang below the same form and have controls of their
// own, such as a Label2, which a recursive search could return instead. An unknown name fails the
// test at once and comes back as null.
QWidget* control(TForm1& f, const char* name) {
    QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Compares positions without stopping at the first mismatch, so one run reports each misplaced
// control by name.
void expectPlaces(TForm1& f, std::initializer_list<Place> places) {
    for (const Place& p : places) {
        QWidget* w = control(f, p.name);
        // control() has already recorded the failure; going on keeps the remaining places checked.
        if (!w) continue;
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top)) << p.name;
    }
}

// Pixels are compared for exact equality, so this must be the outline's colour in the active look
// to the last bit.
const QColor kYellow(0xFF, 0xFF, 0x00);

} // namespace

TEST(Layout, ControlsStandWhereTheCreationStepPutsThem) {
    TestWindow w;
    EXPECT_EQ(w->size(), QSize(800, 600));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    expectPlaces(w.form(), {{"aus", 746, 24},     {"min", 712, 24},      {"uhr", 678, 24},
                            {"best", 644, 24},    {"Label5", 678, 109},  {"Label6", 666, 224},
                            {"Label7", 688, 159}, {"Label8", 688, 274},  {"start", 676, 444},
                            {"letzte", 676, 483}, {"det", 687, 318},     {"Label2", 30, 24},
                            {"Label3", 33, 27},   {"abb", 676, 444},     {"abbg", 676, 444},
                            {"letz2", 676, 483},  {"Label14", 696, 134}, {"Label15", 696, 249},
                            {"unt", 699, 412},    {"aufmerk", 644, 386}});
    // Label4's top depends on the height of Label2, which depends on the font, so just its left
    // edge is a fixed number.
    EXPECT_EQ(w->Label4->x(), 63);
    // Label4 hangs one pixel below the title's shadow.
    EXPECT_EQ(w->Label4->y(), w->Label2->y() + w->Label2->height() + 1);
    // Right-aligned: the text ends 25 pixels before the window's right edge, at x = 775, however
    // wide the font makes it.
    EXPECT_EQ(w->Label12->x(), 800 - w->Label12->width() - 25);
    EXPECT_EQ(w->Label12->y(), 476 + 55);
    EXPECT_EQ(w->Label13->y(), w->Label12->y() + 20);
    // Hangs upwards from Label6, whose top is 224: the lower edge of Label16 ends at 220, four
    // pixels above it, whatever its height.
    EXPECT_EQ(w->Label16->y(), 224 - w->Label16->height() - 4);
    EXPECT_EQ(w->Label11->pos(), QPoint(677, w->Label8->y() + w->Label8->height() + 42));
    EXPECT_EQ(w->Label11->width(), 100);
    // Only the row is checked here. The columns depend on whether the info document exists, which
    // the next test covers.
    for (const char* name : {"gtt", "frage", "stat", "helli", "bonus"})
        EXPECT_EQ(control(w.form(), name)->y(), 24) << name;
    EXPECT_EQ(w->rts->y(), 25);
    EXPECT_EQ(w->Image1->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(w->Image2->geometry(), QRect(0, 0, 800, 600));
}

// The tools stand 34 pixels apart, running left from helli at 610. With the document, frage takes
// the slot at 576; without it, stat, bonus, gtt and rts each move 34 pixels to the right, for
// example stat from 542 to 576.
TEST(Layout, ToolRowLeavesAPlaceForTheInfoButtonOnlyWithTheDocument) {
    {
        TestWindow w({.infoDocument = true});
        EXPECT_TRUE(w->infoDocument());
        expectPlaces(w.form(), {{"helli", 610, 24},
                                {"frage", 576, 24},
                                {"stat", 542, 24},
                                {"bonus", 508, 24},
                                {"gtt", 474, 24},
                                {"rts", 442, 25}});
        EXPECT_FALSE(w->frage->isHidden());
    }
    {
        TestWindow w({.infoDocument = false});
        EXPECT_FALSE(w->infoDocument());
        expectPlaces(w.form(), {{"helli", 610, 24},
                                {"stat", 576, 24},
                                {"bonus", 542, 24},
                                {"gtt", 508, 24},
                                {"rts", 476, 25}});
        EXPECT_TRUE(w->frage->isHidden());
    }
}

// Qt keeps child widgets in stacking order, the lowest first, and raising one moves it to the end
// of the list. Image2 covers the whole window when shown, so just aus and min, which come after
// it, stay reachable above it.
TEST(Layout, ControlsLieInTheirStackingOrder) {
    TestWindow w;
    const QStringList expected = {
        "Image1",  "gtt",        "Label1", "Label2", "Label3",  "senk",    "waag",   "Label5",
        "Label6",  "Label7",     "Label8", "Label9", "Label10", "Label17", "start",  "unt",
        "rts",     "frage",      "uhr",    "abb",    "abbg",    "Label11", "rahmen", "stat",
        "Label12", "Label13",    "det",    "Label4", "dummy",   "letzte",  "letz2",  "Label14",
        "Label15", "Label16",    "best",   "helli",  "aufmerk", "bonus",   "bst",    "rotg",
        "grueng",  "mindestens", "Image2", "aus",    "min"};
    QStringList actual;
    for (QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) // not the dialogs
            actual << o->objectName();
    EXPECT_EQ(actual, expected);
}

// Asks isHidden() and not isVisible(): the window itself is not shown in this test, so isVisible()
// would be false for every control, while isHidden() tells what was set on the control itself.
TEST(Layout, IdleWindowShowsAndHidesWhatItShould) {
    TestWindow w;
    for (QWidget* c : std::initializer_list<QWidget*>{
             w->start, w->unt, w->rts, w->gtt, w->bonus, w->stat, w->uhr, w->helli, w->best, w->aus,
             w->min, w->det, w->Label3, w->Label4, w->Label1, w->Label9, w->Label10, w->Label17,
             w->mindestens})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*>{
             w->abb, w->abbg, w->letzte, w->letz2, w->senk, w->waag, w->Label11, w->Label16,
             w->aufmerk, w->rahmen, w->dummy, w->bst, w->rotg, w->grueng, w->Image2})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
}

TEST(Layout, PicturesHaveTheirDesignedSizes) {
    TestWindow w;
    const std::initializer_list<std::pair<const char*, QSize>> sizes = {
        {"gtt", {30, 30}},       {"frage", {30, 30}}, {"uhr", {30, 30}},     {"stat", {30, 30}},
        {"best", {30, 30}},      {"helli", {30, 30}}, {"bonus", {30, 30}},   {"aus", {30, 30}},
        {"min", {30, 30}},       {"start", {76, 32}}, {"abb", {76, 32}},     {"abbg", {76, 32}},
        {"letzte", {76, 27}},    {"letz2", {76, 27}}, {"unt", {29, 27}},     {"rts", {27, 29}},
        {"senk", {5, 23}},       {"waag", {18, 5}},   {"rahmen", {101, 83}}, {"det", {51, 77}},
        {"aufmerk", {144, 137}}, {"bst", {16, 19}},   {"rotg", {20, 25}},    {"grueng", {20, 25}}};
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(control(w.form(), name)->size(), size) << name;
    // One pixel more each way than the 19 x 24 step from box to box, so a box's right and lower
    // border fall on the left and upper border of its neighbours.
    EXPECT_EQ(picture("cll").size(), QSize(20, 25));
}

// An image's size() counts device pixels, so these numbers hold for a display of scale 1; at scale
// 2 the art comes at double density.
TEST(Pictures, TheBitmapResourcesHaveTheirSizes) {
    const std::initializer_list<std::pair<const char*, QSize>> sizes = {
        {"cll", {20, 25}},  {"grn", {20, 25}},  {"rot", {20, 25}},   {"hig", {80, 80}},
        {"hig2", {80, 80}}, {"hig3", {80, 80}}, {"hll", {30, 30}},   {"z", {30, 30}},
        {"uh1", {30, 30}},  {"uh2", {30, 30}},  {"stn", {7, 7}},     {"st2", {7, 7}},
        {"glbs", {5, 23}},  {"glbw", {18, 5}},  {"ssg", {5, 23}},    {"swg", {18, 5}},
        {"ssr", {5, 23}},   {"swr", {18, 5}},   {"cmp", {139, 123}}, {"sml", {139, 131}}};
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(picture(name).size(), size) << name;
}

TEST(Layout, LabelsHaveTheirFontsAndColours) {
    TestWindow w;
    // Expected look of one label. The size is in pixels, so the result does not depend on the
    // display's dots per inch.
    struct Look {
        Label* label;
        int px;
        bool bold;
        const char* colour;
    };
    const Look looks[] = {{w->Label1, 15, false, "#ffffa6"},    {w->Label2, 29, true, "#000000"},
                          {w->Label3, 29, true, "#ffff00"},     {w->Label5, 16, true, "#00ae00"},
                          {w->Label6, 16, true, "#ff6a6a"},     {w->Label7, 13, true, "#ffffff"},
                          {w->Label8, 13, true, "#ffffff"},     {w->Label9, 15, false, "#ffffa6"},
                          {w->Label10, 15, false, "#ffffa6"},   {w->Label17, 15, true, "#ffffa6"},
                          {w->Label11, 13, true, "#00ffff"},    {w->Label12, 15, false, "#9fccfd"},
                          {w->Label13, 16, true, "#ffff00"},    {w->Label4, 12, false, "#91bdff"},
                          {w->Label14, 13, false, "#ffff80"},   {w->Label16, 17, true, "#ffff00"},
                          {w->mindestens, 12, false, "#6ca7ff"}};
    for (const Look& l : looks) {
        SCOPED_TRACE(l.label->objectName().toStdString());
        EXPECT_EQ(l.label->font().pixelSize(), l.px);
        EXPECT_EQ(l.label->font().bold(), l.bold);
        EXPECT_EQ(l.label->colour().name(), l.colour);
        // font() tells what was asked for, QFontInfo what the system really found. A substitute
        // for a missing font fails here, before it shows up as shifted text in the layout tests.
        EXPECT_EQ(QFontInfo(l.label->font()).family(), "Liberation Sans");
    }
    EXPECT_EQ(w->Label2->text(), "Quadrolix");
    EXPECT_EQ(w->Label5->text(), " SPIELER ");
    EXPECT_EQ(w->Label6->text(), " COMPUTER ");
    EXPECT_EQ(w->Label14->text(), "Punkte");
    EXPECT_EQ(w->Label16->text(), "Moment bitte!");
    EXPECT_EQ(w->Label12->text(), "Computer-Modus");
    // The player's plate is opaque white, the computer's transparent with its pale yellow.
    EXPECT_FALSE(w->Label5->transparent());
    EXPECT_EQ(w->Label5->background().name(), "#ffffff");
    EXPECT_TRUE(w->Label6->transparent());
    EXPECT_EQ(w->Label6->background().name(), "#ffffbf");
    EXPECT_EQ(w->Label4->text(), "QVM-Software  Version 1.0");
    // The blanks at both ends belong to the hint texts and are compared too.
    EXPECT_EQ(w->gtt->hint(), " Gitter-Typ 1..10 ");
    // Qt reads the literal as UTF-8, so this source has to stay in that encoding for the sharp s
    // to match.
    EXPECT_EQ(w->aus->hint(), " Schließen ");
}

TEST(Captions, NameTheShapeAndItsBoxes) {
    TestWindow w({.stelle = 3});
    const Geometry& g = w->game().geometry();
    // Fatal checks, because the positions below are written out from 185 and 188 and would all
    // fail for the same reason if the board stood elsewhere.
    ASSERT_EQ(g.x0, 185);
    ASSERT_EQ(g.y0, 188);
    EXPECT_EQ(w->Label1->text(), "187 Felder");
    // The stored shape counts from 0, the caption from 1: shape 3 is the fourth of ten.
    EXPECT_EQ(w->Label10->text(), "4. von 10");
    EXPECT_EQ(w->Label17->text(), QString("  -  Normalo"));
    EXPECT_EQ(w->Label9->text(), "187 frei");
    EXPECT_EQ(w->Label1->pos(), QPoint(185, 188 - w->Label1->height() - 7));
    EXPECT_EQ(w->Label9->y(), w->Label1->y());
    // Right-aligned with the board: 17 columns of 19 pixels from x = 185 end at 508.
    EXPECT_EQ(w->Label9->x() + w->Label9->width(), 185 + 17 * 19);
    const int width = 17 * 19;
    // Label10 and Label17 are centred as one text: their joint width is taken from the board's 323
    // pixels and half the rest goes to the left. Label17 then starts where Label10 ends.
    EXPECT_EQ(w->Label10->x(), 185 + (width - w->Label10->width() - w->Label17->width()) / 2);
    // Six pixels below the board, whose 11 rows of 24 pixels end at 188 + 264 = 452, so the
    // caption starts at 458.
    EXPECT_EQ(w->Label10->y(), 188 + 11 * 24 + 6);
    EXPECT_EQ(w->Label17->pos(), QPoint(w->Label10->x() + w->Label10->width(), w->Label10->y()));
    EXPECT_EQ(w->Label7->text(), "0 von 187");
    EXPECT_EQ(w->Label8->text(), "0 von 187");
    // The smallest majority of the boxes: half of 187 is 93.5, so 94 boxes cannot be matched by
    // the other side.
    EXPECT_EQ(w->mindestens->text(), "mindestens 94");
    EXPECT_EQ(w->mindestens->x(),
              w->Label5->x() + (w->Label5->width() - w->mindestens->width()) / 2);
}

TEST(Captions, FollowTheStoredShape) {
    struct Case {
        int stelle;
        const char* felder;
        const char* von;
        const char* name;
        int label1Left; // x0, moved right over the holes of shapes 6 and 7
    };
    // The left edges worked out: shape 6 starts at 138 + 133 = 271 and shape 7 at 185 + 76 = 261,
    // seven and four columns to the right of their x0.
    const Case cases[] = {{0, "527 Felder", "1. von 10", "  -  Profi", 52},
                          {6, "147 Felder", "7. von 10", "  -  Akademiker", 138 + 7 * 19},
                          {7, "117 Felder", "8. von 10", "  -  Exot", 185 + 4 * 19},
                          {8, "131 Felder", "9. von 10", "  -  Kreuzritter", 204},
                          {9, "179 Felder", "10. von 10", "  -  Fensterer", 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stelle);
        // A new window for each case: the fixture writes the shape into the settings file before
        // it makes the window, and start-up takes it from there.
        TestWindow w({.stelle = c.stelle});
        EXPECT_EQ(w->Label1->text(), c.felder);
        EXPECT_EQ(w->Label10->text(), c.von);
        EXPECT_EQ(w->Label17->text(), c.name);
        EXPECT_EQ(w->Label1->x(), c.label1Left);
    }
    // Shape 6 centres its captions under the 12 columns of its lower band; shapes 7 and 8 put
    // the free-box count beside their holes.
    TestWindow w6({.stelle = 6});
    EXPECT_EQ(w6->Label10->x(), 138 + (12 * 19 - w6->Label10->width() - w6->Label17->width()) / 2);
    TestWindow w7({.stelle = 7});
    // The count ends with column 13, at 185 + 247 = 432.
    EXPECT_EQ(w7->Label9->x() + w7->Label9->width(), 185 + 13 * 19);
    TestWindow w8({.stelle = 8});
    // Here the left edge is the fixed one: five pixels behind column 11, at 204 + 209 + 5 = 418.
    EXPECT_EQ(w8->Label9->x(), 204 + 11 * 19 + 5);
}

TEST(Board, GridLinesHaveTheColourOfTheCellBorder) {
    TestWindow w({.stelle = 3, .hell = 2});
    // The fixture's grab() activates the frame first and stops Timer1, so the yellow outline
    // checked below does not depend on which window has the focus.
    const QImage img = w.grab();
    const QImage cell = picture(QStringLiteral("cll"));
    ASSERT_EQ(cell.size(), QSize(20, 25));
    // Taken from the middle of the cell picture's left edge, away from its corners, where the dots
    // lie.
    const QColor border = cell.pixelColor(0, 12);
    EXPECT_EQ(border.name(), "#306096");
    // An inner vertical and an inner horizontal grid line, away from the dots.
    EXPECT_EQ(img.pixelColor(185 + 5 * 19, 188 + 3 * 24 + 10), border);
    EXPECT_EQ(img.pixelColor(185 + 5 * 19 + 10, 188 + 3 * 24), border);
    // The inside of a box is the cell picture's inside.
    EXPECT_EQ(img.pixelColor(185 + 5 * 19 + 10, 188 + 3 * 24 + 12), cell.pixelColor(10, 12));
    // The outline is yellow while idle and active.
    EXPECT_EQ(img.pixelColor(185 - 1, 250), kYellow);
    // The band is two pixels wide and lies outside the boxes: x = 184 and 183 are yellow, 182 no
    // longer is.
    EXPECT_EQ(img.pixelColor(185 - 2, 250), kYellow);
    EXPECT_NE(img.pixelColor(185 - 3, 250), kYellow);
}

TEST(Board, BrightnessSelectsTheGridColour) {
    for (int hell = 0; hell < 5; ++hell) {
        TestWindow w({.stelle = 5, .hell = hell});
        const QImage img = w.grab();
        const Geometry& g = w->game().geometry();
        // Ten pixels below a dot on an inner vertical line, so the sample meets the line itself
        // and neither a dot nor the inside of a box.
        EXPECT_EQ(img.pixelColor(g.dotX(3), g.dotY(2) + 10), gridColour(hell)) << hell;
    }
}

TEST(Board, OutlineBandOfShape9CoversTheGivenColumnsAndRows) {
    TestWindow w({.stelle = 9});
    ASSERT_EQ(w->game().geometry().x0, 128);
    ASSERT_EQ(w->game().geometry().y0, 164);
    const QImage img = w.grab();
    auto yellow = [&](int x, int y) { return img.pixelColor(x, y) == kYellow; };
    // The last grid line stands at 128 + 23 * 19 = 565, so the right band covers 566 and 567; the
    // left one covers 126 and 127, just before x0 = 128.
    for (int x : {126, 127, 566, 567})
        EXPECT_TRUE(yellow(x, 300)) << x;
    for (int x : {125, 128, 565, 568})
        EXPECT_FALSE(yellow(x, 300)) << x;
    // The same downwards: 13 rows of 24 end at 164 + 312 = 476, which is still grid line, and the
    // band takes 477 and 478.
    for (int y : {162, 163, 477, 478})
        EXPECT_TRUE(yellow(300, y)) << y;
    for (int y : {161, 164, 476, 479})
        EXPECT_FALSE(yellow(300, y)) << y;
    // The top-left pane (columns 2 to 6, rows 2 to 5).
    for (int x : {167, 168, 259, 260})
        EXPECT_TRUE(yellow(x, 230)) << x;
    // The pane's edge lines are at 128 + 2 * 19 = 166 and 128 + 7 * 19 = 261. They keep the grid
    // colour; the band lies on the pane's side of them, at 167, 168 and 259, 260.
    for (int x : {166, 169, 258, 261})
        EXPECT_FALSE(yellow(x, 230)) << x;
    // Corners included.
    EXPECT_TRUE(yellow(126, 162));
    EXPECT_TRUE(yellow(567, 478));
    // The pane's upper left corner: one pixel in from the crossing of the grid lines at x = 166
    // and y = 164 + 2 * 24 = 212.
    EXPECT_TRUE(yellow(167, 213));
}

TEST(Board, FrameAndTextsFollowActivation) {
    TestWindow w({.stelle = 3});
    w->startTimer1(55); // idle, as after start-up
    w->frame().mydeactivate();
    // Grabs the form directly. TestWindow::grab() would activate the frame first and so wipe out
    // the inactive look under test.
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(img.pixelColor(0, 300), kFrameLightInactive);
    EXPECT_EQ(img.pixelColor(185 - 1, 250), kOutlineInactive);
    EXPECT_EQ(w->Label3->colour().name(), "#c0c0c0");
    EXPECT_EQ(w->Label4->colour().name(), "#909090");
    EXPECT_EQ(w->Label1->colour().name(), "#c0c0c0");
    // Deactivation pauses the timer but does not forget it: the activation below brings it back
    // with the same 55 ms.
    EXPECT_FALSE(w->timer1().isActive());
    w->frame().myactivate();
    img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(img.pixelColor(0, 300), kFrameLightActive);
    EXPECT_EQ(img.pixelColor(185 - 1, 250), kYellow);
    EXPECT_EQ(w->Label3->colour().name(), "#ffff00");
    EXPECT_EQ(w->Label1->colour().name(), "#ffffa6");
    EXPECT_TRUE(w->timer1().isActive());
    EXPECT_EQ(w->timer1().interval(), 55);
    // Stopped (a game runs), Timer1 stays stopped across activations; started while the
    // program is inactive, it waits for the activation.
    w->stopTimer1();
    w->frame().mydeactivate();
    w->frame().myactivate();
    EXPECT_FALSE(w->timer1().isActive());
    w->frame().mydeactivate();
    w->startTimer1(60);
    EXPECT_FALSE(w->timer1().isActive());
    // Two states are kept apart: whether the timer is wanted, which timer1Stopped() answers, and
    // whether it is running. Started while inactive, it is wanted but not yet running.
    EXPECT_FALSE(w->timer1Stopped());
    w->frame().myactivate();
    EXPECT_TRUE(w->timer1().isActive());
    EXPECT_EQ(w->timer1().interval(), 60);
}

TEST(Idle, HintArrowsSwingSevenPixelsAndBack) {
    TestWindow w;
    const QPoint unt = w->unt->pos(), rts = w->rts->pos();
    // A swing takes 14 ticks: the step grows to 7 at tick 7, is 6 at tick 8 and 0 at tick 14. unt
    // moves up by it, rts to the left.
    for (int tick = 1; tick <= 14; ++tick) {
        // Called directly, as the fixture has stopped the timer; each call is then exactly one
        // step.
        w->Timer1Timer();
        const int step = tick <= 7 ? tick : 14 - tick;
        EXPECT_EQ(w->unt->pos(), unt - QPoint(0, step)) << tick;
        EXPECT_EQ(w->rts->pos(), rts - QPoint(step, 0)) << tick;
    }
    // The fifteenth tick begins the next swing, which shows that the counter starts over and does
    // not stick at the rest position.
    w->Timer1Timer();
    EXPECT_EQ(w->unt->pos(), unt - QPoint(0, 1));
}

namespace {

// Lets Qt paint what is pending and hand it to the X server, which has taken it in.
void repaintNow() {
    // Delivers the pending repaints of all widgets and no other kind of posted event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // sync() also runs Qt's pending events, so a running Timer1 could tick here and move the
    // arrows between two pictures that are to be compared.
    QGuiApplication::sync();
}

// Shows the window, active, with its arrows at rest, and its first frame on the screen.
bool onTheScreen(TestWindow& w) {
    w.form().zeigen();
    if (!QTest::qWaitForWindowExposed(&w.form())) return false;
    w->frame().myactivate();
    // Stopped after the activation, because activating the frame can start the timer again.
    w->timer1().stop();
    repaintNow();
    return true;
}

} // namespace

// On the screen the swinging arrows show what the window draws afresh, at every step of a
// swing: see-through pictures over the board.
TEST(Idle, ArrowsOnTheScreenAtEveryStep) {
    TestWindow w;
    ASSERT_TRUE(onTheScreen(w));
    // The area an arrow can touch, measured at rest: seven pixels of travel and one of margin on
    // the side it moves to, one pixel on the others. A trail left behind by the moving picture
    // falls inside it.
    const QRect untSwing = w->unt->geometry().adjusted(-1, -8, 1, 1);
    const QRect rtsSwing = w->rts->geometry().adjusted(-8, -1, 1, 1);
    // One full swing of 14 ticks and the first step of the next, so the turn at rest is covered
    // too.
    for (int tick = 1; tick <= 15; ++tick) {
        w->Timer1Timer();
        repaintNow();
        // Reads back what the partial repaints have left on the screen, while grab() below renders
        // the whole window anew. A difference means that some area was not repainted.
        const QImage shown = w.form().screen()->grabWindow(w.form().winId()).toImage();
        const QImage drawn = w.form().grab().toImage();
        // Both cut-outs are brought to one format, because Qt counts images of different formats
        // as unequal even when their colours agree.
        for (const QRect& swing : {untSwing, rtsSwing})
            EXPECT_EQ(shown.copy(swing).convertToFormat(QImage::Format_RGB32),
                      drawn.copy(swing).convertToFormat(QImage::Format_RGB32))
                << "tick " << tick;
    }
}

// A new grid shape repaints only where the old and the new board lie: the screen then shows
// what the window draws afresh, shape after shape, in either look of the frame.
TEST(Board, EachNewShapeOnTheScreenAsTheWindowDrawsIt) {
    TestWindow w;
    ASSERT_TRUE(onTheScreen(w));
    // Steps 6 to 8 run in the inactive look, the others in the active one. Steps 4, 8 and 12 press
    // the right button, the rest the left.
    for (int step = 1; step <= 12; ++step) {
        if (step == 6) w->frame().mydeactivate();
        if (step == 9) w->frame().myactivate();
        w->tools().gttMouseUp(w->gtt, step % 4 == 0 ? Qt::RightButton : Qt::LeftButton);
        repaintNow();
        const QImage shown = w.form().screen()->grabWindow(w.form().winId()).toImage();
        const QImage drawn = w.form().grab().toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  drawn.convertToFormat(QImage::Format_RGB32))
            << "step " << step;
    }
}

TEST(Idle, ArrowsMoveOnTheirOwnEvery55Ms) {
    TestWindow w;
    const QPoint unt = w->unt->pos();
    // Starts the timer that the fixture stopped; from here on the event loop moves the arrows, not
    // the test.
    w->timer1().start(55);
    EXPECT_EQ(w->timer1().interval(), 55);
    // Asks only that the arrow has left its place, not how far, so a slow machine does not make
    // the test fail.
    EXPECT_TRUE(eventually([&] { return w->unt->pos() != unt; }));
}

TEST(BoardInput, LabelsPassTheirPointerMovesToTheBoard) {
    TestWindow w;
    // Shown first, so that its being hidden afterwards proves that the board handled the move.
    w->senk->show();
    // Label9's own coordinates never lie on the board, so the board hides its preview.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w->Label9, &move);
    EXPECT_TRUE(w->senk->isHidden());
    // Label4 keeps its events.
    w->senk->show();
    QCoreApplication::sendEvent(w->Label4, &move);
    EXPECT_FALSE(w->senk->isHidden());
}

TEST(BoardInput, KursorMakesTheControlUnderThePointerLookAgain) {
    TestWindow w;
    w->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    // The pointer rests on Label9, beside the board.
    QCursor::setPos(w->Label9->mapToGlobal(QPoint(3, 3)));
    // The window system moves the pointer in its own time; going on before it is over the label
    // would test nothing.
    ASSERT_TRUE(eventually([&] { return QApplication::widgetAt(QCursor::pos()) == w->Label9; }));
    // Uses up the moves that placing the pointer caused. Otherwise one of them could hide the
    // preview below, and kursor() would seem to work without doing anything.
    QCoreApplication::processEvents();
    w->senk->show();
    w->view().kursor();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->senk->isHidden());
}

// The rules paint through the window: a player's line and the computer's answer end up on the
// board picture, and the window is left in the player's turn.
TEST(GameView, APlayersLineAndTheComputersAnswerReachTheBoard) {
    TestWindow w({.stelle = 5});
    Game& game = w->game();
    const Geometry& g = game.geometry();
    // Counts each inner line once, as the left or top side of a box. Column 0 and row 0 are left
    // out for the sides that lie on the board's edge. The line left of box (3, 2), for instance,
    // counts there and not again for box (2, 2).
    auto drawnLines = [&] {
        int n = 0;
        for (int c = 0; c < game.board().columns(); ++c)
            for (int r = 0; r < game.board().rows(); ++r) {
                const std::uint8_t s = game.board().side(c, r);
                n += (c > 0 && (s & kLeft)) + (r > 0 && (s & kTop));
            }
        return n;
    };
    ASSERT_EQ(drawnLines(), 0);
    poke(game, [&](quadrolix::GameState& st) {
        st.inputLock = false;
        st.computersTurn = true; // the lottery's last flip left it here: the player moves
    });
    // Hands the turn over: with computersTurn set just before, this makes it the player's turn.
    game.wechsel();
    // Chooses the line left of box (3, 2), which smd() then draws, and opens the input again for
    // it.
    poke(game, [&](quadrolix::GameState& st) {
        st.inputLock = false;
        st.selI = 3;
        st.selJ = 2;
    });
    // The preview is 5 x 23 pixels: two to the left centre it on the grid line, and one down
    // starts it below the dot, so it fills the 23 pixels up to the next dot.
    w->senk->move(g.dotX(3) - 2, g.dotY(2) + 1);
    w->senk->show();
    // Returns with the computer's answer already drawn, as the recording pacer passes each wait at
    // once.
    game.smd();
    EXPECT_EQ(drawnLines(), 2); // the player's and the computer's
    const QImage img = w.grab();
    // The player's stroke: three pixels wide, centred on the grid line, between the two dots.
    for (int dx : {-1, 0, 1})
        for (int y : {g.dotY(2) + 1, g.dotY(2) + 12, g.dotY(2) + 23})
            EXPECT_EQ(img.pixelColor(g.dotX(3) + dx, y).name(), "#00ff00") << dx << "," << y;
    int red = 0;
    // Where the computer draws is not fixed, so the whole board is searched for its colour.
    for (int y = g.y0; y <= g.dotY(game.board().rows()); ++y)
        for (int x = g.x0; x <= g.dotX(game.board().columns()); ++x)
            red += img.pixelColor(x, y) == QColor(0xF5, 0x00, 0x00);
    // The smallest line possible: three pixels wide and 18 long when horizontal. A vertical one
    // has 3 * 23 = 69 pixels, so the bound holds for both.
    EXPECT_GE(red, 3 * 18);
    // The player is to move again: the name plate highlighted, the board open, abort offered.
    EXPECT_FALSE(game.computersTurn());
    EXPECT_FALSE(w->Label5->transparent());
    EXPECT_TRUE(w->Label6->transparent());
    EXPECT_TRUE(w->senk->isHidden());
    EXPECT_FALSE(w->abb->isHidden());
    EXPECT_TRUE(w->abbg->isHidden());
    EXPECT_EQ(w->pointers().override(), Cursor::standard);
    EXPECT_FALSE(w.pacer().sleeps.empty()); // the computer's line blinked through the pacer
}

TEST(Buttons, MinimisePressesInAndComesBackOnRelease) {
    TestWindow w;
    const QPoint home = w->min->pos();
    QTest::mousePress(w->min, Qt::LeftButton);
    EXPECT_EQ(w->min->pos(), home + QPoint(1, 1));
    QTest::mouseRelease(w->min, Qt::LeftButton);
    EXPECT_EQ(w->min->pos(), home);
    // The waits are recorded and not slept through: exactly one, of 120 ms, belongs to this click.
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{120});
    EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);
    // The right button does nothing, and neither does anything while the program is busy.
    QTest::mousePress(w->min, Qt::RightButton);
    EXPECT_EQ(w->min->pos(), home);
    // The busy pointer is what marks the program as busy, so setting it is enough to make the
    // buttons ignore the mouse.
    w->pointers().setOverride(Cursor::thinking);
    QTest::mousePress(w->aus, Qt::LeftButton);
    QTest::mouseRelease(w->aus, Qt::LeftButton);
    EXPECT_EQ(w->aus->pos(), QPoint(746, 24));
    // Still the one wait of the first click: the ignored press and release did not start the
    // closing step either.
    EXPECT_EQ(w.pacer().sleeps.size(), 1u);
    w->pointers().setOverride(Cursor::standard);
}

TEST(Buttons, CloseHidesThePointerWaitsAndEnds) {
    TestWindow w;
    QTest::mousePress(w->aus, Qt::LeftButton);
    EXPECT_EQ(w->aus->pos(), QPoint(747, 25));
    QTest::mouseRelease(w->aus, Qt::LeftButton);
    EXPECT_EQ(w->aus->pos(), QPoint(746, 24));
    EXPECT_EQ(w.pacer().sleeps, std::vector<int>{100});
    EXPECT_EQ(w->pointers().override(), Cursor::standard);
    // Closing sets the flag that the program is ending; the window object still exists and can be
    // asked.
    EXPECT_TRUE(w->windowPacer().terminating());
}

TEST(Shutdown, WritesTheOptionsAndDeletesExactlyThePointerFilesItWrote) {
    TestWindow w({.stelle = 7, .hell = 4});
    // Fetched now, because the window that knows these paths is gone after close().
    const QString ei = w->eiPath(), uh = w->uhPath();
    EXPECT_TRUE(QFileInfo(ei).isFile());
    EXPECT_TRUE(QFileInfo(uh).isFile());
    EXPECT_EQ(QFileInfo(ei).fileName(), "~ei~.ani");
    EXPECT_EQ(QFileInfo(uh).fileName(), "~uh~.ani");
    EXPECT_EQ(QFileInfo(ei).absolutePath(), QFileInfo(w.tempFolder()).absoluteFilePath());
    // Something else in the folder is not ours to delete.
    QFile other(w.tempFolder() + "/other.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    // Changes the game's state after start-up, so the values read back below must come from the
    // running game and not from the file it started with.
    poke(w->game(), [&](quadrolix::GameState& st) {
        st.status = 1;
        st.antwort = false;
    });
    // With the old file gone, whatever is found later was written by the shutdown.
    QFile::remove(w.settingsPath());
    const QString settings = w.settingsPath();
    // Destroys the form and its access object. From here on w-> must not be used; the folder and
    // its paths live on in the fixture.
    w.close();
    EXPECT_FALSE(QFile::exists(ei));
    EXPECT_FALSE(QFile::exists(uh));
    EXPECT_TRUE(QFile::exists(w.tempFolder() + "/other.txt"));
    const Options opt = loadOptions(settings);
    EXPECT_EQ(opt.stelle, 7);
    EXPECT_EQ(opt.status, 1);
    EXPECT_EQ(opt.hell, 4);
    EXPECT_FALSE(opt.antwort);
    SettingsFile file(settings);
    // The fallback 9 tells a stored 0 from a missing entry, which loadOptions() alone would not
    // show.
    EXPECT_EQ(file.readInteger(u"optionen", u"antwort", 9), 0);
}

TEST(Startup, WithoutASettingsFileTheDefaultsHold) {
    TestWindow w({.writeSettings = false});
    // Starting does not create the file either; the options are written at shutdown.
    EXPECT_FALSE(SettingsFile::exists(w.settingsPath()));
    EXPECT_EQ(w->Label10->text(), "4. von 10");
    EXPECT_EQ(w->Label13->text(), "Exakt");
    EXPECT_EQ(w->optionen().hell, 2);
    EXPECT_TRUE(w->game().antwort());
    // Brought to the format the control keeps its picture in, since images of different formats
    // compare as unequal.
    EXPECT_EQ(w->uhr->picture(),
              picture("uh1").convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(Startup, StoredOptionsOutOfRangeFallBackToTheirDefaults) {
    // Shapes run from 0 to 9 and brightness from 0 to 4. A value beyond that becomes the default,
    // 3 and 2, and not the nearest valid one, which would be 9 and 4.
    TestWindow w({.stelle = 12, .hell = 9});
    EXPECT_EQ(w->game().stelle(), 3);
    EXPECT_EQ(w->Label10->text(), "4. von 10");
    EXPECT_EQ(w->optionen().hell, 2);
}

// The five dialogs cost the start nothing: each is made, hidden, when something first asks
// for it, and not before (also not once the main window is on the screen).
TEST(Dialogs, EachIsMadeWhenFirstAskedFor) {
    // Lists the dialogs that exist, in the order of the form's children, and checks in passing
    // that none of them is open.
    auto dialogs = [](TForm1& f) {
        QStringList names;
        for (const Dialog* d : f.findChildren<Dialog*>(Qt::FindDirectChildrenOnly)) {
            names << d->objectName();
            EXPECT_TRUE(d->isHidden()) << d->objectName().toStdString();
        }
        return names;
    };
    // The fixture normally makes all dialogs at once, which would hide what is tested here.
    TestWindow w({.dialogs = false});
    w->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    // Gives work put off until after the first showing time to run, so a dialog made late would be
    // noticed.
    QTest::qWait(50);
    // Asking whether a question or a message is open makes none.
    w->frame().mydeactivate();
    w->frame().myactivate();
    QTest::mousePress(w->Image2, Qt::LeftButton);
    EXPECT_EQ(dialogs(w.form()), QStringList());
    // These two return null for a dialog that does not exist yet, so callers can ask without
    // making it; form4() and form6() make it.
    EXPECT_EQ(w->resultDialog(), nullptr);
    EXPECT_EQ(w->highScoreDialog(), nullptr);
    TForm3& lottery = w->form3();
    EXPECT_EQ(dialogs(w.form()), QStringList{"Form3"});
    EXPECT_EQ(&w->form3(), &lottery) << "made twice";
    w->form6();
    EXPECT_EQ(dialogs(w.form()), (QStringList{"Form3", "Form6"}));
    // The cast makes both sides pointers to the Dialog base, so they compare as the same object.
    EXPECT_EQ(w->highScoreDialog(), static_cast<Dialog*>(&w->form6()));
    EXPECT_EQ(w->resultDialog(), nullptr);
    w->form4();
    EXPECT_EQ(w->resultDialog(), static_cast<Dialog*>(&w->form4()));
    w->makeDialogs();
    // Three were made above; makeDialogs() adds the two missing ones and does not make the others
    // again.
    EXPECT_EQ(dialogs(w.form()).size(), 5);
}
