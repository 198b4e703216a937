// The alarm's planning tick, the one that reads the list, at 1,000 / 10,000 / 100,000 rows on a
// real SQLite file: the change check every tick does, and the choice of the target after a
// change. Half of the rows have ripened.
#include "alarm/AlarmPlanner.h"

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

    explicit Fixture(int rows)
        : database(std::make_unique<Database>(dir.filePath(QStringLiteral("dbtou.db"))))
        , list(std::make_unique<StealList>(*database)) {
        std::vector<QDateTime> ripenings;
        ripenings.reserve(std::size_t(rows));
        for (int i = 0; i < rows; ++i)
            ripenings.push_back(now.addSecs(60LL * (i - rows / 2)));
        list->addFromForecast(QStringLiteral("草莓"), ripenings);
    }
};

void planningTick(benchmark::State& state) {
    const Fixture fixture(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.list->version());
        benchmark::DoNotOptimize(planFromList(*fixture.list, now, 120, {}));
    }
}

void changeCheck(benchmark::State& state) {
    const Fixture fixture(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.list->version());
}

} // namespace

BENCHMARK(planningTick)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(changeCheck)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
