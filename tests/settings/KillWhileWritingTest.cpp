// The settings file when the program is killed at any moment while the end of a game writes its
// list: never truncated, never lost, never missing a list it held, and every other line kept.
#include "HighScore.h"
#include "HighScoreStore.h"
#include "Options.h"
#include "Scrambler.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

using namespace quadrolix;

namespace {

const std::u16string kSections[] = {u"Standard45", u"Exakt187", u"Zerstreut527"};

// Points of each place, as three digits.
std::vector<std::u16string> pointsOf(const HighScoreList& lines) {
    std::vector<std::u16string> out;
    for (const std::u16string& l : lines)
        out.push_back(l.substr(4, 3));
    return out;
}

} // namespace

TEST(KilledWhileWriting, TwoHundredKillsLoseNoList) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quadrolix_x.mrk"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; kept by the player\n[optionen]\nstelle=5\nstatus=1\nhell=2\nantwort=1\n");
    }
    HighScoreStore store(path);
    for (const std::u16string& s : kSections) {
        HighScoreList lines;
        for (int i = 0; i < kListLength; ++i)
            lines[std::size_t(i)] = completeLine(
                myformat2(i + 1) + scoreText(std::uint16_t(100 - 10 * i)), u"Start", u"SP");
        store.schreiben(s, lines);
    }
    std::map<std::u16string, std::vector<std::u16string>> last;
    for (const std::u16string& s : kSections)
        last[s] = pointsOf(store.lesen(s));

    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int kill = 0; kill < 200; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(LIST_WRITER), {path, QString::number(rng())});
        ASSERT_TRUE(writer.waitForStarted());
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        writer.kill(); // SIGKILL
        writer.waitForFinished();

        // The file is whole: the note, the options, every list with ten readable lines whose
        // points at each place never went down (scores only push in from above).
        const QByteArray bytes = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        ASSERT_TRUE(bytes.startsWith("; kept by the player\n[optionen]\n")) << kill;
        ASSERT_TRUE(bytes.endsWith('\n')) << kill;
        const SettingsFile file(path);
        ASSERT_EQ(file.readInteger(u"optionen", u"hell", -1), 2) << kill;
        ASSERT_NE(file.readInteger(u"optionen", u"stelle", -1), -1) << kill;
        for (const std::u16string& s : kSections) {
            const HighScoreList lines = store.lesen(s);
            for (int i = 0; i < kListLength; ++i) {
                const std::u16string& l = lines[std::size_t(i)];
                ASSERT_NE(l, std::u16string(kDamagedLine)) << kill << " place " << i + 1;
                ASSERT_EQ(l.substr(0, 4), myformat2(i + 1)) << kill;
                ASSERT_GE(l.size(), 37u) << kill;
            }
            const std::vector<std::u16string> now = pointsOf(lines);
            for (int i = 0; i < kListLength; ++i)
                ASSERT_GE(now[std::size_t(i)], last[s][std::size_t(i)]) << kill << " place " << i;
            last[s] = now;
        }
    }
}
