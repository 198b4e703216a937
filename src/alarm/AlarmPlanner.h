#pragma once

#include "store/StealList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tendrilo {

// When no ripening lies far enough ahead, the alarm still counts down, towards this many days
// after the arming.
inline constexpr qint64 NoTargetDays = 10000;

// The warning seconds as typed in the alarm tab: digits only, at most 2,147,483,647. Leading
// zeros are allowed ("0120" is 120). Nothing for an empty or out-of-range text.
std::optional<qint32> parseWarningSeconds(const QString& text);

struct AlarmPlan {
    // The ripening the alarm announces, or the arming moment plus NoTargetDays when no row
    // ripens more than the warning seconds ahead.
    QDateTime target;
    // The moment the alarm rings: the target less the warning seconds, never before the
    // arming (a warning longer than the fallback counts as far after it).
    QDateTime alarmInstant;
};

// Chooses what the alarm counts down to, among the list's ripenings (in any order) at the
// moment `armedAt`. Rows at or before that moment are left out; among the rest the earliest
// one more than `warningSeconds` ahead wins. Nothing when no ripening lies ahead at all.
std::optional<AlarmPlan> planAlarm(const std::vector<QDateTime>& ripenings,
                                   const QDateTime& armedAt, qint32 warningSeconds);

// planAlarm() over the steal order list at `now`, leaving out the rows in `announced` as
// targets. Reads, in one query, two rows at most besides those: the next ripening at all, and
// the next one beyond the warning seconds still to announce. Throws Error.
std::optional<AlarmPlan> planFromList(const StealList& list, const QDateTime& now,
                                      qint32 warningSeconds, const std::vector<ListRow>& announced);

// Whole seconds from `now` until `instant`, rounded up: 0 from the instant itself until one
// second after it, negative later.
qint64 secondsUntil(const QDateTime& instant, const QDateTime& now);

// Milliseconds from `now` until secondsUntil() next changes, 1 to 1000: ticks at those
// moments change the shown count on time and land on the instant itself.
qint64 msUntilNextCount(const QDateTime& instant, const QDateTime& now);

// "下次提示将在 d 天 h 小时 m 分 s 秒后 ", every part truncated towards zero, so a negative
// count gives negative parts.
QString countdownText(qint64 seconds);

// The pop-up's text, with the warning seconds exactly as typed.
QString popupText(const QString& warningText);

// One line per row, "小红　葡萄　14:35:30" (with the date before the time when `withDate`), at
// most MaxRipeningLines of them and then "还有 N 条" for the rest.
inline constexpr int MaxRipeningLines = 10;
QStringList ripeningLines(const std::vector<ListRow>& rows, bool withDate = false);

// Whether `rows` holds `row`. Rows are the same when their tag, kind and ripening are: a
// refresh gives them new ids.
bool containsRow(const std::vector<ListRow>& rows, const ListRow& row);

} // namespace tendrilo
