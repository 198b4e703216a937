#pragma once

#include <QString>

namespace tendrilo {

// The folder of the program's shared files when the program in `programFolder` runs from an
// installed layout (`PREFIX/bin` beside `PREFIX/share/tendrilo`, as `cmake --install` and the
// Debian package lay it out); an empty string for a build tree or a portable copy, which keep
// their files beside the program.
QString installedDataFolder(const QString& programFolder);

} // namespace tendrilo
