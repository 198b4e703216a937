#include "cli/TerminalProgress.h"

#include <QTest>

using namespace tendrilo::cli;

// A long command's progress line: only on a terminal, only after a second, erased at the end.
class TestTerminalProgress : public QObject {
    Q_OBJECT

private slots:
    void shownOnlyWhenLongOnATerminal_data() {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QList<qint64>>("elapsed"); // at each update, for 10%, 20% …
        QTest::addColumn<QString>("shown");
        QTest::newRow("short work on a terminal") << true << QList<qint64>{10, 300, 999} << "";
        QTest::newRow("long work on a terminal")
            << true << QList<qint64>{10, 999, 1000, 1500}
            << "\r正在刷新列表… 30%\r正在刷新列表… 40%\r\x1b[K";
        // Once shown, the line goes on to the end, even if a step came fast.
        QTest::newRow("long work, shown from the first step after a second")
            << true << QList<qint64>{1200, 1201}
            << "\r正在刷新列表… 10%\r正在刷新列表… 20%\r\x1b[K";
        QTest::newRow("long work into a file or a program")
            << false << QList<qint64>{10, 1000, 5000} << "";
    }
    void shownOnlyWhenLongOnATerminal() {
        QFETCH(bool, terminal);
        QFETCH(QList<qint64>, elapsed);
        QFETCH(QString, shown);
        QString written;
        QTextStream err(&written);
        qsizetype step = 0;
        {
            TerminalProgress progress(err, QStringLiteral("正在刷新列表…"), terminal,
                                      [&] { return elapsed.at(step); });
            for (; step < elapsed.size(); ++step)
                progress.update(int(step + 1) * 10);
        }
        err.flush();
        QCOMPARE(written, shown);
    }
};

QTEST_GUILESS_MAIN(TestTerminalProgress)
#include "test_terminalprogress.moc"
