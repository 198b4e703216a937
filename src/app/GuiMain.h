#pragma once

namespace tendrilo {

// Opens the main window and runs the event loop until it closes; the QApplication must
// exist. Returns the process's exit code.
int runWindow();

} // namespace tendrilo
