#pragma once

#include <QDateTime>

namespace tendrilo {

// The one source of "now". Code that needs the current moment takes a Clock, so tests can
// pin and advance time instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

} // namespace tendrilo
