#include "ProgramRun.h"
#include "common/InstallLayout.h"
#include "export/WorkbookWriter.h"
#include "store/StealList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;

// Modules load from one trusted folder: the installed module folder for an installed program,
// the program's own folder otherwise; never from a folder above it or the loader's path.
class TestModuleLoading : public QObject {
    Q_OBJECT

private slots:
    void moduleFolder_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed") << "/usr/bin"
                                   << "/usr/lib/x86_64-linux-gnu/tendrilo";
        QTest::newRow("installed, named with a trailing slash")
            << "/usr/bin/"
            << "/usr/lib/x86_64-linux-gnu/tendrilo";
        QTest::newRow("a copy in another bin") << "/opt/x/bin"
                                               << "/opt/x/bin";
        QTest::newRow("a build tree") << "/home/a/tendrilo/build"
                                      << "/home/a/tendrilo/build";
    }
    void moduleFolder() {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        const InstallLayout layout{"/usr/bin", "/usr/lib/x86_64-linux-gnu/tendrilo",
                                   "/usr/share/tendrilo"};
        QCOMPARE(layout.moduleFolderFor(program), expected);
    }

    // The program itself, copied alone into a folder of a temporary folder, with a library
    // planted where it must not look. Beside the program is where a portable copy keeps its
    // modules, so a library there loads: that row shows the mark would be seen.
    void plantedModule_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("onLoaderPath");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("above, in lib/tendrilo") << "copy/lib/tendrilo" << false << false;
        QTest::newRow("in the folder above") << "copy" << false << false;
        QTest::newRow("in the temporary folder's own lib") << "lib/tendrilo" << false << false;
        QTest::newRow("on the loader's path") << "elsewhere" << true << false;
        QTest::newRow("beside the program") << "copy/bin" << false << true;
    }
    void plantedModule() {
        QFETCH(QString, folder);
        QFETCH(bool, onLoaderPath);
        QFETCH(bool, loaded);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir top(root.path());
        // What once made a copy count as installed.
        for (const char* made : {"copy/bin", "copy/share/tendrilo/media"})
            QVERIFY(top.mkpath(QString::fromLatin1(made)));
        const QString program = top.filePath("copy/bin/tendrilo");
        QVERIFY(QFile::copy(qEnvironmentVariable("TENDRILO_BINARY"), program));
        QVERIFY(QDir().mkpath(top.filePath(folder)));
        QVERIFY(QFile::copy(qEnvironmentVariable("TENDRILO_PLANTED_MODULE"),
                            top.filePath(folder + "/tendrilo_export.so")));

        const QString databasePath = top.filePath("dbtou.db");
        {
            Database database(databasePath);
            StealList(database).addFromStealTime("甲", "草莓", QDateTime::currentDateTime());
        }
        const QString mark = top.filePath("mark");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TENDRILO_PLANTED_MARK", mark);
        if (onLoaderPath)
            environment.insert("LD_LIBRARY_PATH", top.filePath(folder));
        const test::ProgramRun copy = test::runProgram(
            program, {"--database", databasePath, "export", top.filePath("list.xls")}, environment);
        QVERIFY2(copy.ended, qPrintable(copy.error));
        const QString& errors = copy.error;

        QVERIFY2(QFile::exists(mark) == loaded, qPrintable(errors));
        QCOMPARE(copy.exitCode, 2);
        QVERIFY2(errors.startsWith(notInstalledText()), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestModuleLoading)
#include "test_moduleloading.moc"
