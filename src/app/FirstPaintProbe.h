#pragma once

#include <QObject>

#include <functional>

namespace tendrilo {

// Runs an action right after a window's first paint, once that paint is complete. Work that
// the first frame does not need waits for it; the start-up benchmark quits there, so the
// process's lifetime is the time to the first shown frame.
class FirstPaintProbe final : public QObject {
    Q_OBJECT

public:
    static void install(QObject* window, std::function<void()> action);
    // Quits the application right after the first paint.
    static void install(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintProbe(QObject* window, std::function<void()> action);

    std::function<void()> m_action;
};

} // namespace tendrilo
