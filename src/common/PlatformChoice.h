#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace tendrilo {

// The window system platform the program asks Qt for, or an empty string to leave Qt's own
// choice. In a Wayland session with XWayland at hand the windows go to XWayland, where a
// program may place its windows, keep the alarm pop-up above the others and learn that its
// window was minimised; a native Wayland client can do none of these. A platform the user
// chose (QT_QPA_PLATFORM or -platform) is left alone. `arguments` are the program's arguments
// without the program name.
QString preferredPlatform(const QProcessEnvironment& environment, const QStringList& arguments);

} // namespace tendrilo
