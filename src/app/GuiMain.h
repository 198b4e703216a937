#pragma once

#include <QString>

namespace tendrilo {

// Opens the main window over the database file (empty: the default place), or only its tray
// icon when `hidden`, and runs the event loop until it closes; the QApplication must exist.
// When a window over that file runs already, brings it forward (unless `hidden`) with the
// desktop's `launchToken` for this start, and returns 0 at once. Returns the process's exit
// code.
int runWindow(const QString& databasePath, bool hidden, const QString& launchToken);

} // namespace tendrilo
