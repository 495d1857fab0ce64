// The numbered pointers with their hot spots, the global override and busy state, and the two
// animated pointers: written to the private folder, read back with our own reader, each falling
// back to the static clock on its own.
#include "Eventually.h"
#include "WindowFixture.h"

#include "AniCursor.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quadrolix;
using namespace quadrolix::ui;
using quadrolix::testsupport::eventually;

// Compares the registered pointers by hot spot and picture, then follows the override and the busy
// state it implies, and last the animations. An animation goes from frame images through writeAni
// into a file, and ladecursor turns that file into frames with durations or into nothing; the main
// window does both at start-up in its temp folder. The override belongs to the whole application,
// so a test that sets one puts it back to standard before it ends.
TEST(Pointers, EveryNumberIsRegisteredWithItsHotSpot) {
    TestWindow w;
    const Pointers& p = w->pointers();
    const std::initializer_list<std::pair<int, QPoint>> hotSpots = {
        {100, {1, 3}}, {99, {12, 1}}, {98, {1, 3}}, {68, {1, 3}}, {67, {15, 15}},
        {66, {2, 11}}, {51, {0, 0}},  {50, {6, 0}}, {44, {16, 5}}};
    for (const auto& [number, hot] : hotSpots) {
        EXPECT_TRUE(p.isRegistered(Cursor(number))) << number;
        EXPECT_EQ(p.cursor(Cursor(number)).hotSpot(), hot) << number;
    }
}

TEST(Pointers, ControlsShowTheirOwnPointers) {
    TestWindow w;
    const Pointers& p = w->pointers();
    // The hot spot alone would not do: 100, 98 and 68 all have theirs at (1, 3), so the pictures
    // are compared too.
    auto same = [](const QCursor& a, const QCursor& b) {
        return a.hotSpot() == b.hotSpot() && a.pixmap().toImage() == b.pixmap().toImage();
    };
    EXPECT_TRUE(same(w->cursor(), p.cursor(Cursor(100))));
    EXPECT_TRUE(same(w->Image1->cursor(), p.cursor(Cursor(100))));
    for (QWidget* b : std::initializer_list<QWidget*>{w->gtt, w->start, w->uhr, w->stat, w->best,
                                                      w->helli, w->bonus, w->aus, w->min, w->frage})
        EXPECT_TRUE(same(b->cursor(), p.cursor(Cursor(99)))) << b->objectName().toStdString();
    EXPECT_TRUE(same(w->senk->cursor(), p.cursor(Cursor(98))));
    EXPECT_TRUE(same(w->det->cursor(), p.cursor(Cursor(44))));
    EXPECT_TRUE(same(w->Label4->cursor(), p.cursor(Cursor(44))));
    EXPECT_TRUE(same(w->Image2->cursor(), p.cursor(Cursor(67))));
}

TEST(Pointers, BusyWhileHiddenOrABusyAnimationRuns) {
    TestWindow w;
    Pointers& p = w->pointers();
    // Busy is not the same as having an override: 100 and 67 replace the pointer and still count
    // as idle, while the hidden pointer -1 counts as busy.
    const std::initializer_list<std::pair<int, bool>> cases = {
        {0, false}, {-1, true}, {50, true}, {51, true}, {100, false}, {67, false}};
    for (const auto& [number, busy] : cases) {
        p.setOverride(Cursor(number));
        EXPECT_EQ(int(p.override()), number);
        EXPECT_EQ(p.busy(), busy) << number;
        // Number 0 means no override at all, so Qt must report none and the controls' own pointers
        // show through.
        if (number == 0) {
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        } else {
            // Fatal, because the shape check below dereferences this pointer.
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << number;
        }
        if (number == -1) {
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
        }
    }
    // Qt keeps override cursors on a stack. Five non-zero numbers were set in the loop without a
    // reset in between, and one call must clear them all, so setOverride has to replace the
    // current entry and not push another.
    p.setOverride(Cursor::standard);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(AnimatedPointers, StartUpLoadsBothFromTheFilesItWrote) {
    TestWindow w;
    // Fatal for both, since a pointer that fell back to the static clock has no frames to look at
    // below.
    ASSERT_TRUE(w->pointers().isAnimated(Cursor::thinking));
    ASSERT_TRUE(w->pointers().isAnimated(Cursor::opening));
    const AnimatedPointer* uh = w->pointers().animation(Cursor::thinking);
    const AnimatedPointer* ei = w->pointers().animation(Cursor::opening);
    ASSERT_NE(uh, nullptr);
    ASSERT_NE(ei, nullptr);
    // 12 frames of 250 ms make one turn of 3 seconds.
    EXPECT_EQ(uh->frames.size(), 12u);
    for (int d : uh->durationsMs)
        EXPECT_EQ(d, 250);
    EXPECT_EQ(uh->frames[0].hotSpot(), QPoint(0, 0));
    EXPECT_EQ(ei->frames.size(), 9u);
    EXPECT_EQ(ei->frames[0].hotSpot(), QPoint(6, 0));
    // The files are what the program embeds.
    QFile f(w->uhPath());
    // Read while w is alive, because shutdown deletes the file. The four bytes are the tag that
    // every RIFF container, and so every ANI file, begins with.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().left(4), "RIFF");
}

TEST(AnimatedPointers, OverrideStepsThroughTheFrames) {
    TestWindow w;
    Pointers& p = w->pointers();
    const AnimatedPointer* uh = p.animation(Cursor::thinking);
    ASSERT_NE(uh, nullptr);
    // Asks Qt afresh on each call, so the wait below sees the frame change. It needs an override
    // to be set, or it would dereference null.
    auto shown = [] { return QGuiApplication::overrideCursor()->pixmap().toImage(); };
    p.setOverride(Cursor::thinking);
    // Setting the override must begin at frame 0 at once, without waiting for the first timer
    // tick.
    EXPECT_EQ(shown(), uh->frames[0].pixmap().toImage());
    // The frames follow on their own timer; wait for one frame change.
    EXPECT_TRUE(eventually([&] { return shown() == uh->frames[1].pixmap().toImage(); }));
    p.setOverride(Cursor::standard);
}

TEST(AnimatedPointers, LadecursorReadsBackWhatTheWriterWrote) {
    QTemporaryDir dir;
    std::vector<QImage> frames;
    for (int i = 0; i < 12; ++i) {
        QImage img(32, 32, QImage::Format_ARGB32);
        // A different red for each frame reveals swapped or repeated ones: frame 5 gets 5 * 20 =
        // 100, the value looked for at the end, and the last gets 220, still within a byte.
        img.fill(QColor(i * 20, 0, 0, 255));
        frames.push_back(img);
    }
    const QString path = dir.filePath("~uh~.ani");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // ANI files count time in sixtieths of a second, so 15 comes back as 15 * 1000 / 60 = 250 ms.
    f.write(writeAni(frames, QPoint(3, 4), 15));
    // Closing flushes the buffered bytes; ladecursor opens the same path by itself and could
    // otherwise find an incomplete file.
    f.close();
    const std::optional<AnimatedPointer> a = ladecursor(path);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->frames.size(), 12u);
    EXPECT_EQ(a->durationsMs.front(), 250);
    EXPECT_EQ(a->frames[5].hotSpot(), QPoint(3, 4));
    EXPECT_EQ(a->frames[5].pixmap().toImage().pixelColor(10, 10), QColor(100, 0, 0));
}

TEST(AnimatedPointers, DamagedOrMissingFilesDoNotLoad) {
    QTemporaryDir dir;
    std::vector<QImage> frames(3, QImage(32, 32, QImage::Format_ARGB32));
    for (QImage& img : frames)
        img.fill(Qt::blue);
    // Two of the damaged files are cut from this valid one, so their missing end is the sole
    // reason for refusing them.
    const QByteArray good = writeAni(frames, QPoint(0, 0), 15);
    // The cut files still begin correctly but promise more data than follows; 12 bytes are just
    // the RIFF tag, the length and the form type. The other two have no valid beginning.
    const std::initializer_list<std::pair<const char*, QByteArray>> damaged = {
        {"truncated", good.left(good.size() / 2)},
        {"garbage", QByteArray(500, 'x')},
        {"empty", QByteArray()},
        {"header only", good.left(12)}};
    for (const auto& [name, bytes] : damaged) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_FALSE(ladecursor(path).has_value()) << name;
    }
    EXPECT_FALSE(ladecursor(dir.filePath("missing")).has_value());
}

TEST(AnimatedPointers, EachFallsBackToTheStaticClockOnItsOwn) {
    // Stand-ins that block one file at a time: a folder where the file would go cannot be
    // written, so that animation falls back while the other one loads.
    for (const char* blocked : {"~ei~.ani", "~uh~.ani"}) {
        SCOPED_TRACE(blocked);
        QTemporaryDir root;
        const QString tmp = root.filePath("tmp");
        // mkpath also creates the temp folder on the way. The obstacle has to exist before the
        // window is built, because the constructor writes the files.
        QDir().mkpath(tmp + "/" + blocked);
        Umgebung env;
        env.settingsPath = root.filePath("Quadrolix_x.mrk");
        env.tempFolder = tmp;
        env.programFile = QCoreApplication::applicationFilePath();
        env.betrachter = [] { return false; };
        {
            // Lives in a block of its own, so that its destructor has run before the checks on
            // what shutdown leaves behind.
            TForm1 window(env);
            TForm1Access form(window);
            const bool eiBlocked = QString(blocked) == "~ei~.ani";
            EXPECT_EQ(form.pointers().isAnimated(Cursor::opening), !eiBlocked);
            EXPECT_EQ(form.pointers().isAnimated(Cursor::thinking), eiBlocked);
            // Exactly one of the two is blocked in each pass, so this is the one that must be
            // registered without being animated.
            const Cursor fallback = eiBlocked ? Cursor::opening : Cursor::thinking;
            EXPECT_FALSE(form.pointers().isAnimated(fallback));
            EXPECT_TRUE(form.pointers().isRegistered(fallback));
            // The static clock comes from the same resource for both, so a blocked opening pointer
            // takes over the clock's hot spot in place of its own.
            EXPECT_EQ(form.pointers().cursor(fallback).hotSpot(), pointerResource("uh").hotSpot());
        }
        // Shutdown deletes the file it wrote and leaves the blocking folder alone.
        EXPECT_TRUE(QDir(tmp + "/" + blocked).exists());
        // Looks for the file that was not blocked: it was written and loaded, and must be gone
        // again after shutdown.
        EXPECT_FALSE(
            QFile::exists(tmp + (QString(blocked) == "~ei~.ani" ? "/~uh~.ani" : "/~ei~.ani")));
    }
}
