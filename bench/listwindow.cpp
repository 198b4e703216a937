// The list tab of the window on a real SQLite file. First the longest freeze of the main thread
// while "刷新" and "删除过期记录" run on the worker thread, at 1,000, 100,000 and 1,000,000 rows.
// Then, at 10,000 and 100,000 rows, how long the main thread is frozen by showing the tab and
// "删除" of one row (the handler and the repaint that follows it, wall and CPU time, median of
// five), and the memory the window takes per row (peak resident memory over everything above,
// less the resident memory once the tab has drawn an empty list and the rows are stored, before
// the tab reads them). Each size of these is measured in a process of its own, and what storing
// the rows freed is given back to the system first, so memory that an earlier run left to the
// allocator does not hide what this one takes. Each figure is printed beside its goal.
#include "ListFixture.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "store/StealListTab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <vector>

using namespace tendrilo;

namespace {

class BenchClock final : public Clock {
public:
    QDateTime now() const override { return bench::now; }
};

// Every question is answered OK; nothing else is asked.
class YesDialogs final : public Dialogs {
public:
    void information(const QString&, const QString&) override {}
    void error(const QString& text) override { qFatal("%s", qPrintable(text)); }
    void error(const QString&, const QString& text) override { error(text); }
    bool confirm(const QString&, const QString&, const QString&) override { return true; }
    QString saveFileName(const QString&, const QString&, const QString&, QString&) override {
        return {};
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
};

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A figure of /proc/self/status in KiB.
double statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').at(0).toDouble();
    return 0;
}

// Lets the peak resident memory start again from the current one.
void resetPeak() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

struct Times {
    double wallMs;
    double cpuMs;
};

// The handler and the repaint it causes, as the user waits for them.
template <typename Action> Times frozen(Action&& action) {
    QElapsedTimer wall;
    wall.start();
    const double cpu = cpuMs();
    action();
    QApplication::processEvents();
    return {double(wall.nsecsElapsed()) / 1e6, cpuMs() - cpu};
}

template <typename Prepare, typename Action> Times median(Prepare&& prepare, Action&& action) {
    std::vector<Times> runs;
    for (int run = 0; run < 5; ++run) {
        prepare();
        QApplication::processEvents();
        runs.push_back(frozen(action));
    }
    const auto middle = [&runs](double Times::*figure) {
        std::vector<double> values;
        for (const Times& times : runs)
            values.push_back(times.*figure);
        std::nth_element(values.begin(), values.begin() + 2, values.end());
        return values[2];
    };
    return {middle(&Times::wallMs), middle(&Times::cpuMs)};
}

void print(int rows, const char* what, const Times& times) {
    std::printf("%7d rows %8.1f ms wall %8.1f ms CPU  (goal < 100 ms at 100k)  %s\n", rows,
                times.wallMs, times.cpuMs, what);
}

void measure(int rows) {
    bench::ListFixture fixture;
    BenchClock clock;
    YesDialogs dialogs;
    QTabWidget window;
    window.resize(560, 480);
    auto* other = new QWidget;
    window.addTab(other, QStringLiteral("other"));
    auto* tab = new StealListTab(*fixture.database, clock, dialogs);
    window.addTab(tab, QStringLiteral("list"));
    window.show();
    // The tab has drawn itself once over an empty list, and the rows are stored, before the
    // window reads any of them.
    window.setCurrentWidget(tab);
    QApplication::processEvents();
    window.setCurrentWidget(other);
    QApplication::processEvents();
    fixture.fill(rows);
    // What storing the rows freed goes back to the system, or the tab would be measured
    // taking memory that was the fill's.
    malloc_trim(0);
    const double storedKiB = statusKiB("VmRSS:");
    resetPeak();
    auto* grid = tab->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    const auto button = [tab](const char* name) {
        return tab->findChild<QPushButton*>(QString::fromLatin1(name));
    };

    print(rows, "show the tab",
          median([&] { window.setCurrentWidget(other); }, [&] { window.setCurrentWidget(tab); }));
    print(rows, "删除 (one row)",
          median(
              [&] {
                  const QModelIndex middle = grid->model()->index(grid->model()->rowCount() / 2, 0);
                  grid->setCurrentIndex(middle);
                  grid->scrollTo(middle);
              },
              [&] { button("Button10")->click(); }));
    // Scrolling through the whole list pages every row in and out once.
    print(rows, "scroll to the end",
          median([&] { grid->scrollToTop(); }, [&] { grid->scrollToBottom(); }));

    const double peakKiB = statusKiB("VmHWM:");
    std::printf("%7d rows %8.3f KiB per row (goal < 0.3 KiB)  memory: peak %.0f KiB over %.0f "
                "KiB before the tab read them\n",
                rows, (peakKiB - storedKiB) / rows, peakKiB, storedKiB);
}

// The longest time the window's thread is busy at a stretch from the click of `button` until
// the operation it started on the worker thread has ended and its rows are shown: the longest
// a click elsewhere waits for an answer.
double longestFreezeMs(StealListTab& tab, const char* button) {
    auto* refresh = tab.findChild<QPushButton*>(QStringLiteral("Button6"));
    QElapsedTimer stretch;
    stretch.start();
    tab.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    double longest = double(stretch.nsecsElapsed()) / 1e6;
    while (!refresh->isEnabled()) {
        QThread::msleep(1);
        stretch.restart();
        QApplication::processEvents();
        longest = std::max(longest, double(stretch.nsecsElapsed()) / 1e6);
    }
    return longest;
}

// "刷新" and "删除过期记录" at 1,000, 100,000 and 1,000,000 rows, median of three.
void freezes() {
    BenchClock clock;
    YesDialogs dialogs;
    double base[2] = {0, 0};
    for (const int rows : {1000, 100000, 1000000}) {
        bench::ListFixture fixture;
        fixture.fill(rows);
        StealListTab tab(*fixture.database, clock, dialogs);
        tab.resize(560, 480);
        tab.show();
        QApplication::processEvents();
        const char* names[2] = {"刷新", "删除过期记录"};
        const char* buttons[2] = {"Button6", "Button14"};
        for (int which = 0; which < 2; ++which) {
            std::vector<double> runs;
            for (int run = 0; run < 3; ++run) {
                if (which == 1 && run > 0)
                    fixture.fill(rows);
                runs.push_back(longestFreezeMs(tab, buttons[which]));
            }
            std::sort(runs.begin(), runs.end());
            if (rows == 1000)
                base[which] = runs[1];
            std::printf("%7d rows %8.1f ms longest freeze of the window  %.1fx the freeze at "
                        "1,000 rows (goal <= 2.5x)  %s\n",
                        rows, runs[1], runs[1] / base[which], names[which]);
        }
    }
}

} // namespace

// With "--rows N": the figures of measure(N) alone.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--rows")) {
        measure(arguments.at(2).toInt());
        return 0;
    }
    freezes();
    std::fflush(stdout);
    for (const int rows : {10000, 100000}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QApplication::applicationFilePath(),
                    {QStringLiteral("--rows"), QString::number(rows)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
