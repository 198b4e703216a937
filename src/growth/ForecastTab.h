#pragma once

#include "growth/Forecaster.h"
#include "growth/HarvestSchedule.h"
#include "widgets/HeldButton.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QTimeEdit;

namespace tendrilo {

class Clock;
class Dialogs;

// The first tab: when each harvest (farm) or production (pasture) of a kind planted at a
// chosen moment falls due.
class ForecastTab final : public QWidget {
    Q_OBJECT

public:
    ForecastTab(const Clock& clock, Dialogs& dialogs, QWidget* parent = nullptr);

    static QString caption(DataMode mode);

    // Relabels the tab for crops or animals and refills the kind picker (nothing chosen).
    // The rows on screen and the last forecast stay as they are.
    void setDataMode(DataMode mode);
    DataMode dataMode() const { return m_mode; }

    // The last successful forecast. It outlives clearing the rows, picking another kind and
    // switching the mode; only the next forecast replaces it.
    const std::optional<Forecast>& lastForecast() const { return m_lastForecast; }
    // True while the last forecast's first row is on screen: from the forecast until
    // "清空内容" or another kind is picked.
    bool isForecastShown() const { return m_forecastShown; }

    // The last forecast is in the list: "加入列表" waits for the next forecast.
    void markForecastAdded();
    // While held, "加入列表" stays disabled: the list is being written elsewhere.
    void holdAdding(bool held) { m_adding.hold(held); }

signals:
    // "加入列表" was clicked.
    void addToListRequested();

private slots:
    void computeForecast();
    void useCurrentTime();
    void clearFirstRows();
    void clearAllRows();

private:
    void forecast();

    const Clock& m_clock;
    Dialogs& m_dialogs;
    DataMode m_mode = DataMode::Farm;
    QLabel* m_kindPrompt = nullptr;
    QComboBox* m_kindBox = nullptr;
    QLabel* m_plantingPrompt = nullptr;
    QDateEdit* m_plantingDate = nullptr;
    QTimeEdit* m_plantingTime = nullptr;
    QGroupBox* m_forecastGroup = nullptr;
    HeldButton m_adding; // "加入列表"
    std::array<QLabel*, 8> m_captions{};
    std::array<QLabel*, 8> m_values{};
    std::optional<Forecast> m_lastForecast;
    bool m_forecastShown = false;
};

} // namespace tendrilo
