#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tendrilo {

// What the user copied from the game, as typed.
struct StealInput {
    QString kind;
    int season;
    // Stage position, 1 to 5.
    int position;
    QString hoursText;
    QString minutesText;
    QString tagText;
    QDateTime now;
};

struct StealResult {
    // The kind the calculation was for.
    QString kind;
    // When the crop is ripe or the animal next produces, to the whole second.
    QDateTime ripening;
    // "作物下次成熟将在…" or "动物下次生产将在…".
    QString line1;
    // "距离现在还有…小时…分钟" for crops; empty for animals.
    QString line2;
    // The date-time text of `ripening`, as the steal order list takes it.
    QString ripeningText;
};

// The input a failed check is about, so that the tab can take the user to it.
enum class StealField { None, Kind, Hours, Minutes, Stage, Tag };

struct StealOutcome {
    // The message of the first failed check; empty when the calculation succeeded.
    QString message;
    StealField field = StealField::None;
    std::optional<StealResult> result;
};

// The check message for an empty player tag, also used when a result is added to the list.
QString missingTagMessage();

// Checks the input in the order the tab reports its messages and, when all pass, computes
// the ripening moment as real elapsed time from `now`.
StealOutcome computeStealTime(const StealInput& input);

} // namespace tendrilo
