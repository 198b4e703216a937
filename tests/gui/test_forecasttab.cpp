/*
 * Drives a ForecastTab through its own pickers and buttons, with a fake clock for the time and
 * fake dialogs that record the messages. A test picks a kind, sets the planting moment and
 * computes, then compares two views of the result: the label texts read by shownRows and the
 * moments in lastForecast, formatted by dueRows. The two are checked apart because clearing or
 * picking again empties labels while the last forecast stays. init builds a new tab for each test,
 * and cleanup fails a test that left an error dialog.
 */
#include "FakeClock.h"
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "ScopedTimeZone.h"
#include "common/DateTimeText.h"
#include "growth/ForecastTab.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

// The labels in the order of the forecast's rows, so index 0 is the first yield. The tests slice
// by position: the first five are what Button3 clears, the last three are what it leaves. The
// numbering has a gap, as Label17 does not belong to the results.
const QStringList valueNames = {QStringLiteral("Label12"), QStringLiteral("Label13"),
                                QStringLiteral("Label14"), QStringLiteral("Label15"),
                                QStringLiteral("Label16"), QStringLiteral("Label18"),
                                QStringLiteral("Label19"), QStringLiteral("Label20")};

} // namespace

class TestForecastTab : public QObject {
    Q_OBJECT

private:
    FakeClock m_clock;
    FakeDialogs m_dialogs;
    std::unique_ptr<ForecastTab> m_tab;

    template <typename T> T* child(const QString& name) { return namedChild<T>(m_tab.get(), name); }
    QStringList shownRows() {
        QStringList rows;
        for (const QString& name : valueNames)
            rows.append(child<QLabel>(name)->text());
        return rows;
    }
    // The date-time text of each yield of the last forecast, or "无" when a row has none.
    QStringList dueRows() const {
        // Dereferences the last forecast unchecked, so a computation must have succeeded first;
        // workedExamples verifies that before it calls this.
        QStringList rows;
        for (const ForecastRow& row : m_tab->lastForecast()->rows)
            rows.append(row.due ? dateTimeText(*row.due) : QStringLiteral("无"));
        return rows;
    }
    // Date and time go into two separate fields, so just the wall-clock digits of the moment reach
    // the tab, not its time zone.
    void plantAt(const QDateTime& moment) {
        child<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(moment.date());
        child<QTimeEdit>(QStringLiteral("DateTimePicker2"))->setTime(moment.time());
    }
    void compute() { child<QPushButton>(QStringLiteral("Button4"))->click(); }
    void pickKind(const QString& kind) {
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), kind);
    }

private slots:
    // Makes default-constructed locales Chinese whatever the machine is set to; the expected texts
    // hold weekdays such as 周六.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void init() {
        // The clock is set before the tab is built, because the tab fills its planting fields from
        // it at construction. The 400 ms are there to show up if they are not dropped.
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30, 400)));
        m_dialogs.clear();
        m_tab = std::make_unique<ForecastTab>(m_clock, m_dialogs);
    }

    void cleanup() {
        m_tab.reset();
        // Information messages are allowed here, since noKindIsReported provokes one; an error
        // fails the test that has just run.
        QVERIFY(m_dialogs.texts(QStringLiteral("error")).isEmpty());
    }

    void startsAtNowWithNothingChosen() {
        QCOMPARE(child<QDateEdit>(QStringLiteral("DateTimePicker1"))->date(), QDate(2024, 3, 1));
        QCOMPARE(child<QTimeEdit>(QStringLiteral("DateTimePicker2"))->time().second(), 30);
        // A QComboBox selects its first item by itself when it is filled, so -1 means that the tab
        // has undone that choice.
        QCOMPARE(child<QComboBox>(QStringLiteral("ComboBox1"))->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(QStringLiteral("ComboBox1"))->count(), 42);
        QVERIFY(!m_tab->lastForecast());
        QVERIFY(!m_tab->isForecastShown());
    }

    void workedExamples_data() {
        QTest::addColumn<bool>("pasture");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDateTime>("planting");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("due");
        const QString twoSeasons = QStringLiteral("本作物为二季作物！");
        const QString none = QStringLiteral("无");
        // Planted on 1 March at 09:15:30, the first season ripens 24 hours later and the second 11
        // hours after that, at 20:15:30. The next three rows show the two-season notice and the
        // last three stay blank, yet none of those six has a due moment.
        QTest::newRow("strawberry on the farm")
            << false << QStringLiteral("草莓") << QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30))
            << QStringList{QStringLiteral("2024/3/2 09:15:30 周六"),
                           QStringLiteral("2024/3/2 20:15:30 周六"),
                           twoSeasons,
                           twoSeasons,
                           twoSeasons,
                           QString(),
                           QString(),
                           QString()}
            << QStringList{QStringLiteral("2024/3/2 09:15:30"),
                           QStringLiteral("2024/3/2 20:15:30"),
                           none,
                           none,
                           none,
                           none,
                           none,
                           none};
        const QString fiveTimes = QStringLiteral("此动物只能生产5次");
        // From 22:00 the first yield takes 10 hours, to 08:00, and the others follow every 8
        // hours. The third falls on 24:00, that is 3 March at midnight, which is written without a
        // time. Rows six and seven show the notice, while the eighth still has a moment, 4 hours
        // after the fifth yield.
        QTest::newRow("rabbit on the pasture, one yield at midnight")
            << true << QStringLiteral("兔子") << QDateTime(QDate(2024, 3, 1), QTime(22, 0))
            << QStringList{QStringLiteral("2024/3/2 08:00:00 周六"),
                           QStringLiteral("2024/3/2 16:00:00 周六"),
                           QStringLiteral("2024/3/3 周日"),
                           QStringLiteral("2024/3/3 08:00:00 周日"),
                           QStringLiteral("2024/3/3 16:00:00 周日"),
                           fiveTimes,
                           fiveTimes,
                           QStringLiteral("2024/3/3 20:00:00 周日")}
            << QStringList{QStringLiteral("2024/3/2 08:00:00"),
                           QStringLiteral("2024/3/2 16:00:00"),
                           QStringLiteral("2024/3/3"),
                           QStringLiteral("2024/3/3 08:00:00"),
                           QStringLiteral("2024/3/3 16:00:00"),
                           none,
                           none,
                           QStringLiteral("2024/3/3 20:00:00")};
    }

    void workedExamples() {
        QFETCH(bool, pasture);
        QFETCH(QString, kind);
        QFETCH(QDateTime, planting);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, due);
        if (pasture)
            m_tab->setDataMode(DataMode::Pasture);
        // The kind comes after the mode, because setDataMode empties the picker. Farm rows set no
        // mode, since a new tab starts there.
        pickKind(kind);
        plantAt(planting);
        compute();
        QCOMPARE(shownRows(), shown);
        QVERIFY(m_tab->lastForecast());
        QCOMPARE(m_tab->lastForecast()->kind, kind);
        QCOMPARE(dueRows(), due);
        QVERIFY(m_tab->isForecastShown());
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    // Compute, clear, pick again: what the screen shows and what "加入列表" may still use.
    void clearAndPickKeepTheLastForecast() {
        m_tab->setDataMode(DataMode::Pasture);
        pickKind(QStringLiteral("猫"));
        compute();
        const QStringList catRows = shownRows();
        // The cat fills all eight rows, so a label found empty further down was emptied by a step
        // of this test.
        QVERIFY(!catRows.contains(QString()));

        child<QPushButton>(QStringLiteral("Button3"))->click();
        // Button3 empties the first five labels and leaves the cat's text in the last three. The
        // forecast no longer counts as shown, but it is kept.
        QCOMPARE(shownRows().mid(0, 5), QStringList(5, QString()));
        QCOMPARE(shownRows().mid(5), catRows.mid(5));
        QVERIFY(!m_tab->isForecastShown());
        QCOMPARE(m_tab->lastForecast()->kind, QStringLiteral("猫"));

        pickKind(QStringLiteral("羊"));
        // Picking another kind empties all eight labels, yet the kept forecast is still the cat's,
        // with its eighth moment in place, until the next computation replaces it.
        QCOMPARE(shownRows(), QStringList(8, QString()));
        QCOMPARE(m_tab->lastForecast()->kind, QStringLiteral("猫"));
        QVERIFY(m_tab->lastForecast()->rows[7].due);

        compute();
        const QString fourTimes = QStringLiteral("此动物只能生产4次");
        // Four yields fill rows one to four, so the notice starts at index 4 and covers three
        // rows.
        QCOMPARE(shownRows().mid(4, 3), QStringList(3, fourTimes));
        QCOMPARE(m_tab->lastForecast()->kind, QStringLiteral("羊"));
        QVERIFY(m_tab->isForecastShown());
    }

    void noKindIsReported_data() {
        QTest::addColumn<bool>("pasture");
        QTest::addColumn<QString>("message");
        QTest::newRow("farm") << false << QStringLiteral("请正确选择种植植物！");
        QTest::newRow("pasture") << true << QStringLiteral("请正确选择饲养动物！");
    }

    void noKindIsReported() {
        QFETCH(bool, pasture);
        QFETCH(QString, message);
        pickKind(QStringLiteral("草莓"));
        compute();
        const QStringList before = shownRows();
        // The switch empties the picker but leaves the rows.
        m_tab->setDataMode(pasture ? DataMode::Pasture : DataMode::Farm);
        compute();
        // The refusal costs one message and nothing else: the strawberry's rows, its forecast and
        // the shown state stay. The farm case sets the mode the tab is already in, so even that
        // empties the picker.
        QCOMPARE(m_dialogs.shown().size(), 1);
        QCOMPARE(m_dialogs.shown().first().kind, QStringLiteral("information"));
        QCOMPARE(m_dialogs.shown().first().title, QStringLiteral("友情提示"));
        QCOMPARE(m_dialogs.shown().first().text, message);
        QCOMPARE(shownRows(), before);
        QCOMPARE(m_tab->lastForecast()->kind, QStringLiteral("草莓"));
        QVERIFY(m_tab->isForecastShown());
    }

    // A planting time in the hour the clock skips counts from the end of the skip.
    void plantingInTheSkippedHour() {
        const ScopedTimeZone berlin("Europe/Berlin");
        pickKind(QStringLiteral("草莓"));
        plantAt(QDateTime(QDate(2024, 3, 31), QTime(2, 30)));
        compute();
        // Berlin's clock goes from 02:00 to 03:00 on 31 March 2024, so 02:30 does not exist that
        // day. Counting starts at 03:00, and 24 hours later it is 03:00 on 1 April.
        QCOMPARE(child<QLabel>(QStringLiteral("Label12"))->text(),
                 QStringLiteral("2024/4/1 03:00:00 周一"));
    }

    void currentTimeDropsMilliseconds() {
        pickKind(QStringLiteral("草莓"));
        m_clock.set(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0, 900)));
        // Button1 does two things: it puts the clock's time into the fields and computes at once,
        // which is why the kind is picked first and Button4 is not clicked.
        child<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(child<QDateEdit>(QStringLiteral("DateTimePicker1"))->date(), QDate(2024, 3, 5));
        QCOMPARE(child<QTimeEdit>(QStringLiteral("DateTimePicker2"))->time(), QTime(10, 0));
        QCOMPARE(child<QLabel>(QStringLiteral("Label12"))->text(),
                 QStringLiteral("2024/3/6 10:00:00 周三"));
        // Compares the moment itself, as the label could not show leftover milliseconds:
        // 10:00:00.900 must count as 10:00:00.000.
        QCOMPARE(m_tab->lastForecast()->rows[0].due, QDateTime(QDate(2024, 3, 6), QTime(10, 0)));
    }
};

QTEST_MAIN(TestForecastTab)
#include "test_forecasttab.moc"
