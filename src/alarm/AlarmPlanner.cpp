/*
 * Turns the steal order list and a warning time into the moment an alarm rings, and words what the
 * user reads about it. The planning half filters the list down to the earliest row no ring has
 * named and subtracts the warning from its ripening. The wording half rests on one rounding rule
 * for whole seconds, so counts, messages and ripe marks agree with each other. Nothing is kept
 * between calls: the current moment, the floor and the named rows all come from the caller.
 */
#include "alarm/AlarmPlanner.h"

#include "common/DateTimeText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tendrilo {

std::optional<qint32> parseWarningSeconds(const QString& text) {
    // The digit check turns away signs and surrounding spaces, which toLongLong() would accept.
    if (text.isEmpty() ||
        !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // `ok` is false for numbers too long even for 64 bits; the comparison catches those that fit
    // there but not in 32.
    if (!ok || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

std::optional<AlarmPlan> planAlarm(const std::optional<QDateTime>& nextToName, bool anyAhead,
                                   const QDateTime& now, qint32 warningSeconds) {
    const QDateTime fallback = now.addDays(NoTargetDays);
    // A ripening at 14:35:30 with a warning of 120 gives an alarm at 14:33:30, even if that has
    // passed.
    if (nextToName && *nextToName < fallback)
        return AlarmPlan{*nextToName, nextToName->addSecs(-warningSeconds), true, std::nullopt};
    if (!nextToName && !anyAhead)
        return std::nullopt;
    // Only a warning beyond NoTargetDays lands before `now`; the count is a distance, so that
    // alarm rings as far after `now` instead of at once, for a target that is no row at all.
    const qint64 untilAlarmMs = std::abs(now.msecsTo(fallback) - qint64(warningSeconds) * 1000);
    // 10000 days are 864,000,000 seconds, so a warning of 900,000,000 rings 36,000,000 seconds
    // after `now`.
    return AlarmPlan{fallback, now.addMSecs(untilAlarmMs), false, std::nullopt};
}

std::optional<AlarmPlan> planFromList(const StealList& list, const QDateTime& now,
                                      qint32 warningSeconds, const QDateTime& floor,
                                      const std::vector<ListRow>& named) {
    // One place more than the named rows leaves room for a row still to be named.
    const StealList::PlanRows rows = list.planRows(now, floor, int(named.size()) + 1);
    const auto next =
        std::find_if(rows.beyond.cbegin(), rows.beyond.cend(),
                     [&named](const ListRow& row) { return !containsRow(named, row); });
    const bool found = next != rows.beyond.cend();
    std::optional<AlarmPlan> plan = planAlarm(found ? std::optional(next->tqtime) : std::nullopt,
                                              rows.next.has_value(), now, warningSeconds);
    // `next` may be a row beyond the fallback; the plan then counts to the fallback and must not
    // carry that row.
    if (plan && plan->isRow)
        plan->row = *next;
    return plan;
}

qint64 secondsUntil(const QDateTime& instant, const QDateTime& now) {
    // 1500 ms ahead counts as 2, 500 ms past as 0, 1000 ms past as -1.
    const qint64 ms = now.msecsTo(instant);
    // Integer division truncates towards zero, which rounds a positive remainder down.
    return ms / 1000 + (ms % 1000 > 0 ? 1 : 0);
}

qint64 msUntilNextCount(const QDateTime& instant, const QDateTime& now) {
    // The remainder keeps the sign of the distance: 2300 ms ahead waits 300, 2000 ahead waits
    // 1000, and 300 past waits 700.
    const qint64 partial = now.msecsTo(instant) % 1000;
    return partial > 0 ? partial : partial + 1000;
}

QString countdownText(qint64 seconds, const QString& target) {
    const QString count = durationText(seconds, DurationStyle::Short);
    if (target.isEmpty())
        return QCoreApplication::translate("AlarmPlanner", "下次提示将在 %1后").arg(count);
    return QCoreApplication::translate("AlarmPlanner", "下次提示将在 %1后：%2").arg(count, target);
}

QString ringTargetText(const std::optional<ListRow>& row, const QDateTime& now) {
    if (!row)
        return QCoreApplication::translate("AlarmPlanner", "再次提醒");
    return rowPhrase(*row, timeOrDateTimeText(row->tqtime.toLocalTime(), now.toLocalTime()));
}

QString popupText(qint64 seconds) {
    return QCoreApplication::translate("AlarmPlanner", " %1后成熟：  ")
        .arg(durationText(seconds, DurationStyle::Words));
}

bool isRipeAt(const ListRow& row, const QDateTime& now) {
    return secondsUntil(row.tqtime, now) < 0;
}

QString alarmText(qint32 warningSeconds, const std::vector<ListRow>& rows, const QDateTime& now) {
    // Counts from the real distance, so a ring 45 seconds late on a warning of 120 announces 75
    // seconds.
    const qint64 left = rows.empty() ? warningSeconds : secondsUntil(rows.front().tqtime, now);
    // A ring on the ripening itself (warning 0) has nothing left to count.
    if (left <= 0)
        return QCoreApplication::translate("AlarmPlanner", " 已经成熟：  ");
    return popupText(left);
}

namespace {

QStringList lines(const std::vector<ListRow>& rows, bool withDate, const QDateTime& ripeBy) {
    QStringList lines;
    for (const ListRow& row : rows) {
        // Twelve rows give ten lines and one for the remaining 2; exactly ten rows end the loop
        // without it.
        if (lines.size() == MaxRipeningLines) {
            lines.append(QCoreApplication::translate("AlarmPlanner", "还有 %n 条", nullptr,
                                                     int(rows.size()) - MaxRipeningLines));
            break;
        }
        const QDateTime local = row.tqtime.toLocalTime();
        const QString time =
            withDate ? dateTimeText(local) : local.time().toString(QStringLiteral("HH:mm:ss"));
        // An invalid `ripeBy` switches the ripe mark off, as ripeningLines() does.
        const bool ripe = ripeBy.isValid() && isRipeAt(row, ripeBy);
        const QString line = rowLine(row, time);
        lines.append(ripe ? QCoreApplication::translate("AlarmPlanner", "%1　已成熟").arg(line)
                          : line);
    }
    return lines;
}

} // namespace

QStringList ripeningLines(const std::vector<ListRow>& rows, bool withDate) {
    return lines(rows, withDate, QDateTime());
}

QStringList alarmLines(const std::vector<ListRow>& rows, const QDateTime& now) {
    return lines(rows, false, now);
}

bool containsRow(const std::vector<ListRow>& rows, const ListRow& row) {
    return std::any_of(rows.cbegin(), rows.cend(), [&row](const ListRow& held) {
        // QDateTime compares instants, so a UTC and a local time of the same moment match.
        return held.tqtime == row.tqtime && held.playerid == row.playerid &&
               held.gsname == row.gsname;
    });
}

} // namespace tendrilo
