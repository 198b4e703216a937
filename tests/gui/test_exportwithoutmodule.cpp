// Built into a folder without the writer module (see tests/CMakeLists.txt), as in an install
// that lost it.
#include "FakeClock.h"
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "export/WorkbookWriter.h"
#include "store/StealList.h"
#include "store/StealListTab.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;
using namespace tendrilo::test;

class TestExportWithoutModule : public QObject {
    Q_OBJECT

private slots:
    // Said before the save dialog, which would ask for a name in vain.
    void exportSaysSoBeforeTheDialog() {
        // Checks the premise first: with the writer module in place the click would take another
        // path, and the checks below would say nothing about a lost module.
        QVERIFY2(missingWriters().has_value(), "the writer module is beside the test");
        // Locals go in reverse order, so the folder outlives the database file and the tab that
        // use it.
        QTemporaryDir dir;
        Database database(dir.filePath(QStringLiteral("dbtou.db")));
        FakeClock clock;
        // One stored row, due ten minutes after the fake clock's time, so that an empty list
        // cannot be the reason for stopping.
        StealList(database).addFromStealTime(QStringLiteral("老王"), QStringLiteral("草莓"),
                                             clock.now().addSecs(600));
        FakeDialogs dialogs;
        StealListTab tab(database, clock, dialogs);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));

        QTest::mouseClick(namedChild<QPushButton>(&tab, QStringLiteral("Button9")), Qt::LeftButton);

        // The count comes before first(), which needs a filled list.
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().kind, QStringLiteral("error"));
        QCOMPARE(dialogs.shown().first().title, QStringLiteral("提示"));
        QVERIFY2(dialogs.shown().first().text.startsWith(QStringLiteral(
                     "电脑未安装Office中的Excel，必须安装才能使用Excel导出数据功能!\n")),
                 qPrintable(dialogs.shown().first().text));
        // The database is alone in its folder, so the refused export left no workbook there.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dbtou.db")});
    }
};

QTEST_MAIN(TestExportWithoutModule)
#include "test_exportwithoutmodule.moc"
