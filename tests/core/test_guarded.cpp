/*
 * Checks that runGuarded catches what an action throws and shows it as an error dialog, so that
 * the next action still runs.
 */
#include "FakeDialogs.h"
#include "common/Guarded.h"

#include <QTest>

#include <stdexcept>

using namespace tendrilo;
using namespace tendrilo::test;

class TestGuarded : public QObject {
    Q_OBJECT

private slots:
    void failureEndsOnlyTheAction() {
        FakeDialogs dialogs;
        bool after = false;
        runGuarded(dialogs, [] { throw std::runtime_error("数据库文件无法打开"); });
        // An int carries no message, so the dialog shows the general text 未知错误.
        runGuarded(dialogs, [] { throw 42; });
        runGuarded(dialogs, [&] { after = true; });
        QVERIFY(after);
        QCOMPARE(dialogs.texts(QStringLiteral("error")),
                 (QStringList{QStringLiteral("数据库文件无法打开"), QStringLiteral("未知错误")}));
    }
};

QTEST_GUILESS_MAIN(TestGuarded)
#include "test_guarded.moc"
