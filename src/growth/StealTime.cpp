#include "growth/StealTime.h"

#include "common/DateTimeText.h"
#include "growth/GrowthStage.h"

#include <QCoreApplication>

namespace tendrilo {

namespace {

// The limit itself is accepted, so 60 passes and 61 is refused.
constexpr int maxMinutes = 60;
// The 64-bit type makes the products below 64-bit as well; in 32 bits, 600000 hours would already
// overflow.
constexpr qint64 secondsPerHour = 3600;
constexpr qint64 secondsPerMinute = 60;

StealOutcome refuse(StealField field, const QString& message) {
    return {message, field, std::nullopt};
}

// The same for a message of this file, given untranslated (QT_TRANSLATE_NOOP).
StealOutcome refuse(StealField field, const char* message) {
    return refuse(field, QCoreApplication::translate("StealTime", message));
}

// A whole number in the 32-bit range; pasted text can be anything.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // toInt returns 0 on failure too, so only the flag tells a typed 0 from unreadable text.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString missingTagMessage() {
    return QCoreApplication::translate("StealTime", "请输入玩家标记");
}

StealOutcome computeStealTime(const StealInput& input) {
    if (input.kind.isEmpty())
        return refuse(StealField::Kind, QT_TRANSLATE_NOOP("StealTime", "先选择好目标植物"));
    if (input.hoursText.isEmpty())
        return refuse(StealField::Hours, QT_TRANSLATE_NOOP("StealTime", "小时数为0时请输入0！"));
    if (input.minutesText.isEmpty())
        return refuse(StealField::Minutes, QT_TRANSLATE_NOOP("StealTime", "分钟数为0时请输入0！"));
    const std::optional<int> minutes = wholeNumber(input.minutesText);
    if (!minutes)
        return refuse(StealField::Minutes, QT_TRANSLATE_NOOP("StealTime", "请输入正确的分钟数！"));
    // No lower limit: a pasted negative figure moves the result into the past.
    if (*minutes > maxMinutes)
        return refuse(StealField::Minutes, QT_TRANSLATE_NOOP("StealTime", "分钟数不能大于60！"));
    const std::optional<int> hours = wholeNumber(input.hoursText);
    if (!hours)
        return refuse(StealField::Hours, QT_TRANSLATE_NOOP("StealTime", "请输入正确的小时数！"));
    if (input.tagText.isEmpty())
        return refuse(StealField::Tag, missingTagMessage());

    const GrowthStageKind* kind = findGrowthStageKind(input.kind);
    const std::optional<double> stageHours =
        HoursFromStage(input.kind, input.season, input.position);
    if (!kind || !stageHours)
        return refuse(StealField::Stage,
                      QT_TRANSLATE_NOOP("StealTime", "所选种类没有这个季别或阶段的生长数据！"));

    // Stage hours are whole or half hours, so the sum is a whole number of seconds.
    const qint64 seconds = *hours * secondsPerHour + *minutes * secondsPerMinute +
                           qRound64(*stageHours * double(secondsPerHour));
    // Elapsed time: across a daylight-saving change the clock reading shifts.
    const QDateTime ripening = toWholeSeconds(input.now.addSecs(seconds));
    if (!isShowableDateTime(ripening))
        return refuse(StealField::Hours,
                      QT_TRANSLATE_NOOP("StealTime", "计算结果超出可显示的日期范围！"));

    StealResult result;
    result.kind = input.kind;
    result.ripening = ripening;
    result.ripeningText = dateTimeText(ripening);
    if (kind->mode == DataMode::Farm) {
        result.line1 =
            QCoreApplication::translate("StealTime", "作物下次成熟将在%1").arg(result.ripeningText);
        result.line2 = QCoreApplication::translate("StealTime", "距离现在还有%1小时%2分钟")
                           .arg(qint64(*hours) + qRound64(*stageHours))
                           .arg(*minutes);
    } else {
        result.line1 =
            QCoreApplication::translate("StealTime", "动物下次生产将在%1").arg(result.ripeningText);
    }
    return {QString(), StealField::None, result};
}

} // namespace tendrilo
