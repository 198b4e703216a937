#pragma once

#include "common/Clock.h"

namespace tendrilo::test {

// A clock that stands still until a test sets or advances it. Like the system's, it answers in
// the local time zone of the moment: a moment set in UTC stays the same instant when a test
// changes the zone.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)))
        : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now.toLocalTime(); }
    void set(const QDateTime& moment) { m_now = moment; }
    void advanceSecs(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    void advanceMSecs(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};

} // namespace tendrilo::test
