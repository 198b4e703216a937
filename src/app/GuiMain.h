#pragma once

#include <QString>

namespace tendrilo {

// Opens the main window over the database file (empty: the default place) and runs the event
// loop until it closes; the QApplication must exist. Returns the process's exit code.
int runWindow(const QString& databasePath);

} // namespace tendrilo
