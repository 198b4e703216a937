// Export of the steal order list to a .xls workbook at 1,000 / 10,000 / 65,535 rows, from the
// rows in memory to the file on disk. A .xls worksheet holds 65,535 rows below its header, so
// 65,535 is the largest list the export writes; a longer one is refused.
#include "export/ListExport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tendrilo;

namespace {

std::vector<ListRow> listOf(int rows) {
    const QDateTime start(QDate(2024, 3, 1), QTime(12, 0));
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

void exportToFile(benchmark::State& state) {
    const int rows = int(state.range(0));
    const std::vector<ListRow> list = listOf(rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list"));
    for (auto _ : state) {
        if (const std::optional<QString> failure = exportList(path, list)) {
            state.SkipWithError(failure->toStdString().c_str());
            break;
        }
    }
    state.SetComplexityN(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

BENCHMARK(exportToFile)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(65535)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
