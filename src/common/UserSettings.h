#pragma once

#include <QSettings>

namespace tendrilo {

// The user's own settings file (the XDG config folder): the same whichever database the program
// was started with.
class UserSettings final : public QSettings {
public:
    explicit UserSettings(QObject* parent = nullptr);

    // The file's path, for the texts that name it.
    static QString filePath();

    // Writes what was set to the file now, so that a kill right after keeps it; false when the
    // file cannot be written (read-only, disk full).
    bool save();
};

} // namespace tendrilo
