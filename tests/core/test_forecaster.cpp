/*
 * Checks the forecast of a crop's harvests or an animal's productions from the moment of planting:
 * the text of each row, the moment behind it and the captions beside it. The helpers flatten a
 * forecast into string lists, so one comparison covers all its rows and a failure names the first
 * that differs. Expected dates and weekdays are Chinese, which is why the default locale is set
 * first. The daylight saving test changes the time zone as well, to show that growth counts
 * elapsed hours and not clock readings.
 */
#include "growth/Forecaster.h"

#include "common/DateTimeText.h"

#include "ScopedTimeZone.h"

#include <QLocale>
#include <QTest>

using namespace tendrilo;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands for a shown text that the forecast leaves untouched.
const QString untouched = u"<untouched>"_s;

// Keeps one entry per row, so positions match the rows; a row without a text becomes the
// placeholder, which differs from an empty text.
QStringList shownTexts(const Forecast& forecast) {
    QStringList texts;
    for (const ForecastRow& row : forecast.rows)
        texts.append(row.shown.value_or(untouched));
    return texts;
}

// The date-time text of each row's yield, or "无" when the row has none.
QStringList dueTexts(const Forecast& forecast) {
    QStringList texts;
    for (const ForecastRow& row : forecast.rows)
        texts.append(row.due ? dateTimeText(*row.due) : u"无"_s);
    return texts;
}

// Gives local time in the zone in force at the call, so a test that changes the zone has to do so
// first.
QDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

class TestForecaster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void rows_data() {
        QTest::addColumn<DataMode>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDateTime>("planting");
        QTest::addColumn<QStringList>("shown");

        const QString twoSeasons = u"本作物为二季作物！"_s;
        // The first season ends 24 hours after planting and the second 11 hours later. Rows three
        // to five then hold the notice, and the last three, which a crop does not use, stay
        // without a text.
        QTest::newRow("strawberry, two seasons")
            << DataMode::Farm << u"草莓"_s << at(2024, 3, 1, 9, 15, 30)
            << QStringList{u"2024/3/2 09:15:30 周六"_s,
                           u"2024/3/2 20:15:30 周六"_s,
                           twoSeasons,
                           twoSeasons,
                           twoSeasons,
                           untouched,
                           untouched,
                           untouched};
        // 46 hours to the first harvest, then 20 between one and the next: 1 March 09:15:30 leads
        // to 3 March 07:15:30, then 4 March 03:15:30.
        QTest::newRow("papaya, five seasons")
            << DataMode::Farm << u"木瓜"_s << at(2024, 3, 1, 9, 15, 30)
            << QStringList{u"2024/3/3 07:15:30 周日"_s,
                           u"2024/3/4 03:15:30 周一"_s,
                           u"2024/3/4 23:15:30 周一"_s,
                           u"2024/3/5 19:15:30 周二"_s,
                           u"2024/3/6 15:15:30 周三"_s,
                           untouched,
                           untouched,
                           untouched};
        const QString fiveTimes = u"此动物只能生产5次"_s;
        // First production after 10 hours, then one every 8, so the third falls on midnight and
        // shows only date and weekday. The last row is the final harvest, 4 hours after the fifth
        // production.
        QTest::newRow("rabbit, a production at midnight")
            << DataMode::Pasture << u"兔子"_s << at(2024, 3, 1, 22)
            << QStringList{u"2024/3/2 08:00:00 周六"_s,
                           u"2024/3/2 16:00:00 周六"_s,
                           u"2024/3/3 周日"_s,
                           u"2024/3/3 08:00:00 周日"_s,
                           u"2024/3/3 16:00:00 周日"_s,
                           fiveTimes,
                           fiveTimes,
                           u"2024/3/3 20:00:00 周日"_s};
        // Seven productions, the first after 19 hours and the others 9 apart, leave no row for a
        // notice; the final harvest follows 6 hours after the seventh.
        QTest::newRow("cat, all eight rows")
            << DataMode::Pasture << u"猫"_s << at(2024, 3, 1, 0)
            << QStringList{u"2024/3/1 19:00:00 周五"_s, u"2024/3/2 04:00:00 周六"_s,
                           u"2024/3/2 13:00:00 周六"_s, u"2024/3/2 22:00:00 周六"_s,
                           u"2024/3/3 07:00:00 周日"_s, u"2024/3/3 16:00:00 周日"_s,
                           u"2024/3/4 01:00:00 周一"_s, u"2024/3/4 07:00:00 周一"_s};
        const QString fourTimes = u"此动物只能生产4次"_s;
        // The notice carries the animal's own count, and it fills the rows between the last
        // production and the final harvest.
        QTest::newRow("sheep, four productions")
            << DataMode::Pasture << u"羊"_s << at(2024, 3, 1, 0)
            << QStringList{u"2024/3/1 15:00:00 周五"_s,
                           u"2024/3/2 03:00:00 周六"_s,
                           u"2024/3/2 15:00:00 周六"_s,
                           u"2024/3/3 03:00:00 周日"_s,
                           fourTimes,
                           fourTimes,
                           fourTimes,
                           u"2024/3/3 15:00:00 周日"_s};
        // The shown text would be the same with the 900 ms kept; it is the check of msec() in
        // rows() that notices them.
        QTest::newRow("milliseconds of the planting dropped")
            << DataMode::Farm << u"牧草"_s << QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0, 900))
            << QStringList{u"2024/3/1 18:00:00 周五"_s,
                           u"本作物为单季作物！"_s,
                           u"本作物为单季作物！"_s,
                           u"本作物为单季作物！"_s,
                           u"本作物为单季作物！"_s,
                           untouched,
                           untouched,
                           untouched};
        const QString beyond = u"超出可显示的日期范围！"_s;
        // 24 hours lead to 31 December 9999 13:00, and 11 more to midnight of 1 January 10000,
        // which is refused. The rows after it keep the season notice, since a strawberry has no
        // such seasons at all.
        QTest::newRow("yields after year 9999 are refused")
            << DataMode::Farm << u"草莓"_s << at(9999, 12, 30, 13)
            << QStringList{u"9999/12/31 13:00:00 周五"_s,
                           beyond,
                           twoSeasons,
                           twoSeasons,
                           twoSeasons,
                           untouched,
                           untouched,
                           untouched};
    }
    void rows() {
        QFETCH(DataMode, mode);
        QFETCH(QString, kind);
        QFETCH(QDateTime, planting);
        QFETCH(QStringList, shown);

        const std::optional<Forecast> forecast = forecastHarvests(mode, kind, planting);
        // Has to pass before the optional is dereferenced below.
        QVERIFY(forecast);
        QCOMPARE(forecast->mode, mode);
        QCOMPARE(forecast->kind, kind);
        // Equal lists also have equal lengths, which keeps shown.at() in the loop within range.
        QCOMPARE(shownTexts(*forecast), shown);
        // A row with a yield keeps its moment, shown without the weekday; every other row has
        // none.
        for (std::size_t row = 0; row < forecast->rows.size(); ++row) {
            const QString& text = shown.at(qsizetype(row));
            // Dates start with the year, notices with a Chinese character and the placeholder with
            // "<". A digit further in, as in "此动物只能生产5次", does not count.
            const bool dated = text.front().isDigit();
            QCOMPARE(forecast->rows[row].due.has_value(), dated);
            if (dated) {
                // Drops the last word, the weekday: "2024/3/2 09:15:30 周六" becomes "2024/3/2
                // 09:15:30", and "2024/3/3 周日" becomes "2024/3/3".
                QCOMPARE(dateTimeText(*forecast->rows[row].due), text.section(u' ', 0, -2));
                QCOMPARE(forecast->rows[row].due->time().msec(), 0);
            }
        }
    }

    void noSchedule_data() {
        QTest::addColumn<DataMode>("mode");
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty farm name") << DataMode::Farm << QString();
        QTest::newRow("empty pasture name") << DataMode::Pasture << QString();
        // Both this name and the next are known in the other mode, so a kind has to be looked up
        // in its own mode only.
        QTest::newRow("animal on the farm") << DataMode::Farm << u"鸡"_s;
        QTest::newRow("crop on the pasture") << DataMode::Pasture << u"草莓"_s;
    }
    void noSchedule() {
        QFETCH(DataMode, mode);
        QFETCH(QString, kind);
        // The planting moment is a valid one, so the refusal can only come from the mode and the
        // kind.
        QVERIFY(!forecastHarvests(mode, kind, at(2024, 3, 1, 9)));
    }

    void captions() {
        // Eight captions in either mode, one for each row of a forecast; the farm leaves the last
        // three empty, while the pasture uses the eighth for the final harvest.
        QCOMPARE(forecastCaptions(DataMode::Farm),
                 (QStringList{u"第一季收获时间："_s, u"第二季收获时间："_s, u"第三季收获时间："_s,
                              u"第四季收获时间："_s, u"第五季收获时间："_s, QString(), QString(),
                              QString()}));
        QCOMPARE(forecastCaptions(DataMode::Pasture),
                 (QStringList{u"第一次生产时间："_s, u"第二次生产时间："_s, u"第三次生产时间："_s,
                              u"第四次生产时间："_s, u"第五次生产时间："_s, u"第六次生产时间："_s,
                              u"第七次生产时间："_s, u"最后的收获时间："_s}));
    }

    // The clocks go forward at 02:00 on 31 March 2024 in Berlin: 24 hours after noon on the
    // 30th the clock reads 13:00; in Shanghai it reads noon.
    void daylightSaving_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("due");
        QTest::newRow("Asia/Shanghai")
            << QByteArray("Asia/Shanghai")
            << QStringList{u"2024/3/31 12:00:00"_s, u"2024/3/31 23:00:00"_s};
        // The second yield comes 11 hours after 13:00, at midnight, so its text is the bare date
        // of 1 April.
        QTest::newRow("Europe/Berlin")
            << QByteArray("Europe/Berlin") << QStringList{u"2024/3/31 13:00:00"_s, u"2024/4/1"_s};
    }
    void daylightSaving() {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, due);
        // Must stand before at() below, which reads noon in the current zone.
        const test::ScopedTimeZone timeZone(zone);

        const QDateTime planting = at(2024, 3, 30, 12);
        const std::optional<Forecast> forecast =
            forecastHarvests(DataMode::Farm, u"草莓"_s, planting);
        QVERIFY(forecast);
        // Only the first two rows are compared, as a strawberry has two seasons.
        QCOMPARE(dueTexts(*forecast).mid(0, 2), due);
        // secsTo counts real seconds: 24 + 11 = 35 hours in both zones, although the Berlin clock
        // moves on by 36.
        QCOMPARE(planting.secsTo(*forecast->rows[1].due), 35 * 3600);
    }
};

// Creates a QCoreApplication rather than a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestForecaster)
#include "test_forecaster.moc"
