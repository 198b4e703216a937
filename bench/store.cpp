// Refresh and pruning of the steal order list at 1,000 / 10,000 / 100,000 rows, on a real
// SQLite file in a temporary folder, in CPU time. The whole command beside a plain C program
// doing the same work is list_refresh.py's.
#include "ListFixture.h"
#include "QtBenchmarkMain.h"
#include "store/StealList.h"

#include <benchmark/benchmark.h>

#include <ctime>

using namespace tendrilo;
using bench::now;

namespace {

// This thread's CPU time in seconds: the other engineers' builds load the machine, which
// stretches wall time but not the work done here.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The program's rebuild, in CPU time per pass.
void rebuild(benchmark::State& state, bool prune) {
    bench::ListFixture fixture;
    const int rows = int(state.range(0));
    fixture.fill(rows);
    double program = 0;
    for (auto _ : state) {
        if (prune) {
            state.PauseTiming();
            fixture.fill(rows);
            state.ResumeTiming();
        }
        const double start = cpuSeconds();
        benchmark::DoNotOptimize(prune ? fixture.list->prune(now) : fixture.list->refresh(now));
        program += cpuSeconds() - start;
    }
    state.counters["cpu_ms"] = program / double(state.iterations()) * 1000;
}

} // namespace

BENCHMARK_CAPTURE(rebuild, refresh, false)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuild, prune, true)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

TENDRILO_BENCHMARK_MAIN()
