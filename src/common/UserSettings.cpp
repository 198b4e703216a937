/*
 * Binds QSettings to one fixed per-user file, so separate instances share their values.
 */
#include "common/UserSettings.h"

namespace tendrilo {

UserSettings::UserSettings(QObject* parent)
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tendrilo"),
                QStringLiteral("Tendrilo"), parent) {}

QString UserSettings::filePath() {
    return UserSettings().fileName();
}

bool UserSettings::save() {
    // Must run before status() is read, which shows a failed write only afterwards.
    sync();
    return status() == QSettings::NoError;
}

} // namespace tendrilo
