// Costs of the high-score list: the scrambler, placement, and lesen/schreiben on a full file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "HighScore.h"
#include "HighScoreStore.h"
#include "Options.h"
#include "Scrambler.h"

using namespace quadrolix;

namespace {

HighScoreList fullList() {
    HighScoreList l;
    for (int i = 0; i < kListLength; ++i)
        l[i] = completeLine(myformat2(i + 1) + scoreText(std::uint16_t(200 - 10 * i)),
                            u"Spieler Nummer " + toU16(i), u"SP");
    return l;
}

void BM_CodierenDecodieren(benchmark::State& state) {
    const std::u16string line = fullList()[0];
    for (auto _ : state) {
        std::u16string stored = codieren(line);
        benchmark::DoNotOptimize(decodieren(stored));
    }
}
BENCHMARK(BM_CodierenDecodieren);

void BM_PlaceAndComplete(benchmark::State& state) {
    const HighScoreList list = fullList();
    for (auto _ : state) {
        HighScoreList l = list;
        const auto at = placeScore(l, u"155");
        l[*at] = completeLine(l[*at], u"Erika Mustermann", u"SP");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_PlaceAndComplete);

// A settings file with the options and all thirty lists (3 modes x 10 shapes).
struct FullFile {
    QTemporaryDir dir;
    QString path = dir.filePath("Quadrolix_x.mrk");
    FullFile() {
        saveOptions(path, Options{});
        HighScoreStore store(path);
        for (int mode = 0; mode < 3; ++mode)
            for (int boxes : {527, 405, 299, 187, 135, 45, 147, 117, 131, 179})
                store.schreiben(listSection(modeName(mode), boxes), fullList());
    }
};

void BM_LesenFullFile(benchmark::State& state) {
    FullFile file;
    HighScoreStore store(file.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.lesen(u"Zerstreut179"));
}
BENCHMARK(BM_LesenFullFile)->Unit(benchmark::kMicrosecond);

// Includes the atomic replace of the file (temporary file, flush to disk, rename).
void BM_SchreibenFullFile(benchmark::State& state) {
    FullFile file;
    HighScoreStore store(file.path);
    const HighScoreList list = fullList();
    for (auto _ : state)
        store.schreiben(u"Exakt187", list);
}
BENCHMARK(BM_SchreibenFullFile)->Unit(benchmark::kMicrosecond);

} // namespace
