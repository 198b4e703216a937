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
    // The ripening the alarm announces, or `now` plus NoTargetDays when no row is left to name.
    QDateTime target;
    // The moment the alarm rings: the target less the warning seconds. For a row that may lie
    // in the past (it came due and has not rung yet), and the alarm rings at once; the fallback
    // never lies before `now` (a warning longer than it counts as far after `now`).
    QDateTime alarmInstant;
    // False for the fallback.
    bool isRow = false;
    // planFromList() names the row of the target here.
    std::optional<ListRow> row;
};

// Chooses what the alarm counts down to at `now`: `nextToName`, the earliest row not yet named
// by a ring, unless it lies beyond the fallback. Without such a row the alarm counts down to
// the fallback while any row at all ripens after `now` (`anyAhead`); nothing when none does.
std::optional<AlarmPlan> planAlarm(const std::optional<QDateTime>& nextToName, bool anyAhead,
                                   const QDateTime& now, qint32 warningSeconds);

// planAlarm() over the steal order list: the next row is the earliest after `floor` that is
// not in `named`. Reads, in one query, the rows in `named` after `floor` and two more at most.
// Throws Error.
std::optional<AlarmPlan> planFromList(const StealList& list, const QDateTime& now,
                                      qint32 warningSeconds, const QDateTime& floor,
                                      const std::vector<ListRow>& named);

// Whole seconds from `now` until `instant`, rounded up: 0 from the instant itself until one
// second after it, negative later.
qint64 secondsUntil(const QDateTime& instant, const QDateTime& now);

// Milliseconds from `now` until secondsUntil() next changes, 1 to 1000: ticks at those
// moments change the shown count on time and land on the instant itself.
qint64 msUntilNextCount(const QDateTime& instant, const QDateTime& now);

// "下次提示将在 2小时5分3秒后", then, unless `target` is empty, what rings then: "…后：小红 的
// 葡萄（14:35:30）". Parts that are zero are left out; a late ring is up until it is answered,
// and a count below zero meanwhile reads as zero.
QString countdownText(qint64 seconds, const QString& target = {});

// What the next ring names, seen at `now`: the row, its ripening with the date when it is not
// on the day of `now`; a snoozed message again for no row.
QString ringTargetText(const std::optional<ListRow>& row, const QDateTime& now);

// The pop-up's text for a ring `seconds` before the first row ripens: "2分钟后成熟：".
QString popupText(qint64 seconds);

// Whether `row` had ripened a whole second or more before `now`: its line in a ring says so.
bool isRipeAt(const ListRow& row, const QDateTime& now);

// The message of a ring at `now` that names `rows` (earliest first): popupText() of the time
// left until the first of them ripens, of the warning when there is none; a message that they
// are ripe once the first one is.
QString alarmText(qint32 warningSeconds, const std::vector<ListRow>& rows, const QDateTime& now);

// One line per row, "小红　葡萄　14:35:30" (with the date before the time when `withDate`), at
// most MaxRipeningLines of them and then "还有 N 条" for the rest.
inline constexpr int MaxRipeningLines = 10;
QStringList ripeningLines(const std::vector<ListRow>& rows, bool withDate = false);
// The same lines for a ring at `now`: a row already ripe then ends in "已成熟".
QStringList alarmLines(const std::vector<ListRow>& rows, const QDateTime& now);

// Whether `rows` holds `row`. Rows are the same when their tag, kind and ripening are: a
// refresh gives them new ids.
bool containsRow(const std::vector<ListRow>& rows, const ListRow& row);

} // namespace tendrilo
