#pragma once

#include <QString>

// The window in a module of its own, tendrilo_window, with Qt Widgets, Svg, the window system's
// libraries and the fonts behind it: the program loads it only when the window opens, so a
// command starts as a console program does and loads no GUI library.
//
// Makes the QApplication from the program's `argc` and `argv` (which it keeps), chooses the
// window system and the language, and runs the window over the database file
// `databasePath` (empty: the default place) as runWindow() does. Returns the exit code.
extern "C" int tendrilo_runWindowProgram(int& argc, char** argv, const QString& databasePath,
                                         bool hidden);

namespace tendrilo {

using RunWindowProgram = decltype(&tendrilo_runWindowProgram);

} // namespace tendrilo
