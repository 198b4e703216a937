/*
 * Checks computeStealTime() with table-driven tests: checks() feeds it input that must be refused
 * with one message and one StealField, and results() feeds it input that must give an exact
 * ripening time and two lines of text. daylightSaving() repeats one calculation under two time
 * zones. QtTest calls the matching _data() function first and then runs the test once per row.
 * Rows count from the fixed moment `morning` unless they pass another, so the expected times can
 * be worked out by hand.
 */
#include "growth/StealTime.h"

#include "ScopedTimeZone.h"

#include <QLocale>
#include <QTest>

using namespace tendrilo;
using namespace Qt::Literals::StringLiterals;

namespace {

// The 30 seconds reappear in the expected times, so a calculation that dropped them would fail.
const QDateTime morning(QDate(2024, 3, 1), QTime(9, 15, 30));

// Supplies a tag that is not empty, because a missing one is refused before any result. Rows about
// midnight or milliseconds pass their own `now`.
StealInput input(const QString& kind, int season, int position, const QString& hours,
                 const QString& minutes, const QDateTime& now = morning) {
    return {kind, season, position, hours, minutes, u"自己"_s, now};
}

} // namespace

class TestStealTime : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. A default-constructed QLocale then follows Chinese
    // conventions instead of the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    // Each row breaks the check its message names and, where it matters, a later one too:
    // only the first failed check is reported, with the input it is about.
    void checks_data() {
        // Values streamed into a row fill these columns in this order, and QFETCH looks them up by
        // name and type, so a change here must also be made in the rows and in checks().
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("season");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("message");
        QTest::addColumn<StealField>("field");

        const QString grape = u"葡萄"_s;
        const QString badMinutes = u"请输入正确的分钟数！"_s;
        const QString badHours = u"请输入正确的小时数！"_s;
        QTest::newRow("no kind") << QString() << 1 << QString() << QString() << QString()
                                 << u"先选择好目标植物"_s << StealField::Kind;
        QTest::newRow("both boxes empty: hours first")
            << grape << 1 << QString() << QString() << QString() << u"小时数为0时请输入0！"_s
            << StealField::Hours;
        QTest::newRow("minutes empty") << grape << 1 << u"5"_s << QString() << QString()
                                       << u"分钟数为0时请输入0！"_s << StealField::Minutes;
        // Neither text is a number, and the minutes are blamed. With the neighbouring rows this
        // fixes the order: kind, empty hours, empty minutes, minutes as a number, minutes above
        // 60, hours as a number, tag.
        QTest::newRow("minutes converted before hours")
            << grape << 1 << u"x"_s << u"y"_s << QString() << badMinutes << StealField::Minutes;
        QTest::newRow("minutes beyond 32 bits") << grape << 1 << u"0"_s << u"99999999999"_s
                                                << u"自己"_s << badMinutes << StealField::Minutes;
        // Must be refused, not cut down to 1 minute.
        QTest::newRow("minutes with a fraction")
            << grape << 1 << u"0"_s << u"1.5"_s << u"自己"_s << badMinutes << StealField::Minutes;
        QTest::newRow("61 minutes refused before the hours are read")
            << grape << 1 << u"x"_s << u"61"_s << QString() << u"分钟数不能大于60！"_s
            << StealField::Minutes;
        // One more than 2147483647, the largest signed 32-bit number. The empty tag shows that the
        // hours are converted before the tag is checked.
        QTest::newRow("hours beyond 32 bits") << grape << 1 << u"2147483648"_s << u"0"_s
                                              << QString() << badHours << StealField::Hours;
        QTest::newRow("hours pasted as text")
            << grape << 1 << u"五"_s << u"0"_s << u"自己"_s << badHours << StealField::Hours;
        QTest::newRow("no tag") << grape << 1 << u"5"_s << u"20"_s << QString()
                                << u"请输入玩家标记"_s << StealField::Tag;
        // Kind, times and tag all pass here; only the growth data for season 3 is lacking, so the
        // stage is blamed.
        QTest::newRow("no row for that season")
            << u"苹果"_s << 3 << u"5"_s << u"20"_s << u"自己"_s
            << u"所选种类没有这个季别或阶段的生长数据！"_s << StealField::Stage;
        // A kind that is given but not known counts as lacking growth data: the field is Stage,
        // while Kind is reported for an empty one.
        QTest::newRow("unknown kind")
            << u"蘑菇"_s << 1 << u"5"_s << u"20"_s << u"自己"_s
            << u"所选种类没有这个季别或阶段的生长数据！"_s << StealField::Stage;
        // The largest 32-bit number converts, so only the date check can refuse it: that many
        // hours is roughly 245,000 years. The next row does the same with the smallest number,
        // which also shows that negative hours get past the conversion.
        QTest::newRow("result after year 9999")
            << grape << 1 << u"2147483647"_s << u"0"_s << u"自己"_s
            << u"计算结果超出可显示的日期范围！"_s << StealField::Hours;
        QTest::newRow("result before year 1")
            << grape << 1 << u"-2147483648"_s << u"0"_s << u"自己"_s
            << u"计算结果超出可显示的日期范围！"_s << StealField::Hours;
    }
    void checks() {
        QFETCH(QString, kind);
        QFETCH(int, season);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QString, tag);
        QFETCH(QString, message);
        QFETCH(StealField, field);

        // The position is 1 in every row; no column varies it.
        const StealOutcome outcome =
            computeStealTime({kind, season, 1, hours, minutes, tag, morning});
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.field, field);
        QVERIFY(!outcome.result);
    }

    void results_data() {
        QTest::addColumn<StealInput>("in");
        QTest::addColumn<QDateTime>("ripening");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");

        // The entered 5:20 is what remains of the current stage, and the growth data adds 29 hours
        // for the later ones: 34:20 after 09:15:30 is 19:35:30 the next day.
        QTest::newRow("grape, season 1, small leaves")
            << input(u"葡萄"_s, 1, 2, u"5"_s, u"20"_s)
            << QDateTime(QDate(2024, 3, 2), QTime(19, 35, 30))
            << u"作物下次成熟将在2024/3/2 19:35:30"_s << u"距离现在还有34小时20分钟"_s;
        QTest::newRow("grape, season 2, flowering")
            << input(u"葡萄"_s, 2, 4, u"5"_s, u"20"_s)
            << QDateTime(QDate(2024, 3, 2), QTime(0, 35, 30))
            << u"作物下次成熟将在2024/3/2 00:35:30"_s << u"距离现在还有15小时20分钟"_s;
        // 1 hour entered plus 59 from the growth data makes 60, shown as hours and not split into
        // days.
        QTest::newRow("cherry sprouting")
            << input(u"樱桃"_s, 1, 1, u"1"_s, u"0"_s)
            << QDateTime(QDate(2024, 3, 3), QTime(21, 15, 30))
            << u"作物下次成熟将在2024/3/3 21:15:30"_s << u"距离现在还有60小时0分钟"_s;
        // Season 4 is accepted for this kind, whereas the apple's season 3 is refused in
        // checks_data(). With nothing entered, all 12 hours come from the growth data.
        QTest::newRow("maize ignores the season")
            << input(u"玉米"_s, 4, 1, u"0"_s, u"0"_s)
            << QDateTime(QDate(2024, 3, 1), QTime(21, 15, 30))
            << u"作物下次成熟将在2024/3/1 21:15:30"_s << u"距离现在还有12小时0分钟"_s;
        QTest::newRow("ripe forage grass is ripe now")
            << input(u"牧草"_s, 1, 5, u"0"_s, u"0"_s) << morning
            << u"作物下次成熟将在2024/3/1 09:15:30"_s << u"距离现在还有0小时0分钟"_s;
        // 60 is the highest value let through. The second line repeats it as entered, without
        // turning it into 1 hour.
        QTest::newRow("60 minutes are accepted")
            << input(u"牧草"_s, 1, 5, u"0"_s, u"60"_s)
            << QDateTime(QDate(2024, 3, 1), QTime(10, 15, 30))
            << u"作物下次成熟将在2024/3/1 10:15:30"_s << u"距离现在还有0小时60分钟"_s;
        QTest::newRow("pasted negative minutes count backwards")
            << input(u"牧草"_s, 1, 5, u"0"_s, u"-30"_s)
            << QDateTime(QDate(2024, 3, 1), QTime(8, 45, 30))
            << u"作物下次成熟将在2024/3/1 08:45:30"_s << u"距离现在还有0小时-30分钟"_s;
        // 2 hours entered plus 7.5 from the growth data is 9.5, so half hours must not be rounded
        // away. Animals get different wording and an empty second line.
        QTest::newRow("young sheep, half hours")
            << input(u"羊"_s, 1, 1, u"2"_s, u"0"_s)
            << QDateTime(QDate(2024, 3, 1), QTime(18, 45, 30))
            << u"动物下次生产将在2024/3/1 18:45:30"_s << QString();
        QTest::newRow("growing sheep") << input(u"羊"_s, 1, 2, u"2"_s, u"0"_s)
                                       << QDateTime(QDate(2024, 3, 1), QTime(11, 15, 30))
                                       << u"动物下次生产将在2024/3/1 11:15:30"_s << QString();
        QTest::newRow("midnight shows the date alone")
            << input(u"牧草"_s, 1, 5, u"12"_s, u"0"_s, QDateTime(QDate(2024, 3, 1), QTime(12, 0)))
            << QDateTime(QDate(2024, 3, 2), QTime(0, 0)) << u"作物下次成熟将在2024/3/2"_s
            << u"距离现在还有12小时0分钟"_s;
        // 23:59:00.700 plus one minute would be 00:00:00.700. The exact comparison with midnight,
        // and the text without a time, hold only if the 700 ms are gone.
        QTest::newRow("milliseconds of now dropped")
            << input(u"牧草"_s, 1, 5, u"0"_s, u"1"_s,
                     QDateTime(QDate(2024, 3, 1), QTime(23, 59, 0, 700)))
            << QDateTime(QDate(2024, 3, 2), QTime(0, 0)) << u"作物下次成熟将在2024/3/2"_s
            << u"距离现在还有0小时1分钟"_s;
    }
    void results() {
        QFETCH(StealInput, in);
        QFETCH(QDateTime, ripening);
        QFETCH(QString, line1);
        QFETCH(QString, line2);

        const StealOutcome outcome = computeStealTime(in);
        QCOMPARE(outcome.message, QString());
        // Must come before the lines below, which dereference the result.
        QVERIFY(outcome.result);
        QCOMPARE(outcome.result->kind, in.kind);
        QCOMPARE(outcome.result->ripening, ripening);
        QCOMPARE(outcome.result->line1, line1);
        QCOMPARE(outcome.result->line2, line2);
        // ripeningText has no column of its own; it must be the tail of the first line, so both
        // write the moment alike.
        QVERIFY(line1.endsWith(outcome.result->ripeningText));
    }

    // Berlin's clocks go forward at 02:00 on 31 March 2024: 34 hours 20 minutes after 20:00 on
    // the 30th the clock reads 07:20; in Shanghai it reads 06:20.
    void daylightSaving_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("ripeningText");
        QTest::newRow("Asia/Shanghai") << QByteArray("Asia/Shanghai") << u"2024/4/1 06:20:00"_s;
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin") << u"2024/4/1 07:20:00"_s;
    }
    void daylightSaving() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, ripeningText);
        // Has to exist before `now` is built, since a QDateTime in local time is read in the zone
        // then in force.
        const test::ScopedTimeZone timeZone(zone);

        const QDateTime now(QDate(2024, 3, 30), QTime(20, 0));
        const StealOutcome outcome = computeStealTime(input(u"葡萄"_s, 1, 2, u"5"_s, u"20"_s, now));
        QVERIFY(outcome.result);
        QCOMPARE(outcome.result->ripeningText, ripeningText);
        // Elapsed time, not clock time: 123,600 seconds in both zones, although the Berlin clock
        // shows an hour more.
        QCOMPARE(now.secsTo(outcome.result->ripening), (34 * 60 + 20) * 60);
    }
};

QTEST_GUILESS_MAIN(TestStealTime)
#include "test_stealtime.moc"
