/*
 * Checks the alarm's pure functions: the choice of target and alarm instant, the reading of the
 * warning seconds, the rounding and splitting of the countdown, and the message with its ripening
 * lines. The current moment is passed in as an argument, so no clock, timer or database takes part
 * and each result can be worked out by hand. Qt Test calls a slot's `_data` partner first, then
 * runs the slot once per row, with QFETCH reading that row's columns. The interface language is
 * the one global state changed here, and the test that changes it sets it back.
 */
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
        // 10000 days less the 120 warning seconds leaves 9999 days, 23 hours and 58 minutes.
        QCOMPARE(countdownText(secondsUntil(plan->alarmInstant, armedAt)),
                 QStringLiteral("下次提示将在 9999 天 23 小时 58 分 0 秒后 "));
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

    void split_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3723") << qint64(3723)
                              << QStringLiteral("下次提示将在 0 天 1 小时 2 分 3 秒后 ");
        QTest::newRow("86400") << qint64(86400)
                               << QStringLiteral("下次提示将在 1 天 0 小时 0 分 0 秒后 ");
        QTest::newRow("90061") << qint64(90061)
                               << QStringLiteral("下次提示将在 1 天 1 小时 1 分 1 秒后 ");
        QTest::newRow("59") << qint64(59)
                            << QStringLiteral("下次提示将在 0 天 0 小时 0 分 59 秒后 ");
        QTest::newRow("0") << qint64(0) << QStringLiteral("下次提示将在 0 天 0 小时 0 分 0 秒后 ");
        // A late ring is still up: no part goes below zero.
        QTest::newRow("-1") << qint64(-1)
                            << QStringLiteral("下次提示将在 0 天 0 小时 0 分 0 秒后 ");
        // Split part by part, -61 would read as minus one minute and minus one second, so the
        // whole count has to be held at zero first.
        QTest::newRow("-61") << qint64(-61)
                             << QStringLiteral("下次提示将在 0 天 0 小时 0 分 0 秒后 ");
        // 34722 days are 2999980800 s, and the 19200 s left over are 5 h 20 min. A 32-bit count
        // would overflow before reaching this.
        QTest::newRow("beyond 32 bits")
            << qint64(3000000000) << QStringLiteral("下次提示将在 34722 天 5 小时 20 分 0 秒后 ");
    }
    void split() {
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(countdownText(seconds), expected);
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

    // A ring says of a row ripe a whole second or more that it is ripe, in its line and, when
    // the first row is, in its message; on time (warning 0) it keeps the classic text.
    void ripeRowsReadAsRipe_data() {
        QTest::addColumn<qint64>("msLate"); // after the first row's ripening
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        const QString soon = QStringLiteral(" 0秒钟后，有好友的果实要成熟了！  ");
        const QString ripe = QStringLiteral(" 有好友的果实已经成熟了！  ");
        QTest::newRow("on time") << qint64(40) << soon
                                 << QStringList{"小红　葡萄　09:15:30", "阿青　草莓　09:15:45"};
        // The second row ripens at +15 s, 14 s after this ring, so its line stays unmarked
        // although the message already says ripe: the message goes by the first row, the mark by
        // each row's own time.
        QTest::newRow("a second late")
            << qint64(1000) << ripe
            << QStringList{"小红　葡萄　09:15:30　已成熟", "阿青　草莓　09:15:45"};
        QTest::newRow("minutes late")
            << qint64(300000) << ripe
            << QStringList{"小红　葡萄　09:15:30　已成熟", "阿青　草莓　09:15:45　已成熟"};
    }
    void ripeRowsReadAsRipe() {
        QFETCH(qint64, msLate);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const std::vector<ListRow> rows{
            {1, QStringLiteral("小红"), QStringLiteral("葡萄"), armedAt, 0},
            {2, QStringLiteral("阿青"), QStringLiteral("草莓"), armedAt.addSecs(15), 0}};
        // One ring moment serves both the message and the lines, so the two are judged against the
        // same time.
        const QDateTime ringAt = armedAt.addMSecs(msLate);
        QCOMPARE(alarmText(QStringLiteral("0"), rows, ringAt), text);
        QCOMPARE(alarmLines(rows, ringAt), lines);
    }

    void popup() {
        // The warning goes in as typed, not as the parsed number, which is why 0120 keeps its
        // leading zero.
        QCOMPARE(popupText(QStringLiteral("120")),
                 QStringLiteral(" 120秒钟后，有好友的果实要成熟了！  "));
        QCOMPARE(popupText(QStringLiteral("0120")),
                 QStringLiteral(" 0120秒钟后，有好友的果实要成熟了！  "));
    }

    // In English the pop-up's counts take their plural (the seconds as typed), and its
    // lines name the forecast's own tag and the kinds in English, a user's tag as typed.
    void english() {
        useLanguage(Language::English);
        // A failed QCOMPARE returns from the function at once, so a plain call at the end could be
        // skipped and leave later tests in English. The guard restores Chinese on every way out.
        const auto chinese = qScopeGuard([] { useLanguage(Language::Chinese); });
        QCOMPARE(popupText(QStringLiteral("0120")), QStringLiteral(" Ripening in 0120 s:  "));
        // English leaves out the leading parts that are zero.
        QCOMPARE(countdownText(90061), QStringLiteral("Next alert in 1 d 1 h 1 min 1 s"));
        // Only zeros before the first non-zero part are dropped; those after it stay.
        QCOMPARE(countdownText(86400), QStringLiteral("Next alert in 1 d 0 h 0 min 0 s"));
        QCOMPARE(countdownText(3723), QStringLiteral("Next alert in 1 h 2 min 3 s"));
        QCOMPARE(countdownText(3600), QStringLiteral("Next alert in 1 h 0 min 0 s"));
        QCOMPARE(countdownText(123), QStringLiteral("Next alert in 2 min 3 s"));
        QCOMPARE(countdownText(53), QStringLiteral("Next alert in 53 s"));
        QCOMPARE(countdownText(-7), QStringLiteral("Next alert in 0 s"));

        // One row of the forecast's own tag and ten of a user's make eleven, one over the cap,
        // hence "1 more" at the end.
        std::vector<ListRow> rows{{1, QStringLiteral("自己"), QStringLiteral("草莓"), armedAt, 0}};
        for (int i = 1; i <= MaxRipeningLines; ++i)
            rows.push_back(
                {i + 1, QStringLiteral("小红"), QStringLiteral("葡萄"), armedAt.addSecs(i), 0});
        // A whole second after the first row, which makes it ripe, and exactly on the second row's
        // ripening, which is not yet late enough for the mark.
        const QDateTime ringAt = armedAt.addSecs(1);
        QCOMPARE(alarmText(QStringLiteral("0"), rows, ringAt), QStringLiteral(" Ripe now:  "));
        const QStringList lines = alarmLines(rows, ringAt);
        QCOMPARE(lines.first(), QStringLiteral("Me, Strawberry, 09:15:30 (ripe)"));
        QCOMPARE(lines.at(1), QStringLiteral("小红, Grape, 09:15:31"));
        QCOMPARE(lines.last(), QStringLiteral("1 more"));
        // A twelfth row, a copy of the last one, is still counted: equal rows are not merged.
        rows.push_back(rows.back());
        QCOMPARE(alarmLines(rows, ringAt).last(), QStringLiteral("2 more"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include has to follow
// the class, because its Q_OBJECT code is generated from this source and needs the full
// definition.
QTEST_GUILESS_MAIN(TestAlarmPlanner)
#include "test_alarmplanner.moc"
