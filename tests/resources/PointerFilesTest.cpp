// Pointer files: .cur and .ani written and read back, and damaged files refused without harm.
#include "AniCursor.h"
#include "CursorFile.h"
#include "LittleEndian.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <random>

using namespace quadrolix;

namespace {

// The picture follows from its size and seed alone, so a test can make the expected one again. The
// seed moves the transparent diagonals and the red values, which makes frames with neighbouring
// seeds tell apart. Masking with 0xFF wraps large values: at x = 37, 7 * 37 = 259 becomes 3.
QImage sampleImage(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = (x + y + seed) % 3 == 0 ? 0 : 255; // transparent and opaque pixels
            image.setPixel(x, y, qRgba((x * 7 + seed) & 0xFF, (y * 11) & 0xFF, (x ^ y) & 0xFF, a));
        }
    return image;
}

// Straight-alpha pixels compare only where they are visible.
void expectSamePixels(const QImage& actual, const QImage& expected) {
    // Sizes must agree first, or the loops would read outside the smaller image. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
            ASSERT_EQ(qAlpha(a), qAlpha(e)) << x << "," << y;
            // sampleImage gives transparent pixels a colour too, and a file format or a conversion
            // may drop it. Demanding it back would fail on a difference nobody can see.
            if (qAlpha(e) != 0) {
                ASSERT_EQ(a, e) << x << "," << y;
            }
        }
}

// A hand-made animated pointer: frames, an optional sequence and rate table, chunk by chunk.
struct AniBuilder {
    // Each entry is the content of a whole pointer file, stored as one "icon" chunk.
    std::vector<QByteArray> icons;
    // This is set by hand and not taken from icons.size(), so that a test can announce a number of
    // frames that the file does not hold.
    quint32 announcedFrames = 0;
    quint32 steps = 0;
    // Rates count jiffies of 1/60 second, so 10 lasts 166 ms. The rates table, where present,
    // gives each step its own value.
    quint32 rate = 10;
    // Bit 0 says that frames are stored as icon files, and bit 1 that a sequence table is in use.
    // Tests with a sequence therefore set 3.
    quint32 flags = 1;
    std::vector<quint32> seq;
    std::vector<quint32> rates;

    // Chunk sizes are known only once the content is written, so the two outer ones start as 0 and
    // are patched at the end. Nothing is checked here: fields that contradict each other go out as
    // they are, which the tests of damaged files need.
    QByteArray build() const {
        ByteWriter out;
        out.tag("RIFF");
        out.u32(0);
        out.tag("ACON");
        out.tag("anih");
        out.u32(36);
        // Nine numbers of four bytes make the 36 announced above, and the first of them repeats
        // that size as part of the header itself.
        for (quint32 v : {36u, announcedFrames, steps, 0u, 0u, 0u, 0u, rate, flags})
            out.u32(v);
        if (!rates.empty()) {
            out.tag("rate");
            out.u32(quint32(4 * rates.size()));
            for (quint32 v : rates)
                out.u32(v);
        }
        if (!seq.empty()) {
            // Chunk tags are four bytes long, so the blank at the end belongs to the name.
            out.tag("seq ");
            out.u32(quint32(4 * seq.size()));
            for (quint32 v : seq)
                out.u32(v);
        }
        out.tag("LIST");
        const qsizetype at = out.size();
        out.u32(0);
        out.tag("fram");
        for (const QByteArray& icon : icons) {
            out.tag("icon");
            out.u32(quint32(icon.size()));
            out.bytes(icon);
            // RIFF chunks start at even offsets. The padding byte is not counted in the chunk's
            // own size, but it does count in the size of the list around it.
            if (icon.size() & 1) out.u8(0);
        }
        // The size covers what follows its own four bytes. With no icons only "fram" follows,
        // which gives 4.
        out.patch32(at, quint32(out.size() - at - 4));
        // The outer size leaves out the first 8 bytes, the RIFF tag and the size field itself.
        // This must come last, when the final length is known.
        out.patch32(4, quint32(out.size() - 8));
        return out.take();
    }
};

// A pointer file whose one image is stored as PNG, as newer writers do.
QByteArray pngCur(const QImage& image, QPoint hot) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    ByteWriter out;
    for (int v : {0, 2, 1})
        out.u16(v);
    // The directory has one byte for each dimension, so 256 is stored as 0 and 300 as 44. The true
    // size stands in the PNG data.
    out.u8(image.width() & 0xFF);
    out.u8(image.height() & 0xFF);
    out.u8(0);
    out.u8(0);
    // In a pointer file these two fields hold the hot spot, where an icon file has colour planes
    // and bit depth.
    out.u16(hot.x());
    out.u16(hot.y());
    out.u32(quint32(png.size()));
    // The image starts right after the 6-byte file header and one directory entry of 16 bytes.
    out.u32(22);
    out.bytes(png);
    return out.take();
}

} // namespace

TEST(CursorFile, ReadsPngEntriesAndRefusesOversizedOnes) {
    const QImage image = sampleImage(20, 12, 2);
    const auto frame = readCur(pngCur(image, QPoint(3, 4)));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->hotSpot, QPoint(3, 4));
    expectSamePixels(frame->image, image);
    // The entry's width byte reads 44 for 300, so the entry alone does not show that the image is
    // too wide.
    EXPECT_FALSE(readCur(pngCur(sampleImage(300, 2, 0), {})));
    // A header that claims 65536 x 65536 pixels is refused before anything is decoded.
    QByteArray forged = pngCur(image, {});
    // The PNG begins at 22. Its width follows 8 bytes of signature and 8 of chunk length and tag,
    // and is stored high byte first. Setting that first byte turns 20 into 0x01000014, over 16
    // million; byte 20 does the same to the height.
    forged[22 + 16] = 1;
    forged[22 + 20] = 1;
    EXPECT_FALSE(readCur(forged));
}

// The sizes sit at the format's edges. 1 x 1 is the smallest, widths 7 and 33 leave mask rows that
// need padding, and 256 is the largest width a directory entry can express. One pixel more must be
// refused below.
TEST(CursorFile, RoundTripKeepsPixelsAlphaAndHotSpot) {
    for (QSize size : {QSize(1, 1), QSize(7, 5), QSize(32, 32), QSize(33, 17), QSize(256, 256)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage image = sampleImage(size.width(), size.height(), 3);
        // The hot spot lies in the last column, (6, 2) for 7 x 5, so an error in x that stays
        // hidden at 0 shows up.
        const QPoint hot(size.width() - 1, size.height() / 2);
        const QByteArray cur = writeCur(image, hot);
        ASSERT_FALSE(cur.isEmpty());
        const auto frame = readCur(cur);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->hotSpot, hot);
        expectSamePixels(frame->image, image);
    }
    // The writer reports failure as an empty array, both for a side above 256 and for a null
    // image.
    EXPECT_TRUE(writeCur(sampleImage(257, 4, 0), {}).isEmpty());
    EXPECT_TRUE(writeCur(QImage(), {}).isEmpty());
}

// The round trip above would also pass if reader and writer shared the same mistake. Reading the
// file with Qt's code tests the writer independently.
TEST(CursorFile, QtsOwnIconReaderAgreesWithOurWriter) {
    const QImage image = sampleImage(32, 32, 5);
    const QImage viaQt = QImage::fromData(writeCur(image, QPoint(4, 9)), "CUR");
    if (viaQt.isNull()) GTEST_SKIP() << "Qt's icon plugin is not installed";
    expectSamePixels(viaQt.convertToFormat(QImage::Format_ARGB32), image);
}

TEST(CursorFile, ReadsPaletteBitmapsWithTheirMask) {
    // A 2 x 2 one-bit pointer: palette black, white; rows bottom-up; AND mask makes (1, 0) clear.
    ByteWriter out;
    for (int v : {0, 2, 1})
        out.u16(v);
    // Width, height, number of colours and a reserved byte, followed by the hot spot (1, 0) as two
    // 16-bit numbers.
    for (int v : {2, 2, 0, 0})
        out.u8(v);
    out.u16(1);
    out.u16(0);
    // The length adds up from a 40-byte header, two palette entries of 4 bytes, two colour rows
    // and two mask rows. Two one-bit pixels need only part of a byte, but each row is padded to 4.
    out.u32(40 + 8 + 8 + 8);
    out.u32(22);
    // The header gives the height as 4 for a picture of 2 rows, because it counts the colour rows
    // and the mask rows together.
    for (quint32 v : {40u, 2u, 4u})
        out.u32(v);
    out.u16(1);
    out.u16(1);
    // The six remaining header fields stay zero, which means no compression and the full palette
    // for the bit depth, two colours here.
    for (int i = 0; i < 6; ++i)
        out.u32(0);
    out.u32(0x000000);
    out.u32(0xFFFFFF);
    // Colour rows (bottom row first): bottom = white, black; top = black, white.
    for (quint32 v : {0x80u, 0x40u})
        out.u32(v);
    // Mask rows: bottom none; top (1, 0) transparent.
    for (quint32 v : {0x00u, 0x40u})
        out.u32(v);
    // The highest bit is the leftmost pixel. 0x80 is binary 10, white then black, for the bottom
    // row; 0x40 is 01, black then white, for the top one. In the mask 0x40 hides the top right
    // pixel, whose white is therefore not checked.
    const auto frame = readCur(out.take());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->hotSpot, QPoint(1, 0));
    EXPECT_EQ(frame->image.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(frame->image.pixel(1, 0)), 0);
    EXPECT_EQ(frame->image.pixel(0, 1), qRgba(255, 255, 255, 255));
    EXPECT_EQ(frame->image.pixel(1, 1), qRgba(0, 0, 0, 255));
}

TEST(CursorFile, RefusesDamagedFiles) {
    const QByteArray good = writeCur(sampleImage(16, 16, 1), QPoint(2, 2));
    // Works on a copy, so each case differs from the good file in one 32-bit field only. Offsets
    // 14 and 18 are the entry's data length and data offset; the bitmap header starts at 22, with
    // width at +4, height at +8 and compression at +16.
    auto patched = [&good](int pos, quint32 v) {
        QByteArray b = good;
        ByteWriter w;
        w.u32(v);
        b.replace(pos, 4, w.take());
        return b;
    };
    struct Case {
        const char* what;
        QByteArray data;
    };
    // An odd height such as 33 cannot be split into equal colour and mask parts; the 16-pixel
    // image needs 32. The length 0xFFFFFFFF and the offset near 2^31 also catch sums that overflow
    // in 32 bits.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"garbage", QByteArray("this is not a pointer file at all")},
        {"no images", good.left(4) + QByteArray("\0\0", 2) + good.mid(6)},
        {"image offset past the end", patched(18, 0x7FFFFFF0)},
        {"image length past the end", patched(14, 0xFFFFFFFF)},
        {"bitmap width zero", patched(22 + 4, 0)},
        {"bitmap width huge", patched(22 + 4, 100000)},
        {"bitmap height odd", patched(22 + 8, 33)},
        {"bitmap header size huge", patched(22, 0xFFFFFF00)},
        {"compressed", patched(22 + 16, 1)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(readCur(c.data)) << c.what;
    // The bound is 512 bytes below the full size, half of 16 x 16 pixels at four bytes each. Each
    // length tried lacks more than that; shorter cuts are not covered here.
    for (qsizetype n = 0; n < good.size() - 16 * 16 * 4 / 2; ++n)
        EXPECT_FALSE(readCur(good.left(n))) << "truncated to " << n;
}

TEST(CursorFile, SeveralSizesInOneFileEachWithItsHotSpot) {
    const QImage small = sampleImage(32, 32, 1), big = sampleImage(64, 64, 2);
    // The smaller image comes first, and the case without a preference relies on that order. Each
    // frame brings its own hot spot, so a reader that returned one image with the other's hot spot
    // would be caught.
    const QByteArray both = writeCur(std::vector<CursorFrame>{{small, {1, 3}}, {big, {2, 6}}});
    const QByteArray onlySmall = writeCur(small, {1, 3});
    struct Case {
        const char* what;
        // A reference avoids copying the files; both and onlySmall live until the end of the test.
        const QByteArray& data;
        int preferred;
        int width;
        QPoint hotSpot;
    };
    // The choice goes by width: 40 takes 64 because 32 is too narrow, 16 takes 32 as the narrowest
    // that is wide enough, and 128 falls back to 64 since nothing reaches it. A file never fails
    // merely for lacking the preferred size.
    const Case cases[] = {
        {"no preference: the first", both, 0, 32, {1, 3}},
        {"the exact size", both, 32, 32, {1, 3}},
        {"the exact larger size", both, 64, 64, {2, 6}},
        {"the narrowest at least as wide", both, 40, 64, {2, 6}},
        {"smaller than all: the narrowest", both, 16, 32, {1, 3}},
        {"larger than all: the widest", both, 128, 64, {2, 6}},
        {"one size only", onlySmall, 64, 32, {1, 3}},
    };
    for (const Case& c : cases) {
        const auto frame = readCur(c.data, c.preferred);
        ASSERT_TRUE(frame) << c.what;
        EXPECT_EQ(frame->image.width(), c.width) << c.what;
        EXPECT_EQ(frame->hotSpot, c.hotSpot) << c.what;
        expectSamePixels(frame->image, c.width == 32 ? small : big);
    }
    // Qt's own reader sees both images too.
    QByteArray copy = both;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "cur");
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_TRUE(writeCur(std::vector<CursorFrame>{}).isEmpty());
}

TEST(AniCursor, EmbeddedAnimationsHoldTheDoubleSizeToo) {
    for (const char* name : {"uh_", "ei"}) {
        SCOPED_TRACE(name);
        const QByteArray data = animatedPointerData(QString::fromLatin1(name), 2);
        // The scale 1 file is read without a preferred size and supplies the values that the dense
        // steps are measured against.
        const auto designed = readAni(animatedPointerData(QString::fromLatin1(name), 1));
        const auto dense = readAni(data, 64);
        ASSERT_TRUE(designed);
        ASSERT_TRUE(dense);
        // The loop below uses the same index in both lists, so their lengths must agree first.
        ASSERT_EQ(dense->steps.size(), designed->steps.size());
        // The double-density file holds the designed frames too.
        const auto small = readAni(data, 32);
        ASSERT_TRUE(small);
        EXPECT_EQ(small->steps.front().image, designed->steps.front().image);
        for (size_t i = 0; i < dense->steps.size(); ++i) {
            EXPECT_EQ(dense->steps[i].image.size(), QSize(64, 64));
            // Only the geometry doubles: a hot spot of (6, 0) becomes (12, 0), while the duration
            // stays the same so that both forms run at one speed.
            EXPECT_EQ(dense->steps[i].hotSpot, designed->steps[i].hotSpot * 2);
            EXPECT_EQ(dense->steps[i].durationMs, designed->steps[i].durationMs);
        }
    }
}

TEST(AniCursor, EmbeddedAnimationsLoadFromTheirFiles) {
    struct Case {
        const char* name;
        int frames;
        // Milliseconds are cut to whole numbers: 15 jiffies are exactly 250, and 10 jiffies are
        // 166.67, which becomes 166.
        int ms;
        QPoint hotSpot;
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : {Case{"uh_", 12, 250, {0, 0}}, Case{"ei", 9, 166, {6, 0}}}) {
        SCOPED_TRACE(c.name);
        const QByteArray data = animatedPointerData(QString::fromLatin1(c.name));
        ASSERT_FALSE(data.isEmpty());
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".ani");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        // Closing writes out what is still buffered. Without it loadAni, which opens the file by
        // its path, could find it incomplete.
        file.close();
        const auto ani = loadAni(path);
        ASSERT_TRUE(ani);
        EXPECT_EQ(ani->frameCount, c.frames);
        // This has to stop the test on a mismatch, because the frame in the middle is indexed
        // further down.
        ASSERT_EQ(ani->steps.size(), size_t(c.frames));
        EXPECT_EQ(ani->hotSpot(), c.hotSpot);
        for (const AniStep& step : ani->steps) {
            EXPECT_EQ(step.durationMs, c.ms);
            EXPECT_EQ(step.hotSpot, c.hotSpot);
            EXPECT_EQ(step.image.size(), QSize(32, 32));
        }
        // The frames differ: it is an animation.
        EXPECT_NE(ani->steps.front().image, ani->steps[c.frames / 2].image);
    }
    EXPECT_TRUE(animatedPointerData("nichts").isEmpty());
    EXPECT_FALSE(loadAni(dir.filePath("missing.ani")));
}

TEST(AniCursor, WriterRoundTrip) {
    std::vector<QImage> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(sampleImage(24, 24, i));
    // The last argument is the rate in jiffies: 15 * 1000 / 60 gives the 250 ms expected for each
    // step.
    const auto ani = readAni(writeAni(frames, QPoint(5, 7), 15));
    ASSERT_TRUE(ani);
    EXPECT_EQ(ani->frameCount, 4);
    ASSERT_EQ(ani->steps.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ani->steps[i].durationMs, 250);
        EXPECT_EQ(ani->steps[i].hotSpot, QPoint(5, 7));
        expectSamePixels(ani->steps[i].image, frames[i]);
    }
    // No frames and a rate of zero are both refused with an empty array, so a caller has to check
    // for that before saving the result.
    EXPECT_TRUE(writeAni({}, {}, 15).isEmpty());
    EXPECT_TRUE(writeAni(frames, {}, 0).isEmpty());
}

TEST(AniCursor, SequenceAndRateTablesOrderAndTimeTheSteps) {
    AniBuilder b;
    // The two frames have different hot spots, so the checks below can tell from the hot spot
    // alone which frame a step shows.
    b.icons = {writeCur(sampleImage(8, 8, 0), {1, 1}), writeCur(sampleImage(8, 8, 1), {2, 2})};
    b.announcedFrames = 2;
    b.steps = 3;
    b.flags = 3;
    // Three steps are played from two frames, starting with the second. frameCount must stay 2
    // while steps grows to 3.
    b.seq = {1, 0, 1};
    // Rates belong to steps and not to frames. At 60 jiffies a second, 3 gives 50 ms and 6 gives
    // 100 ms, although steps 0 and 2 show the same frame.
    b.rates = {3, 6, 0};
    const auto ani = readAni(b.build());
    ASSERT_TRUE(ani);
    EXPECT_EQ(ani->frameCount, 2);
    ASSERT_EQ(ani->steps.size(), 3u);
    EXPECT_EQ(ani->steps[0].hotSpot, QPoint(2, 2));
    EXPECT_EQ(ani->steps[1].hotSpot, QPoint(1, 1));
    EXPECT_EQ(ani->steps[0].durationMs, 50);
    EXPECT_EQ(ani->steps[1].durationMs, 100);
    EXPECT_EQ(ani->steps[2].durationMs, 16); // a zero rate is one jiffy, never a spinning timer
}

TEST(AniCursor, RefusesDamagedFiles) {
    const QByteArray icon = writeCur(sampleImage(8, 8, 0), {0, 0});
    // Each call returns a fresh builder whose numbers agree: two icons, two announced frames, two
    // steps. Every block below then spoils one aspect, so a refusal points to that aspect.
    auto base = [&icon] {
        AniBuilder b;
        b.icons = {icon, icon};
        b.announcedFrames = 2;
        b.steps = 2;
        return b;
    };
    struct Case {
        const char* what;
        QByteArray data;
    };
    // The length 12 is given because the literal contains zero bytes; without it the array would
    // end after the fifth byte.
    std::vector<Case> cases = {{"empty", {}},
                               {"garbage", QByteArray(200, 'x')},
                               {"riff of another kind", QByteArray("RIFF\x04\0\0\0WAVE", 12)}};
    {
        AniBuilder b = base();
        b.announcedFrames = 0;
        cases.push_back({"zero frames", b.build()});
    }
    {
        AniBuilder b = base();
        b.icons.clear();
        cases.push_back({"empty frame list", b.build()});
    }
    {
        AniBuilder b = base();
        b.announcedFrames = 0xFFFFFFFF;
        cases.push_back({"huge frame count", b.build()});
    }
    {
        AniBuilder b = base();
        b.announcedFrames = 3;
        cases.push_back({"fewer frames than announced", b.build()});
    }
    {
        AniBuilder b = base();
        b.flags = 3;
        b.steps = 2;
        // Two frames have the indices 0 and 1, so 2 is the first one past the end.
        b.seq = {0, 2};
        cases.push_back({"sequence past the last frame", b.build()});
    }
    {
        AniBuilder b = base();
        b.flags = 3;
        // 0x40000000 steps at four bytes each come to 2^32, which is 0 in 32-bit arithmetic. A
        // size check done that way would let the table of two entries pass.
        b.steps = 0x40000000;
        b.seq = {0, 1};
        cases.push_back({"huge step count", b.build()});
    }
    {
        AniBuilder b = base();
        // One rate for two steps leaves the second without a duration, and the file is refused
        // rather than falling back to the header's rate.
        b.rates = {5};
        cases.push_back({"rate table too short", b.build()});
    }
    {
        AniBuilder b = base();
        b.flags = 0;
        cases.push_back({"raw bitmap frames", b.build()});
    }
    {
        AniBuilder b = base();
        // One bad frame makes the whole file invalid, even though the first one is readable.
        b.icons[1] = QByteArray("not a pointer");
        cases.push_back({"damaged frame", b.build()});
    }
    {
        QByteArray data = base().build();
        ByteWriter w;
        w.u32(0x7FFFFFFF);
        // The size field sits at 16, after RIFF, the outer size, ACON and the anih tag, each four
        // bytes long.
        data.replace(16, 4, w.take()); // anih chunk size
        cases.push_back({"chunk larger than the file", data});
    }
    for (const Case& c : cases)
        EXPECT_FALSE(readAni(c.data)) << c.what;

    // Every truncation of a real file fails cleanly.
    const QByteArray real = animatedPointerData("uh_");
    ASSERT_FALSE(real.isEmpty());
    // Steps of 7 keep the test short. As 7 is odd, the cuts still fall on every alignment within
    // the four-byte fields.
    for (qsizetype n = 0; n < real.size(); n += 7)
        ASSERT_FALSE(readAni(real.left(n))) << "truncated to " << n;
}

TEST(AniCursor, RandomDamageNeverCrashes) {
    const QByteArray real = animatedPointerData("ei");
    ASSERT_FALSE(real.isEmpty());
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
    std::mt19937 rng(1234);
    int parsed = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray data = real;
        const int flips = 1 + int(rng() % 8);
        for (int i = 0; i < flips; ++i) {
            // Aim at the headers, where damage changes the structure.
            const qsizetype pos = rng() % 2 ? rng() % 200 : rng() % data.size();
            data[pos] = char(rng());
        }
        const auto ani = readAni(data);
        // Damage may miss everything the reader checks, so both outcomes are accepted. A file that
        // does parse must still have frames and positive durations, since a step of 0 ms would
        // make a player's timer fire without pause.
        if (ani) {
            ++parsed;
            EXPECT_GT(ani->frameCount, 0);
            for (const AniStep& step : ani->steps)
                EXPECT_GT(step.durationMs, 0);
        }
    }
    SUCCEED() << parsed << " damaged files still parsed";
}
