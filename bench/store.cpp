// Refresh and pruning of the steal order list at 1,000 / 10,000 / 100,000 rows, on a real
// SQLite file in a temporary folder, each beside a run of the same statements through SQLite's
// own interface in this process (reading the resulting view into plain structs). x_raw is the
// ratio of their CPU times: the cost of going through Qt.
#include "ListFixture.h"
#include "QtBenchmarkMain.h"
#include "store/ListStatements.h"
#include "store/StealList.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <ctime>
#include <memory>
#include <string>

using namespace tendrilo;
using bench::now;

namespace {

// The same file through a connection of SQLite's own, set up as Database sets up its own.
class RawConnection {
public:
    explicit RawConnection(const QString& path) {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        sqlite3_busy_timeout(m_db, 5000);
        run("PRAGMA cache_size = -65536");
    }
    ~RawConnection() { sqlite3_close(m_db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    struct Row {
        sqlite3_int64 id;
        std::string playerid;
        std::string gsname;
        std::string tqtime;
        int alltime;
    };

    void rebuild(bool dropExpired) {
        run("BEGIN IMMEDIATE");
        sqlite3_stmt* last = prepare(statements::lastId);
        sqlite3_step(last);
        const sqlite3_int64 lastId = sqlite3_column_int64(last, 0);
        sqlite3_finalize(last);
        sqlite3_stmt* renumber = prepare(statements::renumberWithMinutes);
        sqlite3_bind_int64(renumber, sqlite3_bind_parameter_index(renumber, ":origin"),
                           now.toMSecsSinceEpoch() - 30000);
        sqlite3_bind_int64(renumber, sqlite3_bind_parameter_index(renumber, ":last"), lastId);
        sqlite3_bind_int(renumber, sqlite3_bind_parameter_index(renumber, ":keepExpired"),
                         dropExpired ? 0 : 1);
        step(renumber);
        sqlite3_stmt* remove = prepare(statements::deleteOldRows);
        sqlite3_bind_int64(remove, sqlite3_bind_parameter_index(remove, ":last"), lastId);
        step(remove);
        sqlite3_stmt* count = prepare(statements::countExpiredAndUnreadable);
        sqlite3_step(count);
        benchmark::DoNotOptimize(sqlite3_column_int(count, 0) + sqlite3_column_int(count, 1));
        sqlite3_finalize(count);
        run("COMMIT");
        benchmark::DoNotOptimize(
            select(dropExpired ? statements::selectStoreOrder : statements::selectSorted));
    }

private:
    sqlite3_stmt* prepare(const char* statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(m_db, statement, -1, &prepared, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(m_db));
        return prepared;
    }
    void step(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            qFatal("%s", sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
    }
    void run(const char* statement) { step(prepare(statement)); }

    std::vector<Row> select(const char* statement) {
        sqlite3_stmt* query = prepare(statement);
        const auto text = [query](int column) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, column)),
                               std::size_t(sqlite3_column_bytes(query, column)));
        };
        std::vector<Row> rows;
        while (sqlite3_step(query) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int64(query, 0), text(1), text(2), text(3),
                            sqlite3_column_int(query, 4)});
        sqlite3_finalize(query);
        return rows;
    }

    sqlite3* m_db = nullptr;
};

// This thread's CPU time in seconds: the other engineers' builds load the machine, which
// stretches wall time but not the work done here.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Each pass runs the program's rebuild and then the raw one on the same rows, so both meet the
// same load; the counters give their CPU times per pass and the ratio.
void rebuild(benchmark::State& state, bool prune) {
    bench::ListFixture fixture;
    const int rows = int(state.range(0));
    fixture.fill(rows);
    RawConnection connection(fixture.database->path());
    double program = 0;
    double raw = 0;
    for (auto _ : state) {
        for (bool direct : {false, true}) {
            if (prune) {
                state.PauseTiming();
                fixture.fill(rows);
                state.ResumeTiming();
            }
            const double start = cpuSeconds();
            if (direct)
                connection.rebuild(prune);
            else
                benchmark::DoNotOptimize(prune ? fixture.list->prune(now)
                                               : fixture.list->refresh(now));
            (direct ? raw : program) += cpuSeconds() - start;
        }
    }
    const double passes = double(state.iterations());
    state.counters["program_ms"] = program / passes * 1000;
    state.counters["raw_ms"] = raw / passes * 1000;
    state.counters["x_raw"] = program / raw;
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
