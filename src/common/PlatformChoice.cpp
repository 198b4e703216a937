#include "common/PlatformChoice.h"

namespace tendrilo {

QString preferredPlatform(const QProcessEnvironment& environment, const QStringList& arguments) {
    const bool waylandSession =
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool xwayland = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // Qt reads the option with one dash or two.
    const bool chosen = !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
                        arguments.contains(QStringLiteral("-platform")) ||
                        arguments.contains(QStringLiteral("--platform"));
    if (!waylandSession || !xwayland || chosen)
        return {};
    // Should XWayland not answer after all, Qt goes on to the next platform of the list.
    return QStringLiteral("xcb;wayland");
}

} // namespace tendrilo
