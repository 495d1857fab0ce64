// Costs of the high-score list: the scrambler, placement, and lesen/schreiben on a full file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "FullSettingsFile.h"
#include "HighScore.h"
#include "HighScoreStore.h"
#include "Scrambler.h"

using namespace quadrolix;
using quadrolix::bench::fullList;

namespace {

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

// A settings file with the options and all thirty lists.
struct FullFile {
    QTemporaryDir dir;
    QString path = dir.filePath("Quadrolix_x.mrk");
    FullFile() { bench::writeFullSettingsFile(path); }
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
