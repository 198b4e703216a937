#pragma once

#include <QString>
#include <QStringList>

namespace tendrilo {

// Which of the game's two data sets is in use: farm crops or pasture animals.
enum class DataMode { Farm, Pasture };

// The mode's short code, "N1" (farm) or "N2" (pasture).
QString dataModeCode(DataMode mode);

// When a kind yields, in whole hours after planting (or after the animal is put on the pasture).
struct HarvestSchedule {
    QString name;
    DataMode mode;
    // Farm: seasons, 1 to 5. Pasture: productions, 4 to 7.
    int count;
    int first;
    // Hours between two yields; 0 for a crop of one season.
    int interval;
    // Pasture only (0 on the farm): hours from the start to the animal's last harvest.
    int lastHarvest;

    // Hours after planting of the k-th yield, 1 <= k <= count.
    int offsetHours(int k) const;
};

// The entry of that exact name among the kinds of `mode`, or nullptr.
const HarvestSchedule* FindHarvestSchedule(DataMode mode, const QString& name);

// The kind pickers' lists, in the order they are shown.
const QStringList& FarmKinds();
// The crops the steal-time calculator knows: FarmKinds without those lacking growth stage data.
const QStringList& StealTimeFarmKinds();
const QStringList& PastureKinds();
// Every kind: the crops of FarmKinds, then the animals of PastureKinds.
const QStringList& AllKinds();

// The text shown in each forecast row beyond a kind's count of yields; empty when the kind
// uses every row.
QString countMessage(DataMode mode, int count);

} // namespace tendrilo
