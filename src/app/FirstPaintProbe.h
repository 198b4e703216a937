#pragma once

#include <QObject>

namespace tendrilo {

// Quits the application right after a window's first paint. The start-up benchmark runs the
// program with it, so the process's lifetime is the time to the first shown frame.
class FirstPaintProbe final : public QObject {
    Q_OBJECT

public:
    static void install(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tendrilo
