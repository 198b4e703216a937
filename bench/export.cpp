// Export of the steal order list at 1,000 / 10,000 / 65,535 rows, from the rows in memory to
// the file on disk: as .xls and as .xlsx, beside a peer in the same run, python3-xlwt writing
// the same rows as the same typed cells to a .xls. Ends with the ratios: the program's .xls
// time to the peer's, and its .xlsx time to its .xls time (medians when repeated). A .xls worksheet
// holds 65,535 rows below its header, so 65,535 is the longest list the .xls export writes.
#include "store/ListExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace tendrilo;

namespace {

const int sizes[] = {1000, 10000, 65535};

std::vector<ListRow> listOf(int rows) {
    // In the system's zone, as the store gives them.
    const QDateTime start(QDate(2024, 3, 1), QTime(12, 0), QTimeZone::systemTimeZone());
    const QStringList tags = {QStringLiteral("自己"), QStringLiteral("老王"),
                              QStringLiteral("小花🌸"), QStringLiteral("Farmer Joe")};
    const QStringList kinds = {QStringLiteral("草莓"), QStringLiteral("玉米"), QStringLiteral("鸡"),
                               QStringLiteral("葡萄")};
    std::vector<ListRow> list;
    list.reserve(std::size_t(rows));
    for (int i = 0; i < rows; ++i)
        list.push_back({i + 1, tags.at(i % tags.size()) + QString::number(i % 97),
                        kinds.at(i % kinds.size()), start.addSecs(97LL * i), i % 20000 - 5000});
    return list;
}

void exportToFile(benchmark::State& state, const char* extension) {
    const int rows = int(state.range(0));
    const std::vector<ListRow> list = listOf(rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list") + QLatin1String(extension));
    for (auto _ : state) {
        if (const std::optional<QString> failure = exportList(path, list)) {
            state.SkipWithError(failure->toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The peer times each of its writes itself, so its interpreter's start-up is left out.
void xlwtPeer(benchmark::State& state) {
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString rowsPath = dir.filePath(QStringLiteral("rows.tsv"));
    QFile tsv(rowsPath);
    if (!tsv.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the rows for the peer");
        return;
    }
    for (const ListRow& row : listOf(rows)) {
        tsv.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                      .arg(row.id)
                      .arg(row.playerid, row.gsname,
                           row.tqtime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                      .arg(row.alltime)
                      .toUtf8());
    }
    tsv.close();

    QProcess peer;
    peer.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(TENDRILO_BENCH_DIR "/export_peer.py"), rowsPath,
                dir.filePath(QStringLiteral("peer.xls")), QString::number(state.max_iterations)});
    for (auto _ : state) {
        while (!peer.canReadLine() && peer.waitForReadyRead(600000)) {
        }
        bool ok = false;
        const double seconds = peer.readLine().trimmed().toDouble(&ok);
        if (!ok) {
            state.SkipWithError(
                ("python3-xlwt peer failed: " + peer.readAllStandardError().toStdString()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
    peer.waitForFinished();
    state.SetItemsProcessed(state.iterations() * rows);
}

// Prints the runs as usual and keeps their times for the ratios: with --benchmark_repetitions,
// the median of the repetitions (the other aggregates, the mean, the deviation and its ratio to
// the mean, are no times to divide).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            milliseconds[run.run_name.function_name + '/' + run.run_name.args] =
                run.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    for (const int rows : sizes) {
        benchmark::RegisterBenchmark("xls", exportToFile, ".xls")
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("xlsx", exportToFile, ".xlsx")
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("xlwt", xlwtPeer)
            ->Arg(rows)
            ->Iterations(rows > 10000 ? 3 : 10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%8s %10s %10s %10s %10s %10s\n", "rows", "xls ms", "xlsx ms", "xlwt ms",
                "xls/xlwt", "xlsx/xls");
    for (const int rows : sizes) {
        const auto time = [&](const char* name) {
            const auto found = reporter.milliseconds.find(name + ("/" + std::to_string(rows)));
            return found == reporter.milliseconds.end() ? 0.0 : found->second;
        };
        const double xls = time("xls"), xlsx = time("xlsx"), peer = time("xlwt");
        std::printf("%8d %10.2f %10.2f %10.2f %10.3f %10.3f\n", rows, xls, xlsx, peer,
                    peer > 0 ? xls / peer : 0.0, xls > 0 ? xlsx / xls : 0.0);
    }
    return 0;
}
