#include "app/GuiMain.h"

#include "alarm/AlarmClock.h"
#include "alarm/LazySoundPlayer.h"
#include "alarm/PopupNotifier.h"
#include "alarm/ResumeWatcher.h"
#include "app/FirstPaintProbe.h"
#include "app/MainWindow.h"
#include "app/ProgramFont.h"
#include "app/QtTranslations.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "app/WindowActivation.h"
#include "common/Clock.h"
#include "store/Database.h"
#include "widgets/Accessibility.h"
#include "widgets/WidgetDialogs.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace tendrilo {

int runWindow(const QString& databasePath, bool hidden, const QString& launchToken) {
    const QString path = databasePath.isEmpty() ? Database::defaultPath() : databasePath;
    // Before anything is loaded: a second start only hands over to the window that runs.
    SingleInstance instance(path);
    switch (instance.claim(hidden, launchToken)) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::Forwarded:
        return 0;
    case SingleInstance::Claim::Unreachable:
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "GuiMain", "Tendrilo 已经打开了 %1，但没有回应。")
                                        .arg(QDir::toNativeSeparators(path))));
        return 1;
    }
    useProgramFont();
    useQtTranslations();
    installAccessibleInterfaces();
    const SystemClock clock;
    WidgetDialogs dialogs(nullptr);
    Database database(path);
    // The alarm is the program's, beside the database: it runs whether its tab is ever built.
    AlarmClock alarm(database, clock, std::make_unique<LazySoundPlayer>(AlarmClock::shippedSound()),
                     std::make_unique<PopupNotifier>());
    new ResumeWatcher(alarm);
    MainWindow window({clock, dialogs, database, alarm});
    dialogs.setParentWindow(&window);
    QApplication::setWindowIcon(window.windowIcon());
    quitOnTerminationSignals(&window);
    QObject::connect(&instance, &SingleInstance::showRequested, &window,
                     [&window](const QString& token) { bringToUser(window, token); });
    // Only the window's close button and "退出" end the program: not the last pop-up or dialog
    // closed while the window is in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    if (hidden)
        window.startHidden();
    else
        window.show();
    alarm.resume();
    // The file opens once the first frame is shown, not before it, unless an alarm left on
    // reads it first. A database that cannot be opened is reported once, over the window,
    // when the window is first shown (after a hidden start, when the user opens it); every
    // list operation then reports it again when tried.
    FirstPaintProbe::install(&window, [&] {
        if (!database.isOpen())
            dialogs.error(database.openError());
    });
    // The start-up benchmark measures the time to the first shown frame.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-paint")))
        FirstPaintProbe::install(&window);
    return QApplication::exec();
}

} // namespace tendrilo
