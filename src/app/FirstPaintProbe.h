#pragma once

#include <QObject>

#include <functional>

namespace tendrilo {

// Runs an action right after a window's first paint, once that paint is complete. Work that
// the first frame does not need waits for it.
class FirstPaintProbe final : public QObject {
    Q_OBJECT

public:
    static void install(QObject* window, std::function<void()> action);
    // For the start-up benchmark: right after the first paint, prints the steady clock's
    // reading in nanoseconds and the peak resident memory so far in KiB
    // ("first-frame NS KIB"), then quits. Installed last, it runs before the other probes'
    // actions, so their deferred work is not counted.
    static void install(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintProbe(QObject* window, std::function<void()> action);

    std::function<void()> m_action;
};

} // namespace tendrilo
