#include "alarm/AlarmPlanner.h"
#include "common/Language.h"

#include <QScopeGuard>
#include <QTest>

using namespace tendrilo;

namespace {

// Local time, because the expected lines spell out its wall clock, 09:15:30. Moments in the tests
// are offsets from it.
const QDateTime armedAt(QDate(2024, 3, 1), QTime(9, 15, 30));

} // namespace

class TestAlarmPlanner : public QObject {
    Q_OBJECT

private slots:
    // The choice of a first arming: rows up to the warning seconds ahead are passed over.
    // Ripenings are given as seconds after the arming moment; an expected target of -1 stands
    // for the fallback NoTargetDays ahead, and "none" for no ripening ahead at all.
    void target_data() {
        QTest::addColumn<QList<qint64>>("ripenings");
        QTest::addColumn<qint32>("warning");
        QTest::addColumn<bool>("none");
        // Read only when `none` is false; the 0 in the rows without a plan is a filler.
        QTest::addColumn<qint64>("expectedTarget");
        QTest::newRow("empty list") << QList<qint64>{} << 120 << true << qint64(0);
        QTest::newRow("all past") << QList<qint64>{-3600, -1} << 120 << true << qint64(0);
        // Ahead means strictly later than the arming moment, so offset 0 counts as past and gives
        // no plan, not the fallback.
        QTest::newRow("only a row exactly at the start")
            << QList<qint64>{0} << 120 << true << qint64(0);
        QTest::newRow("row exactly at the start skipped, later rows still looked at")
            << QList<qint64>{0, 500, 300} << 120 << false << qint64(300);
        // 120 is not more than 120, so no row qualifies as the target, yet both lie ahead: that
        // gives the fallback rather than no plan.
        QTest::newRow("all within the warning seconds, one exactly at them")
            << QList<qint64>{30, 120} << 120 << false << qint64(-1);
        QTest::newRow("one second more than the warning is enough")
            << QList<qint64>{121} << 120 << false << qint64(121);
        QTest::newRow("two rows 60 s apart: the earlier wins whatever the order")
            << QList<qint64>{210, -5, 150} << 120 << false << qint64(150);
        // The row at 119 would have had its alarm moment one second ago, so a first arming passes
        // it over and takes 179.
        QTest::newRow("two rows 60 s apart, re-armed after the first rang")
            << QList<qint64>{119, 179} << 120 << false << qint64(179);
        QTest::newRow("warning 0 takes the next row ahead")
            << QList<qint64>{1} << 0 << false << qint64(1);
        // The loop in target() does hand this row over as the next one, since it exceeds the
        // warning; planAlarm itself has to prefer the nearer fallback.
        QTest::newRow("a row beyond the fallback never wins")
            << QList<qint64>{NoTargetDays * 86400 + 1} << 120 << false << qint64(-1);
    }
    void target() {
        QFETCH(QList<qint64>, ripenings);
        QFETCH(qint32, warning);
        QFETCH(bool, none);
        QFETCH(qint64, expectedTarget);
        std::optional<QDateTime> next;
        bool anyAhead = false;
        // Reduces the list to the two facts planAlarm takes: the earliest row beyond the warning
        // seconds, and whether anything ripens ahead at all. For {210, -5, 150} with a warning of
        // 120, `next` goes from 210 to 150 and `anyAhead` is true.
        for (qint64 offset : ripenings) {
            const QDateTime moment = armedAt.addSecs(offset);
            anyAhead = anyAhead || offset > 0;
            if (offset > warning && (!next || moment < *next))
                next = moment;
        }

        const std::optional<AlarmPlan> plan = planAlarm(next, anyAhead, armedAt, warning);

        QCOMPARE(plan.has_value(), !none);
        // Without a plan there is nothing to dereference, so the checks below must not run.
        if (none)
            return;
        const QDateTime target =
            expectedTarget < 0 ? armedAt.addDays(NoTargetDays) : armedAt.addSecs(expectedTarget);
        QCOMPARE(plan->target, target);
        QCOMPARE(plan->alarmInstant, target.addSecs(-warning));
        // Tells a real row from the fallback, whose target is a date with nothing ripening on it.
        QCOMPARE(plan->isRow, expectedTarget >= 0);
    }

    // A row left to name whose alarm moment has passed rings at once: its instant lies before
    // now, and a row ripe already is no exception.
    void rowStillToNameRingsAtOnce_data() {
        // Seconds from the arming moment. With a warning of 120, 115 puts the alarm instant at -5
        // and -60 puts it at -180.
        QTest::addColumn<qint64>("ripening");
        QTest::newRow("due 5 s ago") << qint64(115);
        QTest::newRow("ripe 60 s ago") << qint64(-60);
    }
    void rowStillToNameRingsAtOnce() {
        QFETCH(qint64, ripening);
        const QDateTime row = armedAt.addSecs(ripening);
        // Nothing is reported as ahead, yet a plan is expected: a row that is handed over is
        // enough by itself.
        const std::optional<AlarmPlan> plan = planAlarm(row, false, armedAt, 120);
        QVERIFY(plan);
        QCOMPARE(plan->target, row);
        QCOMPARE(plan->alarmInstant, row.addSecs(-120));
        QVERIFY(plan->alarmInstant < armedAt);
    }

    void warningBeyondTheFallbackNeverRingsAtOnce() {
        const qint32 warning = 900000000; // 10416 days, more than the fallback's 10000
        const std::optional<AlarmPlan> plan = planAlarm(std::nullopt, true, armedAt, warning);
        QVERIFY(plan);
        // Target less warning would be 864000000 - 900000000 = -36000000 s, an instant in the past
        // that would ring immediately. The expected instant lies the same distance after the
        // arming moment instead.
        QCOMPARE(plan->alarmInstant, armedAt.addSecs(warning - NoTargetDays * 86400));
    }

    void fallbackCountdownStartsNear10000Days() {
        const std::optional<AlarmPlan> plan = planAlarm(std::nullopt, true, armedAt, 120);
        QVERIFY(plan);
        QCOMPARE(countdownText(secondsUntil(plan->alarmInstant, armedAt)),
                 QStringLiteral("下次提示将在 9999天23小时58分后"));
    }

    void warningSeconds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("expected"); // -1: not accepted
        QTest::newRow("default") << QStringLiteral("120") << 120;
        QTest::newRow("leading zero") << QStringLiteral("0120") << 120;
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        // The largest value a qint32 holds; one more has to be refused, not wrapped to a negative
        // number.
        QTest::newRow("largest") << QStringLiteral("2147483647") << 2147483647;
        QTest::newRow("one above the largest") << QStringLiteral("2147483648") << -1;
        QTest::newRow("far too many digits") << QStringLiteral("99999999999999999999999") << -1;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("sign") << QStringLiteral("+5") << -1;
        QTest::newRow("blank") << QStringLiteral(" 5") << -1;
    }
    void warningSeconds() {
        QFETCH(QString, text);
        QFETCH(qint32, expected);
        const std::optional<qint32> parsed = parseWarningSeconds(text);
        // -1 can stand for a refusal because an accepted warning is never negative: a text with a
        // sign is refused.
        QCOMPARE(parsed.value_or(-1), expected);
    }

    // The count leaves out the parts that are zero, in either language, never goes below zero
    // while a late ring is up, and names what rings when there is something to name.
    void countdown_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        const Language zh = Language::Chinese;
        const Language en = Language::English;
        QTest::newRow("zh every part")
            << zh << qint64(90061) << QString() << QStringLiteral("下次提示将在 1天1小时1分1秒后");
        QTest::newRow("zh a day and seconds")
            << zh << qint64(86403) << QString() << QStringLiteral("下次提示将在 1天3秒后");
        QTest::newRow("zh seconds alone")
            << zh << qint64(53) << QString() << QStringLiteral("下次提示将在 53秒后");
        QTest::newRow("zh at the moment")
            << zh << qint64(0) << QString() << QStringLiteral("下次提示将在 0秒后");
        QTest::newRow("zh a minute late")
            << zh << qint64(-61) << QString() << QStringLiteral("下次提示将在 0秒后");
        QTest::newRow("zh beyond 32 bits") << zh << qint64(3000000000) << QString()
                                           << QStringLiteral("下次提示将在 34722天5小时20分后");
        QTest::newRow("zh with its row")
            << zh << qint64(53) << QStringLiteral("Carol 的 草莓（12:27:38）")
            << QStringLiteral("下次提示将在 53秒后：Carol 的 草莓（12:27:38）");
        QTest::newRow("en with its row")
            << en << qint64(53) << QStringLiteral("Carol's Strawberry (12:27:38)")
            << QStringLiteral("Next alert in 53 s: Carol's Strawberry (12:27:38)");
        QTest::newRow("en hours, minutes, seconds")
            << en << qint64(7503) << QString() << QStringLiteral("Next alert in 2 h 5 min 3 s");
        QTest::newRow("en whole days")
            << en << qint64(2 * 86400) << QString() << QStringLiteral("Next alert in 2 d");
        QTest::newRow("en an hour and seconds")
            << en << qint64(3603) << QString() << QStringLiteral("Next alert in 1 h 3 s");
        QTest::newRow("en late") << en << qint64(-7) << QString()
                                 << QStringLiteral("Next alert in 0 s");
    }
    void countdown() {
        QFETCH(Language, language);
        QFETCH(qint64, seconds);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        useLanguage(language);
        const auto chinese = qScopeGuard([] { useLanguage(Language::Chinese); });
        QCOMPARE(countdownText(seconds, target), expected);
    }

    // What the next ring names: a friend's row, one's own (no "Me's"), the date for a later
    // day, the snooze; a tag is shown as typed, markers and all.
    void ringTarget_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("tag");     // empty: a snoozed message, no row
        QTest::addColumn<qint64>("ripening"); // seconds after the arming
        QTest::addColumn<QString>("expected");
        const Language zh = Language::Chinese;
        const Language en = Language::English;
        const qint64 tomorrow = 86400;
        QTest::newRow("zh friend") << zh << QStringLiteral("小红") << qint64(120)
                                   << QStringLiteral("小红 的 葡萄（09:17:30）");
        QTest::newRow("zh own") << zh << QStringLiteral("自己") << qint64(120)
                                << QStringLiteral("自己的 葡萄（09:17:30）");
        QTest::newRow("zh tomorrow") << zh << QStringLiteral("小红") << tomorrow
                                     << QStringLiteral("小红 的 葡萄（2024/3/2 09:15:30）");
        QTest::newRow("zh snooze") << zh << QString() << qint64(0) << QStringLiteral("再次提醒");
        QTest::newRow("zh tag with markers") << zh << QStringLiteral("%2%1") << qint64(120)
                                             << QStringLiteral("%2%1 的 葡萄（09:17:30）");
        QTest::newRow("en friend") << en << QStringLiteral("Carol") << qint64(120)
                                   << QStringLiteral("Carol's Grape (09:17:30)");
        QTest::newRow("en own") << en << QStringLiteral("自己") << qint64(120)
                                << QStringLiteral("your Grape (09:17:30)");
        QTest::newRow("en tomorrow") << en << QStringLiteral("Carol") << tomorrow
                                     << QStringLiteral("Carol's Grape (2024-03-02 09:15:30)");
        QTest::newRow("en snooze")
            << en << QString() << qint64(0) << QStringLiteral("snoozed reminder");
    }
    void ringTarget() {
        QFETCH(Language, language);
        QFETCH(QString, tag);
        QFETCH(qint64, ripening);
        QFETCH(QString, expected);
        useLanguage(language);
        const auto chinese = qScopeGuard([] { useLanguage(Language::Chinese); });
        std::optional<ListRow> row;
        if (!tag.isEmpty())
            row = ListRow(1, tag, QStringLiteral("葡萄"), armedAt.addSecs(ripening), 0);
        QCOMPARE(ringTargetText(row, armedAt.toUTC()), expected);
    }

    // Milliseconds are rounded up to whole seconds, towards later: 4.001 s gives 5, -0.999 s gives
    // 0 and -61.5 s gives -61. The count therefore reaches 0 at the instant itself and not up to a
    // second before it.
    void secondsLeft_data() {
        QTest::addColumn<qint64>("msLeft");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("whole seconds") << qint64(5000) << qint64(5);
        QTest::newRow("a part of a second counts as one") << qint64(4001) << qint64(5);
        QTest::newRow("at the instant") << qint64(0) << qint64(0);
        QTest::newRow("just after the instant") << qint64(-999) << qint64(0);
        QTest::newRow("one second after") << qint64(-1000) << qint64(-1);
        QTest::newRow("61.5 seconds after") << qint64(-61500) << qint64(-61);
    }
    void secondsLeft() {
        QFETCH(qint64, msLeft);
        QFETCH(qint64, expected);
        QCOMPARE(secondsUntil(armedAt.addMSecs(msLeft), armedAt), expected);
    }

    // At most ten rows are named; the rest are counted.
    void ripeningLinesAreCapped() {
        std::vector<ListRow> rows;
        for (int i = 0; i < 12; ++i)
            rows.push_back(
                {i, QStringLiteral("小红"), QStringLiteral("葡萄"), armedAt.addSecs(i), 0});
        const QStringList lines = ripeningLines(rows);
        // Twelve rows give ten named lines and one closing line that counts the other two. Index 9
        // is the last named row, ripening 9 s after the first.
        QCOMPARE(lines.size(), MaxRipeningLines + 1);
        QCOMPARE(lines.first(), QStringLiteral("小红　葡萄　09:15:30"));
        QCOMPARE(lines.at(9), QStringLiteral("小红　葡萄　09:15:39"));
        QCOMPARE(lines.last(), QStringLiteral("还有 2 条"));
        // The second argument puts the date before the time. A list within the cap gets no
        // counting line.
        QCOMPARE(ripeningLines({rows.front()}, true), QStringList{"小红　葡萄　2024/3/1 09:15:30"});
    }

    // A ring counts the time left until its first row ripens, which is the warning only when
    // it rings on time; from the ripening on it says they are ripe, and a row ripe a whole
    // second or more says so in its line.
    void ringText_data() {
        QTest::addColumn<qint64>("msLate"); // after the first row's ripening
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        const QString ripe = QStringLiteral(" 已经成熟：  ");
        QTest::newRow("on time, warning 120")
            << qint64(-120000) << QStringLiteral(" 2分钟后成熟：  ")
            << QStringList{"小红　葡萄　09:15:30", "阿青　草莓　09:15:45"};
        QTest::newRow("late, still to ripen")
            << qint64(-29500) << QStringLiteral(" 30秒后成熟：  ")
            << QStringList{"小红　葡萄　09:15:30", "阿青　草莓　09:15:45"};
        QTest::newRow("on time, warning 0")
            << qint64(40) << ripe << QStringList{"小红　葡萄　09:15:30", "阿青　草莓　09:15:45"};
        QTest::newRow("a second late")
            << qint64(1000) << ripe
            << QStringList{"小红　葡萄　09:15:30　已成熟", "阿青　草莓　09:15:45"};
        QTest::newRow("minutes late")
            << qint64(300000) << ripe
            << QStringList{"小红　葡萄　09:15:30　已成熟", "阿青　草莓　09:15:45　已成熟"};
    }
    void ringText() {
        QFETCH(qint64, msLate);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const std::vector<ListRow> rows{
            {1, QStringLiteral("小红"), QStringLiteral("葡萄"), armedAt, 0},
            {2, QStringLiteral("阿青"), QStringLiteral("草莓"), armedAt.addSecs(15), 0}};
        const QDateTime ringAt = armedAt.addMSecs(msLate);
        QCOMPARE(alarmText(120, rows, ringAt), text);
        QCOMPARE(alarmLines(rows, ringAt), lines);
    }

    void ringWithoutRowsCountsTheWarning() {
        QCOMPARE(alarmText(90, {}, armedAt), QStringLiteral(" 1分钟30秒后成熟：  "));
    }

    // The pop-up speaks in words, each unit in its number; parts that are zero are left out.
    void popup_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        const Language zh = Language::Chinese;
        const Language en = Language::English;
        QTest::newRow("zh minutes") << zh << qint64(120) << QStringLiteral(" 2分钟后成熟：  ");
        QTest::newRow("zh seconds") << zh << qint64(45) << QStringLiteral(" 45秒后成熟：  ");
        QTest::newRow("zh minute and seconds")
            << zh << qint64(90) << QStringLiteral(" 1分钟30秒后成熟：  ");
        QTest::newRow("zh an hour") << zh << qint64(3600) << QStringLiteral(" 1小时后成熟：  ");
        QTest::newRow("en minutes")
            << en << qint64(120) << QStringLiteral(" Ripening in 2 minutes:  ");
        QTest::newRow("en one minute")
            << en << qint64(60) << QStringLiteral(" Ripening in 1 minute:  ");
        QTest::newRow("en one second")
            << en << qint64(1) << QStringLiteral(" Ripening in 1 second:  ");
        QTest::newRow("en seconds")
            << en << qint64(45) << QStringLiteral(" Ripening in 45 seconds:  ");
        QTest::newRow("en minute and seconds")
            << en << qint64(90) << QStringLiteral(" Ripening in 1 minute 30 seconds:  ");
        QTest::newRow("en one of each")
            << en << qint64(3661) << QStringLiteral(" Ripening in 1 hour 1 minute 1 second:  ");
        QTest::newRow("en days") << en << qint64(2 * 86400)
                                 << QStringLiteral(" Ripening in 2 days:  ");
        QTest::newRow("en largest warning")
            << en << qint64(2147483647)
            << QStringLiteral(" Ripening in 24855 days 3 hours 14 minutes 7 seconds:  ");
    }
    void popup() {
        QFETCH(Language, language);
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        useLanguage(language);
        const auto chinese = qScopeGuard([] { useLanguage(Language::Chinese); });
        QCOMPARE(popupText(seconds), expected);
    }

    // In English the pop-up's lines name the forecast's own tag and the kinds in English, a
    // user's tag as typed.
    void english() {
        useLanguage(Language::English);
        const auto chinese = qScopeGuard([] { useLanguage(Language::Chinese); });
        std::vector<ListRow> rows{{1, QStringLiteral("自己"), QStringLiteral("草莓"), armedAt, 0}};
        for (int i = 1; i <= MaxRipeningLines; ++i)
            rows.push_back(
                {i + 1, QStringLiteral("小红"), QStringLiteral("葡萄"), armedAt.addSecs(i), 0});
        const QDateTime ringAt = armedAt.addSecs(1);
        QCOMPARE(alarmText(0, rows, ringAt), QStringLiteral(" Ripe now:  "));
        const QStringList lines = alarmLines(rows, ringAt);
        QCOMPARE(lines.first(), QStringLiteral("Me, Strawberry, 09:15:30 (ripe)"));
        QCOMPARE(lines.at(1), QStringLiteral("小红, Grape, 09:15:31"));
        QCOMPARE(lines.last(), QStringLiteral("1 more"));
        rows.push_back(rows.back());
        QCOMPARE(alarmLines(rows, ringAt).last(), QStringLiteral("2 more"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include has to follow
// the class, because its Q_OBJECT code is generated from this source and needs the full
// definition.
QTEST_GUILESS_MAIN(TestAlarmPlanner)
#include "test_alarmplanner.moc"
