#pragma once

#include <QString>

#include <optional>

namespace tendrilo {

// Why a file the program would write or open as its own cannot be one: `path`, after its
// symbolic links, names something other than a regular file (a device, a named pipe, a
// socket, a folder). Nothing when it is a regular file or does not exist yet. Writing beside
// such a file and renaming over it would replace /dev/full with a regular file; opening a
// named pipe would wait for a writer forever.
std::optional<QString> notARegularFile(const QString& path);

} // namespace tendrilo
