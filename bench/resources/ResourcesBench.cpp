// How long the program takes to get its pictures and pointers out of the embedded resources.
#include "AniCursor.h"
#include "Pictures.h"

#include <benchmark/benchmark.h>

using namespace quadrolix;

// One iteration fetches every named picture, so the reported time is for the whole set; the names
// are listed before the loop, untimed.
static void AllPictures(benchmark::State& state) {
    const QStringList names = pictureNames();
    for (auto _ : state)
        for (const QString& name : names)
            benchmark::DoNotOptimize(picture(name));
    // Divides the time into a mean per picture: 500 us with 50 names is 10 us each.
    state.counters["pictures"] = double(names.size());
}
BENCHMARK(AllPictures)->Unit(benchmark::kMicrosecond);

static void AllPointers(benchmark::State& state) {
    const QStringList names = pointerNames();
    for (auto _ : state)
        for (const QString& name : names)
            benchmark::DoNotOptimize(pointerShape(name));
}
BENCHMARK(AllPointers)->Unit(benchmark::kMicrosecond);

static void AnimatedPointers(benchmark::State& state) {
    // Both pointers' bytes are fetched before the loop, so the time is that of two readAni calls
    // together, without the fetching.
    const QByteArray egg = animatedPointerData("ei");
    const QByteArray clock = animatedPointerData("uh_");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAni(egg));
        benchmark::DoNotOptimize(readAni(clock));
    }
}
BENCHMARK(AnimatedPointers)->Unit(benchmark::kMicrosecond);
