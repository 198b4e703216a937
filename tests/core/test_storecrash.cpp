/*
 * Kills a process again and again while it rewrites the list, and checks that no row is lost. The
 * executable plays both parts: main() runs rebuildForever() when given childFlag, otherwise the
 * test, which starts the same executable as its child. The two share only the database file and
 * the child's output, whose first line tells the parent that the loop is running.
 */
#include "store/StealList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstring>

using namespace tendrilo;

namespace {

const char childFlag[] = "--rebuild-forever";
const QDateTime base(QDate(2030, 6, 1), QTime(8, 0));
constexpr int rowCount = 300;

// Leaves out the row's number, which a refresh changes; tag, kind and time must survive it.
QString describe(const ListRow& row) {
    return row.playerid + QLatin1Char('|') + row.gsname + QLatin1Char('|') +
           row.tqtime.toString(Qt::ISODate);
}

// The child: refresh and prune the list until it is killed. Every row lies ahead of "now", so
// pruning drops nothing and every row must survive every kill.
int rebuildForever(const QString& path) {
    Database database(path);
    if (!database.isOpen()) {
        QTextStream(stderr) << database.openError() << Qt::endl;
        return 1;
    }
    StealList list(database);
    QTextStream out(stdout);
    for (qint64 round = 0;; ++round) {
        // Runs from 07:00:00 back to 06:50:01 and starts over, at least an hour before the
        // earliest row at 08:00.
        const QDateTime now = base.addSecs(-3600 - round % 600);
        list.refresh(now);
        list.prune(now);
        // Qt::endl flushes, so the waiting parent sees the line at once.
        out << "round " << round << Qt::endl;
    }
}

} // namespace

class TestStoreCrash : public QObject {
    Q_OBJECT

private slots:
    void killedRebuildsLoseNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dbtou.db"));
        QStringList expected;
        {
            // The block closes the database before the first child opens it.
            Database database(path);
            StealList list(database);
            for (int i = 0; i < rowCount; ++i) {
                list.addFromStealTime(QStringLiteral("玩家'%1").arg(i),
                                      i % 2 ? QStringLiteral("草莓") : QStringLiteral("鸡"),
                                      base.addSecs(60 * i));
            }
            for (const ListRow& row : list.storeRows())
                expected.append(describe(row));
        }
        // Only the content counts, not the order, so both lists are sorted.
        expected.sort();

        int midTransaction = 0;
        for (int kill = 0; kill < 25; ++kill) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {childFlag, path});
            QVERIFY(child.waitForStarted());
            // Wait until the child is in its loop, then kill it at a random moment.
            QVERIFY2(child.waitForReadyRead(10000), child.readAllStandardError().constData());
            QTest::qSleep(int(QRandomGenerator::global()->bounded(5, 200)));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            // A child that gave up by itself, say because the database did not open, would show a
            // normal exit.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            // A rollback journal left behind means the kill hit an open transaction.
            if (QFileInfo(path + QStringLiteral("-journal")).size() > 0)
                ++midTransaction;

            // SQLite rolls an interrupted transaction back when the file is next read, which
            // removes the journal; hence its size is taken first.
            Database database(path);
            QVERIFY2(database.isOpen(), qPrintable(database.openError()));
            const std::vector<ListRow> rows = StealList(database).storeRows();
            QStringList found;
            for (const ListRow& row : rows)
                found.append(describe(row));
            found.sort();
            QCOMPARE(found, expected);
            // An interrupted rebuild must not leave rows in linshi either.
            QSqlQuery scratch = database.run(QStringLiteral("select count(*) from linshi"));
            QVERIFY(scratch.next());
            QCOMPARE(scratch.value(0).toInt(), 0);
            scratch.finish();
        }
        qInfo("%d of 25 kills interrupted a transaction", midTransaction);
        // Without at least one kill inside a transaction, the comparisons above would prove
        // nothing about rollback.
        QVERIFY(midTransaction > 0);
    }
};

// Written out because the child call must be caught before QtTest reads the arguments.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], childFlag) == 0)
        return rebuildForever(QString::fromLocal8Bit(argv[2]));
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_storecrash.moc"
