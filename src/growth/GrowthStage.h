#pragma once

#include "growth/HarvestSchedule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tendrilo {

// How the stage choices of a kind are captioned.
enum class CaptionSet { Standard, Flower, Peach, Animal };

// How many hours pass from a growth stage the game shows until the kind is ripe (crops) or
// next produces (animals), and which seasons and stages the steal-time tab offers for it.
struct GrowthStageKind {
    QString name;
    DataMode mode;
    // Crops: 1 to 5. Animals: 1 (they have no season choice).
    int seasons;
    CaptionSet captions;
    // Crops: the hours from each offered growing stage to the next, first stage first (four
    // figures, or three for crops without stage 4). Animals: the hours added at stage 1.
    QList<double> stageHours;

    // Whether the stage at `position` (1 to 5) can be chosen in `season` (1 to 5). A crop of
    // one season and an animal do not depend on the season.
    bool offersPosition(int season, int position) const;
};

// Every kind of the steal-time tab: the crops of StealTimeFarmKinds, then the animals of
// PastureKinds, in their order.
const QList<GrowthStageKind>& growthStageTable();

// The entry of that exact name, or nullptr.
const GrowthStageKind* findGrowthStageKind(const QString& name);

// The captions of stage positions 1 to 5 (animals: 1 to 4).
QStringList stageCaptions(CaptionSet set);

// The position (1 to 5, animals 1 to 4) of the stage the user named: by its Chinese caption
// always, and by its caption in the current language, case ignored. Nothing when no stage of
// `set` has that caption.
std::optional<int> stagePositionFromUserText(CaptionSet set, const QString& text);

// The hours to add from the stage at `position` in `season` until ripeness or the next
// production; none when the kind is unknown or does not offer that stage.
std::optional<double> HoursFromStage(const QString& name, int season, int position);

} // namespace tendrilo
