#include "export/ListExport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;

namespace {

struct Run {
    int exitCode;
    QString out;
    QString error;
};

// The real program, so that --database and the command table are part of what is tested.
Run runTendrilo(const QStringList& arguments) {
    QProcess child;
    child.start(qEnvironmentVariable("TENDRILO_BINARY"), arguments);
    if (!child.waitForFinished(60000))
        return {-1, {}, child.errorString()};
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestListExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void sheetOfList() {
        const std::vector<ListRow> rows = {
            {7, QStringLiteral("老王"), QStringLiteral("草莓"),
             QDateTime(QDate(2024, 3, 3), QTime(7, 3)), 10000},
            {3, QStringLiteral("自己"), QStringLiteral("鸡"),
             QDateTime(QDate(2024, 3, 4), QTime(0, 0)), -5},
        };
        const Sheet sheet = listSheet(rows);
        QCOMPARE(sheet.header, (QStringList{"id", "playerid", "gsname", "tqtime", "alltime"}));
        // In the order given; midnight shows the date alone.
        QCOMPARE(sheet.rows,
                 (QList<QStringList>{{"7", "老王", "草莓", "2024/3/3 07:03:00", "10000"},
                                     {"3", "自己", "鸡", "2024/3/4", "-5"}}));
        QVERIFY(listSheet({}).rows.isEmpty());
    }

    void commandLineExportsStoreOrder() {
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("dbtou.db"));
        const QString expected = dir.filePath(QStringLiteral("expected.xls"));
        {
            const Database store(database);
            const StealList list(store);
            list.addFromStealTime(QStringLiteral("老王"), QStringLiteral("草莓"),
                                  QDateTime(QDate(2024, 3, 3), QTime(7, 3)));
            list.addFromStealTime(QStringLiteral("🐔 \"阿花\""), QStringLiteral("玉米"),
                                  QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
            list.addFromStealTime(QStringLiteral("自己"), QStringLiteral("鸡"),
                                  QDateTime(QDate(2024, 3, 2), QTime(23, 59, 59)));
        }

        // Store order, ids as given out, midnight as the date alone, the placeholder minutes.
        const Sheet sheet{{"id", "playerid", "gsname", "tqtime", "alltime"},
                          {{"1", "老王", "草莓", "2024/3/3 07:03:00", "10000"},
                           {"2", "🐔 \"阿花\"", "玉米", "2024/3/1", "10000"},
                           {"3", "自己", "鸡", "2024/3/2 23:59:59", "10000"}}};
        QVERIFY(!writeWorkbook(expected, sheet));

        Run run =
            runTendrilo({"--database", database, "export", dir.filePath(QStringLiteral("list"))});
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));
        QCOMPARE(run.out, exportedMessage() + QLatin1Char('\n'));
        QCOMPARE(contents(dir.filePath(QStringLiteral("list.xls"))), contents(expected));

        run = runTendrilo(
            {"--database", database, "export", dir.filePath(QStringLiteral("again.XLS"))});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(entries(dir.path()),
                 (QStringList{"again.XLS", "dbtou.db", "expected.xls", "list.xls"}));
        QCOMPARE(contents(dir.filePath(QStringLiteral("again.XLS"))), contents(expected));
    }

    void commandLineFailure_data() {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << false << "list" << nothingToExportText();
        QTest::newRow("missing folder") << true << "missing/list"
                                        << "无法写入文件";
    }
    void commandLineFailure() {
        QFETCH(bool, withRows);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("dbtou.db"));
        {
            const Database store(database);
            QVERIFY2(store.isOpen(), qPrintable(store.openError()));
            if (withRows)
                StealList(store).addFromStealTime(QStringLiteral("老王"), QStringLiteral("草莓"),
                                                  QDateTime(QDate(2024, 3, 3), QTime(7, 3)));
        }
        const QStringList before = entries(dir.path());

        const Run run = runTendrilo({"--database", database, "export", dir.filePath(target)});

        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.error.startsWith(message), qPrintable(run.error));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(entries(dir.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestListExport)
#include "test_listexport.moc"
