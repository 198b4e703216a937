#include "growth/Forecaster.h"

#include "common/DateTimeText.h"

namespace tendrilo {

namespace {

constexpr int farmYieldRows = 5;
constexpr int pastureYieldRows = 7;
constexpr int lastHarvestRow = 8;
constexpr qint64 secondsPerHour = 3600;

ForecastRow yieldRow(const QDateTime& due) {
    // Only a planting moment close to the end of year 9999 gets here.
    if (!isShowableDateTime(due))
        return {QStringLiteral("超出可显示的日期范围！"), std::nullopt};
    return {dateTimeText(due) + QLatin1Char(' ') + weekdayText(due), due};
}

} // namespace

std::optional<Forecast> forecastHarvests(DataMode mode, const QString& kind,
                                         const QDateTime& planting) {
    const HarvestSchedule* schedule = FindHarvestSchedule(mode, kind);
    if (!schedule)
        return std::nullopt;

    const QDateTime start = toWholeSeconds(planting);
    // Offsets are elapsed time: across a daylight-saving change the clock reading shifts.
    const auto after = [&start](int hours) { return start.addSecs(hours * secondsPerHour); };

    Forecast forecast{mode, kind, {}};
    const int yieldRows = mode == DataMode::Farm ? farmYieldRows : pastureYieldRows;
    for (int k = 1; k <= yieldRows; ++k) {
        ForecastRow& row = forecast.rows[std::size_t(k - 1)];
        if (k <= schedule->count)
            row = yieldRow(after(schedule->offsetHours(k)));
        else
            row = {countMessage(mode, schedule->count), std::nullopt};
    }
    // The farm leaves the texts beside its unused rows alone.
    for (int k = yieldRows + 1; k <= lastHarvestRow; ++k)
        forecast.rows[std::size_t(k - 1)] = {};
    if (mode == DataMode::Pasture)
        forecast.rows[lastHarvestRow - 1] = yieldRow(after(schedule->lastHarvest));
    return forecast;
}

QStringList forecastCaptions(DataMode mode) {
    static const QString ordinals = QStringLiteral("一二三四五六七");
    QStringList captions;
    if (mode == DataMode::Farm) {
        for (int k = 0; k < farmYieldRows; ++k)
            captions.append(QStringLiteral("第%1季收获时间：").arg(ordinals.at(k)));
        while (captions.size() < lastHarvestRow)
            captions.append(QString());
    } else {
        for (int k = 0; k < pastureYieldRows; ++k)
            captions.append(QStringLiteral("第%1次生产时间：").arg(ordinals.at(k)));
        captions.append(QStringLiteral("最后的收获时间："));
    }
    return captions;
}

} // namespace tendrilo
