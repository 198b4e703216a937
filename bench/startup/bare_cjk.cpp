// A second yardstick beside the bare program: the same window with one line of Chinese text in
// the system's CJK font, so it reads the font configuration and opens a font before its first
// frame, as any window that shows Chinese must.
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
