#pragma once
// A Clock for tests that stands still on a chosen day and time.

#include "interaction.h"

namespace yw {

class FixedClock final : public Clock {
public:
    explicit FixedClock(const QDate &day = QDate(1999, 1, 4), const QTime &time = QTime(12, 0))
        : m_now(day, time) {}

    QDate today() const override { return m_now.date(); }
    QDateTime now() const override { return m_now; }

    void setToday(const QDate &day) { m_now.setDate(day); }
    void setNow(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
};

} // namespace yw
