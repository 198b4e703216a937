#pragma once

#include "growth/HarvestSchedule.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tendrilo {

// One row of the harvest forecast.
struct ForecastRow {
    // The text beside the row's caption: date-time and weekday, or the kind's count message.
    // None means the shown text stays as it is (farm rows 6 to 8).
    std::optional<QString> shown;
    // The moment of the yield, when the row has one.
    std::optional<QDateTime> due;
};

struct Forecast {
    DataMode mode;
    QString kind;
    std::array<ForecastRow, 8> rows;
};

// When each season (farm) or production and the last harvest (pasture) of `kind` planted at
// `planting` fall due. The planting moment's milliseconds are dropped. None when `kind` has
// no schedule in `mode` (an empty name included).
std::optional<Forecast> forecastHarvests(DataMode mode, const QString& kind,
                                         const QDateTime& planting);

// The captions of the eight forecast rows; on the farm rows 6 to 8 have none (empty text).
QStringList forecastCaptions(DataMode mode);

} // namespace tendrilo
