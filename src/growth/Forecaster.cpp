/*
 * Turns a kind and a planting moment into eight rows of text, with the due moment beside each text
 * that is a real date, and supplies the captions for the same rows. forecastHarvests() looks up
 * the kind's schedule, adds its hour offsets to the start and formats each sum through yieldRow().
 * Position ties the two functions together: caption i describes rows[i], so the row constants and
 * the caption tables have to change together.
 */
#include "growth/Forecaster.h"

#include "common/DateTimeText.h"

#include <QCoreApplication>

namespace tendrilo {

namespace {

constexpr int farmYieldRows = 5;
constexpr int pastureYieldRows = 7;
constexpr int lastHarvestRow = 8;
constexpr qint64 secondsPerHour = 3600;

// Whole captions, one for each row: the ordinal is a word of its own in every language.
constexpr const char* farmCaptions[farmYieldRows] = {
    QT_TRANSLATE_NOOP("Forecaster", "第一季收获时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第二季收获时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第三季收获时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第四季收获时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第五季收获时间："),
};
constexpr const char* pastureCaptions[lastHarvestRow] = {
    QT_TRANSLATE_NOOP("Forecaster", "第一次生产时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第二次生产时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第三次生产时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第四次生产时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第五次生产时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第六次生产时间："),
    QT_TRANSLATE_NOOP("Forecaster", "第七次生产时间："),
    QT_TRANSLATE_NOOP("Forecaster", "最后的收获时间："),
};

// A moment that cannot be shown still yields a row, with a message as its text and no due moment,
// so the other rows of the forecast are unaffected.
ForecastRow yieldRow(const QDateTime& due) {
    // Only a planting moment close to the end of year 9999 gets here.
    if (!isShowableDateTime(due))
        return {QCoreApplication::translate("Forecaster", "超出可显示的日期范围！"), std::nullopt};
    return {dateTimeText(due) + QLatin1Char(' ') + weekdayText(due), due};
}

} // namespace

std::optional<Forecast> forecastHarvests(DataMode mode, const QString& kind,
                                         const QDateTime& planting) {
    const HarvestSchedule* schedule = FindHarvestSchedule(mode, kind);
    // The one case without a forecast; a date out of range does not end up here.
    if (!schedule)
        return std::nullopt;

    const QDateTime start = toWholeSeconds(planting);
    // Offsets are elapsed time: across a daylight-saving change the clock reading shifts.
    const auto after = [&start](int hours) { return start.addSecs(hours * secondsPerHour); };

    Forecast forecast{mode, kind, {}};
    const int yieldRows = mode == DataMode::Farm ? farmYieldRows : pastureYieldRows;
    // k counts from 1, as offsetHours() is called, and the rows from 0. A crop with a count of 3
    // gets dates in rows 1 to 3 and the count message, without a due moment, in rows 4 and 5.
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
    // Pasture yields stop at row 7, so row 8 was just emptied by the loop above and is filled
    // here; this has to stay after that loop.
    if (mode == DataMode::Pasture)
        forecast.rows[lastHarvestRow - 1] = yieldRow(after(schedule->lastHarvest));
    return forecast;
}

QStringList forecastCaptions(DataMode mode) {
    QStringList captions;
    if (mode == DataMode::Farm) {
        for (const char* caption : farmCaptions)
            captions.append(QCoreApplication::translate("Forecaster", caption));
        // Pads the five farm captions with three empty ones, so both modes return eight and
        // switching to the farm blanks the animal captions.
        while (captions.size() < lastHarvestRow)
            captions.append(QString());
    } else {
        for (const char* caption : pastureCaptions)
            captions.append(QCoreApplication::translate("Forecaster", caption));
    }
    return captions;
}

} // namespace tendrilo
