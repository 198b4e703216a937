#pragma once

#include <QString>

class QWidget;

namespace tendrilo {

// Brings a top-level window to the user as a start of the program asked for it: shown,
// de-minimised, moved to the workspace the user is on and made active. `launchToken` is the
// desktop's token for that start, if it had one: an xdg-activation token on Wayland, a startup
// id on X11 (whose time says when the user asked). Window managers that prevent focus stealing
// may still refuse; the window then asks for attention instead.
//
// Qt's own activation on X11 leaves a window on another workspace where it is (the window
// manager at most flags it), and says it comes from the application, stamped with the last
// event the window saw, which window managers that guard against focus stealing may refuse.
// Here the window is moved to the current workspace first, and the request says it comes from
// the user, stamped with the time of the start.
void bringToUser(QWidget& window, const QString& launchToken);

// Shows a top-level window that was never shown, minimised from the start.
void showMinimised(QWidget& window);

} // namespace tendrilo
