#pragma once

class QCheckBox;

namespace tendrilo {

class Database;
class Dialogs;

// Ties "登录时自动启动" to the autostart entry of the running program: the box shows whether the
// entry is on, and ticking it writes or removes the entry. A failure is reported and the box
// shows the entry as it stayed.
void bindAutostartBox(QCheckBox* box, const Database& database, Dialogs& dialogs);

} // namespace tendrilo
