/*
 * Maps the alarm's state to keys in the user's settings and back. Each public function opens its
 * own UserSettings, so nothing is cached here between calls. Moments go through readInstant and
 * writeInstant, row lists through readRows and writeRows, and each pair must agree on format and
 * key names. An invalid moment is stored as a missing key, which reads back as invalid again.
 */
#include "alarm/AlarmSettings.h"

#include "common/UserSettings.h"

namespace tendrilo::alarmSettings {

namespace {

const QString enabledKey = QStringLiteral("alarm/enabled");
const QString warningKey = QStringLiteral("alarm/warningSeconds");
const QString soundKey = QStringLiteral("alarm/soundFile");
const QString floorKey = QStringLiteral("alarm/namedUntil");
const QString namedKey = QStringLiteral("alarm/named");
const QString snoozeKey = QStringLiteral("alarm/snoozeAt");
const QString snoozedKey = QStringLiteral("alarm/snoozed");

QDateTime readInstant(const QSettings& settings, const QString& key) {
    return QDateTime::fromString(settings.value(key).toString(), Qt::ISODateWithMs);
}

// Stored in UTC with milliseconds, so a change of time zone between runs does not shift the
// moment.
void writeInstant(QSettings& settings, const QString& key, const QDateTime& instant) {
    if (instant.isValid())
        settings.setValue(key, instant.toUTC().toString(Qt::ISODateWithMs));
    else
        settings.remove(key);
}

// Rows whose time is missing or unreadable are dropped, so the result can be shorter than the
// stored count. The two zeros fill fields that writeRows does not store.
std::vector<ListRow> readRows(QSettings& settings, const QString& key) {
    std::vector<ListRow> rows;
    const int count = settings.beginReadArray(key);
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        const QDateTime at = readInstant(settings, QStringLiteral("at"));
        if (at.isValid())
            rows.emplace_back(0, settings.value(QStringLiteral("tag")).toString(),
                              settings.value(QStringLiteral("kind")).toString(), at, 0);
    }
    settings.endArray();
    return rows;
}

void writeRows(QSettings& settings, const QString& key, const std::vector<ListRow>& rows) {
    // Clears the old array first: going from three rows to one would otherwise leave the entries
    // of rows 2 and 3 behind.
    settings.remove(key);
    settings.beginWriteArray(key, int(rows.size()));
    for (int index = 0; const ListRow& row : rows) {
        settings.setArrayIndex(index++);
        writeInstant(settings, QStringLiteral("at"), row.tqtime);
        settings.setValue(QStringLiteral("tag"), row.playerid);
        settings.setValue(QStringLiteral("kind"), row.gsname);
    }
    settings.endArray();
}

// A stored empty string still counts as a value; an absent key gives nullopt.
std::optional<QString> text(const QString& key) {
    const QVariant value = UserSettings().value(key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace

bool leftOn() {
    return UserSettings().value(enabledKey, false).toBool();
}

bool saveLeftOn(bool on) {
    UserSettings settings;
    settings.setValue(enabledKey, on);
    return settings.save();
}

std::optional<QString> warningText() {
    return text(warningKey);
}

void saveWarningText(const QString& text) {
    UserSettings().setValue(warningKey, text);
}

std::optional<QString> soundFile() {
    return text(soundKey);
}

void saveSoundFile(const QString& path) {
    UserSettings().setValue(soundKey, path);
}

Progress progress() {
    UserSettings settings;
    Progress saved;
    saved.namedUntil = readInstant(settings, floorKey);
    saved.named = readRows(settings, namedKey);
    saved.snoozeAt = readInstant(settings, snoozeKey);
    // Rows found without a valid snooze moment are ignored.
    if (saved.snoozeAt.isValid())
        saved.snoozed = readRows(settings, snoozedKey);
    return saved;
}

// All four parts are set before the single save, so its result covers them together.
bool saveProgress(const Progress& progress) {
    UserSettings settings;
    writeInstant(settings, floorKey, progress.namedUntil);
    writeRows(settings, namedKey, progress.named);
    writeInstant(settings, snoozeKey, progress.snoozeAt);
    writeRows(settings, snoozedKey, progress.snoozed);
    return settings.save();
}

} // namespace tendrilo::alarmSettings
