// The alarm's planning tick, the one that reads the list, at 1,000 / 10,000 / 100,000 rows on a
// real SQLite file: the change check every tick does, and the choice of the target after a
// change. Half of the rows have ripened.
#include "ListFixture.h"
#include "QtBenchmarkMain.h"
#include "alarm/AlarmPlanner.h"

#include <benchmark/benchmark.h>

using namespace tendrilo;
using bench::now;

namespace {

void planningTick(benchmark::State& state) {
    bench::ListFixture fixture;
    fixture.fill(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.list->version());
        benchmark::DoNotOptimize(planFromList(*fixture.list, now, 120, now.addSecs(120), {}));
    }
    state.SetLabel("goal < 2 ms at 100k");
}

void changeCheck(benchmark::State& state) {
    bench::ListFixture fixture;
    fixture.fill(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.list->version());
}

} // namespace

BENCHMARK(planningTick)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(changeCheck)->Arg(10000)->Unit(benchmark::kMicrosecond);

TENDRILO_BENCHMARK_MAIN()
