// A second yardstick beside the bare program: the same window with one line of Chinese text,
// so it loads a CJK font as any window of Tendrilo must.
#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("果实成熟预算"));
    window.resize(629, 571);
    tendrilo::FirstPaintProbe::install(&window);
    window.show();
    return app.exec();
}
