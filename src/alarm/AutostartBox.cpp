#include "alarm/AutostartBox.h"

#include "alarm/Autostart.h"
#include "common/Dialogs.h"
#include "common/Guarded.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace tendrilo {

void bindAutostartBox(QCheckBox* box, const Database& database, Dialogs& dialogs) {
    const Autostart autostart = Autostart::forRunningProgram(database);
    box->setChecked(autostart.isEnabled());
    QObject::connect(box, &QCheckBox::toggled, box, [box, autostart, &dialogs](bool on) {
        runGuarded(dialogs, [&] { on ? autostart.enable() : autostart.disable(); });
        const QSignalBlocker quiet(box);
        box->setChecked(autostart.isEnabled());
    });
}

} // namespace tendrilo
