// The yardstick for Tendrilo's start-up: a bare Qt Widgets program that shows one empty
// window and quits after its first paint.
#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(629, 571);
    tendrilo::FirstPaintProbe::install(&window);
    window.show();
    return app.exec();
}
