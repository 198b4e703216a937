#pragma once

#include "store/StealList.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// What the alarm keeps from one run to the next, in the user's settings file (UserSettings):
// read and written here alone, so that the engine knows no key of the file. A write reaches
// the disk at once, so that a kill right after keeps it.
namespace tendrilo::alarmSettings {

// How far the alarm had come. Rows are kept by what makes them the same row, since a refresh
// gives new ids.
struct Progress {
    // Every row ripening up to this moment is accounted for: named, listed as missed or
    // passed over. Invalid: none yet.
    QDateTime namedUntil;
    // The rows after it that a ring named.
    std::vector<ListRow> named;
    // A snooze still to ring, and its rows; invalid: none.
    QDateTime snoozeAt;
    std::vector<ListRow> snoozed;
};

// Whether the alarm was on when the program last ran.
bool leftOn();
// False when the file cannot be written (read-only, disk full).
bool saveLeftOn(bool on);
// The warning seconds as last typed; nullopt when never.
std::optional<QString> warningText();
void saveWarningText(const QString& text);
// The sound file last chosen; nullopt when never.
std::optional<QString> soundFile();
void saveSoundFile(const QString& path);
Progress progress();
// False when the file cannot be written.
bool saveProgress(const Progress& progress);

} // namespace tendrilo::alarmSettings
