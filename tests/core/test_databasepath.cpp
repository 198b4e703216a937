#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;

// Where a program keeps its database when no --database is given: beside itself in a build tree
// or a portable copy, in the user's data folder once installed.
class TestDatabasePath : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void defaultPathFor_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("beside");

        QTest::newRow("build tree") << QStringList{"build"} << "build" << true;
        QTest::newRow("portable copy with its database")
            << QStringList{"tendrilo/database"} << "tendrilo" << true;
        QTest::newRow("installed")
            << QStringList{"usr/bin", "usr/share/tendrilo/media"} << "usr/bin" << false;
        QTest::newRow("installed, a database folder beside it")
            << QStringList{"usr/bin/database", "usr/share/tendrilo"} << "usr/bin" << false;
        QTest::newRow("a copy beside a share folder of ours")
            << QStringList{"tmp/bin", "tmp/share/tendrilo/media"} << "tmp/bin" << true;
    }

    void defaultPathFor() {
        QFETCH(QStringList, folders);
        QFETCH(QString, program);
        QFETCH(bool, beside);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString& folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const QString programFolder = root.filePath(program);
        const QString besidePath = programFolder + "/database/dbtou.db";
        const QString dataPath =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/dbtou.db";

        const InstallLayout layout{root.filePath("usr/bin"), root.filePath("usr/lib/tendrilo"),
                                   root.filePath("usr/share/tendrilo")};
        const QString path = Database::defaultPathFor(programFolder, layout);
        QCOMPARE(path, beside ? besidePath : dataPath);
        QVERIFY(QFileInfo(path).dir().exists());
        if (!beside && !folders.contains(program + "/database"))
            QVERIFY(!QDir(programFolder + "/database").exists());
    }

    // A folder beside the program that cannot be made (here a file stands in the way, which holds
    // for root as well) falls back to the user's data folder.
    void unusableFolderBesideFallsBack() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QFile blocker(root.filePath("bin"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QCOMPARE(Database::defaultPathFor(root.filePath("bin"), InstallLayout::compiledIn()),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/dbtou.db");
    }
};

QTEST_GUILESS_MAIN(TestDatabasePath)
#include "test_databasepath.moc"
