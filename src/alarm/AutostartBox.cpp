/*
 * Keeps a check box and the autostart entry in step. Each toggle writes or removes the entry, then
 * the box is set again from what is on disk, whether the change succeeded or not.
 */
#include "alarm/AutostartBox.h"

#include "alarm/Autostart.h"
#include "common/Dialogs.h"
#include "common/Guarded.h"
#include "common/Messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>

namespace tendrilo {

void bindAutostartBox(QCheckBox* box, const Database& database, Dialogs& dialogs) {
    const Autostart autostart = Autostart::forRunningProgram(database);
    box->setChecked(autostart.isEnabled());
    // The handler keeps its own copy of the autostart object, but only a reference to the dialogs,
    // which must therefore outlive the box.
    QObject::connect(box, &QCheckBox::toggled, box, [box, autostart, &dialogs](bool on) {
        // Read before enable() replaces the entry, after which the former database could no longer
        // be named.
        const QString before = Autostart::startedDatabase();
        runGuarded(dialogs, [&] {
            if (!on) {
                autostart.disable();
                return;
            }
            autostart.enable();
            // One entry per user: the other database no longer starts at login.
            if (!before.isEmpty() && autostart.isEnabled() &&
                !sameFile(before, autostart.databasePath()))
                dialogs.information(
                    messages::noticeTitle(),
                    QCoreApplication::translate(
                        "AutostartBox",
                        "登录时将自动启动 %1，不再启动 %2（每个用户只有一个自动启动项）。")
                        .arg(QDir::toNativeSeparators(autostart.databasePath()),
                             QDir::toNativeSeparators(before)));
        });
        // Without the blocker, setting the box back after a failure would emit toggled and run
        // this handler again.
        const QSignalBlocker quiet(box);
        box->setChecked(autostart.isEnabled());
    });
}

} // namespace tendrilo
