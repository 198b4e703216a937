#include "common/DateTimeText.h"

#include <QLocale>
#include <QTest>

using namespace tendrilo;

class TestDateTimeText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void text_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("morning") << QDateTime(QDate(2024, 3, 2), QTime(9, 15, 30))
                                 << QStringLiteral("2024/3/2 09:15:30");
        QTest::newRow("midnight drops the time")
            << QDateTime(QDate(2024, 3, 3), QTime(0, 0)) << QStringLiteral("2024/3/3");
        QTest::newRow("one second past midnight") << QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1))
                                                  << QStringLiteral("2024/12/31 00:00:01");
        QTest::newRow("milliseconds are not shown")
            << QDateTime(QDate(2024, 3, 2), QTime(23, 59, 59, 999))
            << QStringLiteral("2024/3/2 23:59:59");
    }
    void text() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(dateTimeText(moment), expected);
    }

    void weekday() {
        QCOMPARE(weekdayText(QDateTime(QDate(2024, 3, 2), QTime(9, 0))), QStringLiteral("周六"));
        QCOMPARE(weekdayText(QDateTime(QDate(2024, 3, 3), QTime(0, 0))), QStringLiteral("周日"));
    }

    void parse() {
        QCOMPARE(parseLocalDateTime(QStringLiteral("2024-03-01 09:15:30")),
                 std::optional(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30))));
        QVERIFY(!parseLocalDateTime(QStringLiteral("2024-02-30 09:15:30")));
        QVERIFY(!parseLocalDateTime(QStringLiteral("yesterday")));
        // Years 1 to 9999 only, written with four digits.
        QCOMPARE(parseLocalDateTime(QStringLiteral("0001-01-01 00:00:00")),
                 std::optional(QDateTime(QDate(1, 1, 1), QTime(0, 0))));
        QVERIFY(!parseLocalDateTime(QStringLiteral("-0500-03-01 10:00:00")));
        QVERIFY(!parseLocalDateTime(QStringLiteral("0000-03-01 10:00:00")));
        QVERIFY(!parseLocalDateTime(QStringLiteral("10000-03-01 10:00:00")));
        QVERIFY(!parseLocalDateTime(QStringLiteral("+2024-03-01 10:00:00")));
    }

    void wholeSeconds() {
        const QDateTime moment(QDate(2024, 3, 1), QTime(10, 0, 0, 900));
        QCOMPARE(toWholeSeconds(moment), QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    }
};

QTEST_GUILESS_MAIN(TestDateTimeText)
#include "test_datetimetext.moc"
