// Refresh and pruning of the steal order list at 1,000 / 10,000 / 100,000 rows, on a real
// SQLite file in a temporary folder.
#include "store/StealList.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tendrilo;

namespace {

const QDateTime now(QDate(2024, 3, 1), QTime(12, 0));

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> database;
    std::unique_ptr<StealList> list;

    Fixture()
        : database(std::make_unique<Database>(dir.filePath(QStringLiteral("dbtou.db"))))
        , list(std::make_unique<StealList>(*database)) {}

    // Rows one minute apart, starting `firstOffsetMinutes` after now.
    void fill(int rows, int firstOffsetMinutes) {
        std::vector<QDateTime> ripenings;
        ripenings.reserve(std::size_t(rows));
        for (int i = 0; i < rows; ++i)
            ripenings.push_back(now.addSecs(60LL * (firstOffsetMinutes + i)));
        list->addFromForecast(QStringLiteral("草莓"), ripenings);
    }
};

void refresh(benchmark::State& state) {
    Fixture fixture;
    const int rows = int(state.range(0));
    fixture.fill(rows, -rows / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.list->refresh(now));
    state.SetComplexityN(rows);
}

// Half of the rows have ripened; the list is refilled outside the timing for each pass.
void prune(benchmark::State& state) {
    Fixture fixture;
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fixture.list->clear();
        fixture.fill(rows, -rows / 2);
        state.ResumeTiming();
        benchmark::DoNotOptimize(fixture.list->prune(now));
    }
    state.SetComplexityN(rows);
}

} // namespace

BENCHMARK(refresh)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(prune)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
