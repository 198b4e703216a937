/*
 * Checks the conversions between QDateTime and text in both directions: the date and time as
 * shown, the weekday name, the parser of local date-times and the cut to whole seconds. Most
 * expected texts are Chinese, so the default locale is set before the first test, and the one test
 * that switches it has to put it back. The daylight saving test works under Berlin time, where the
 * same clock reading can stand for other moments than on the machine's own zone.
 */
#include "ScopedTimeZone.h"
#include "common/DateTimeText.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

using namespace tendrilo;

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row.
class TestDateTimeText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void text_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("morning") << QDateTime(QDate(2024, 3, 2), QTime(9, 15, 30))
                                 << QStringLiteral("2024/3/2 09:15:30");
        // Exactly 00:00:00 leaves the date alone, with no blank after it; the next row shows that
        // one second is enough to bring the time back.
        QTest::newRow("midnight drops the time")
            << QDateTime(QDate(2024, 3, 3), QTime(0, 0)) << QStringLiteral("2024/3/3");
        QTest::newRow("one second past midnight") << QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1))
                                                  << QStringLiteral("2024/12/31 00:00:01");
        // 23:59:59.999 has to be cut, not rounded: rounding up would reach midnight of 3 March and
        // show only "2024/3/3".
        QTest::newRow("milliseconds are not shown")
            << QDateTime(QDate(2024, 3, 2), QTime(23, 59, 59, 999))
            << QStringLiteral("2024/3/2 23:59:59");
    }
    void text() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(dateTimeText(moment), expected);
    }

    // The formatter writes the formats of a locale itself when it can; what it writes must be
    // what QLocale writes, in every locale, and QLocale's own in those it leaves to it (names
    // of months, other digits).
    void formatterWritesAsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        for (const char* name :
             {"zh_CN", "zh_TW", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "ru_RU",
              "fi_FI", "hu_HU", "ar_EG", "fa_IR", "hi_IN", "bn_BD", "th_TH", "my_MM"})
            QTest::newRow(name) << QLocale(QString::fromLatin1(name));
    }
    void formatterWritesAsTheLocale() {
        QFETCH(QLocale, locale);
        // A default-constructed QLocale is the current default, so it has to be taken before the
        // switch.
        const QLocale before;
        QLocale::setDefault(locale);
        // Runs on every way out, also when a failing QCOMPARE returns early; otherwise weekday()
        // would start in a foreign locale.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // Takes no locale, so it is built only after the default has been switched.
        const DateTimeFormatter formatter;
        for (const QDateTime& moment :
             {QDateTime(QDate(2024, 3, 2), QTime(9, 5, 7)),
              QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)),
              QDateTime(QDate(2024, 3, 3), QTime(0, 0)), QDateTime(QDate(7, 1, 9), QTime(0, 0, 1)),
              QDateTime(QDate(9999, 11, 20), QTime(12, 30))}) {
            // Builds the expectation from QLocale with the rule of text(): the date alone at
            // midnight, else date, blank, time.
            const QString date = locale.toString(moment.date(), dateFormat());
            const QString expected =
                moment.time() == QTime(0, 0)
                    ? date
                    : date + QLatin1Char(' ') + locale.toString(moment.time(), timeFormat());
            QCOMPARE(formatter.text(moment), expected);
            QCOMPARE(dateTimeText(moment), expected);
        }
    }

    void weekday() {
        QCOMPARE(weekdayText(QDateTime(QDate(2024, 3, 2), QTime(9, 0))), QStringLiteral("周六"));
        // Midnight drops the time from the shown text but has no effect on the weekday.
        QCOMPARE(weekdayText(QDateTime(QDate(2024, 3, 3), QTime(0, 0))), QStringLiteral("周日"));
    }

    void parse() {
        QCOMPARE(parseLocalDateTime(QStringLiteral("2024-03-01 09:15:30")),
                 std::optional(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30))));
        // Well formed but no real date; it must give no value rather than roll over to 1 March.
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

    // The hour the clock skips in spring is read as the first moment after the skip; the
    // hour it repeats in autumn is no error.
    void daylightSavingChange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment");
        // The minutes are not carried over the gap: 02:30 gives 03:00, not 03:30.
        QTest::newRow("inside the skipped hour")
            << "2024-03-31 02:30:00" << QDateTime(QDate(2024, 3, 31), QTime(3, 0));
        QTest::newRow("start of the skipped hour")
            << "2024-03-31 02:00:00" << QDateTime(QDate(2024, 3, 31), QTime(3, 0));
        QTest::newRow("last second before it")
            << "2024-03-31 01:59:59" << QDateTime(QDate(2024, 3, 31), QTime(1, 59, 59));
        QTest::newRow("repeated hour")
            << "2024-10-27 02:30:00" << QDateTime(QDate(2024, 10, 27), QTime(2, 30));
    }
    void daylightSavingChange() {
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        const test::ScopedTimeZone berlin("Europe/Berlin");
        // The row's moment was built in the machine's own zone; its date and time are read again
        // here, now as Berlin time.
        const QDateTime expected(moment.date(), moment.time());
        const std::optional<QDateTime> parsed = parseLocalDateTime(text);
        QVERIFY(parsed);
        QCOMPARE(parsed->date(), expected.date());
        QCOMPARE(parsed->time(), expected.time());
        // The clock shows 02:30 twice on 27 October, at offsets of 7200 and 3600 seconds, so only
        // the offset tells which of the two was taken.
        QCOMPARE(parsed->offsetFromUtc(), expected.offsetFromUtc());
    }

    void wholeSeconds() {
        // 900 ms would round up to 10:00:01; the expected 10:00:00 shows a cut.
        const QDateTime moment(QDate(2024, 3, 1), QTime(10, 0, 0, 900));
        QCOMPARE(toWholeSeconds(moment), QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    }
};

QTEST_GUILESS_MAIN(TestDateTimeText)
#include "test_datetimetext.moc"
