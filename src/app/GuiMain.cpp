#include "app/GuiMain.h"

#include "app/FirstPaintProbe.h"
#include "app/MainWindow.h"
#include "common/Clock.h"
#include "common/WidgetDialogs.h"

#include <QApplication>

namespace tendrilo {

int runWindow() {
    const SystemClock clock;
    WidgetDialogs dialogs(nullptr);
    MainWindow window({clock, dialogs});
    dialogs.setParentWindow(&window);
    QApplication::setWindowIcon(window.windowIcon());
    // The start-up benchmark measures the time to the first shown frame.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-paint")))
        FirstPaintProbe::install(&window);
    window.show();
    return QApplication::exec();
}

} // namespace tendrilo
