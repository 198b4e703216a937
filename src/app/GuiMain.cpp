#include "app/GuiMain.h"

#include "app/FirstPaintProbe.h"
#include "app/MainWindow.h"
#include "app/ProgramFont.h"
#include "app/QtTranslations.h"
#include "app/QuitSignals.h"
#include "common/Clock.h"
#include "store/Database.h"
#include "widgets/Accessibility.h"
#include "widgets/WidgetDialogs.h"

#include <QApplication>

namespace tendrilo {

int runWindow(const QString& databasePath) {
    useProgramFont();
    useQtTranslations();
    installAccessibleInterfaces();
    const SystemClock clock;
    WidgetDialogs dialogs(nullptr);
    const Database database(databasePath.isEmpty() ? Database::defaultPath() : databasePath);
    MainWindow window({clock, dialogs, database});
    dialogs.setParentWindow(&window);
    QApplication::setWindowIcon(window.windowIcon());
    quitOnTerminationSignals(&window);
    window.show();
    // The file opens once the first frame is shown, not before it. A database that cannot be
    // opened is reported once, over the window; every list operation then reports it again
    // when tried.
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
