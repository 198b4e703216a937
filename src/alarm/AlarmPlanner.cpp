#include "alarm/AlarmPlanner.h"

#include "common/DateTimeText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tendrilo {

std::optional<qint32> parseWarningSeconds(const QString& text) {
    if (text.isEmpty() ||
        !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

std::optional<AlarmPlan> planAlarm(const std::vector<QDateTime>& ripenings,
                                   const QDateTime& armedAt, qint32 warningSeconds) {
    bool anyAhead = false;
    QDateTime best = armedAt.addDays(NoTargetDays);
    const qint64 warningMs = qint64(warningSeconds) * 1000;
    for (const QDateTime& ripening : ripenings) {
        const qint64 aheadMs = armedAt.msecsTo(ripening);
        if (aheadMs <= 0)
            continue;
        anyAhead = true;
        if (aheadMs > warningMs && ripening < best)
            best = ripening;
    }
    if (!anyAhead)
        return std::nullopt;
    // Only the fallback with a warning beyond NoTargetDays lands before the arming; the count
    // is a distance, so that alarm rings as far after the arming instead of at once, for a
    // target that is no row at all.
    const qint64 untilAlarmMs = std::abs(armedAt.msecsTo(best) - warningMs);
    return AlarmPlan{best, armedAt.addMSecs(untilAlarmMs)};
}

std::optional<AlarmPlan> planFromList(const StealList& list, const QDateTime& now,
                                      qint32 warningSeconds,
                                      const std::vector<ListRow>& announced) {
    const QDateTime horizon = now.addSecs(warningSeconds);
    const StealList::PlanRows rows = list.planRows(now, horizon, int(announced.size()) + 1);
    std::vector<QDateTime> ripenings;
    for (const ListRow& row : rows.beyond) {
        if (!containsRow(announced, row)) {
            ripenings.push_back(row.tqtime);
            break;
        }
    }
    // A named row beyond the horizon still counts as one ahead, though never as the target.
    if (rows.next)
        ripenings.push_back(std::min(*rows.next, horizon));
    return planAlarm(ripenings, now, warningSeconds);
}

qint64 secondsUntil(const QDateTime& instant, const QDateTime& now) {
    const qint64 ms = now.msecsTo(instant);
    // Integer division truncates towards zero, which rounds a positive remainder down.
    return ms / 1000 + (ms % 1000 > 0 ? 1 : 0);
}

qint64 msUntilNextCount(const QDateTime& instant, const QDateTime& now) {
    const qint64 partial = now.msecsTo(instant) % 1000;
    return partial > 0 ? partial : partial + 1000;
}

QString countdownText(qint64 seconds) {
    const qint64 totalMinutes = seconds / 60;
    const qint64 totalHours = totalMinutes / 60;
    return QStringLiteral("下次提示将在 %1 天 %2 小时 %3 分 %4 秒后 ")
        .arg(totalHours / 24)
        .arg(totalHours % 24)
        .arg(totalMinutes % 60)
        .arg(seconds % 60);
}

QString popupText(const QString& warningText) {
    return QLatin1Char(' ') + warningText + QStringLiteral("秒钟后，有好友的果实要成熟了！  ");
}

QStringList ripeningLines(const std::vector<ListRow>& rows, bool withDate) {
    QStringList lines;
    const QChar gap(0x3000); // the ideographic space keeps Chinese columns apart
    for (const ListRow& row : rows) {
        if (lines.size() == MaxRipeningLines) {
            lines.append(QStringLiteral("还有 %1 条").arg(rows.size() - MaxRipeningLines));
            break;
        }
        const QDateTime local = row.tqtime.toLocalTime();
        const QString time =
            withDate ? dateTimeText(local) : local.time().toString(QStringLiteral("HH:mm:ss"));
        lines.append(row.playerid + gap + row.gsname + gap + time);
    }
    return lines;
}

bool containsRow(const std::vector<ListRow>& rows, const ListRow& row) {
    return std::any_of(rows.cbegin(), rows.cend(), [&row](const ListRow& held) {
        return held.tqtime == row.tqtime && held.playerid == row.playerid &&
               held.gsname == row.gsname;
    });
}

} // namespace tendrilo
